#pragma once
// The boot object's component, on the persistent root object "Update" that
// exists once for the run: the boot settings, the word filter, and the two
// companion components of the same object (the UI preloader and the plug-in
// manager). The client initialises it at creation, before any screen is shown.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "services/boot/game_key.h"
#include "services/boot/ui_preload_manager.h"
#include "services/util/dfa.h"

namespace Update {

// The publish kind of the build.
enum class PubishType { UpdateDebug = 0, Debug = 1, ResUpdate = 2, SamllEditor = 3, BigEditor = 4 };

class ZudUpdate : public engine::Component {
public:
    static constexpr bool ShowLog = true;
    static constexpr int PublishChannel = 0;
    static constexpr std::string_view PackageVersion = "";
    static constexpr bool AllPlatformReadLocalRes = false;
    static constexpr std::string_view kPackageListPath = "/index.php/Admin/Package/index";

    PubishType publishType = PubishType::Debug;
    // Host and port of the update service (build configuration).
    std::string UpdateHost;
    std::int32_t UpdatePort = 0;

    // The recorded instance, else the first one in the scene (then recorded).
    static ZudUpdate* Instance();
    // The instance's preloader and plug-in manager; null without a boot object.
    static UIPreLoadManager* PreloadManager();
    static CommonPluginManager* CommonPluginManger();

    // Takes up the companion components of its own object and calls `onDone`
    // when given.
    void Init(const std::function<void()>& onDone = {});

    // The key of the encrypted text resources (a deployment setting).
    GameKey gamekey() const { return GameKey::FromSettings(); }
    // The input with blocked words masked; isFilter tells whether any was.
    std::string FilterWords(std::string_view input, bool& isFilter) const;
    // The word filter, for whoever sets it up (the game never loads it).
    DFA& WordFilter() { return wordFilter_; }
    // Disables this component.
    void SetDisable() { set_enabled(false); }
    // The update service's package list: "http://" + host + ":" + port + path.
    std::string UpdateUrl() const;

    static void describe(engine::TypeBuilder<ZudUpdate>& t) {
        t.field("publishType", &ZudUpdate::publishType)
            .field("UpdateHost", &ZudUpdate::UpdateHost)
            .field("UpdatePort", &ZudUpdate::UpdatePort);
    }

protected:
    void on_create() override;
    void on_start() override;
    void on_destroy() override;

private:
    static inline ZudUpdate* _instance = nullptr;
    engine::Handle<UIPreLoadManager> _preLoadManager;
    engine::Handle<CommonPluginManager> _commonPluginManager;
    DFA wordFilter_;
};

}  // namespace Update
