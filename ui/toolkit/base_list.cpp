/*
 * Builds and clears the items of a scrolling list. UpdateList empties the content and calls
 * AddListItem for each data object, which instantiates Prefab, fills the item and wires its button
 * back to OnListItemClick. Without a scroll view or content these calls do nothing.
 */
#include "ui/toolkit/base_list.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/selectable.h"

namespace UI {

engine::Transform* BaseList::Content() const {
    engine::ui::ScrollRect* scroll = ScrollRect.get();
    return scroll ? scroll->content.get() : nullptr;
}

void BaseList::RemoveAll() {
    engine::Transform* content = Content();
    if (!content) return;
    // The children are collected before the first one is detached, since detaching changes the
    // count and positions that the index loop relies on.
    std::vector<engine::Object*> children;
    for (std::size_t i = 0; i < content->child_count(); ++i) children.push_back(&content->child(i).object());
    for (engine::Object* child : children) {
        // Out of the content at once, so a list rebuilt in the same frame starts empty.
        child->set_active(false);
        child->transform().set_parent(nullptr, false);
        child->destroy();
    }
}

BaseListItem* BaseList::AddListItem(const std::any& data, int index) {
    engine::Transform* content = Content();
    if (!Prefab || !content) return nullptr;
    engine::InstantiateOptions options;
    options.parent = content;
    engine::Object& made = world().instantiate(*Prefab, options);
    BaseListItem* item = made.get_component<BaseListItem>();
    if (!item) return nullptr;
    // Set before UpdateData, so an override can already use the item's place.
    item->Index = index;
    item->UpdateData(data);
    if (auto* button = made.get_component<engine::ui::Button>())
        button->on_click.add([list = engine::Handle<BaseList>(this), index] {
            // The callback is looked up at the click, so it may be set or replaced after the items
            // were made; a list that is gone by then is ignored.
            if (BaseList* self = list.get(); self && self->OnListItemClick) self->OnListItemClick(index);
        });
    return item;
}

void BaseList::UpdateList(const std::vector<std::any>& datas) {
    RemoveAll();
    for (std::size_t i = 0; i < datas.size(); ++i) AddListItem(datas[i], static_cast<int>(i));
}

void BaseList::SetHorizontalValue(float value) {
    if (engine::ui::ScrollRect* scroll = ScrollRect.get()) {
        // Reads the whole position first so that the vertical part is written back unchanged.
        engine::Vector2 n = scroll->normalized_position();
        n.x = value;
        scroll->set_normalized_position(n);
    }
}

}  // namespace UI
