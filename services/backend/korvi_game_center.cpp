/*
 * Records session and account events in small JSON files and uploads them one batch at a time,
 * while a static State holds the working copies. Init loads the stored values and starts or
 * resumes a session; events pass through AddLog into the current file, SendLogs posts the oldest
 * file through RequestAPI, and on_upload_reply deletes or shortens that file and takes over the
 * server's settings. While an upload is under way new events go to a pending list, because the
 * reply rewrites the file that was sent. Init must run before events are recorded, and replies
 * arrive only while PollRequests is being called.
 */
#include "services/backend/korvi_game_center.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/base/log.h"
#include "engine/files/files.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/settings/deployment.h"
#include "engine/settings/settings.h"
#include "engine/system/clock.h"
#include "engine/system/guid.h"
#include "engine/web/deflate.h"

using KorviPlugin::Data::Json::JArray;
using KorviPlugin::Data::Json::JNew;
using KorviPlugin::Data::Json::JObject;
using KorviPlugin::Data::Json::JRef;
using KorviPlugin::Data::Json::JToken;
namespace files = engine::files;

engine::Event<void(const JRef<JObject>&)> KorviGameCenter::OnConfigInited;
std::function<bool()> KorviGameCenter::IsNetworkReachable = [] { return true; };

namespace {

constexpr const char* kPrefix = "[KorviGameCenter] ";
constexpr const char* kNoAddress = "No backend service address is set (deployment setting \"backend_url\")";

// What the run remembers, held in one object so that ResetRun can replace it whole. logList
// mirrors the file named by curLogFile and pendingList mirrors the pending file, so a change to
// either list has to be followed by a change to its file.
struct State {
    bool storedRead = false;
    JRef<JObject> config = JNew<JObject>();
    std::shared_ptr<const KorviGameConfig> appConfig;
    // Not stored: a run has no account until SetAccount is called.
    std::optional<std::string> curUid;
    bool isValid = false;
    std::string sessionID;
    std::int64_t sessionStart = 0;
    // Seconds between heartbeats; 0 or less turns them off.
    std::int32_t hbInterval = 0;
    bool isSendingLog = false;
    JRef<JArray> pendingList = JNew<JArray>();
    JRef<JArray> logList = JNew<JArray>();
    std::string curLogFile;
    // An upload refused for want of an app id or an address is logged once per
    // run, not at every check.
    bool appIdFailureLogged = false;
    bool noAddressLogged = false;
    engine::HttpClientOptions transportOptions;
    std::unique_ptr<engine::HttpClient> http;
};

State& state() {
    static State s;
    return s;
}

engine::HttpClient& http() {
    State& s = state();
    if (!s.http) s.http = std::make_unique<engine::HttpClient>(s.transportOptions);
    return *s.http;
}

std::int64_t now() { return engine::wall_clock().unix_ms() / 1000; }

files::Path data_path(const char* relative) { return files::persistent_data_path() / relative; }

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Percent-encodes a query value so that ids and tokens cannot add or change parameters.
std::string url_escape(const std::string& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Two hex digits from the high and the low four bits: a space, 0x20, becomes %20 and
            // an ampersand, 0x26, becomes %26. c is unsigned, so both indices stay within 0 to 15.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// A failed write is logged and not passed on, so callers carry on with the values in memory.
void write_json(const files::Path& file, const JToken& json) {
    try {
        files::write_atomic(file, json.ToString());
    } catch (const std::exception& e) {
        engine::log::error(std::string(kPrefix) + "Cannot write " + file.string() + ": " + e.what());
    }
}

void write_text(const files::Path& file, const std::string& text) {
    try {
        files::write_atomic(file, text);
    } catch (const std::exception& e) {
        engine::log::error(std::string(kPrefix) + "Cannot write " + file.string() + ": " + e.what());
    }
}

void remove_file(const files::Path& file) {
    try {
        files::remove(file);
    } catch (const std::exception& e) {
        engine::log::error(std::string(kPrefix) + "Cannot delete " + file.string() + ": " + e.what());
    }
}

// The file's JSON object; an empty object when it is missing or not an object.
JRef<JObject> read_object(const files::Path& file) {
    const auto text = files::try_read(file);
    if (!text) return JNew<JObject>();
    return JObject::OptParse(*text);
}

// Moves an unreadable event file out of the way under a free "<name>.bad" name,
// so its events are neither sent as an empty batch nor overwritten.
void set_aside(const files::Path& file) {
    files::Path target = file;
    target += ".bad";
    // Tries 123.bad, then 123.2.bad, 123.3.bad and so on. None of these names is all digits, so
    // event_files no longer lists the file once it is renamed.
    for (int n = 2; files::file_exists(target); ++n) {
        target = file;
        target += "." + std::to_string(n) + ".bad";
    }
    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    if (ec) engine::log::error(std::string(kPrefix) + "Cannot set aside " + file.string() + ": " + ec.message());
    else engine::log::error(std::string(kPrefix) + "Unreadable event file set aside as " + target.string());
}

// The events of an event or pending file: an empty array when the file is
// missing, nothing (after setting the file aside) when it is not an array.
std::optional<JRef<JArray>> read_events(const files::Path& file) {
    const auto text = files::try_read(file);
    if (!text) return JNew<JArray>();
    const JRef<JToken> parsed = JToken::OptParse(*text, nullptr);
    if (parsed && parsed->IsArray()) return parsed->AsArray();
    set_aside(file);
    return std::nullopt;
}

struct EventFile {
    std::int64_t second = 0;
    files::Path path;
};

// The event files (decimal names), oldest first.
std::vector<EventFile> event_files() {
    std::vector<EventFile> out;
    for (const auto& path : files::list_files(data_path(KorviGameCenter::PATH_EVENT))) {
        const std::string name = path.filename().string();
        // Keeps out the pending file and the .bad files, which lie in the same folder.
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        std::int64_t second = 0;
        const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), second);
        if (ec != std::errc() || end != name.data() + name.size()) continue;
        out.push_back({second, path});
    }
    // Sorted as numbers, since as text 1000 would come before 999. SendLogs takes the front of the
    // list and read_stored starts from the back.
    std::sort(out.begin(), out.end(), [](const EventFile& a, const EventFile& b) { return a.second < b.second; });
    return out;
}

