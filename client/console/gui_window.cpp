/*
 * Holds the window's own geometry code and builds the text by which log lines name a console
 * object.
 */
#include "client/console/gui_window.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/component.h"

namespace GameClient {

GUIWindow::GUIWindow(std::string title, float width, float height, bool dragable)
    : WinTitle(std::move(title)), WinRect(0, 0, width, height), Dragable(dragable) {}

void GUIWindow::SetSize(float width, float height) {
    const engine::Vector2 c = WinRect.center();
    // A 100 x 50 window at (0, 0) has its centre at (50, 25); SetSize(200, 100) therefore moves
    // its corner to (-50, -25).
    WinRect = engine::Rect(c.x - width / 2, c.y - height / 2, width, height);
}

namespace detail {

std::string DemangledName(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the holder must release it with free,
    // not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // A name that can't be demangled is shown in its raw form.
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string ComponentText(const engine::Component& component, const std::string& type) {
    return component.name() + " (" + type + ")";
}

}  // namespace detail
}  // namespace GameClient
