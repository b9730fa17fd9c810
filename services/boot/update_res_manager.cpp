#include "services/boot/update_res_manager.h"

#include "engine/scene/world.h"
#include "foundation/security/text_bytes.h"
#include "services/boot/des_util.h"
#include "services/boot/zud_update.h"

namespace {

engine::Resources* resources() {
    engine::World* world = engine::World::current();
    return world ? &world->resources() : nullptr;
}

}  // namespace

std::shared_ptr<engine::Template> UpdateResManager::ReqUIObject(const std::string& name) {
    if (UIPreLoadManager* preload = Update::ZudUpdate::PreloadManager())
        if (auto cached = preload->GetTemplateByName(name)) return cached;
    engine::Resources* res = resources();
    return res ? res->load<engine::Template>(name) : nullptr;
}

std::shared_ptr<engine::Resource> UpdateResManager::ReqObject(const std::string& name) {
    engine::Resources* res = resources();
    return res ? res->load<engine::Resource>(name) : nullptr;
}

std::shared_ptr<engine::Resource> UpdateResManager::ReqAtlasObject(const std::string& name) { return ReqObject(name); }

std::optional<std::string> UpdateResManager::ReqCommonText(const std::string& name) {
    engine::Resources* res = resources();
    const auto resource = res ? res->load<engine::TextResource>(name) : nullptr;
    return DecryptTextAsset(resource.get());
}

std::optional<std::string> UpdateResManager::DecryptTextAsset(const engine::TextResource* resource) {
    if (!resource) return std::nullopt;
    const std::string& stored = resource->text();
    const DesUtil::Bytes plain = DesUtil::Decrypt(DesUtil::Bytes(stored.begin(), stored.end()));
    const bool bom = plain.size() >= 3 && plain[0] == 0xEF && plain[1] == 0xBB && plain[2] == 0xBF;
    return bom ? KorviPlugin::Security::TextBytes::DecodeUtf8(plain.data() + 3, plain.size() - 3)
               : KorviPlugin::Security::TextBytes::DecodeUtf8(plain);
}