// Picks a name without creating the file, which appears at its first write. If 1700 and 1701 exist
// at second 1700, the result is 1702.
std::string new_file_name() {
    std::int64_t second = now();
    const files::Path folder = data_path(KorviGameCenter::PATH_EVENT);
    while (files::file_exists(folder / std::to_string(second))) ++second;
    return (folder / std::to_string(second)).string();
}

void write_log_list() { write_json(state().curLogFile, *state().logList); }

// Does nothing below 50 events. At 50 it deletes expired files older than the current one, then
// switches to a new name and an empty list. The full file stays on disk until SendLogs reaches it.
void rotate_when_full() {
    State& s = state();
    if (s.logList->Count() < KorviGameCenter::LOG_BATCH_LIMIT) return;
    const std::int64_t t = now();
    for (const auto& file : event_files()) {
        if (file.path.string() == s.curLogFile) break;
        if (t - file.second >= KorviGameCenter::LOG_KEEP_SECONDS) remove_file(file.path);
    }
    s.curLogFile = new_file_name();
    s.logList = JNew<JArray>();
}

// Appends the whole pending list at once, so a file can pass the limit: 40 events and 15 pending
// ones make 55, which SendLogs later splits. The second rotation retires such a file right away.
void merge_pending() {
    State& s = state();
    if (s.pendingList->Count() == 0) return;
    rotate_when_full();
    for (std::int32_t i = 0; i < s.pendingList->Count(); ++i) s.logList->Add((*s.pendingList)[i]);
    s.pendingList = JNew<JArray>();
    // The merged file is written before the pending one is deleted: a stop in between leaves
    // events twice rather than not at all.
    write_log_list();
    remove_file(data_path(KorviGameCenter::PATH_PENDING));
    rotate_when_full();
}

void save_param() {
    State& s = state();
    auto param = JNew<JObject>();
    param->Add("hbInterval", s.hbInterval);
    if (s.isValid) param->Add("isValid", true);
    write_json(data_path(KorviGameCenter::PATH_PARAM), *param);
}

