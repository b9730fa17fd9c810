#pragma once
// Small helpers the shop's boards share: notices, sounds, sprites, texts and
// the refreshes of the top bar and the HUD.
#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/sound/audio_controller.h"

namespace UI::Shop {

// MainUIController.Show with TipType.Notice and the text of `key`.
void Notice(std::string_view key);
// The notice of an already looked-up text.
void NoticeText(const std::string& text);
void Play(AudioName name);
void SetSprite(engine::ui::Image* image, std::string_view atlas, const std::string& sprite);
void SetText(engine::ui::Text* text, const std::string& value);
// Two ideographic spaces, then the text.
std::string Introduction(std::string_view text);
// The shortest general form of a number (1.5, 0.25, 12).
std::string Number(float value);
// The sub-weapons among the main hero's skills.
int EquippedSubWeapons();
// TopBoard.UpdateInfo when the top bar exists, and the shop header's counts.
void UpdateTopBoard();
// GamePlayBoard.UpdateInfo when the HUD exists.
void UpdateGamePlayBoard();

}  // namespace UI::Shop
