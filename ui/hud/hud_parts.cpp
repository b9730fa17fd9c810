/*
 * Drives the pieces of the in-level HUD as components that switch their own objects on and off. A
 * caller passes in a count, a health fraction or a target. The piece fills its texts and sprites
 * and activates its object, and for the timed pieces on_enable then loads a countdown that
 * on_update runs down to a fade, a slide or switching off. Activation is therefore part of the
 * logic: fields read by on_enable must be set earlier, and whatever on_enable resets must be set
 * afterwards. Handles are tested before use, so an element absent from the layout is skipped.
 */
#include "ui/hud/hud_parts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "battle/characters/character_base.h"
#include "battle/characters/hero.h"
#include "battle/characters/level_services.h"
#include "battle/hud/hud_bar.h"
#include "client/core/client.h"
#include "client/data/hero_data.h"
#include "client/data/mod_dribble.h"
#include "client/data/mod_system.h"
#include "client/data/side_data.h"
#include "engine/math/quaternion.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "foundation/uicomponents/image_sprite_reassign.h"
#include "level/effects/fade_controller.h"
#include "ui/sound/audio_controller.h"
#include "ui/toolkit/atlas_manager.h"
#include "ui/toolkit/tips.h"

namespace UI {
namespace {

void SetActive(engine::Component* c, bool on) {
    if (c) c->object().set_active(on);
}

// A sprite of the game atlas on an image (left without one when missing).
void SetGameSprite(engine::ui::Image* image, const std::string& name) {
    if (image) image->set_sprite(AtlasManager::GetSprite(std::string(AtlasManager::Atlas_Game), name));
}

// The colour comes in by value, so the caller's copy keeps its own alpha.
void SetAlpha(engine::ui::Image* image, engine::Color c, float alpha) {
    if (!image) return;
    c.a = alpha;
    image->set_color(c);
}

// The shortest decimal text that reads back as the same float.
std::string ShortestFloat(float value) {
    // A float's shortest form needs about 15 characters at most, so 32 are enough and the error
    // code is not checked. A bonus of 12.5 reads "12.5" and 5 reads "5", without the padding zeros
    // std::to_string would add.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

void PlaySound(AudioName name) {
    if (AudioController* audio = AudioController::Instance()) audio->SetAudio(name);
}

}  // namespace

// --- Batter ---

void Batter::on_create() {
    // Without the system module the interval stays 0, and that 0 is still handed to StoryShow.
    float interval = 0;
    if (const GameClient::ModSystem* system = GameClient::Client::System())
        interval = system->GetMiscValue<float>("General.MultiKillInterval");
    if (StoryShow* show = get_component<StoryShow>()) show->ShowTime = interval;
}

void Batter::ChangeContent(int count) {
    // Both digits start hidden, so a count of three or more digits leaves no stale number on
    // screen.
    SetActive(firstNumber.get(), false);
    SetActive(secondNumber.get(), false);
    const GameClient::ModDribble* dribble = GameClient::Client::Dribble();
    // The range test covers the whole condition: outside 10 to 49, or without the module, row is
    // null and the bonus label is hidden below.
    const GameClient::DribbleData* row = dribble && count >= 10 && count <= 49 ? dribble->GetDribbleDataByCount(count)
                                                                               : nullptr;
    if (row) {
        SetActive(damageLabel.get(), true);
        SetActive(damageUp.get(), true);
        if (damageUp) damageUp->set_text("+" + ShortestFloat(row->BonusCount) + "%");
    } else {
        SetActive(damageLabel.get(), false);
        SetActive(damageUp.get(), false);
    }
    number = std::to_string(count);
    auto digitSprite = [this](int digit) {
        // The bounds check protects the index when the layout lists fewer than ten digit names.
        return digit >= 0 && digit < static_cast<int>(Numbers.size()) ? Numbers[digit] : std::string();
    };
    if (number.size() == 2) {
        SetActive(firstNumber.get(), true);
        SetActive(secondNumber.get(), true);
        // firstNumber is the units place and secondNumber the tens: for 37, first is 7 and second
        // is 3.
        first = number[1] - '0';
        second = number[0] - '0';
        SetGameSprite(firstNumber.get(), digitSprite(first));
        SetGameSprite(secondNumber.get(), digitSprite(second));
    } else if (number.size() == 1) {
        // A single digit reuses the units image and is kept in index; first and second hold their
        // earlier values.
        SetActive(firstNumber.get(), true);
        index = number[0] - '0';
        SetGameSprite(firstNumber.get(), digitSprite(index));
    }
}

void Batter::describe(engine::TypeBuilder<Batter>& t) {
    t.field("Numbers", &Batter::Numbers)
        .field("damageUp", &Batter::damageUp)
        .field("damageLabel", &Batter::damageLabel)
        .field("firstNumber", &Batter::firstNumber)
        .field("secondNumber", &Batter::secondNumber);
}

// --- BatterTip ---

void BatterTip::on_enable() {
    showTime = 2.5f;
    color = engine::Color::white();
}

void BatterTip::UpdateContent(int count) {
    // Lets through just 10, 20, 30, 40 and 50, which become entries 0 to 4 below; 30 gives 30 / 10
    // - 1 = 2.
    if (count > 50 || count % 10 != 0 || count < 10) return;
    object().set_active(true);
    engine::ui::Image* img = image.get();
    // The image is hidden while its sprite is swapped and shown again at the end.
    SetActive(img, false);
    const std::size_t entry = static_cast<std::size_t>(count / 10 - 1);
    const std::string name = entry < Contents.size() ? Contents[entry] : std::string();
    SetGameSprite(img, name);
    if (img) {
        // The reassign component holds its own atlas and sprite names, so they are updated before
        // ReAssign runs; otherwise it would work from the previous picture's names.
        if (auto* reassign = img->get_component<KorviPlugin::UI::ImageSpriteReassign>()) {
            reassign->atlasPath = std::string(AtlasManager::Atlas_Game);
            reassign->spriteName = name;
            reassign->ReAssign();
        }
    }
    SetActive(img, true);
}

void BatterTip::on_update() {
    if (showTime <= 0) return;
    showTime -= time().delta_time();
    // The clamp keeps the picture opaque while a second or more remains: of 2.5 s, the first 1.5 s
    // show alpha 1, and with 0.4 s left alpha is 0.4.
    SetAlpha(image.get(), color, std::clamp(showTime, 0.0f, 1.0f));
    if (showTime <= 0) object().set_active(false);
}

void BatterTip::describe(engine::TypeBuilder<BatterTip>& t) {
    t.field("image", &BatterTip::image).field("Contents", &BatterTip::Contents);
}

// --- DribbleEffects ---

void DribbleEffects::on_enable() {
    showTime = 2.5f;
    fadingOut_ = false;
    // Clears tiers left active by an earlier streak, so that one tier shows at a time after
    // enabling.
    for (auto& effect : BatterEffect) SetActive(effect.get(), false);
}

void DribbleEffects::UpdateContent(int count) {
    if (count < 11 || count > 49) return;
    // The parent goes on before the tier is chosen, because on_enable switches all tiers off and
    // would undo a tier activated earlier.
    object().set_active(true);
    // Integer division picks the tier: 11 to 19 give 0, and 40 to 49 give 3.
    const std::size_t tier = static_cast<std::size_t>(count / 10 - 1);
    if (tier >= BatterEffect.size()) return;
    if (Games::FadeController* effect = BatterEffect[tier].get()) {
        effect->object().set_active(true);
        effect->FadeIn();
    }
}

void DribbleEffects::on_update() {
    if (showTime > 0) {
        showTime -= time().delta_time();
        return;
    }
    // Once the time is up this branch is reached on each update; the flag makes the fade-out and
    // the delayed switch-off start once per enabling.
    if (fadingOut_) return;
    fadingOut_ = true;
    for (auto& effect : BatterEffect)
        if (Games::FadeController* e = effect.get(); e && e->object().active_self()) e->FadeOut();
    // The object stays active for one more second so that the fades have time to play.
    call_later(1.0f, [this] { object().set_active(false); });
}

void DribbleEffects::describe(engine::TypeBuilder<DribbleEffects>& t) {
    t.field("BatterEffect", &DribbleEffects::BatterEffect);
}

// --- LessBlood ---

void LessBlood::on_create() { OriColor = engine::Color::white(); }

// ShowTime is copied here, so changing it during a flash affects the next enabling and not the
// current one.
void LessBlood::on_enable() {
    color = OriColor;
    time = ShowTime;
}

void LessBlood::on_update() {
    if (time <= 0) return;
    // The member named time hides the inherited function, hence the qualified call.
    time -= engine::Component::time().delta_time();
    color.a = std::clamp(time, 0.0f, 1.0f);
    if (engine::ui::Image* image = lessBlood.get()) image->set_color(color);
    if (time <= 0) object().set_active(false);
}

void LessBlood::UpdateInfo(float hp) {
    // The comparison is made in double: the float 0.3f is about 0.300000012, so it counts as above
    // 0.3 and flashes once.
    if (static_cast<double>(hp) > 0.3) {
        CancleInvokeSplash();
        object().set_active(true);
        ShowTime = 1;
        return;
    }
    // Timed calls go on while the vignette is hidden, so the pulse brings it back.
    CancleInvokeSplash();
    // The cancel just above means repeated low-health reports restart one pulse instead of
    // stacking several; the handle is kept so a recovery can stop it.
    splash_ = call_repeating(0.1f, 0.5f, [this] { Splash(); });
}

void LessBlood::Splash() {
    object().set_active(true);
    ShowTime = 1;
    // Exact equality works because on_enable copies ShowTime, set to exactly 1, and on_update
    // subtracts from it afterwards. A pulse that finds the flash half faded sees about 0.5 and
    // stays silent, as does a first enabling with the default 2.5.
    if (time == 1.0f) {
        ++alarms;
        PlaySound(AudioName::Audio_LessBlood);
    }
}

void LessBlood::CancleInvokeSplash() {
    if (splash_) cancel_call(splash_);
    // Emptying the handle is what makes Splashing() report false.
    splash_ = {};
}

void LessBlood::PlayAudio() {
    // No handle is kept, so CancleInvokeSplash does not stop this sound, and it is not counted in
    // alarms.
    call_later(2.5f, [] { PlaySound(AudioName::Audio_LessBlood); });
}

void LessBlood::describe(engine::TypeBuilder<LessBlood>& t) {
    t.field("ShowTime", &LessBlood::ShowTime).field("lessBlood", &LessBlood::lessBlood);
}

// --- Arrow ---

float Arrow::AlphaFor(float shownDistance, float distanceNow) {
    // Avoids dividing by zero when hero and target coincide. Shown at 10 m and now at 20 m, the
    // ratio 0.5 gives alpha 0.125; coming nearer than 10 m is clamped to 1.
    if (distanceNow <= 0) return 1;
    const float ratio = std::clamp(shownDistance / distanceNow, 0.0f, 1.0f);
    return ratio * ratio * ratio;
}

float Arrow::ScreenAngle(engine::Vector3 d, float cameraYaw) {
    const engine::Vector3 right = engine::Quaternion::euler({0, cameraYaw, 0}) * engine::Vector3::right();
    const float unsigned_angle = engine::angle(right, d);
    // The angle itself has no sign, so the vertical part of the cross product supplies it. At yaw
    // 0, right is (1,0,0); for d = (0,0,1) the y part is +1, giving +90, and for d = (0,0,-1) it
    // is -1, giving -90.
    const float y = engine::cross(right, -d).y;
    return unsigned_angle * (y < 0 ? -1.0f : 1.0f);
}

void Arrow::on_create() {
    canvasGroup = &object().get_or_add_component<engine::ui::CanvasGroup>();
    // Stays invisible until on_update has worked out a position and an alpha.
    canvasGroup->alpha = 0;
}

// With show false and the timer at 0, an arrow enabled by something other than Show() switches
// itself off at its next update.
void Arrow::on_enable() { timer = 0; }

void Arrow::Show(engine::Transform* target) {
    Target = target;
    show = true;
    timer = 0;
    object().set_active(true);
    Game::CharacterBase* hero = Game::Hero::MainHero();
    // This distance is the reference for AlphaFor; without a hero or a target the previous one
    // stays.
    if (hero && target) distance = engine::distance(target->position(), hero->transform().position());
}

void Arrow::Hide() {
    show = false;
    // Hiding only starts the fade; on_update counts the timer down and then deactivates the
    // object.
    timer = AlphaTime;
}

void Arrow::on_update() {
    engine::ui::CanvasGroup* group = canvasGroup.get();
    if (!show) {
        timer -= time().delta_time();
        if (timer > 0) {
            // The curve is read at the share of time left, 0.25 of 0.5 s being 0.5, and scales the
            // last alpha shown, so a faint distant arrow fades from its own level.
            if (group) group->alpha = currentAlpha * AlphaCurve.evaluate(AlphaTime > 0 ? timer / AlphaTime : 0);
        } else {
            object().set_active(false);
        }
        return;
    }
    Game::CharacterBase* hero = Game::Hero::MainHero();
    engine::Transform* target = Target.get();
    if (!hero || !target) return;
    const engine::Vector2 screen = engine::ui::UISystem::of(world()).screen_size();
    // The half axes are 60% of half the screen: 1920 x 1080 gives 576 and 324.
    A = screen.x * 0.5f * 0.6f;
    B = screen.y * 0.5f * 0.6f;
    const engine::Vector3 heroPos = hero->transform().position();
    const engine::Vector3 targetPos = target->position();
    const float d = engine::distance(heroPos, targetPos);
    if (engine::ui::Text* text = DistanceText.get())
        text->set_text(std::to_string(static_cast<int>(std::floor(d))) + "m");
    currentAlpha = AlphaFor(distance, d);
    if (group) group->alpha = currentAlpha;
    pos = targetPos;
    // Taking the hero's height flattens the direction to the ground plane, while the distance
    // shown includes height.
    dir = engine::Vector3{targetPos.x, heroPos.y, targetPos.z} - heroPos;
    dir = dir.normalized();
    const float yaw = Game::Services().CameraYaw();
    cameraAngle = {0, yaw, 0};
    rightDir = engine::Quaternion::euler(cameraAngle) * engine::Vector3::right();
    cross = engine::cross(rightDir, -dir);
    angle = ScreenAngle(dir, yaw);
    const float rad = angle * 3.14159265f / 180.0f;
    transform().set_local_euler_angles({0, 0, angle});
    // The angle places the arrow as well as turning it: at 90 degrees it sits at (0, B), the top
    // of the ellipse.
    transform().set_local_position({A * std::cos(rad), B * std::sin(rad), 0});
    if (engine::ui::Text* text = DistanceText.get()) {
        // fmod keeps the sign, so negatives are shifted into 0 to 360: -120 becomes 240. Between
        // 90 and 270 the arrow is turned over, and the label's extra half turn keeps it readable.
        float z = std::fmod(angle, 360.0f);
        if (z < 0) z += 360.0f;
        text->transform().set_local_euler_angles({0, 0, z > 90 && z < 270 ? 180.0f : 0.0f});
    }
}

void Arrow::describe(engine::TypeBuilder<Arrow>& t) {
    t.field("AlphaCurve", &Arrow::AlphaCurve)
        .field("AlphaTime", &Arrow::AlphaTime)
        .field("DistanceText", &Arrow::DistanceText);
}

// --- BossHUD ---

void BossHUD::SetBossHUDShow(const GameClient::HeroData& data) {
    if (BossName) BossName->set_text(data.Name);
    // The icon is found by name from the hero id: id 7 asks for "Icon_Boss_7".
    SetGameSprite(Icon.get(), "Icon_Boss_" + std::to_string(data.ID));
    object().set_active(true);
}

void BossHUD::UpdateBossHUDValue(float value, bool lerp) {
    if (Game::HUDBar* bar = BossBar.get()) bar->UpdateFillAmoutValue(value, lerp);
}

void BossHUD::SetBossHUDHide() { object().set_active(false); }

void BossHUD::InitBossHUDValue(float value) {
    if (Game::HUDBar* bar = BossBar.get()) bar->InitFillAmoutValue(value);
}

void BossHUD::describe(engine::TypeBuilder<BossHUD>& t) {
    t.field("BossBar", &BossHUD::BossBar).field("BossName", &BossHUD::BossName).field("Icon", &BossHUD::Icon);
}

// --- TipPopup ---

void TipPopup::on_create() {
    // The resting position is recorded once, before any slide, and each enabling starts from it.
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&transform())) startPos = rect->anchored_position();
}

