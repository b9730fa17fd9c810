#include "services/config/mod_config.h"

#include <stdexcept>

#include "client/core/client.h"
#include "engine/base/number_text.h"
#include "engine/scene/resources.h"
#include "foundation/resources/u_resources.h"
#include "foundation/security/des_util.h"
#include "services/backend/korvi_game_center.h"
#include "services/host/defines.h"
#include "services/host/mod_native.h"

namespace GameClient {

using KorviPlugin::Data::Json::JNew;
using KorviPlugin::Data::Json::JRef;

void ModConfig::InitConfig() {
    const auto resource = KorviPlugin::Update::UResources::Load<engine::TextResource>("ClientConfig");
    if (!resource) throw std::runtime_error("the text resource \"ClientConfig\" is missing");
    const JRef<JObject> config = JObject::Parse(KorviPlugin::Security::DESUtil::DefaultDecrypt(resource->text()));
    if (!config) throw std::runtime_error("\"ClientConfig\" is not a JSON object");
    Set(*config);
}

void ModConfig::Set(const JObject& data) {
    Version = data["Version"]->OptString();
    VersionCode = data["VersionCode"]->OptInt(0);
    TVMode = data["TVMode"]->OptBool(false);
    Log = data["Log"]->OptBool(false);
    ShowFPS = data["ShowFPS"]->OptBool(false);
    KeepServerSubscription(
        KorviGameCenter::OnConfigInited.subscribe([this](const JRef<JObject>& config) { UpdateServerConfig(config); }));
}

JRef<ModConfig::JObject> ModConfig::ToJson() const {
    JRef<JObject> json = JNew<JObject>();
    json->Set("TVMode", TVMode);
    json->Set("Log", Log);
    json->Set("ShowFPS", ShowFPS);
    return json;
}

JRef<ModConfig::JToken> ModConfig::operator[](std::string_view name) const {
    if (JRef<JToken> third = (*ThirdConfig)[name]; third->IsValid()) return third;
    if (JRef<JToken> server = (*ServerConfig)[name]; server->IsValid()) return server;
    return (*NativeConfig)[name];
}

void ModConfig::Merge(JRef<JObject>& layer, const JRef<JObject>& config) {
    if (config) {
        layer->Merge(*config);
        Update();
    }
    OnChange.invoke();
}

void ModConfig::UpdateNativeConfig(const JRef<JObject>& config) { Merge(NativeConfig, config); }
void ModConfig::UpdateServerConfig(const JRef<JObject>& config) { Merge(ServerConfig, config); }
void ModConfig::UpdateThirdConfig(const JRef<JObject>& config) { Merge(ThirdConfig, config); }

void ModConfig::Update() {
    const ModConfig& self = *this;
    // Kept: the field stays when no layer gives a usable value; reset: it falls back.
    TypeName = self["TypeName"]->OptString(TypeName);
    CanAutoLogin = self["CanAutoLogin"]->OptBool(false);
    SupportPay = self["SupportPay"]->OptBool(false);
    SupportQuit = self["SupportQuit"]->OptBool(false);
    SupportReview = self["SupportReview"]->OptBool(false);
    UsePelu = self["UsePelu"]->OptBool(false);
    PeluAppID = self["PeluAppID"]->OptString("");
    IsDovrenta = self["IsDovrenta"]->OptBool(false);
    SupportIAP = self["SupportIAP"]->OptBool(SupportIAP);
    SupportFeedback = self["SupportFeedback"]->OptBool(SupportFeedback);
    SupportUserCenter = self["SupportUserCenter"]->OptBool(SupportUserCenter);
    SupportCDKey = self["SupportCDKey"]->OptBool(SupportCDKey);
    SupportQRCode = self["SupportQRCode"]->OptBool(SupportQRCode);
    SupportShare = self["SupportShare"]->OptBool(SupportShare);
    SupportLeaderboard = self["SupportLeaderboard"]->OptBool(SupportLeaderboard);
    SupportSNS = self["SupportSNS"]->OptBool(SupportSNS);
    SupportMoreGame = self["SupportMoreGame"]->OptBool(SupportMoreGame);
    CheckUpdateURL = KorviGameCenter::CheckUpdateURL();
    FeedbackURL = KorviGameCenter::FeedBackURL();
    ShareURL = self["share_url"]->OptString("");
    AdHideTime = self["AdHideTime"]->OptArray(nullptr);
    AdCount = self["AdCount"]->OptInt(AdCount);
    ADInterval = self["ADInterval"]->OptInt(ADInterval);
}

// --- the installation ---

std::string ModConfig::GameConfig::AppID() const { return Defines::Korvi_GAME_CENTER_APPID(); }

std::string ModConfig::GameConfig::UDID() const { return ModNative::GetDeviceID(); }

std::string ModConfig::GameConfig::PkgType() const { return ModNative::GetPkgType(); }

std::string ModConfig::GameConfig::PkgVersion() const {
    const ModConfig* config = Client::Config();
    return engine::format_decimal(config ? config->VersionCode : 0);
}

JRef<ModConfig::JObject> ModConfig::GameConfig::DeviceInfo() const { return ModNative::GetDeviceInfo(); }

}  // namespace GameClient
