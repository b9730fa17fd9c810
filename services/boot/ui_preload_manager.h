#pragma once
// The UI preloader on the boot object: keeps named UI object templates, sprite
// atlases and music clips in memory. It loads the resource list "preload" in
// one frame when asked (LoadUIAtlasAndFont), and the atlas lookup and the music
// playback add entries they had to load themselves. An entry, once cached, is
// never replaced or removed; the caches die with the boot object.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite_atlas.h"

// A sprite atlas of the UI: its name and its named sprites, in order.
using AtlasData = engine::ui::SpriteAtlas;

// The names the preloader is asked to keep (the JSON text resource "preload":
// an object of these lists of names). Fonts and object names are listed for
// the build but not loaded.
struct PreloadData {
    std::vector<std::string> atlasName;
    std::vector<std::string> uiFontName;
    std::vector<std::string> fontName;
    std::vector<std::string> uguiName;
    std::vector<std::string> musicName;
    std::vector<std::string> gameObjectName;
};

class UIPreLoadManager : public engine::Component {
public:
    using TemplatePtr = std::shared_ptr<engine::Template>;
    using AtlasPtr = std::shared_ptr<AtlasData>;
    using ClipPtr = std::shared_ptr<engine::AudioClip>;

    // How an atlas is loaded by name (default: the engine's generated atlases).
    static inline std::function<AtlasPtr(const std::string&)> AtlasLoader;

    // Called when the preload has finished (the logo screen sets it).
    std::function<void()> onFinish;

    float CurrentProgressBar() const { return currentProgressBar; }
    void CurrentProgressBar(float value) { currentProgressBar = value; }

    // InitData, then the timed sequence Load.
    void LoadUIAtlasAndFont();
    // Progress 0, and the list "preload" read (a missing or unreadable list is
    // logged, "预加载数据为空", and nothing is preloaded).
    void InitData();

    bool ExistTemplate(const std::string& name) const;
    TemplatePtr GetTemplateByName(const std::string& name) const;
    AtlasPtr GetAtlasByAtlasName(const std::string& name) const;
    ClipPtr GetAudioClipByACName(const std::string& name) const;
    // A null object is not cached and its name is logged; a cached name keeps
    // its first object.
    void SaveAtlas(const std::string& name, AtlasPtr atlas);
    void SaveMusic(const std::string& name, ClipPtr clip);
    void SaveTemplateData(const std::string& name, TemplatePtr prefab);

    const PreloadData* pdata() const { return pdata_ ? &*pdata_ : nullptr; }

private:
    engine::Routine Load();

    float currentProgressBar = 0.0f;
    float preValue = 0.0f;
    std::optional<PreloadData> pdata_;
    std::map<std::string, AtlasPtr, std::less<>> _atlasData;
    std::map<std::string, ClipPtr, std::less<>> m_audioClipData;
    std::map<std::string, TemplatePtr, std::less<>> m_templateData;
};

// The plug-in manager on the boot object; there are no plug-ins to manage on
// this platform.
class CommonPluginManager : public engine::Component {
public:
    void ShowFeedBack() {}
};