void TipPopup::ShowText(const std::string& content) {
    if (text) text->set_text(content);
    object().set_active(true);
}

void TipPopup::Slide(float dx, bool back) {
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(&transform());
    if (!rect) {
        // Without a rect there is nothing to slide, so a slide back hides the tip at once.
        if (back) object().set_active(false);
        return;
    }
    // Ends a slide still running, so two tweens never write the position together; the new one
    // starts from wherever the tip stands.
    slide_.kill();
    const engine::Handle<engine::ui::RectTransform> r(rect);
    const engine::Vector2 from = rect->anchored_position();
    slide_ = engine::tweens_of(world()).value<engine::Vector2>(
        {},
        [r](const engine::Vector2& p) {
            // The handle is looked up on each step because the rect may be gone while the tween
            // runs.
            if (auto* x = r.get()) x->set_anchored_position(p);
        },
        {.from = from, .to = engine::Vector2{from.x + dx, from.y}}, 0.5f, this);
    slide_.ease(engine::Ease::OutBack);
    if (back)
        slide_.on_finished([self = engine::Handle<TipPopup>(this)] {
            if (TipPopup* tip = self.get()) tip->object().set_active(false);
        });
}

void TipPopup::on_enable() {
    // The 5 s include the half-second slide in.
    showingTime = 5;
    movingBack = false;
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&transform())) rect->set_anchored_position(startPos);
    // From a resting x of 1000 the tip moves to 40, and the later +960 returns it to 1000.
    Slide(-960, false);
}

