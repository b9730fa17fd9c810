#pragma once
// The in-level HUD board. This first form holds what the run records call: the
// tip line and the low-health warning; each is logged so a headless run shows it.
#include <string>
#include <string_view>

#include "engine/scene/single_instance.h"

namespace UI {

class GamePlayBoard : public engine::SingleInstance<GamePlayBoard> {
public:
    // The level scene's HUD board; null when none is created.
    static GamePlayBoard* Ins() { return instance(); }

    // Slides the tip text into the HUD.
    void ShowTip(std::string_view text);
    // Runs the low-health warning for the last health fraction shown.
    void ShowLessBlood();

    // The last tip shown, and how many low-health warnings ran.
    const std::string& Tip() const { return tip_; }
    int LessBloodCount() const { return lessBlood_; }

private:
    std::string tip_;
    int lessBlood_ = 0;
};

}  // namespace UI
