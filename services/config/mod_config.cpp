#include "services/config/mod_config.h"

#include <stdexcept>

#include "engine/scene/resources.h"
#include "foundation/resources/u_resources.h"
#include "foundation/security/des_util.h"

namespace GameClient {

using KorviPlugin::Data::Json::JObject;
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
}

JRef<JObject> ModConfig::ToJson() const {
    JRef<JObject> json = KorviPlugin::Data::Json::JNew<JObject>();
    json->Set("TVMode", TVMode);
    json->Set("Log", Log);
    json->Set("ShowFPS", ShowFPS);
    return json;
}

}  // namespace GameClient
