#pragma once
// The small pieces of the in-level HUD board: the combo counter with its
// milestone picture and tier effects, the low-health vignette, the screen-edge
// arrows, the boss bar, the slide-in tip, the wave line and a teammate's item.
// Each piece is laid out in the board's template; the code never creates the
// elements, it only shows, hides and fills them. Times are seconds.
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/timed_calls.h"
#include "engine/tween/tweens.h"

namespace engine {
template <class T>
class TypeBuilder;
class Transform;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
namespace Game {
class HUDBar;
}
namespace Games {
class FadeController;
}
namespace GameClient {
class HeroData;
}

namespace UI {

// The kill-streak counter: one or two digit sprites and, from 10 to 49 kills,
// the damage bonus label. Its StoryShow fades it over the streak interval.
class Batter : public engine::Component {
public:
    // Digit sprites by digit (10 names in Atlas_Game).
    std::vector<std::string> Numbers;
    engine::Handle<engine::ui::Text> damageUp, damageLabel;
    engine::Handle<engine::ui::Image> firstNumber, secondNumber;
    std::string number;
    int index = 0, first = 0, second = 0;

    void ChangeContent(int count);

    static void describe(engine::TypeBuilder<Batter>& t);

protected:
    void on_create() override;
};

// The picture of 10, 20, 30, 40 or 50 kills, fading over its last second.
class BatterTip : public engine::Component {
public:
    engine::Handle<engine::ui::Image> image;
    // Five sprite names of Atlas_Game.
    std::vector<std::string> Contents;
    float showTime = 2.5f;
    engine::Color color = engine::Color::white();

    void UpdateContent(int count);

    static void describe(engine::TypeBuilder<BatterTip>& t);

protected:
    void on_enable() override;
    void on_update() override;
};

// The tier effects of streaks 11-19, 20-29, 30-39 and 40-49.
class DribbleEffects : public engine::Component {
public:
    std::vector<engine::Handle<Games::FadeController>> BatterEffect;
    float showTime = 2.5f;

    void UpdateContent(int count);

    static void describe(engine::TypeBuilder<DribbleEffects>& t);

protected:
    void on_enable() override;
    void on_update() override;

private:
    bool fadingOut_ = false;
};

// The red screen edge: one flash that fades, or at low health a pulse with
// an alarm at every reappearance.
class LessBlood : public engine::Component {
public:
    // The fade length used at the next enabling.
    float ShowTime = 2.5f;
    engine::Color color = engine::Color::white();
    engine::Handle<engine::ui::Image> lessBlood;
    float time = 0;
    engine::Color OriColor = engine::Color::white();
    // Alarms sounded so far.
    int alarms = 0;

    // A health fraction above 0.3 flashes once; at or below it the pulse starts.
    void UpdateInfo(float hp);
    void CancleInvokeSplash();
    void Splash();
    // Plays the alarm 2.5 s later.
    void PlayAudio();
    // The pulse is running.
    bool Splashing() const { return static_cast<bool>(splash_); }

    static void describe(engine::TypeBuilder<LessBlood>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_update() override;

private:
    engine::CallHandle splash_;
};

// An arrow on an ellipse around the HUD centre pointing toward a target, with
// the distance in metres; it fades with the cube of initial / current distance.
class Arrow : public engine::Component {
public:
    engine::Handle<engine::Transform> Target;
    engine::Curve AlphaCurve;
    float AlphaTime = 0.5f;
    engine::Handle<engine::ui::Text> DistanceText;
    float timer = 0;
    bool show = false;
    float A = 0, B = 0;
    engine::Vector3 pos, dir, cameraAngle, rightDir, cross;
    float angle = 0;
    float distance = 0;
    float currentAlpha = 0;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;

    void Show(engine::Transform* target);
    void Hide();

    // Alpha for the distance when shown and now: clamp(shown / now, 0, 1) cubed.
    static float AlphaFor(float shownDistance, float distanceNow);
    // Signed screen angle (degrees) of a horizontal direction for a camera yaw:
    // 0 right, +90 ahead, -90 behind.
    static float ScreenAngle(engine::Vector3 dir, float cameraYaw);

    static void describe(engine::TypeBuilder<Arrow>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_update() override;
};

class BossHUD : public engine::Component {
public:
    engine::Handle<Game::HUDBar> BossBar;
    engine::Handle<engine::ui::Text> BossName;
    engine::Handle<engine::ui::Image> Icon;

    void SetBossHUDShow(const GameClient::HeroData& data);
    void UpdateBossHUDValue(float value, bool lerp);
    void SetBossHUDHide();
    void InitBossHUDValue(float value);

    static void describe(engine::TypeBuilder<BossHUD>& t);
};

// A tip that slides in by 960 px, stays 5 s and slides back.
class TipPopup : public engine::Component {
public:
    engine::Handle<engine::ui::Text> text;
    float ShowTime = 5;
    bool movingBack = false;
    float showingTime = 0;
    engine::Vector2 startPos;

    void ShowText(const std::string& content);

    static void describe(engine::TypeBuilder<TipPopup>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_update() override;
    void on_destroy() override;

private:
    void Slide(float dx, bool back);
    engine::Tween slide_;
};

// The survival wave line.
class Spwan : public engine::Component {
public:
    engine::Handle<engine::ui::Text> Text;
    void UpdateContent(const std::string& content);
    static void describe(engine::TypeBuilder<Spwan>& t);
};

// A teammate's icon, level and health bar (nothing shows them yet).
class HeroItem : public engine::Component {
public:
    engine::Handle<engine::ui::Image> heroIcon;
    engine::Handle<engine::ui::Text> level;
    engine::Handle<Game::HUDBar> TeammateHUD;

    void UpdateFillAmoutValue(float value);
    void SetHeroIcon(const std::string& sprite);
    void InitFillAmoutValue(float value);

    static void describe(engine::TypeBuilder<HeroItem>& t);
};

}  // namespace UI