void TipPopup::on_update() {
    if (showingTime > 0) {
        showingTime -= time().delta_time();
        return;
    }
    // Starts the return once; without the flag each update would restart the slide and it would
    // not finish.
    if (movingBack) return;
    movingBack = true;
    Slide(960, true);
}

void TipPopup::on_destroy() { slide_.kill(); }

void TipPopup::describe(engine::TypeBuilder<TipPopup>& t) {
    t.field("text", &TipPopup::text).field("ShowTime", &TipPopup::ShowTime);
}

// --- Spwan ---

void Spwan::UpdateContent(const std::string& content) {
    if (Text) Text->set_text(content);
}

void Spwan::describe(engine::TypeBuilder<Spwan>& t) { t.field("Text", &Spwan::Text); }

// --- HeroItem ---

void HeroItem::UpdateFillAmoutValue(float value) {
    // Passes false for lerp, unlike the boss bar, which leaves that choice to its caller.
    if (Game::HUDBar* bar = TeammateHUD.get()) bar->UpdateFillAmoutValue(value, false);
}

void HeroItem::SetHeroIcon(const std::string& sprite) { SetGameSprite(heroIcon.get(), sprite); }

void HeroItem::InitFillAmoutValue(float value) {
    if (Game::HUDBar* bar = TeammateHUD.get()) bar->InitFillAmoutValue(value);
}

void HeroItem::describe(engine::TypeBuilder<HeroItem>& t) {
    t.field("heroIcon", &HeroItem::heroIcon)
        .field("level", &HeroItem::level)
        .field("TeammateHUD", &HeroItem::TeammateHUD);
}

}  // namespace UI
