#include "services/config/mod_config.h"

namespace GameClient {

using KorviPlugin::Data::Json::JObject;
using KorviPlugin::Data::Json::JRef;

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
