/*
 * Runs Dear ImGui on the given SDL window and OpenGL context, and keeps a process-wide pointer to
 * the newest instance. Each instance remembers the one before it, so destroying the newest hands
 * the pointer back. Events go through process_event and frames through render; both return at once
 * without a window, because no ImGui context was created then. DebugGuiCallback uses the pointer
 * to register a drawing function and to take it out again.
 */
#include "engine/debuggui/debug_gui.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/base/log.h"

namespace engine {

namespace {
DebugGui* g_current = nullptr;
}  // namespace

DebugGui* DebugGui::current() { return g_current; }

DebugGui::DebugGui(SDL_Window* window, void* gl_context, std::string cjk_font)
    : previous_(g_current), window_(window), toggle_key_(SDLK_F1) {
    g_current = this;
    // A headless instance is already current here, so components can still register with it.
    if (!window_) return;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini beside the game
    io.Fonts->AddFontDefault();
    std::error_code ec;
    if (!cjk_font.empty() && std::filesystem::exists(cjk_font, ec)) {
        ImFontConfig cfg;
        // Merging adds the Chinese glyphs to the font added just before, so the default font must
        // come first.
        cfg.MergeMode = true;
        cfg.FontNo = 0;  // the .ttc holds two faces
        io.Fonts->AddFontFromFileTTF(cjk_font.c_str(), 16.0f, &cfg, io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    } else if (!cjk_font.empty()) {
        log::warning("[Render] Debug GUI font " + cjk_font + " not found; Chinese text will not show");
    }
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window_, gl_context);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

DebugGui::~DebugGui() {
    // With A made before B, ending B makes A current again; ending A first leaves B current.
    if (g_current == this) g_current = previous_;
    if (!window_) return;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

int DebugGui::add_callback(Callback callback) {
    const int id = next_id_++;
    callbacks_.emplace_back(id, std::move(callback));
    return id;
}

void DebugGui::remove_callback(int id) {
    std::erase_if(callbacks_, [id](const auto& c) { return c.first == id; });
}

bool DebugGui::process_event(const SDL_Event& event) {
    if (!window_) return false;
    // Tested before visibility, so the key can also bring a hidden GUI back. Auto-repeat is
    // ignored, or holding the key would flicker the GUI.
    if (event.type == SDL_KEYDOWN && toggle_key_ != 0 && event.key.keysym.sym == toggle_key_ && !event.key.repeat) {
        visible_ = !visible_;
        return true;
    }
    ImGui_ImplSDL2_ProcessEvent(&event);
    if (!visible_) return false;
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
        default: return false;
    }
}

void DebugGui::render() {
    if (!window_ || !visible_) return;
    // Both backends must start their frame before ImGui::NewFrame, which uses the display size and
    // input they supply.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // Copy: a callback may add or remove callbacks.
    const auto callbacks = callbacks_;
    for (const auto& [id, cb] : callbacks) cb();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    ++frames_drawn_;
}

bool DebugGuiCallback::attach(DebugGui::Callback callback) {
    detach();
    gui_ = DebugGui::current();
    if (gui_) id_ = gui_->add_callback(std::move(callback));
    return gui_ != nullptr;
}

void DebugGuiCallback::detach() {
    if (gui_ && gui_ == DebugGui::current()) gui_->remove_callback(id_);
    gui_ = nullptr;
}

}  // namespace engine
