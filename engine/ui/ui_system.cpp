#include "engine/ui/ui_system.h"
#include "engine/ui/ui_resources.h"

#include <algorithm>
#include <cmath>

#include "engine/input/sdl_input.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_shaders.h"

namespace engine::ui {
namespace {

std::uint32_t pack(Color32 c, const Color& tint, float alpha) {
    auto ch = [](std::uint8_t v, float k) { return std::uint8_t(std::lround(float(v) * std::clamp(k, 0.0f, 1.0f))); };
    return pack_rgba(ch(c.r, tint.r), ch(c.g, tint.g), ch(c.b, tint.b), ch(c.a, tint.a * alpha));
}

RectInt to_pixels(const Rect& r) {
    const int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
    const int x1 = int(std::ceil(r.x + r.width)), y1 = int(std::ceil(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

template <class F>
void visit_layout(Object& o, F&& f) {
    if (!o.active_in_hierarchy()) return;
    f(o);
    for (Transform* c : o.transform().children()) visit_layout(c->object(), f);
}

void calculate_bottom_up(Object& o) {
    if (!o.active_in_hierarchy()) return;
    for (Transform* c : o.transform().children()) calculate_bottom_up(c->object());
    std::vector<LayoutController*> controllers;
    o.get_components(controllers);
    for (LayoutController* lc : controllers)
        if (auto* comp = dynamic_cast<Component*>(lc); comp && comp->is_active_and_enabled()) lc->calculate_layout();
}

}  // namespace

UISystem::UISystem(World& world) : world_(world), events_(*this) {
    register_ui_shaders(shaders());
    add_ui_resource_types(world);
    FrameSchedule& s = world.schedule();
    systems_.push_back(s.add(
        Phase::Input, "ui.input",
        [this](World& w) {
            if (const Input* in = w.find_service<Input>()) process_input(*in, w.time().unscaled_delta_time());
        },
        100));
    systems_.push_back(s.add(
        Phase::LateUpdate, "ui.layout",
        [this](World& w) {
            if (const RenderSystem* rs = w.find_service<RenderSystem>())
                set_screen_size({float(rs->screen_width()), float(rs->screen_height())});
            update_layout();
        },
        100));
    systems_.push_back(s.add(
        Phase::Render, "ui.draw",
        [this](World& w) {
            // Drawn into the render system's overlay, which it flushes over the cameras' image.
            RenderSystem* rs = w.find_service<RenderSystem>();
            if (rs) set_screen_size({float(rs->screen_width()), float(rs->screen_height())});
            draw(rs ? &rs->overlay() : nullptr);
        },
        -100));
}

UISystem::~UISystem() {
    for (SystemId id : systems_) world_.schedule().remove(id);
}

UISystem& UISystem::of(World& world) {
    if (UISystem* s = world.find_service<UISystem>()) return *s;
    return world.emplace_service<UISystem>(world);
}

NodeId UISystem::node(const Object& object) {
    const NodeId id = (NodeId(object.handle_slot()) << 32) | object.handle_generation();
    nodes_.try_emplace(id, Handle<Object>(const_cast<Object*>(&object)));
    return id;
}

Object* UISystem::object(NodeId node) const {
    auto it = nodes_.find(node);
    if (it == nodes_.end()) return nullptr;
    Object* o = it->second.get();
    if (!o) nodes_.erase(it);
    return o;
}

std::vector<Canvas*> UISystem::root_canvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : world_.live_components<Canvas>())
        if (c->is_active_and_enabled() && c->is_root()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sort_order() < b->sort_order(); });
    return roots;
}

void UISystem::update_layout() {
    for (Canvas* canvas : root_canvases()) {
        canvas->fit_to_screen(screen_size_);
        Object& root = canvas->object();
        calculate_bottom_up(root);
        visit_layout(root, [](Object& o) {
            if (auto* rt = rect_transform_of(o)) rt->apply();
            std::vector<LayoutController*> controllers;
            o.get_components(controllers);
            for (LayoutController* lc : controllers)
                if (auto* c = dynamic_cast<Component*>(lc); c && c->is_active_and_enabled()) lc->fit_self();
            for (LayoutController* lc : controllers)
                if (auto* c = dynamic_cast<Component*>(lc); c && c->is_active_and_enabled()) lc->set_children();
        });
    }
}

std::vector<UISystem::DrawItem> UISystem::draw_order() {
    std::vector<DrawItem> items;
    struct State {
        int sort;
        std::optional<Rect> clip;
        float alpha;
        bool blocks;
    };
    std::function<void(Object&, State)> visit = [&](Object& o, State s) {
        if (!o.active_in_hierarchy()) return;
        if (const Canvas* c = o.get_component<Canvas>(); c && c->enabled() && c->override_sorting())
            s.sort = c->sort_order();
        for (CanvasGroup* g : o.get_components<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (g->ignore_parent_groups) {
                s.alpha = 1;
                s.blocks = true;
            }
            s.alpha *= g->alpha;
            s.blocks = s.blocks && g->blocks_raycasts;
        }
        if (const RectMask* m = o.get_component<RectMask>(); m && m->enabled()) {
            if (const auto* rt = rect_transform_of(o)) {
                const Rect r = screen_rect(*rt);
                s.clip = s.clip ? intersect(*s.clip, r) : r;
            }
        }
        for (Graphic* g : o.get_components<Graphic>())
            if (g->is_active_and_enabled()) items.push_back({g, s.sort, s.clip, s.alpha, s.blocks});
        for (Transform* t : o.transform().children()) visit(t->object(), s);
    };
    for (Canvas* root : root_canvases()) visit(root->object(), State{root->sort_order(), std::nullopt, 1.0f, true});
    std::stable_sort(items.begin(), items.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.sort_order < b.sort_order; });
    return items;
}

