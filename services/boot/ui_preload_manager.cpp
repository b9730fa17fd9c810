#include "services/boot/ui_preload_manager.h"

#include "engine/base/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_resources.h"
#include "foundation/json/json.h"
#include "services/util/log_manager.h"

namespace Json = KorviPlugin::Data::Json;

namespace {

std::vector<std::string> names_of(const Json::JObject& data, std::string_view list) {
    std::vector<std::string> names;
    const Json::JRef<Json::JArray> array = data[list]->OptArray();
    for (std::int32_t i = 0; i < array->Count(); ++i) names.push_back((*array)[i]->OptString());
    return names;
}

template <class Map>
typename Map::mapped_type find_in(const Map& map, const std::string& name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

}  // namespace

void UIPreLoadManager::LoadUIAtlasAndFont() {
    InitData();
    start_routine(Load());
}

void UIPreLoadManager::InitData() {
    currentProgressBar = 0.0f;
    pdata_.reset();
    auto resource = world().resources().load<engine::TextResource>("preload");
    Json::JRef<Json::JObject> data = resource ? Json::JObject::OptParse(resource->text()) : nullptr;
    if (!data) {
        LogManager::LogError("预加载数据为空");
        return;
    }
    PreloadData list;
    list.atlasName = names_of(*data, "atlasName");
    list.uiFontName = names_of(*data, "uiFontName");
    list.fontName = names_of(*data, "fontName");
    list.uguiName = names_of(*data, "uguiName");
    list.musicName = names_of(*data, "musicName");
    list.gameObjectName = names_of(*data, "gameObjectName");
    const std::size_t entries = list.musicName.size() + list.atlasName.size() + list.uguiName.size();
    // An empty list has no steps.
    preValue = entries == 0 ? 0.0f : 1.0f / static_cast<float>(entries);
    pdata_ = std::move(list);
}

engine::Routine UIPreLoadManager::Load() {
    if (pdata_) {
        engine::Resources& resources = world().resources();
        for (const std::string& name : pdata_->musicName) {
            SaveMusic(name, resources.load<engine::AudioClip>(name));
            currentProgressBar += preValue;
        }
        engine::ui::add_ui_resource_types(world());
        for (const std::string& name : pdata_->atlasName) {
            SaveAtlas(name, AtlasLoader ? AtlasLoader(name) : resources.load<AtlasData>(name));
            currentProgressBar += preValue;
        }
        for (const std::string& name : pdata_->uguiName) {
            SaveTemplateData(name, resources.load<engine::Template>(name));
            currentProgressBar += preValue;
        }
    }
    if (onFinish) {
        currentProgressBar = 1.0f;
        onFinish();
    } else {
        engine::log::error("[Update] PreLoad Over But OnFinish = null");
    }
    co_await engine::next_frame();
}

bool UIPreLoadManager::ExistTemplate(const std::string& name) const { return m_templateData.contains(name); }

UIPreLoadManager::TemplatePtr UIPreLoadManager::GetTemplateByName(const std::string& name) const {
    return find_in(m_templateData, name);
}

UIPreLoadManager::AtlasPtr UIPreLoadManager::GetAtlasByAtlasName(const std::string& name) const {
    return find_in(_atlasData, name);
}

UIPreLoadManager::ClipPtr UIPreLoadManager::GetAudioClipByACName(const std::string& name) const {
    return find_in(m_audioClipData, name);
}

void UIPreLoadManager::SaveAtlas(const std::string& name, AtlasPtr atlas) {
    if (!atlas) {
        LogManager::LogError("atlas \"" + name + "\" not found");
        return;
    }
    _atlasData.try_emplace(name, std::move(atlas));
}

void UIPreLoadManager::SaveMusic(const std::string& name, ClipPtr clip) {
    if (!clip) {
        engine::log::error("[Update] audio clip \"" + name + "\" not found");
        return;
    }
    m_audioClipData.try_emplace(name, std::move(clip));
}

void UIPreLoadManager::SaveTemplateData(const std::string& name, TemplatePtr prefab) {
    if (!prefab) {
        engine::log::error("[Update] UI template \"" + name + "\" not found");
        return;
    }
    m_templateData.try_emplace(name, std::move(prefab));
}
