#pragma once
// What the host bridge needs of the configuration: a receiver of the host's
// configuration layer (the "Config" member of the host's start-up result) and of
// the objects of the host event "Config.Update". The configuration module
// implements it; the bridge finds it among the client's modules.
#include "foundation/json/json.h"

namespace GameClient {

class NativeConfigReceiver {
public:
    using Object = KorviPlugin::Data::Json::JRef<KorviPlugin::Data::Json::JObject>;
    virtual void UpdateNativeConfig(const Object& config) = 0;
    virtual void UpdateThirdConfig(const Object& config) = 0;

protected:
    ~NativeConfigReceiver() = default;
};

}  // namespace GameClient
