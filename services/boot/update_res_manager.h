#pragma once
// Resource requests of the boot layer: UI templates through the preloader, and
// text resources stored DES-encrypted under the boot object's key.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/resources.h"
#include "engine/scene/template.h"

class UpdateResManager {
public:
    // The preloader's cached template of that name, else the engine resource
    // (null when there is neither, or no running World).
    static std::shared_ptr<engine::Template> ReqUIObject(const std::string& name);
    // The engine resource of that name, of any type.
    static std::shared_ptr<engine::Resource> ReqObject(const std::string& name);
    static std::shared_ptr<engine::Resource> ReqAtlasObject(const std::string& name);

    // The decrypted text of the text resource of that name; nothing when there
    // is no such resource. A resource that does not decrypt throws the cipher's
    // error.
    static std::optional<std::string> ReqCommonText(const std::string& name);
    static std::optional<std::string> ReqText(const std::string& name) { return ReqCommonText(name); }
    static std::optional<std::string> ReqCode(const std::string& name) { return ReqCommonText(name); }
    // The resource's bytes decrypted (DesUtil) and read as UTF-8 without a
    // leading byte-order mark; nothing for no resource.
    static std::optional<std::string> DecryptTextAsset(const engine::TextResource* resource);

    // Web requests of the old update service: nothing is sent.
    static void ReqUrl(const std::string&, const std::map<std::string, std::string>&,
                       const std::function<void(const std::string&)>&, const std::function<void(const std::string&)>&) {
    }
};
