#pragma once
// The configuration module, first of the client's modules: the build's own
// switches from the encrypted text resource "ClientConfig".
#include <cstdint>
#include <string>

#include "client/core/client_module.h"
#include "foundation/json/json.h"

namespace GameClient {

class ModConfig : public ClientModule {
public:
    std::string Version;
    std::int32_t VersionCode = 0;
    bool TVMode = false;
    // Switches the diagnostic log lines of the whole game.
    bool Log = false;
    bool ShowFPS = false;

    // Reads the encrypted text resource "ClientConfig" (downloaded overrides
    // first) as the first configuration layer. A missing resource, bad Base64,
    // a wrong key or bad JSON throws.
    void InitConfig();
    // Reads "Version", "VersionCode", "TVMode", "Log" and "ShowFPS" (each its
    // default when absent).
    virtual void Set(const KorviPlugin::Data::Json::JObject& data);
    // The three switches as a JSON object.
    virtual KorviPlugin::Data::Json::JRef<KorviPlugin::Data::Json::JObject> ToJson() const;
};

}  // namespace GameClient
