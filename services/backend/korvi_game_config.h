#pragma once
// The installation description the backend client reports with a session's
// first upload. Implemented by the configuration module; read-only.
#include <string>

#include "foundation/json/json.h"

class KorviGameConfig {
public:
    virtual ~KorviGameConfig() = default;

    // The application id: 32 upper-case hexadecimal digits (a deployment setting).
    virtual std::string AppID() const = 0;
    // The device id.
    virtual std::string UDID() const = 0;
    // The package type reported by the host.
    virtual std::string PkgType() const = 0;
    // The package version number as decimal text.
    virtual std::string PkgVersion() const = 0;
    // The host's device information.
    virtual KorviPlugin::Data::Json::JRef<KorviPlugin::Data::Json::JObject> DeviceInfo() const = 0;
};