void write_session(std::int64_t last) {
    State& s = state();
    auto session = JNew<JObject>();
    session->Add("se", s.sessionID);
    session->Add("start", s.sessionStart);
    session->Add("last", last);
    write_json(data_path(KorviGameCenter::PATH_SESSION), *session);
}

// Stores the new session with its last time equal to its start, then records "open". The id must
// be set before that, because the event carries it. The uid is added only if this run already has
// an account, as it may after a long pause.
void new_session() {
    State& s = state();
    s.sessionID = engine::Guid::random().to_compact_string();
    s.sessionStart = now();
    write_session(s.sessionStart);
    auto open = JNew<JObject>();
    open->Add("type", "open");
    open->Add("sid", s.sessionID);
    open->Add("time", s.sessionStart);
    if (s.curUid) open->Add("uid", *s.curUid);
    KorviGameCenter::AddLog(open);
}

// Accepts only a complete number: "12a", "+12" and empty text give nothing, and neither does a
// value beyond 64 bits.
std::optional<std::int64_t> parse_int(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Moves the plain settings of an older release into the files, deleting each.
void migrate_settings() {
    using engine::settings::delete_key;
    using engine::settings::get_string;
    using engine::settings::has_key;
    bool changed = false;
    if (has_key(KorviGameCenter::PREF_HB_INTERVAL)) {
        auto param = JNew<JObject>();
        param->Add("hbInterval",
                   static_cast<std::int32_t>(parse_int(get_string(KorviGameCenter::PREF_HB_INTERVAL)).value_or(0)));
        write_json(data_path(KorviGameCenter::PATH_PARAM), *param);
        delete_key(KorviGameCenter::PREF_HB_INTERVAL);
        changed = true;
    }
    if (has_key(KorviGameCenter::PREF_CONFIG)) {
        write_text(data_path(KorviGameCenter::PATH_CONFIG), get_string(KorviGameCenter::PREF_CONFIG));
        delete_key(KorviGameCenter::PREF_CONFIG);
        changed = true;
    }
    std::int64_t last = 0;
    if (has_key(KorviGameCenter::PREF_SE_ALIVE)) {
        last = parse_int(get_string(KorviGameCenter::PREF_SE_ALIVE)).value_or(0);
        delete_key(KorviGameCenter::PREF_SE_ALIVE);
        changed = true;
    }
    if (has_key(KorviGameCenter::PREF_SE_NOW)) {
        const std::string value = get_string(KorviGameCenter::PREF_SE_NOW);
        // The value has the form "id,start". "abc,1700" with last at 1750 becomes a session file;
        // with last at 1600, or without a number after the comma, nothing is written.
        const std::size_t comma = value.find(',');
        if (comma != std::string::npos) {
            const std::string id = value.substr(0, comma);
            const std::int64_t start = parse_int(value.substr(comma + 1)).value_or(0);
            if (start > 0 && !id.empty() && last >= start) {
                auto session = JNew<JObject>();
                session->Add("se", id);
                session->Add("start", start);
                session->Add("last", last);
                write_json(data_path(KorviGameCenter::PATH_SESSION), *session);
            }
        }
        delete_key(KorviGameCenter::PREF_SE_NOW);
        changed = true;
    }
    if (has_key(KorviGameCenter::PREF_SE_LOG)) {
        write_text(new_file_name(), get_string(KorviGameCenter::PREF_SE_LOG));
        delete_key(KorviGameCenter::PREF_SE_LOG);
        changed = true;
    }
    if (changed) engine::settings::save();
}

void read_stored() {
    State& s = state();
    try {
        files::make_folder(data_path(KorviGameCenter::PATH_ROOT));
        files::make_folder(data_path(KorviGameCenter::PATH_EVENT));
    } catch (const std::exception& e) {
        engine::log::error(std::string(kPrefix) + e.what());
    }
    // Must follow the creation of the folders and precede the reads below, because it writes the
    // files they read.
    migrate_settings();

    const JRef<JObject> param = read_object(data_path(KorviGameCenter::PATH_PARAM));
    s.hbInterval = (*param)["hbInterval"]->OptInt(0);
    s.isValid = (*param)["isValid"]->OptBool(false);
    s.config = read_object(data_path(KorviGameCenter::PATH_CONFIG));

    s.curLogFile.clear();
    // Looks for the newest readable file. With fewer than 50 events it is continued; a full one is
    // left for upload and a new name is chosen below. The list is fetched again after a file has
    // been set aside.
    for (std::vector<EventFile> list = event_files(); !list.empty(); list = event_files()) {
        const auto events = read_events(list.back().path);
        if (!events) continue;  // set aside; look at the next newest
        if ((*events)->Count() < KorviGameCenter::LOG_BATCH_LIMIT) {
            s.logList = *events;
            s.curLogFile = list.back().path.string();
        }
        break;
    }
    if (s.curLogFile.empty()) {
        s.logList = JNew<JArray>();
        s.curLogFile = new_file_name();
    }

    // Left behind when a run ended during an upload. None is under way yet in this run, so the
    // events can join the current file at once.
    const files::Path pending = data_path(KorviGameCenter::PATH_PENDING);
    if (files::file_exists(pending)) {
        const auto events = read_events(pending);
        s.pendingList = events ? *events : JNew<JArray>();
        merge_pending();
    }
}

// Init runs again after a pause, so an existing component is looked for first; a second one would
// run the timers twice. Without a current world nothing is created.
void ensure_component() {
    engine::World* world = engine::World::current();
    if (!world || world->find_component<KorviGameCenter>(true)) return;
    engine::Object& object = world->create_object("KorviGameCenter");
    object.keep_across_loads();
    object.add_component<KorviGameCenter>();
}

// Finishes the upload that SendLogs began. AddLog has kept out of sentFile since then, so deleting
// it, or replacing it with setAside, the events beyond the batch, loses nothing recorded
// meanwhile.
void on_upload_reply(const std::string& sentFile, const JRef<JArray>& setAside,
                     const std::optional<std::string>& netErr, const std::optional<std::string>& err,
                     const JRef<JToken>& result) {
    State& s = state();
    // A network error leaves the sent file as it was, so a later check sends the same events
    // again. A service error does not stop here: the batch is removed as after a success.
    if (netErr) {
        engine::log::error(std::string(kPrefix) + "Report failed: " + *netErr);
        merge_pending();
        s.isSendingLog = false;
        return;
    }
    if (err) engine::log::error(std::string(kPrefix) + "Report error: " + *err);
    // When the sent file is also the current one, logList has to change with it, or the next write
    // would bring the sent events back.
    const bool wasCurrent = sentFile == s.curLogFile;
    if (setAside->Count() == 0) {
        remove_file(sentFile);
        if (wasCurrent) {
            s.logList = JNew<JArray>();
            s.curLogFile = new_file_name();
        }
    } else {
        write_json(sentFile, *setAside);
        if (wasCurrent) s.logList = setAside;
    }
    // Comes after the sent file has been dealt with, because the merge may append to that very
    // file.
    merge_pending();
    s.isSendingLog = false;

    if (result && result->IsObject()) {
        // A reply without hbTime counts as 0 and so stops the heartbeat.
        const std::int32_t hb = (*result)["hbTime"]->OptInt(0);
        if (hb != s.hbInterval) {
            s.hbInterval = hb;
            save_param();
        }
        const JRef<JToken> config = (*result)["config"];
        if (config->IsObject()) {
            s.config = config->AsObject();
            write_json(data_path(KorviGameCenter::PATH_CONFIG), *s.config);
        }
        // Also raised when the reply brought no config; listeners then get the one already held.
        KorviGameCenter::OnConfigInited.invoke(s.config);
    }
}

}  // namespace

