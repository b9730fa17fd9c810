#pragma once
// The bases of the scrolling lists of the shop and pay screens: a list makes
// one item per data object from its item template into its scroll view's
// content and reports item clicks by index.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/scroll_rect.h"

namespace UI {

class BaseListItem : public engine::Component {
public:
    // The item's place in its list.
    int Index = 0;
    virtual void UpdateData(const std::any& data) { (void)data; }
};

class BaseList : public engine::Component {
public:
    std::shared_ptr<engine::Template> Prefab;
    std::function<void(int)> OnListItemClick;
    engine::Handle<engine::ui::ScrollRect> ScrollRect;

    // Destroys every child of the scroll view's content at once.
    virtual void RemoveAll();
    // A new item from Prefab at the end of the content, given its data.
    virtual BaseListItem* AddListItem(const std::any& data, int index);
    // RemoveAll, then one item per data object.
    virtual void UpdateList(const std::vector<std::any>& datas);
    // The scroll view's horizontal position 0..1.
    void SetHorizontalValue(float value);

    static void describe(engine::TypeBuilder<BaseList>& t) {
        t.field("Prefab", &BaseList::Prefab).field("ScrollRect", &BaseList::ScrollRect);
    }

protected:
    engine::Transform* Content() const;
};

class ListItemManager : public engine::Component {};

}  // namespace UI
