#pragma once
// The small components of the scene flow: the intro film's skip button, the
// transit scene's start, the back key, the quit button and the component that
// keeps its object across scene loads.
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"
#include "ui/base/ui_types.h"

namespace UI {

// The intro film's skip button: a double click (two clicks within
// DoubleClickTime) shows FadeOut and enters the game 4 s later; clicks while
// entering are ignored.
class BtnJumpCG : public engine::Component {
public:
    float DoubleClickTime = 0.5f;
    float timer = 0;
    int clickCount = 0;
    bool clicked = false;
    bool isEntering = false;
    engine::Handle<engine::Object> FadeOut;

    void OnClick();

    static void describe(engine::TypeBuilder<BtnJumpCG>& t) {
        t.field("DoubleClickTime", &BtnJumpCG::DoubleClickTime).field("FadeOut", &BtnJumpCG::FadeOut);
    }

protected:
    void on_create() override;
    void on_update() override;

private:
    // The first play goes into the tutorial level; later ones to the main menu.
    void EnterGame();
};

// When the transit scene starts: the loading bar may finish.
class EmptyScene : public engine::Component {
protected:
    void on_start() override;
};

// The back key (Escape, pad B): goes back one screen; on the main menu with
// nothing over it, asks before quitting (the Exit dialog). A menu whose way
// back does more than a pop (the shop inside a level resumes play) sets its
// own back here, which the key then runs instead while that menu is current
// and no dialog is over it.
class MenuBackBtn : public engine::Component {
public:
    // One back per menu; an empty function gives the menu the plain pop again.
    static void SetMenuBack(MenuType menu, std::function<void()> back);

protected:
    void on_update() override;
};

// Quits the application when its button is clicked.
class BtnExit : public engine::Component {
public:
    static void Quit();

protected:
    void on_create() override;
};

// Keeps its object (with its children) alive across scene loads.
class DontDestroyThis : public engine::Component {
protected:
    void on_create() override { object().keep_across_loads(); }
};

}  // namespace UI
