/*
 * Runs the UI inside the World's frame: input becomes pointer, text and navigation events, layout
 * then places the rects, and drawing batches the graphics into an overlay. Tree and setting
 * changes gather in one list, which the next layout pass reduces to the separate subtrees it has
 * to redo. Drawing and hit testing share one ordered list of graphics, read forwards to draw and
 * backwards to hit, so the graphic on top is the first to be hit. Events name objects by ids that
 * stop resolving once the object is gone.
 */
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
#include "engine/ui/text.h"
#include "engine/ui/ui_shaders.h"

namespace engine::ui {
namespace {

// Tint factors are clamped to 0..1 before scaling, and the group alpha touches the alpha channel
// alone. Alpha 255 with tint 0.5 and group alpha 0.5 gives 63.75, rounded to 64.
std::uint32_t pack(Color32 c, const Color& tint, float alpha) {
    auto ch = [](std::uint8_t v, float k) { return std::uint8_t(std::lround(float(v) * std::clamp(k, 0.0f, 1.0f))); };
    return pack_rgba(ch(c.r, tint.r), ch(c.g, tint.g), ch(c.b, tint.b), ch(c.a, tint.a * alpha));
}

RectInt to_pixels(const Rect& r) {
    const int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
    const int x1 = int(std::ceil(r.x + r.width)), y1 = int(std::ceil(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The object's active and enabled layout controllers, in component order; each is
// checked again just before its call.
template <class F>
void each_controller(Object& o, F&& f) {
    for (std::size_t i = 0; i < o.component_count(); ++i) {
        Component& c = o.component(i);
        if (auto* lc = dynamic_cast<LayoutController*>(&c); lc && c.is_active_and_enabled()) f(*lc);
    }
}

bool has_live_controller(const Object& o) {
    for (std::size_t i = 0; i < o.component_count(); ++i) {
        Component& c = o.component(i);
        if (c.is_active_and_enabled() && dynamic_cast<LayoutController*>(&c)) return true;
    }
    return false;
}

// Children go first, because a controller measures from the sizes its children have already worked
// out. An inactive object ends the walk for its whole subtree.
void calculate_bottom_up(Object& o) {
    if (!o.active_in_hierarchy()) return;
    for (Transform* c : o.transform().children()) calculate_bottom_up(c->object());
    each_controller(o, [](LayoutController& lc) { lc.calculate_layout(); });
}

// Runs opposite to the measuring pass: the object's rect is applied, it fits itself, and only then
// does it set its children. Recursing last lets a child start from the place its parent just gave
// it.
void place_top_down(Object& o) {
    if (!o.active_in_hierarchy()) return;
    if (auto* rt = rect_transform_of(o)) rt->apply();
    each_controller(o, [](LayoutController& lc) { lc.fit_self(); });
    each_controller(o, [](LayoutController& lc) { lc.set_children(); });
    for (Transform* c : o.transform().children()) place_top_down(c->object());
}

// More reported changes than this between two layouts (a UI that is never laid out)
// are dropped for a full layout.
constexpr std::size_t kMaxReportedChanges = 1 << 16;

}  // namespace

UISystem::UISystem(World& world) : world_(world), events_(*this) {
    register_ui_shaders(shaders());
    add_ui_resource_types(world);
    FrameSchedule& s = world.schedule();
    // The ids are kept because these callbacks capture this object; the destructor removes them
    // from the schedule.
    systems_.push_back(s.add(
        Phase::Input, "ui.input",
        [this](World& w) {
            if (const Input* in = w.find_service<Input>()) process_input(*in, w.time().unscaled_delta_time());
        },
        100));
    systems_.push_back(s.add(
        Phase::LateUpdate, "ui.layout",
        [this](World& w) {
            // Without a render system the screen size stays as it was last set.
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
    // From here on the listener reports components as they go live; the scan below picks up those
    // that already were.
    world.set_tree_listener([this](Object& o, Component* c) { tree_changed(o, c); });
    // Layout components that went live before the UI was made.
    for (std::size_t i = 0; i < world.object_count(); ++i) {
        const Object& o = world.object_at(i);
        for (std::size_t k = 0; k < o.component_count(); ++k) {
            Component& c = o.component(k);
            if (c.is_active_and_enabled() && (dynamic_cast<LayoutController*>(&c) || dynamic_cast<LayoutElement*>(&c)))
                settings_.emplace_back(&c);
        }
    }
}

UISystem::~UISystem() {
    for (SystemId id : systems_) world_.schedule().remove(id);
    // A UI made in this one's place keeps its own listener.
    const UISystem* current = world_.find_service<UISystem>();
    // A null service counts as ours too: the World may no longer list this UI while it is being
    // destroyed.
    if (!current || current == this) world_.set_tree_listener(nullptr);
}

UISystem& UISystem::of(World& world) {
    if (UISystem* s = world.find_service<UISystem>()) return *s;
    return world.emplace_service<UISystem>(world);
}

NodeId UISystem::node(const Object& object) {
    // The slot fills the high 32 bits and the generation the low ones: slot 3, generation 2 gives
    // 0x300000002. A slot used again under a new generation gets a new id, so an old id cannot
    // reach the new object.
    const NodeId id = (NodeId(object.handle_slot()) << 32) | object.handle_generation();
    nodes_.try_emplace(id, Handle<Object>(const_cast<Object*>(&object)));
    return id;
}

// Null for an unknown id and for a destroyed object. A dead entry is dropped when it is looked up,
// so the map changes even in this const method.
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
    // Stable, so canvases of equal sort order keep the order in which the World lists them.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sort_order() < b->sort_order(); });
    return roots;
}

void UISystem::lay_out(Object& root) {
    calculate_bottom_up(root);
    place_top_down(root);
}

void UISystem::layout_changed(const Object& object) {
    const Handle<Object> h(const_cast<Object*>(&object));
    // Only the last entry is compared, which makes a run of reports about one object cheap. Other
    // repeats stay in the list until update_layout sorts the regions and removes duplicates.
    if (!changed_.empty() && changed_.back() == h) return;
    // With 65536 entries waiting, the next report empties the list and asks for a full pass, which
    // bounds the memory a UI without layout can use.
    if (changed_.size() >= kMaxReportedChanges) {
        changed_.clear();
        relayout_all_ = true;
    }
    changed_.push_back(h);
}

void UISystem::tree_changed(Object& object, Component* component) {
    // A null component means the object itself changed, which is passed on without a filter.
    if (component) {
        // Of the components, a layout measures only texts, layout elements and the
        // layout controllers' own sizes, on rect transforms; canvases fit their subtree.
        if (!rect_transform_of(object)) return;
        if (dynamic_cast<LayoutController*>(component) || dynamic_cast<LayoutElement*>(component)) {
            if (component->is_active_and_enabled()) settings_.emplace_back(component);
        } else if (!dynamic_cast<Text*>(component) && !dynamic_cast<Canvas*>(component)) {
            return;
        }
    }
    layout_changed(object);
}

// Does either a full pass over every root canvas or a partial one. The partial pass collects
// changed settings, resized canvases and reported objects, widens each report to the subtree it
// affects, drops subtrees inside others and lays out the rest.
void UISystem::update_layout() {
    const std::vector<Canvas*> roots = root_canvases();
    if (!track_layout_changes || relayout_all_) {
        changed_.clear();
        laid_out_.clear();
        relayout_all_ = false;
        for (Canvas* canvas : roots) {
            // The canvas takes its screen size first, since the placement below it starts from
            // that rect.
            canvas->fit_to_screen(screen_size_);
            lay_out(canvas->object());
            if (track_layout_changes) laid_out_.emplace_back(canvas);
        }
        // Untracked, nothing reported now is needed later; tracked, what this pass
        // changed is laid out again next time.
        if (!track_layout_changes) changed_.clear();
        return;
    }

    // Settings held in plain fields are compared with what the last layout saw.
    std::erase_if(settings_, [this](const Handle<Component>& h) {
        Component* c = h.get();
        if (!c || !c->is_active_and_enabled()) return true;  // reported again when it goes live
        auto* lc = dynamic_cast<LayoutController*>(c);
        // The list only ever receives layout controllers and layout elements, so what is not the
        // first is the second and the static cast holds. A change found here joins the reported
        // ones, so this must run before they are read below.
        const bool changed = lc ? lc->take_settings_changes() : static_cast<LayoutElement*>(c)->take_settings_changes();
        if (changed) layout_changed(c->object());
        return false;
    });
    // The sort is paid for only when the list is longer than the last pass left it.
    if (settings_.size() > settings_checked_) {
        // Components that went live more than once since the last layout are listed twice.
        std::sort(settings_.begin(), settings_.end(), [](const Handle<Component>& a, const Handle<Component>& b) {
            return a.slot() != b.slot() ? a.slot() < b.slot() : a.generation() < b.generation();
        });
        // Ordering by slot and then generation puts equal handles side by side, which unique
        // relies on.
        settings_.erase(std::unique(settings_.begin(), settings_.end()), settings_.end());
    }
    settings_checked_ = settings_.size();

    std::vector<Object*>& regions = regions_;
    regions.clear();
    for (Canvas* canvas : roots) {
        // A canvas laid out for the first time, or fitted to another size or scale, is laid out in full.
        RectTransform& rt = canvas->rect_transform();
        // Rect and scale are read before the fit, which may change both; afterwards there would be
        // nothing to compare with.
        const Rect rect = rt.rect();
        const float scale = canvas->scale_factor();
        canvas->fit_to_screen(screen_size_);
        const bool seen = std::find(laid_out_.begin(), laid_out_.end(), Handle<Component>(canvas)) != laid_out_.end();
        if (!seen || !(rt.rect() == rect) || canvas->scale_factor() != scale) regions.push_back(&canvas->object());
    }
    // The buffers keep their capacity: an idle frame allocates nothing.
    laid_out_.clear();
    // The list is rebuilt from the present roots, so a canvas that was disabled for a pass counts
    // as unseen when it returns and is laid out in full.
    for (Canvas* canvas : roots) laid_out_.emplace_back(canvas);

    auto is_root = [&roots](const Object* o) {
        return std::any_of(roots.begin(), roots.end(), [o](const Canvas* c) { return &c->object() == o; });
    };
    for (const Handle<Object>& h : changed_) {
        Object* o = h.get();
        // The object was destroyed after it was reported.
        if (!o) continue;
        // Only parts of the root canvases laid out now.
        bool in_canvas = false;
        for (const Object* a = o; a && !in_canvas; a = a->parent()) in_canvas = is_root(a);
        // Past this test a root canvas lies at or above the object, so the climb below stops
        // before it could run out of parents. For a text in a row in a column, both with
        // controllers, under a plain panel, it goes from text to row to column and stops there, as
        // the panel has no controller.
        if (!in_canvas) continue;
        // A layout controller measures its children (their sizes, texts, hints and
        // activation), so a change below one is a change of its own layout, and so on up.
        Object* region = o;
        while (!is_root(region) && has_live_controller(*region->parent())) region = region->parent();
        // Inactive parts are not laid out (an inactive object is still left out by the group above it).
        if (region->active_in_hierarchy()) regions.push_back(region);
    }
    changed_.clear();  // what the layout below changes is reported for the next call

    // Each part once, and none inside another.
    std::sort(regions.begin(), regions.end());
    // The order is by address and means nothing for layout; it serves the duplicate removal here
    // and the binary search below.
    regions.erase(std::unique(regions.begin(), regions.end()), regions.end());
    scratch_.clear();
    for (Object* r : regions) {
        // If a panel and a text somewhere below it are both listed, the walk up from the text
        // meets the panel and only the panel is kept, whose layout covers the text.
        bool inside = false;
        for (const Object* a = r->parent(); a && !inside; a = a->parent())
            inside = std::binary_search(regions.begin(), regions.end(), a);
        if (!inside) scratch_.push_back(r);
    }
    // The parts do not read each other: a part's top has no layout controller above it.
    for (Object* r : scratch_) lay_out(*r);
}

// Walks each root canvas depth first, so a parent comes before its children and earlier siblings
// before later ones. The stable sort at the end moves items between sort orders but keeps that
// order within one.
std::vector<UISystem::DrawItem> UISystem::draw_order() {
    std::vector<DrawItem> items;
    struct State {
        int sort;
        std::optional<Rect> clip;
        float alpha;
        bool blocks;
    };
    // The state is passed by value: what an object changes reaches its own graphics and its
    // subtree, never its siblings.
    std::function<void(Object&, State)> visit = [&](Object& o, State s) {
        if (!o.active_in_hierarchy()) return;
        if (const Canvas* c = o.get_component<Canvas>(); c && c->enabled() && c->override_sorting())
            s.sort = c->sort_order();
        for (CanvasGroup* g : o.get_components<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // Drops the alpha and blocking gathered so far, while clip and sort order still come
            // from above. A group of 0.5 under another of 0.5 gives 0.25; if it ignores its
            // parents it gives 0.5.
            if (g->ignore_parent_groups) {
                s.alpha = 1;
                s.blocks = true;
            }
            s.alpha *= g->alpha;
            s.blocks = s.blocks && g->blocks_raycasts;
        }
        // Nested masks narrow the clip to their overlap. The mask is applied before the object's
        // graphics are collected, so it clips those as well as its children.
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
    // All meshes are built before any batch is filled, because building a text can still change a
    // font atlas that an earlier text uses.
    auto items = draw_order();
    for (const DrawItem& it : items) it.graphic->mesh();
    // Texts whose font atlas grew while others laid out lay out again now.
    if (Font::flush_rebuilt() > 0)
        for (const DrawItem& it : items) it.graphic->mesh();
    // Without an overlay the call still brings the meshes up to date.
    if (!overlay) return;

    // Neighbouring items with equal keys share a batch. Shader and properties are compared by
    // address, so two materials with separate but equal properties do not merge. Items with keys
    // A, A, B, A make three batches: joining the last A to the first would change what covers
    // what.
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
        // Skipped before the key is compared, so an empty graphic does not split a batch.
        if (mesh.index_count() == 0) continue;
        const TexturePtr tex = g.main_texture();
        const Material* mat = g.material().get();
        const Key key{tex.get(), mat ? mat->shader().get() : nullptr, mat ? &mat->properties() : nullptr, it.clip,
                      it.sort_order};
        if (!current || !(*current == key)) {
            // The pending vertices belong to the old key, so they must go out before it is
            // replaced.
            flush();
            current = key;
        }
        // Vertices are transformed here rather than by the shader, which lets graphics with
        // different transforms share one batch.
        const Matrix4x4& m = g.rect_transform().local_to_world_matrix();
        const Color tint = g.tint();
        // Mesh indices start at zero, so they are shifted by what the batch already holds: after a
        // quad of 4 vertices, the next mesh's 0, 1, 2 become 4, 5, 6.
        const auto base = std::uint32_t(vertices_.size());
        for (const UIVertex& v : mesh.vertices()) {
            const Vector3 p = m.multiply_point3x4(v.position);
            vertices_.push_back({p.x, p.y, v.uv0.x, v.uv0.y, pack(v.color, tint, it.alpha)});
        }
        for (std::uint32_t i : mesh.indices()) indices_.push_back(base + i);
    }
    // No key change follows the last batch, so it is sent here.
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

// Every object hit at the point, topmost first. The list is built anew for each call, so it
// reflects the tree as it is now; an object with several hit graphics appears once for each.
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
    // Looking up the parent registers its id in the node map, hence the cast in a const method.
    return p ? const_cast<UISystem*>(this)->node(*p) : no_node;
}

// Stricter than object(): an inactive object, or one being destroyed, still resolves but does not
// count as alive.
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
    // Handles are gathered first because a handler may destroy components, its own or a later one;
    // those then read as null and are passed over.
    for (const auto& h : targets) {
        Component* c = h.get();
        if (!c || !c->is_active_and_enabled()) continue;
        auto* handler = dynamic_cast<EventHandler*>(c);
        if (handler->handles(kind)) handler->on_event(kind, data);
    }
}

// The target is a bare pointer, so the owner's handle is kept beside it to tell whether it may
// still be used.
void UISystem::set_text_target(Component* owner, TextInputTarget* target) {
    text_owner_ = Handle<Component>(owner);
    text_target_ = target;
    if (target) SdlInput::start_text_input();
}

void UISystem::clear_text_target(const Component* owner) {
    // Only the present owner can clear the target. When field B has taken over from field A, a
    // late clear from A leaves B's text input running.
    if (text_owner_.get() != owner) return;
    text_owner_.reset();
    text_target_ = nullptr;
    SdlInput::stop_text_input();
}

// The pointer is given out only while its owner exists and is enabled, so a destroyed field is
// never typed into.
TextInputTarget* UISystem::text_target() const {
    const Component* owner = text_owner_.get();
    return owner && owner->is_active_and_enabled() ? text_target_ : nullptr;
}

// The module added last is the current one, and adding one again moves it to the end. Removing it
// brings back the one before. The list holds bare pointers, so a module has to be removed before
// it is destroyed.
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
    // The frame callback passes unscaled time, so the press times given to the events do not
    // depend on the time scale.
    time_ += dt;
    // A module replaces everything below, text and navigation included; only the closing update is
    // shared.
    if (InputModule* module = current_input_module()) {
        module->process(in, events_, dt);
        events_.update();
        return;
    }
    const Vector2 mouse = in.mouse_position();
    if (in.mouse_delta() != Vector2::zero()) events_.pointer_move(mouse_pointer, mouse);
    bool touched = false;
    for (const Touch& t : in.touches()) {
        // Even a stationary touch sets this, so the mouse button stays out of use for as long as a
        // finger is down.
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
    // Typed text reaches the field before this frame's editing keys.
    if (text) {
        if (!in.text().empty()) text->on_text_input(in.text());
        for (Key k :
             {Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Home, Key::End, Key::Return, Key::KeypadEnter})
            if (in.key_down(k)) text->on_edit_key(k);
    }
    navigate(in, dt);
    // The target was read before the keys were delivered, so a Return that ends editing in the
    // field does not also submit in the same frame.
    if (!text && (in.key_down(Key::Return) || in.key_down(Key::KeypadEnter))) events_.submit();
    if (in.any_gamepad_button_down(gamepad_button::A)) events_.submit();
    if (in.key_down(Key::Escape) || in.any_gamepad_button_down(gamepad_button::B)) events_.cancel();
    events_.update();
}

// Moves once when a direction is first held, then waits for the delay and repeats at the rate. A
// change of direction starts over.
void UISystem::navigate(const Input& in, float dt) {
    // Asked afresh, since the keys just delivered may have ended the editing. While it lasts, the
    // left and right keys are left to the caret.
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
        // The sticks of all pads are added up: two at 0.3 make 0.6 and count as a direction, while
        // opposite ones cancel out.
        for (int pad = 0; pad < int(in.gamepad_names().size()); ++pad) {
            x += in.gamepad_axis(pad, GamepadAxis::LeftX);
            y += in.gamepad_axis(pad, GamepadAxis::LeftY);
        }
        // The larger axis wins, and a tie goes to the vertical one because the comparison is
        // strict.
        if (std::abs(x) > 0.5f || std::abs(y) > 0.5f)
            dir = std::abs(x) > std::abs(y) ? (x > 0 ? MoveDirection::Right : MoveDirection::Left)
                                            : (y > 0 ? MoveDirection::Up : MoveDirection::Down);
    }
    if (dir == MoveDirection::None) {
        // Forgetting the direction on release makes the next press of the same one move at once.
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
    // This timer starts only after the delay has passed. With frames of 0.25 s, a delay of 0.5 and
    // a rate of 0.5, the first repeat comes on the third frame after the initial move, and later
    // ones on every second frame.
    repeat_timer_ += dt;
    if (repeat_timer_ >= navigation_repeat_rate) {
        // Set to zero rather than reduced by the rate, so a long frame gives one move and not a
        // burst.
        repeat_timer_ = 0;
        events_.move(dir);
    }
}

}  // namespace engine::ui