void KorviGameCenter::Init(std::shared_ptr<const KorviGameConfig> config) {
    State& s = state();
    // Only the first call reads the files. Reading them again after a pause could merge the
    // pending events into a file whose upload is still under way.
    if (!s.storedRead) {
        read_stored();
        s.storedRead = true;
    }
    s.appConfig = std::move(config);

    const JRef<JObject> session = read_object(data_path(PATH_SESSION));
    const std::optional<std::string> se = (*session)["se"]->GetString();
    const std::int64_t start = (*session)["start"]->OptLong(0);
    const std::int64_t last = (*session)["last"]->OptLong(0);
    const std::int64_t t = now();
    // A missing id, or times that do not fit together, as after the clock was set back, start a
    // new session without a "close" event.
    if (!se || last < start || last > t) {
        new_session();
    } else if (t - last > SESSION_INTERVAL) {
        // The absence must exceed 30 seconds: with last at 1000, a return at 1030 resumes the
        // session and one at 1031 closes it. The event carries the time the session was last seen
        // alive, not the present, and is recorded ahead of the new "open".
        auto close = JNew<JObject>();
        close->Add("type", "close");
        close->Add("sid", *se);
        close->Add("time", last);
        AddLog(close);
        new_session();
    } else {
        s.sessionID = *se;
        s.sessionStart = start;
    }
    ensure_component();
    OnConfigInited.invoke(s.config);
}

