/*
 * Carries the game's calls to the host and the host's answers back. Outward, Call resolves the
 * host on first use and translates the function name into the host's own method name. Inward, the
 * callback object puts results and events into the inbox, and on_update empties it into
 * NativeDelegate, giving the callback id or the event name. The chosen host is static and shared
 * by all callers; InitInfo builds the inbox and the delegate, so it must run before any call that
 * takes a handler.
 */
#include "services/host/mod_native.h"

#include <algorithm>
#include <stdexcept>

#include "client/core/client.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/scene/object.h"
#include "engine/settings/settings.h"
#include "engine/system/guid.h"
#include "services/host/defines.h"
#include "services/host/desktop_host.h"
#include "services/host/native_config_receiver.h"

namespace GameClient {

using KorviPlugin::Data::Json::JObject;

// The numbers are the contract with the host: getFunc sends one to GetFunc and gets the method
// name back. DesktopHost searches this table by number, so each number must stay unique. The
// transparent comparator lets find take a string_view without building a string.
const std::map<std::string, std::int32_t, std::less<>> ModNative::funcIdMap = {
    {"ins", 0},
    {"setCallback", 1},
    {"reportEvent", 2},
    {"getChannelName", 3},
    {"getPkgType", 4},
    {"getDeviceID", 5},
    {"getDeviceInfo", 6},
    {"init", 10},
    {"login", 11},
    {"logout", 12},
    {"order", 13},
    {"restore", 14},
    {"openUserCenter", 15},
    {"quit", 16},
    {"openWebView", 17},
    {"review", 18},
    {"moreGame", 19},
    {"initAds", 20},
    {"isVideoAdsReady", 21},
    {"showVideoAds", 22},
    {"showInterAds", 23},
    {"showBannerAds", 24},
    {"hideBannerAds", 25},
    {"showNativeAds", 26},
    {"hideNativeAds", 27},
    {"showFloatAds", 28},
    {"hideFloatAds", 29},
    {"initLeaderboard", 30},
    {"showLeaderboard", 31},
    {"reportLeaderboard", 32},
    {"share", 33},
    {"vibrator", 34},
    {"connectSNS", 35},
    {"localNotification", 36},
    {"cleanNotification", 37},
    {"updatePrice", 38},
    {"home", 39},
};

namespace {

// The host chosen by UseHost; null for the desktop host.
std::shared_ptr<NativeHost>& ChosenHost() {
    static std::shared_ptr<NativeHost> host;
    return host;
}

// Takes the function by value so that the coroutine frame owns it across the wait; a reference
// could dangle once the caller has returned.
engine::Routine AfterOneFrame(std::function<void()> call) {
    co_await engine::next_frame();
    call();
}

std::string JsonText(const NativeResult& object) { return object ? object->ToString() : std::string("{}"); }

// Guards the functions that take a handler, since WrapCallback needs the delegate that InitInfo
// makes. Calls without a handler, such as Logout, need only a host.
NativeDelegate& Registry(const std::unique_ptr<NativeDelegate>& delegate) {
    if (!delegate) throw std::logic_error("ModNative: a host function with a handler was called before InitInfo");
    return *delegate;
}

}  // namespace

// --- the host ---

void ModNative::UseHost(std::shared_ptr<NativeHost> host) {
    // Forgets the resolved host and the cached device id, so the next call resolves afresh; an id
    // saved in the settings stays and still wins. Only InitInfo sends the callback object, so a
    // host chosen after it receives none until InitInfo runs again.
    ChosenHost() = std::move(host);
    ins.reset();
    nativeClass.reset();
    _deviceID.clear();
}

// Sets nativeClass before asking for "ins", because getFunc resolves the host when nativeClass is
// null and would call back here without end. ins is set last: if a step throws, the next call
// starts over.
NativeHost& ModNative::Resolve() {
    if (ins) return *ins;
    nativeClass = ChosenHost() ? ChosenHost() : std::make_shared<DesktopHost>();
    // The native object comes from the class's static "ins"; a stand-alone host
    // is its own native object.
    nativeClass->Invoke(getFunc("ins"), {});
    ins = nativeClass;
    return *ins;
}

// Translates in two steps, for example "order" to 13 and, with the desktop host, 13 back to
// "order". An unknown name and a number without a method both throw, so neither reaches Invoke.
std::string ModNative::getFunc(std::string_view name) {
    const auto it = funcIdMap.find(name);
    if (it == funcIdMap.end()) throw std::runtime_error("NativeFunc " + std::string(name) + " not found in dict");
    NativeHost& host = nativeClass ? *nativeClass : Resolve();
    std::string method = host.GetFunc(it->second);
    if (method.empty()) throw std::runtime_error("NativeFunc " + std::string(name) + " not found");
    return method;
}

HostValue ModNative::Call(std::string_view name, const std::vector<HostValue>& args) {
    NativeHost& host = Resolve();
    return host.Invoke(getFunc(name), args);
}

// --- the callback object and the inbox ---

void ModNative::AndroidDelegate::onCallback(std::int32_t id, const std::string& content) {
    inbox_->PostCallback(id, content);
}

void ModNative::AndroidDelegate::onEvent(const std::string& evt, const std::string& content) {
    inbox_->PostEvent(evt, content);
}

void ModNative::on_update() {
    // Pumped before draining, so that a desktop answer falling due in this frame reaches the
    // delegate in the same frame.
    if (ins) ins->Pump();
    Drain();
}

void ModNative::Drain() {
    if (!inbox_ || !nativeDelegate) return;
    // TakeAll empties the inbox first, so a message posted while these are handled waits for the
    // next drain.
    for (HostMessage& message : inbox_->TakeAll()) {
        try {
            if (message.kind == HostMessage::Kind::Callback) nativeDelegate->OnCallback(message.id, message.content);
            else nativeDelegate->OnEvent(message.evt, message.content);
        } catch (const std::exception& e) {
            engine::log::error("[ModNative] a host message failed: " + std::string(e.what()));
        }
    }
}

void ModNative::on_destroy() {
    // Whatever the host still sends to this bridge has no one to go to.
    if (inbox_) inbox_->Close();
    // The handler captures this module, so its subscription must end with it.
    configUpdate_.reset();
}

// --- start-up ---

void ModNative::InitInfo(const nlohmann::ordered_json& /*json*/) {
    // When InitInfo runs again, closing the old inbox drops late answers meant for the former
    // delegate, so their ids cannot meet handlers of the new one.
    if (inbox_) inbox_->Close();
    inbox_ = std::make_shared<HostInbox>();
    nativeDelegate = std::make_unique<NativeDelegate>([this](std::function<void()> call) {
        // Results are handed over from the client object's routines, which live
        // for the whole run; without a running client (a bridge on its own) from this one.
        engine::Component* runner = this;
        if (Client::Ins && Client::Ins->is_active_and_enabled()) runner = Client::Ins;
        runner->start_routine(AfterOneFrame(std::move(call)));
    });
    // Sent before "init", so that the start-up result has somewhere to go. The callback object is
    // given the inbox and not this module, so a host that keeps it longer than the module lives
    // posts into a closed inbox.
    Call("setCallback", {std::shared_ptr<HostCallbacks>(std::make_shared<AndroidDelegate>(inbox_))});

    // Searched at each use, not once, so modules added later are found. The first one that
    // implements NativeConfigReceiver is taken; null means that the update is skipped.
    auto receiver = [this]() -> NativeConfigReceiver* {
        std::vector<ClientModule*> modules;
        if (Client::Ins)
            for (const auto& handle : Client::Ins->modulesList) modules.push_back(handle.get());
        else modules = object().get_components<ClientModule>();
        for (ClientModule* module : modules)
            if (auto* found = dynamic_cast<NativeConfigReceiver*>(module)) return found;
        return nullptr;
    };
    const std::int32_t id = nativeDelegate->WrapCallback([receiver](const NativeResult& result) {
        // A null result or a missing "Config" becomes an empty object, so the receiver hears of
        // the start-up result either way.
        NativeResult config = result ? (*result)["Config"]->OptObject(nullptr) : nullptr;
        if (!config) config = KorviPlugin::Data::Json::JNew<JObject>();
        if (NativeConfigReceiver* target = receiver()) target->UpdateNativeConfig(config);
    });
    Call("init", {id});
    configUpdate_ = nativeDelegate->RegisterEvent(std::string(Defines::ConfigUpdateEvent),
                                                  [receiver](const NativeResult& update) {
                                                      if (NativeConfigReceiver* target = receiver())
                                                          target->UpdateThirdConfig(update);
                                                  });
}

engine::Subscription ModNative::RegisterEvent(const std::string& evt, NativeEventHandler handler) {
    if (!nativeDelegate) throw std::logic_error("ModNative: events are registered after InitInfo");
    return nativeDelegate->RegisterEvent(evt, std::move(handler));
}

void ModNative::RemoveEvent(const std::string& evt, engine::Subscription& subscription) {
    if (nativeDelegate) nativeDelegate->RemoveEvent(evt, subscription);
}

void ModNative::OnEvent(const std::string& evt, const std::string& content) {
    // Goes straight to the delegate, past the inbox, so the handlers run on the caller's thread.
    if (nativeDelegate) nativeDelegate->OnEvent(evt, content);
}

// --- device id ---

std::string ModNative::GetDeviceID() {
    // Looks in order at the copy in memory, the saved setting and the host. An id obtained in the
    // last step is saved, so later runs keep it even if the host's answer changes.
    if (!_deviceID.empty()) return _deviceID;
    const std::string key(Defines::DEVICE_ID);
    std::string stored = engine::settings::get_string(key);
    if (!stored.empty()) return _deviceID = stored;
    std::string id = HostText(Call("getDeviceID"));
    std::erase(id, ' ');
    // A host without an id of its own gets a random one, never a raw machine id:
    // the id identifies the installation to the backend service.
    if (id.empty() || id == "00000000-0000-0000-0000-000000000000") id = engine::Guid::random().to_string();
    engine::settings::set_string(key, id);
    engine::settings::save();
    return _deviceID = id;
}

// --- host functions ---

void ModNative::ReportEvent(const std::string& actionId, const EventParameters& parameters) {
    if (parameters.empty()) return;
    HostMap map;
    map.reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            map.emplace_back(key, *text);
            continue;
        }
        // Numbers travel as their decimal text read back as a double.
        const std::string decimal = std::visit(
            [](const auto& n) -> std::string {
                using T = std::decay_t<decltype(n)>;
                if constexpr (std::is_same_v<T, std::string>) return n;
                else if constexpr (std::is_integral_v<T>) return engine::format_decimal(static_cast<std::int64_t>(n));
                else return engine::format_round_trip(n);
            },
            value);
        // The integer 5 goes out as 5.0, and integers beyond 2^53 may lose their low digits. Text
        // that does not parse counts as 0.
        map.emplace_back(key, engine::parse_double(decimal).value_or(0.0));
    }
    Call("reportEvent", {actionId, std::move(map)});
}

