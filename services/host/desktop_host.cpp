/*
 * Plays the part of the mobile host on a desktop, driven by a JSON script. Invoke logs and counts
 * a call, then returns a value at once or queues an answer with a delay; Pump counts the delays
 * down and hands due answers to the callback object that "setCallback" stored. Outcomes come from
 * the script through NextOutcome and Delay, with defaults for what it leaves out. Nothing here
 * locks, so calls, script changes and pumps belong on one thread.
 */
#include "services/host/desktop_host.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/files/files.h"
#include "engine/scene/world.h"
#include "services/host/mod_native.h"

namespace GameClient {

using nlohmann::json;

namespace {

// A missing file is normal and stays silent, while text that does not parse or is not an object is
// logged. Each of these cases gives an empty object.
json ReadScript() {
    const std::filesystem::path file = engine::files::persistent_data_path() / DesktopHost::kScriptFile;
    const std::optional<std::string> text = engine::files::try_read(file);
    if (!text) return json::object();
    try {
        json script = json::parse(*text);
        if (script.is_object()) return script;
        engine::log::error("[DesktopHost] " + file.string() + " is not a JSON object; the defaults apply");
    } catch (const std::exception& e) {
        engine::log::error("[DesktopHost] unreadable " + file.string() + " (" + e.what() + "); the defaults apply");
    }
    return json::object();
}

// Wants the exact alternative: an int64 argument read as int32 gives the fallback, without
// conversion. Callers must pass the very type that Invoke reads, such as the 64-bit time of
// "localNotification".
template <class T>
T Arg(const std::vector<HostValue>& args, std::size_t index, T fallback = {}) {
    if (index >= args.size()) return fallback;
    const T* value = std::get_if<T>(&args[index]);
    return value ? *value : fallback;
}

std::string Describe(const std::string& method, const std::vector<HostValue>& args) {
    std::string text = method + "(";
    for (std::size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + DescribeHostValue(args[i]);
    return text + ")";
}

// A member of an object section of the script, or `fallback`.
template <class T>
T Member(const json& script, const char* section, const char* name, T fallback) {
    const auto it = script.find(section);
    if (it == script.end() || !it->is_object()) return fallback;
    const auto member = it->find(name);
    if (member == it->end()) return fallback;
    // get throws on a type mismatch; the catch makes {"delay": "soon"} act like an absent delay.
    try {
        return member->get<T>();
    } catch (const json::exception&) {
        return fallback;
    }
}

template <class T>
T Top(const json& script, const char* name, T fallback) {
    const auto it = script.find(name);
    if (it == script.end()) return fallback;
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        return fallback;
    }
}

}  // namespace

DesktopHost::DesktopHost() : DesktopHost(ReadScript()) {}

// script_ is an object from here on; Rescript relies on that when it indexes by section name.
DesktopHost::DesktopHost(json script) : script_(script.is_object() ? std::move(script) : json::object()) {}

std::filesystem::path DesktopHost::NotificationFile() {
    return engine::files::persistent_data_path() / kNotificationFile;
}

// Searches the table backwards, from number to name, so the numbers must be unique. An unknown
// number gives an empty text, which ModNative::getFunc turns into an exception.
std::string DesktopHost::GetFunc(std::int32_t number) {
    // The desktop host's methods are named as the game's functions.
    for (const auto& [name, id] : ModNative::FunctionIds())
        if (id == number) return name;
    return {};
}

void DesktopHost::Later(int frames, std::function<void(HostCallbacks&)> deliver) {
    deliveries_.push_back({std::max(frames, 0), std::move(deliver)});
}

void DesktopHost::Answer(int frames, std::int32_t id, std::string content) {
    if (id < 0) return;  // the game waits for nothing
    // The closure owns its text, because delivery happens in a later Pump, after this call has
    // returned.
    Later(frames, [id, content = std::move(content)](HostCallbacks& to) { to.onCallback(id, content); });
}

void DesktopHost::Pump() {
    // Deliveries made while delivering wait for the next pump.
    std::vector<Delivery> due;
    for (auto it = deliveries_.begin(); it != deliveries_.end();) {
        // Tested before it is lowered: a delay of 0 is due at the next pump, while a delay of 1 is
        // lowered to 0 there and is due at the second.
        if (it->frames-- <= 0) {
            due.push_back(std::move(*it));
            it = deliveries_.erase(it);
        } else {
            ++it;
        }
    }
    // Due deliveries have left the queue by now, so without a callback object they are dropped,
    // not kept for later.
    if (!callbacks_) return;
    for (Delivery& delivery : due) delivery.deliver(*callbacks_);
}

std::string DesktopHost::NextOutcome(const char* section, const char* fallback) {
    const auto it = script_.find(section);
    if (it != script_.end() && it->is_object()) {
        const auto queue = it->find("outcomes");
        // The count starts at 0 for a new section. With "outcomes" ["fail", "cancel"] and
        // "outcome" "success", successive calls give fail, cancel and then success from there on.
        std::size_t& used = consumed_[section];
        if (queue != it->end() && queue->is_array() && used < queue->size()) {
            // An entry that is not text is used up too, and this call falls back to the section's
            // "outcome".
            const json& next = (*queue)[used++];
            if (next.is_string()) return next.get<std::string>();
        }
    }
    return Member<std::string>(script_, section, "outcome", fallback);
}

int DesktopHost::Delay(const char* section, int fallback) const {
    return Member<int>(script_, section, "delay", fallback);
}

void DesktopHost::Notify(const std::string& title, const std::string& message, std::int64_t time, bool repeat) {
    json list = json::array();
    if (const auto text = engine::files::try_read(NotificationFile())) {
        try {
            // A failed parse leaves the empty array in place, so a damaged file is replaced by a
            // list holding just the new entry.
            list = json::parse(*text);
        } catch (const json::exception&) {
        }
        if (!list.is_array()) list = json::array();
    }
    list.push_back({{"title", title}, {"message", message}, {"time", time}, {"repeat", repeat}});
    engine::files::write_atomic(NotificationFile(), list.dump(2));
}

void DesktopHost::Rescript(const json& patch) {
    if (!patch.is_object()) return;
    for (const auto& [section, value] : patch.items()) {
        json& target = script_[section];
        // merge_patch follows JSON Merge Patch: {"delay": null} removes the delay and so restores
        // its default, while an array such as "outcomes" is replaced whole. A new section starts
        // as null and takes the value as it is.
        if (target.is_object() && value.is_object())
            target.merge_patch(value);
        else
            target = value;
        consumed_.erase(section);
    }
    engine::log::info("[DesktopHost] script changed: " + patch.dump());
}

void DesktopHost::RaiseEvent(const std::string& name, const std::string& content) {
    Later(0, [name, content](HostCallbacks& to) {
        engine::log::info("[DesktopHost] event " + name);
        to.onEvent(name, content);
    });
}

std::size_t DesktopHost::CallCount(std::string_view method) const {
    const auto it = calls_.find(method);
    return it == calls_.end() ? 0 : it->second;
}

HostValue DesktopHost::Invoke(const std::string& method, const std::vector<HostValue>& args) {
    engine::log::info("[DesktopHost] " + Describe(method, args));
    ++calls_[method];

    if (method == "ins") return {};
    if (method == "setCallback") {
        callbacks_ = Arg<std::shared_ptr<HostCallbacks>>(args, 0);
        // The delays count from here, and a second "setCallback" queues the events again.
        const json events = Top<json>(script_, "events", json::array());
        if (events.is_array())
            for (const json& event : events) {
                if (!event.is_object()) continue;
                const std::string name = event.value("name", "");
                const json content = event.value("content", json::object());
                Later(event.value("after", 0), [name, text = content.dump()](HostCallbacks& to) {
                    engine::log::info("[DesktopHost] event " + name);
                    to.onEvent(name, text);
                });
            }
        return {};
    }
    if (method == "getChannelName") return Top<std::string>(script_, "channel", "desktop");
    if (method == "getPkgType") return Top<std::string>(script_, "pkg_type", "desktop");
    if (method == "getDeviceID") return Top<std::string>(script_, "device_id", "");
    if (method == "getDeviceInfo") return Top<json>(script_, "device_info", json{{"platform", "desktop"}}).dump();
    if (method == "init") {
        const json config = Top<json>(script_, "config", json::object());
        // The script's object goes under "Config", the member that ModNative::InitInfo takes out
        // of the result.
        Answer(Top<int>(script_, "init_delay", 1), Arg<std::int32_t>(args, 0, -1), json{{"Config", config}}.dump());
        return {};
    }
    if (method == "login" || method == "connectSNS") {
        const char* section = method == "login" ? "login" : "sns";
        const bool success = NextOutcome(section, "success") == "success";
        Answer(Delay(section, 1), Arg<std::int32_t>(args, 1, -1), success ? json{{"Status", true}}.dump() : "fail");
        return {};
    }
    if (method == "order" || method == "restore") {
        const char* section = method == "order" ? "pay" : "restore";
        const std::string outcome = NextOutcome(section, "refuse");
        std::string reply;
        if (outcome == "success") {
            // Parsed without exceptions: unparsable text gives a discarded value, which fails
            // is_object and becomes an empty order.
            json order = json::parse(Arg<std::string>(args, 0, "{}"), nullptr, false);
            if (!order.is_object()) order = json::object();
            // The caller's own members go back with the status added: {"id": "a"} returns as
            // {"Status": "paid", "id": "a"}.
            order["Status"] = "paid";
            reply = order.dump();
        } else if (outcome == "refuse") {
            reply = Member<std::string>(script_, section, "message",
                                        "refused: payments are not available on the desktop");
        } else {
            reply = outcome;  // "fail", "cancel": not JSON, so the purchase fails
        }
        engine::log::info("[DesktopHost] " + method + " " + outcome + ": " + reply);
        Answer(Delay(section, 10), Arg<std::int32_t>(args, 1, -1), reply);
        return {};
    }
    if (method == "isVideoAdsReady") return Member<bool>(script_, "video", "ready", true);
    if (method == "showVideoAds") {
        const std::string outcome = NextOutcome("video", "complete");
        // The start answer is due at the next pump and the finish, by default, 30 pumps after it.
        // With a scripted delay of 0 both fall due together, and the queue order still puts the
        // start first.
        Answer(0, Arg<std::int32_t>(args, 1, -1), "{}");
        std::string reply = outcome == "complete" ? json{{"Status", true}}.dump()
                            : outcome == "cancel" ? json{{"Status", false}}.dump()
                                                  : std::string("fail");
        engine::log::info("[DesktopHost] video " + outcome);
        Answer(Delay("video", 30), Arg<std::int32_t>(args, 2, -1), std::move(reply));
        return {};
    }
    if (method == "showInterAds") {
        Answer(0, Arg<std::int32_t>(args, 1, -1), "{}");
        Answer(Delay("inter", 1), Arg<std::int32_t>(args, 2, -1), "{}");
        return {};
    }
    if (method == "localNotification") {
        Notify(Arg<std::string>(args, 0), Arg<std::string>(args, 1), Arg<std::int64_t>(args, 2), Arg<bool>(args, 3));
        return {};
    }
    if (method == "cleanNotification") {
        engine::files::write_atomic(NotificationFile(), "[]");
        return {};
    }
    if (method == "updatePrice") {
        const json prices = Top<json>(script_, "prices", json::object());
        // The answer is an event, not a callback: updatePrice carries no handler id.
        Later(1, [text = prices.dump()](HostCallbacks& to) { to.onEvent("IAP.Update", text); });
        return {};
    }
    if (method == "quit") {
        if (engine::World* world = engine::World::current()) world->request_quit();
        return {};
    }
    // Everything else (reportEvent, logout, review, share, banners, native and
    // floating ads, leaderboards, web views, vibration, home, ...) has nothing
    // to show on a desktop: logged above, nothing more.
    return {};
}

}  // namespace GameClient