void KorviGameCenter::SetAccount(const std::string& uid, const std::string& name) {
    State& s = state();
    if (s.curUid && *s.curUid == uid) return;
    auto login = JNew<JObject>();
    login->Add("type", "login");
    login->Add("time", now());
    login->Add("sid", s.sessionID);
    login->Add("uid", uid);
    login->Add("name", name);
    AddLog(login);
    s.curUid = uid;
}

void KorviGameCenter::SetValid() {
    State& s = state();
    if (s.isValid) return;
    s.isValid = true;
    save_param();
    auto valid = JNew<JObject>();
    valid->Add("type", "valid");
    valid->Add("time", now());
    valid->Add("sid", s.sessionID);
    valid->Add("uid", s.curUid ? JRef<JToken>(*s.curUid) : JRef<JToken>(static_cast<const char*>(nullptr)));
    AddLog(valid);
}

void KorviGameCenter::AddLog(JRef<JObject> log) {
    State& s = state();
    if (!log) return;
    // An event put into the file being sent would disappear when the reply deletes or rewrites
    // that file. It waits in the pending list instead, which is saved at once in case the run ends
    // first.
    if (s.isSendingLog) {
        s.pendingList->Add(log);
        write_json(data_path(PATH_PENDING), *s.pendingList);
        return;
    }
    // Rotating before adding gives the event a file with room: the 51st event starts a new one.
    rotate_when_full();
    s.logList->Add(log);
    write_log_list();
}

void KorviGameCenter::RequestAPI(const std::string& api, JRef<JObject> params, ApiHandler handler) {
    std::string path = lower(api);
    std::replace(path.begin(), path.end(), '.', '/');
    auto body = JNew<JObject>();
    body->Add("P", params ? JRef<JToken>(params) : JRef<JToken>(JNew<JObject>()));
    const std::string base = BaseURL();
    // Without an address the transport refuses the request; the caller hears why.
    http().post(base.empty() ? std::string() : base + "/api/" + path,
                {"Content-Type: application/json", "Content-Encoding: deflate"}, engine::deflate_raw(body->ToString()),
                [handler = std::move(handler), noAddress = base.empty()](engine::HttpReply& reply) {
                    if (!handler) return;
                    std::optional<std::string> netErr, err;
                    JRef<JToken> result;
                    if (noAddress) {
                        netErr = kNoAddress;
                    } else if (!reply.ok()) {
                        netErr = reply.error;
                    } else {
                        // A string under "E" takes precedence over "P", and a body that is not an
                        // object counts as a service error, not a network error.
                        const JRef<JToken> parsed = JToken::OptParse(reply.body, nullptr);
                        if (!parsed || !parsed->IsObject()) err = "Response format error!";
                        else if (const auto e = (*parsed)["E"]->GetString()) err = *e;
                        else result = (*parsed)["P"];
                    }
                    // Keeps an exception thrown by the handler from escaping into the transport.
                    try {
                        handler(netErr, err, result);
                    } catch (const std::exception& e) {
                        engine::log::exception(std::string(kPrefix) + "Request handler failed: " + e.what());
                    } catch (...) {
                        engine::log::exception(std::string(kPrefix) + "Request handler failed");
                    }
                });
}

