#pragma once
// The boards that present a newly unlocked weapon: the model in the
// main-weapon showcase with an effect and the item's name, and the grow-in
// animation of the presentation. Models are cached by item id for the board's
// life; a second presentation of an item shows its cached model again.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/data/item_data.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/text.h"

namespace UI {

class MainWeaponUnLockBoard : public engine::Component {
public:
    std::map<std::int32_t, engine::Handle<engine::Object>> CacheGos;
    engine::Vector3 CameraPosition;
    engine::Handle<engine::Transform> EffectPosition;
    std::shared_ptr<engine::Template> EffectPrefab;
    engine::Handle<engine::ui::Text> Name;
    engine::Handle<engine::Object> WeaponEffect;
    engine::Vector3 originalCameraPosition;
    engine::Handle<engine::Object> weapon;
    std::vector<engine::Handle<engine::Object>> childs;
    // The item presented.
    const GameClient::ItemData* Data = nullptr;

    engine::Routine UpdateInfo();

    static void describe(engine::TypeBuilder<MainWeaponUnLockBoard>& t) {
        t.field("CameraPosition", &MainWeaponUnLockBoard::CameraPosition)
            .field("EffectPosition", &MainWeaponUnLockBoard::EffectPosition)
            .field("EffectPrefab", &MainWeaponUnLockBoard::EffectPrefab)
            .field("Name", &MainWeaponUnLockBoard::Name)
            .field("originalCameraPosition", &MainWeaponUnLockBoard::originalCameraPosition)
            .field("childs", &MainWeaponUnLockBoard::childs);
    }

protected:
    void on_create() override;
    void on_disable() override;
    void on_destroy() override;
};

class SkillWeaponUnLockBoard : public engine::Component {
public:
    std::map<std::int32_t, engine::Handle<engine::Object>> CacheGos;
    engine::Handle<engine::ui::Text> Name;
    engine::Handle<engine::Transform> EffectPosition;
    engine::Handle<engine::Object> weapon;
    engine::Handle<engine::Object> SubWeaponEffect;
    std::shared_ptr<const engine::Template> EffectPrefab;

    static void describe(engine::TypeBuilder<SkillWeaponUnLockBoard>& t) {
        t.field("Name", &SkillWeaponUnLockBoard::Name).field("EffectPosition", &SkillWeaponUnLockBoard::EffectPosition);
    }

protected:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;
};

// Scale 0 when enabled; after waitTime it grows to 1 over showTime, linearly.
class WeaponUnLockBoardAnimation : public engine::Component {
public:
    float showTime = 2;
    float waitTime = 1;

    engine::Routine ShowWeapon();

    static void describe(engine::TypeBuilder<WeaponUnLockBoardAnimation>& t) {
        t.field("showTime", &WeaponUnLockBoardAnimation::showTime).field("waitTime", &WeaponUnLockBoardAnimation::waitTime);
    }

protected:
    void on_enable() override;
};

}  // namespace UI
