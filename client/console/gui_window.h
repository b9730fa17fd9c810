#pragma once
// A console window and the view the console takes of the object that owns one.
//
// An object can be shown in the console when its class offers a GUIWindow
// member named `Window` and an operation `WinFunc()` that draws the window's
// content; `OnWinOpen()` and `OnWinClose()` are taken when the class offers
// them. GUIObject::Of looks these members up by name at compile time.
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/math/rect.h"

namespace engine {
class Component;
}

namespace GameClient {

class GUIWindow {
public:
    // A closed window of `width` x `height` console units at (0, 0).
    GUIWindow(std::string title, float width, float height, bool dragable);

    // Resizes the rectangle around its centre.
    void SetSize(float width, float height);

    // The id under which the window is open; -1 while closed.
    int WinID = -1;
    std::string WinTitle;
    // In console units, y down from the design area's top.
    engine::Rect WinRect;
    // The title strip drags the window.
    bool Dragable = false;
    // Shown as a modal window.
    bool IsModel = false;
    // Bound from the owner when the window is shown.
    std::function<void()> WinFunc;
    std::function<void()> OnWinOpen;
    std::function<void()> OnWinClose;

private:
    friend class ClientGUI;
    // What the GUI showed last frame, to tell a move by code from a drag.
    engine::Rect shownRect_;
    int shownId_ = -1;
};

// An object as the console sees it: its identity, its text in log lines and
// the window members it offers.
struct GUIObject {
    const void* key = nullptr;
    std::string text = "null";
    GUIWindow* window = nullptr;
    std::function<void()> winFunc;
    std::function<void()> onWinOpen;
    std::function<void()> onWinClose;

    template <class T>
    static GUIObject Of(T* object);
};

namespace detail {
std::string DemangledName(const char* mangled);
std::string ComponentText(const engine::Component& component, const std::string& type);
}  // namespace detail

template <class T>
GUIObject GUIObject::Of(T* object) {
    GUIObject o;
    if (!object) return o;
    o.key = object;
    const std::string type = detail::DemangledName(typeid(T).name());
    if constexpr (std::is_base_of_v<engine::Component, T>) o.text = detail::ComponentText(*object, type);
    else o.text = type;
    if constexpr (requires {
                      { object->Window } -> std::convertible_to<const GUIWindow&>;
                  })
        o.window = &object->Window;
    if constexpr (requires { object->WinFunc(); }) o.winFunc = [object] { object->WinFunc(); };
    if constexpr (requires { object->OnWinOpen(); }) o.onWinOpen = [object] { object->OnWinOpen(); };
    if constexpr (requires { object->OnWinClose(); }) o.onWinClose = [object] { object->OnWinClose(); };
    return o;
}

}  // namespace GameClient