void UISystem::draw(Overlay2D* overlay) {
    auto items = draw_order();
    for (const DrawItem& it : items) it.graphic->mesh();
    // Texts whose font atlas grew while others laid out lay out again now.
    if (Font::flush_rebuilt() > 0)
        for (const DrawItem& it : items) it.graphic->mesh();
    if (!overlay) return;

    struct Key {
        const Texture* texture;
        const Shader* shader;
        const ShaderProperties* properties;
        std::optional<Rect> clip;
        int sort;
        bool operator==(const Key& o) const {
            return texture == o.texture && shader == o.shader && properties == o.properties && sort == o.sort &&
                   clip.has_value() == o.clip.has_value() && (!clip || *clip == *o.clip);
        }
    };
    std::optional<Key> current;
    std::vector<TexturePtr> keep;
    auto flush = [&] {
        if (current && !indices_.empty()) {
            Batch2D b;
            b.vertices = vertices_;
            b.indices = indices_;
            b.texture = current->texture;
            if (current->clip) b.clip = to_pixels(*current->clip);
            b.sort_order = current->sort;
            b.shader = current->shader;
            b.properties = current->properties;
            overlay->submit(b);
        }
        vertices_.clear();
        indices_.clear();
    };
    for (const DrawItem& it : items) {
        Graphic& g = *it.graphic;
        const MeshBuilder& mesh = g.mesh();
        if (mesh.index_count() == 0) continue;
        const TexturePtr tex = g.main_texture();
        const Material* mat = g.material().get();
        const Key key{tex.get(), mat ? mat->shader().get() : nullptr, mat ? &mat->properties() : nullptr, it.clip,
                      it.sort_order};
        if (!current || !(*current == key)) {
            flush();
            current = key;
        }
        const Matrix4x4& m = g.rect_transform().local_to_world_matrix();
        const Color tint = g.tint();
        const auto base = std::uint32_t(vertices_.size());
        for (const UIVertex& v : mesh.vertices()) {
            const Vector3 p = m.multiply_point3x4(v.position);
            vertices_.push_back({p.x, p.y, v.uv0.x, v.uv0.y, pack(v.color, tint, it.alpha)});
        }
        for (std::uint32_t i : mesh.indices()) indices_.push_back(base + i);
    }
    flush();
}

NodeId UISystem::hit_test(Vector2 screen) {
    Object* o = hit_object(screen);
    return o ? node(*o) : no_node;
}

Object* UISystem::hit_object(Vector2 screen) {
    const auto all = hit_all(screen);
    return all.empty() ? nullptr : all.front();
}

std::vector<Object*> UISystem::hit_all(Vector2 screen) {
    std::vector<Object*> out;
    const auto items = draw_order();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->graphic->raycast_target() || !it->blocks_raycasts) continue;
        if (it->clip && !it->clip->contains(screen)) continue;
        if (!it->graphic->raycast(screen)) continue;
        out.push_back(&it->graphic->object());
    }
    return out;
}

NodeId UISystem::parent(NodeId n) const {
    Object* o = object(n);
    Object* p = o ? o->parent() : nullptr;
    return p ? const_cast<UISystem*>(this)->node(*p) : no_node;
}

bool UISystem::alive(NodeId n) const {
    Object* o = object(n);
    return o && o->active_in_hierarchy() && !o->is_destroying();
}

bool UISystem::handles(NodeId n, EventKind kind) const {
    Object* o = object(n);
    if (!o) return false;
    for (std::size_t i = 0; i < o->component_count(); ++i) {
        Component& c = o->component(i);
        if (auto* h = dynamic_cast<EventHandler*>(&c); h && c.is_active_and_enabled() && h->handles(kind)) return true;
    }
    return false;
}

void UISystem::deliver(NodeId n, EventKind kind, PointerEventData& data) {
    Object* o = object(n);
    if (!o) return;
    // Handlers of the object as it is now; each is checked again before its turn.
    std::vector<Handle<Component>> targets;
    for (std::size_t i = 0; i < o->component_count(); ++i)
        if (dynamic_cast<EventHandler*>(&o->component(i))) targets.emplace_back(&o->component(i));
    for (const auto& h : targets) {
        Component* c = h.get();
        if (!c || !c->is_active_and_enabled()) continue;
        auto* handler = dynamic_cast<EventHandler*>(c);
        if (handler->handles(kind)) handler->on_event(kind, data);
    }
}

