/*
 * Gives the shop's boards one null-tolerant way to reach the notices, the sounds and the widgets.
 * Each controller is looked up at the moment of the call, and when it does not exist the request
 * is dropped silently, so callers need no checks of their own.
 */
#include "menus/shop/shop_common.h"

#include "client/core/client.h"
#include "client/data/hero_info.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"
#include "client/player/player_info.h"
#include "engine/base/number_text.h"
#include "foundation/localization/localized_util.h"
#include "menus/main/top_board.h"
#include "menus/shop/shop_widgets.h"
#include "services/spree/shop_screens.h"
#include "ui/stack/main_ui_controller.h"
#include "ui/toolkit/atlas_manager.h"

namespace UI::Shop {

void Notice(std::string_view key) { NoticeText(LocalizedUtil::t(key)); }

void NoticeText(const std::string& text) {
    if (MainUIController* ui = MainUIController::Instance()) ui->Show(TipType::Notice, text);
}

void Play(AudioName name) {
    if (AudioController* audio = AudioController::Instance()) audio->SetAudio(name);
}

// The sprite is looked up only when there is an image to receive it.
void SetSprite(engine::ui::Image* image, std::string_view atlas, const std::string& sprite) {
    if (image) image->set_sprite(AtlasManager::GetSprite(std::string(atlas), sprite));
}

void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->set_text(value);
}

// U+3000 is a full-width space, so two of them indent the first line by two characters, as Chinese
// paragraphs are set.
std::string Introduction(std::string_view text) { return "\u3000\u3000" + std::string(text); }

std::string Number(float value) { return engine::format_g7(value); }

// Empty skill slots and skills without data are skipped, and without a player or main hero the
// count is 0.
int EquippedSubWeapons() {
    const GameClient::PlayerInfo* player = GameClient::Client::Player();
    if (!player || !player->MainHeroInfo) return 0;
    int n = 0;
    for (const auto& skill : player->MainHeroInfo->Skills)
        if (skill && skill->Data && skill->Data->Type == GameClient::SkillType::HeroSubWeapon) ++n;
    return n;
}

// The two bars are tested separately, so either one refreshes without the other.
void UpdateTopBoard() {
    if (TopBoard* top = TopBoard::instance()) top->UpdateInfo();
    // The shop's own header shows the balances while the shop is open.
    if (ShopTopBoard* header = ShopTopBoard::Ins()) header->UpdateInfo();
}

void UpdateGamePlayBoard() { GameClient::ShopScreens::Current().UpdateGamePlayBoard(); }

}  // namespace UI::Shop