void KorviGameCenter::CheckFeedbackRedPoint(const std::string& /*uid*/, std::function<void(bool)> handler) {
    State& s = state();
    auto params = JNew<JObject>();
    params->Add("appId", s.appConfig ? s.appConfig->AppID() : std::string());
    params->Add("udid", s.appConfig ? s.appConfig->UDID() : std::string());
    params->Add("uid", s.curUid.value_or(std::string()));
    RequestAPI("Feedback.RedPoint", params,
               [handler = std::move(handler)](const auto&, const auto&, const JRef<JToken>& result) {
                   if (handler) handler(result && result->IsBool() && result->AsBool());
               });
}

bool KorviGameCenter::SendLogs() {
    State& s = state();
    if (s.isSendingLog) return false;
    const std::vector<EventFile> list = event_files();
    if (list.empty()) return false;
    // A build without the service keeps its events for a build that has one.
    if (BaseURL().empty()) {
        if (!s.noAddressLogged) engine::log::warning(std::string(kPrefix) + "Report skipped: " + kNoAddress);
        s.noAddressLogged = true;
        return false;
    }
    // Each return below that starts no request must clear this again; otherwise AddLog would keep
    // filling the pending list and no further upload would start.
    s.isSendingLog = true;
    const files::Path file = list.front().path;
    const auto events = read_events(file);
    if (!events) {
        s.isSendingLog = false;
        return false;
    }

    auto batch = JNew<JArray>();
    auto rest = JNew<JArray>();
    // The first 50 events go out and the others stay: 55 give a batch of 50 and a rest of 5, which
    // becomes the file's new content after the reply.
    for (std::int32_t i = 0; i < (*events)->Count(); ++i) (i < LOG_BATCH_LIMIT ? batch : rest)->Add((**events)[i]);

    auto params = JNew<JObject>();
    params->Add("logs", batch);
    params->Add("time", now());
    // App and device details are sent only with a batch that contains an "open" event.
    bool hasOpen = false;
    for (std::int32_t i = 0; i < batch->Count() && !hasOpen; ++i) {
        const JRef<JToken> event = (*batch)[i];
        hasOpen = event->IsObject() && (*event)["type"]->OptString() == "open";
    }
    if (hasOpen) {
        const std::string appId = s.appConfig ? s.appConfig->AppID() : std::string();
        // An empty id also covers a missing appConfig, so the pointer can be used without a check
        // below.
        if (appId.empty()) {
            if (!s.appIdFailureLogged) engine::log::error(std::string(kPrefix) + "Report failed: AppID is null");
            s.appIdFailureLogged = true;
            s.isSendingLog = false;
            return false;
        }
        params->Add("appId", appId);
        params->Add("pkgType", s.appConfig->PkgType());
        params->Add("pkgVersion", s.appConfig->PkgVersion());
        params->Add("udid", s.appConfig->UDID());
        const JRef<JObject> info = s.appConfig->DeviceInfo();
        params->Add("info", info ? JRef<JToken>(info) : JRef<JToken>(JNew<JObject>()));
    }
    RequestAPI("Report.Upload", params,
               [sent = file.string(), rest](const auto& netErr, const auto& err, const JRef<JToken>& result) {
                   on_upload_reply(sent, rest, netErr, err, result);
               });
    return true;
}

std::string KorviGameCenter::FeedBackURL() {
    const State& s = state();
    const std::string uid = url_escape(s.curUid.value_or(std::string()));
    // Without a config only the uid is sent; GetShareUrl instead keeps its parameters and leaves
    // their values empty.
    if (!s.appConfig) return BaseURL() + "/feedback?uid=" + uid;
    return BaseURL() + "/feedback?appId=" + url_escape(s.appConfig->AppID()) +
           "&udid=" + url_escape(s.appConfig->UDID()) + "&uid=" + uid;
}

std::string KorviGameCenter::GetShareUrl() {
    const State& s = state();
    const auto field = [&](std::string (KorviGameConfig::*get)() const) {
        return s.appConfig ? url_escape(((*s.appConfig).*get)()) : std::string();
    };
    return BaseURL() + "/share?appId=" + field(&KorviGameConfig::AppID) + "&udid=" + field(&KorviGameConfig::UDID) +
           "&pkgType=" + field(&KorviGameConfig::PkgType) + "&pkgVersion=" + field(&KorviGameConfig::PkgVersion);
}