void UISystem::set_text_target(Component* owner, TextInputTarget* target) {
    text_owner_ = Handle<Component>(owner);
    text_target_ = target;
    if (target) SdlInput::start_text_input();
}

void UISystem::clear_text_target(const Component* owner) {
    if (text_owner_.get() != owner) return;
    text_owner_.reset();
    text_target_ = nullptr;
    SdlInput::stop_text_input();
}

TextInputTarget* UISystem::text_target() const {
    const Component* owner = text_owner_.get();
    return owner && owner->is_active_and_enabled() ? text_target_ : nullptr;
}

void UISystem::add_input_module(InputModule& module) {
    std::erase(input_modules_, &module);
    input_modules_.push_back(&module);
}

void UISystem::remove_input_module(const InputModule& module) { std::erase(input_modules_, &module); }

InputModule* UISystem::current_input_module() const {
    return input_modules_.empty() ? nullptr : input_modules_.back();
}

std::string_view UISystem::input_module_name() const {
    const InputModule* module = current_input_module();
    return module ? module->module_name() : std::string_view("standard");
}

void UISystem::process_input(const Input& in, float dt) {
    time_ += dt;
    if (InputModule* module = current_input_module()) {
        module->process(in, events_, dt);
        events_.update();
        return;
    }
    const Vector2 mouse = in.mouse_position();
    if (in.mouse_delta() != Vector2::zero()) events_.pointer_move(mouse_pointer, mouse);
    bool touched = false;
    for (const Touch& t : in.touches()) {
        touched = true;
        switch (t.phase) {
            case TouchPhase::Began: events_.pointer_down(t.finger_id, t.position, 0, time_); break;
            case TouchPhase::Moved: events_.pointer_move(t.finger_id, t.position); break;
            case TouchPhase::Stationary: break;
            case TouchPhase::Ended: events_.pointer_up(t.finger_id, t.position); break;
            case TouchPhase::Canceled: events_.pointer_cancel(t.finger_id); break;
        }
    }
    if (!touched) {
        // Without touches (the mouse not acting as one), the left button presses.
        if (in.mouse_button_down(MouseButton::Left)) events_.pointer_down(mouse_pointer, mouse, 0, time_);
        if (in.mouse_button_up(MouseButton::Left)) events_.pointer_up(mouse_pointer, mouse);
    }
    if (in.mouse_wheel() != Vector2::zero()) events_.scroll(mouse_pointer, mouse, in.mouse_wheel());

    TextInputTarget* text = text_target();
    if (text) {
        if (!in.text().empty()) text->on_text_input(in.text());
        for (Key k :
             {Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Home, Key::End, Key::Return, Key::KeypadEnter})
            if (in.key_down(k)) text->on_edit_key(k);
    }
    navigate(in, dt);
    if (!text && (in.key_down(Key::Return) || in.key_down(Key::KeypadEnter))) events_.submit();
    if (in.any_gamepad_button_down(gamepad_button::A)) events_.submit();
    if (in.key_down(Key::Escape) || in.any_gamepad_button_down(gamepad_button::B)) events_.cancel();
    events_.update();
}

void UISystem::navigate(const Input& in, float dt) {
    const bool editing = text_target() != nullptr;
    MoveDirection dir = MoveDirection::None;
    auto held = [&](Key k, int pad) { return in.key(k) || in.any_gamepad_button(pad); };
    if (held(Key::Up, gamepad_button::DpadUp)) dir = MoveDirection::Up;
    else if (held(Key::Down, gamepad_button::DpadDown)) dir = MoveDirection::Down;
    else if (!editing && held(Key::Left, gamepad_button::DpadLeft)) dir = MoveDirection::Left;
    else if (!editing && held(Key::Right, gamepad_button::DpadRight)) dir = MoveDirection::Right;
    if (dir == MoveDirection::None) {
        // The left stick past half way counts as a direction.
        float x = 0, y = 0;
        for (int pad = 0; pad < int(in.gamepad_names().size()); ++pad) {
            x += in.gamepad_axis(pad, GamepadAxis::LeftX);
            y += in.gamepad_axis(pad, GamepadAxis::LeftY);
        }
        if (std::abs(x) > 0.5f || std::abs(y) > 0.5f)
            dir = std::abs(x) > std::abs(y) ? (x > 0 ? MoveDirection::Right : MoveDirection::Left)
                                            : (y > 0 ? MoveDirection::Up : MoveDirection::Down);
    }
    if (dir == MoveDirection::None) {
        held_direction_ = MoveDirection::None;
        return;
    }
    if (dir != held_direction_) {
        held_direction_ = dir;
        held_time_ = 0;
        repeat_timer_ = 0;
        events_.move(dir);
        return;
    }
    held_time_ += dt;
    if (held_time_ < navigation_repeat_delay) return;
    repeat_timer_ += dt;
    if (repeat_timer_ >= navigation_repeat_rate) {
        repeat_timer_ = 0;
        events_.move(dir);
    }
}

}  // namespace engine::ui
