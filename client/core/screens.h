#pragma once
// What the client and its run records ask of the screens: the loading bar's
// progress, the main menu at the end of start-up, the menus and HUD lines of a
// run. The client only declares it; the screen layers (ui/, menus/) install
// their answer at start-up. Until then every request does nothing, so the
// client runs without screens (module tests, tools).
#include <cstdint>
#include <string_view>

#include "client/core/installable.h"

namespace GameClient {

class Screens : public Installable<Screens> {
public:
    virtual ~Screens() = default;

    // --- the loading bar ---
    // The fraction the bar shows, 0 to 1.
    virtual void SetLoadProgress(float fraction) { (void)fraction; }
    // Whether loading is reported done (the bar then runs on to full and closes).
    virtual void SetLoaded(bool loaded) { (void)loaded; }
    // Whether the bar is on screen.
    virtual bool LoadingShown() const { return false; }

    // Start-up has completed: the loading screens close and the main menu
    // opens; the start-up's show point has not been reported yet.
    virtual void ShowMainMenu() {}
    // After the start-up's show point: the main menu leaves its entering state
    // and the screens take their copy of the loading hints.
    virtual void MainMenuEntered() {}

    // --- a run ---
    // The run's scene has been loaded: the loading bar may finish.
    virtual void StartGame() {}
    // A story level has been won: the chapter's end board.
    virtual void ShowChapterOver() {}
    // A story level has been lost: any dialog open over the fight goes, then the failure board.
    virtual void ShowGameFailure() {}
    // The survival run has played its last stage.
    virtual void ShowGameClearance() {}
    // The surprise box offered between survival stages.
    virtual void ShowSurpriseBox() {}
    // The survival run has been lost after `playTime` seconds in stage `waveCount`: any dialog
    // open over the fight (a surprise box) goes, then the survival failure board.
    virtual void ShowSurviveFailure(std::int32_t playTime, std::int32_t waveCount) {
        (void)playTime;
        (void)waveCount;
    }
    // The HUD's tip line and its low-health warning.
    virtual void ShowTip(std::string_view text) { (void)text; }
    virtual void ShowLessBlood() {}
    // The story dialogs of a run that ends.
    virtual void ClearAllStoryDialog() {}
};

}  // namespace GameClient