std::string KorviGameCenter::GetBindUrl(const std::string& peluAppId, const std::string& peluToken,
                                        const std::string& gameToken) {
    const State& s = state();
    return BaseURL() + "/bind?appId=" + url_escape(s.appConfig ? s.appConfig->AppID() : std::string()) +
           "&uid=" + url_escape(s.curUid.value_or(std::string())) + "&token=" + url_escape(gameToken) +
           "&peluAppId=" + url_escape(peluAppId) + "&peluToken=" + url_escape(peluToken);
}

std::string KorviGameCenter::CheckUpdateURL() { return BaseURL() + "/api/update/check"; }

// The reference shows the live value, as do those from SessionID and CurrentLogFile. Copy it if
// the earlier value is needed after an account or session change.
const std::optional<std::string>& KorviGameCenter::CurUid() { return state().curUid; }
std::shared_ptr<const KorviGameConfig> KorviGameCenter::AppConfig() { return state().appConfig; }
JRef<JObject> KorviGameCenter::Config() { return state().config; }
bool KorviGameCenter::IsValid() { return state().isValid; }
const std::string& KorviGameCenter::SessionID() { return state().sessionID; }
std::int32_t KorviGameCenter::HeartbeatInterval() { return state().hbInterval; }
bool KorviGameCenter::IsSendingLog() { return state().isSendingLog; }
const std::string& KorviGameCenter::CurrentLogFile() { return state().curLogFile; }

std::string KorviGameCenter::BaseURL() {
    // Read at each call, not cached. Trailing slashes are all dropped because callers append paths
    // that begin with one; a value of "/" ends up empty and counts as unset.
    std::string base = engine::deployment::get("backend_url");
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

void KorviGameCenter::SetTransportOptions(engine::HttpClientOptions options) {
    State& s = state();
    s.transportOptions = options;
    // The next request makes http() build a client with the new options.
    s.http.reset();
}

// The old client goes with the old state. storedRead is false again, so the next Init reads the
// files; the files themselves, OnConfigInited and IsNetworkReachable are left alone.
void KorviGameCenter::ResetRun() { state() = State(); }

void KorviGameCenter::PollRequests() {
    if (state().http) state().http->poll();
}

void KorviGameCenter::on_update() {
    PollRequests();
    // Unscaled time keeps the timers going when game time is slowed or stopped.
    const float dt = time().unscaled_delta_time();
    State& s = state();
    // An empty function counts as reachable. Without a network the upload and heartbeat timers
    // stand still, while the session time below is still written.
    if (!IsNetworkReachable || IsNetworkReachable()) {
        checkSendLogTimer += dt;
        if (checkSendLogTimer >= 1.0f) {
            checkSendLogTimer = 0.0f;
            const std::int64_t t = now();
            // lastSendLog moves only when an upload has started, so a refused one is tried again
            // at the next check. Times are whole seconds: after a start at 100, 105 is too early
            // and 106 is allowed.
            if (t - lastSendLog > LOG_SEND_INTERVAL && SendLogs()) lastSendLog = t;
        }
        if (s.hbInterval > 0) {
            heartbeatTimer += dt;
            if (heartbeatTimer >= static_cast<float>(s.hbInterval)) {
                heartbeatTimer = 0.0f;
                auto params = JNew<JObject>();
                params->Add("sessionId", s.sessionID);
                RequestAPI("Client.Alive", params, nullptr);
            }
        }
    }
    setAliveTimer += dt;
    // The timer begins at 100, so the first frame writes at once. After that the stored time
    // trails the present by about five seconds at most while frames keep running.
    if (setAliveTimer >= 5.0f) {
        setAliveTimer = 0.0f;
        write_session(now());
    }
}

namespace {
void write_alive() {
    engine::settings::set_string(KorviGameCenter::PREF_SE_ALIVE, std::to_string(now()));
    engine::settings::save();
}
}  // namespace

// Coming back takes the same decision as a start: Init compares the stored last time with the
// present and resumes or replaces the session, using the config already held.
void KorviGameCenter::on_application_pause(bool paused) {
    if (paused) write_alive();
    else Init(state().appConfig);
}

void KorviGameCenter::on_application_quit() { write_alive(); }

void KorviGameCenter::on_destroy() { write_alive(); }
