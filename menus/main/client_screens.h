#pragma once
// The screens' answer to what the client asks of them: the loading bar and
// loading overlays, the screen stack's menus, the main board, the HUD board and
// the blackboard of values the boards read. Installed once at start-up by the
// composition.
#include "client/core/screens.h"

namespace UI {

class ClientScreens final : public GameClient::Screens {
public:
    void SetLoadProgress(float fraction) override;
    void SetLoaded(bool loaded) override;
    bool LoadingShown() const override;
    void ShowMainMenu() override;
    void MainMenuEntered() override;
    void StartGame() override;
    void ShowChapterOver() override;
    void ShowGameFailure() override;
    void ShowGameClearance() override;
    void ShowSurpriseBox() override;
    void ShowSurviveFailure(std::int32_t playTime, std::int32_t waveCount) override;
    void ShowTip(std::string_view text) override;
    void ShowLessBlood() override;
    void ClearAllStoryDialog() override;
};

// Installs the one ClientScreens as the client's screens.
void InstallClientScreens();

}  // namespace UI