std::string ModNative::GetChannelName() { return HostText(Call("getChannelName")); }
std::string ModNative::GetPkgType() { return HostText(Call("getPkgType")); }

NativeResult ModNative::GetDeviceInfo() { return JObject::OptParse(HostText(Call("getDeviceInfo"))); }

void ModNative::Login(const NativeResult& ext, NativeCallback handler) {
    // The handler is wrapped before the host is called, so its id exists when the answer comes.
    // Without a delegate Registry throws and "login" is not sent.
    Call("login", {JsonText(ext), Registry(nativeDelegate).WrapCallback(std::move(handler))});
}
void ModNative::Logout() { Call("logout"); }
void ModNative::Order(const NativeResult& info, NativeCallback handler) {
    Call("order", {JsonText(info), Registry(nativeDelegate).WrapCallback(std::move(handler))});
}
void ModNative::Restore(const NativeResult& info, NativeCallback handler) {
    Call("restore", {JsonText(info), Registry(nativeDelegate).WrapCallback(std::move(handler))});
}
void ModNative::OpenUserCenter() { Call("openUserCenter"); }
void ModNative::Quit() { Call("quit"); }
void ModNative::OpenNativeView(const std::string& url) { Call("openWebView", {url}); }
void ModNative::Review() { Call("review"); }
void ModNative::MoreGame() { Call("moreGame"); }
void ModNative::InitAds() { Call("initAds"); }
bool ModNative::IsVideoAdsReady(const std::string& placement) { return HostBool(Call("isVideoAdsReady", {placement})); }
void ModNative::ShowVideoAds(const std::string& placement, NativeCallback start, NativeCallback finish) {
    const std::int32_t startId = Registry(nativeDelegate).WrapCallback(std::move(start));
    const std::int32_t finishId = Registry(nativeDelegate).WrapCallback(std::move(finish));
    // The positions matter: the desktop host answers the id at index 1 for the start and the one
    // at index 2 for the finish.
    Call("showVideoAds", {placement, startId, finishId});
}
void ModNative::ShowInterAds(const std::string& placement, NativeCallback start, NativeCallback finish) {
    const std::int32_t startId = Registry(nativeDelegate).WrapCallback(std::move(start));
    const std::int32_t finishId = Registry(nativeDelegate).WrapCallback(std::move(finish));
    Call("showInterAds", {placement, startId, finishId});
}
void ModNative::ShowBannerAds(const std::string& placement) { Call("showBannerAds", {placement}); }
void ModNative::HideBannerAds() { Call("hideBannerAds"); }
void ModNative::ShowNativeAds(const std::string& placement, const std::string& info) {
    Call("showNativeAds", {placement, info});
}
void ModNative::HideNativeAds() { Call("hideNativeAds"); }
void ModNative::ShowFloatAds(const std::string& placement, const std::string& info) {
    Call("showFloatAds", {placement, info});
}
void ModNative::HideFloatAds() { Call("hideFloatAds"); }
void ModNative::InitLeaderboard() { Call("initLeaderboard"); }
void ModNative::ShowLeaderboard(const std::string& id) { Call("showLeaderboard", {id}); }
void ModNative::ReportLeaderboard(const std::string& id, const std::string& score) {
    Call("reportLeaderboard", {id, score});
}
void ModNative::Share(const std::string& text, const std::string& imagePath, const std::string& url) {
    Call("share", {text, imagePath, url});
}
void ModNative::Vibrator(std::int32_t duration, std::int32_t amplitude) { Call("vibrator", {duration, amplitude}); }
void ModNative::ConnectSNS(const std::string& snsName, NativeCallback handler) {
    Call("connectSNS", {snsName, Registry(nativeDelegate).WrapCallback(std::move(handler))});
}
void ModNative::LocalNotification(const std::string& title, const std::string& message, std::int64_t time,
                                  bool isRepeatDay) {
    // The time stays an int64: the desktop host reads that exact type and would take 0 for any
    // other.
    Call("localNotification", {title, message, time, isRepeatDay});
}
void ModNative::CleanNotification() { Call("cleanNotification"); }
// Takes no handler; the desktop host answers with the event "IAP.Update".
void ModNative::UpdatePrice(const NativeResult& info) { Call("updatePrice", {JsonText(info)}); }
void ModNative::Home() { Call("home"); }

}  // namespace GameClient
