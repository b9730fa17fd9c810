#pragma once
// The pay menu's three horizontal lists and their entries: coin packs (bought
// with diamonds), store products (bought with money through the host's
// payment) and bundles. Each entry shows its goods, a selection mark and a hot
// mark; a click plays the button sound and reports the entry's index to its
// list.
#include <any>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/toolkit/base_list.h"

namespace GameClient {
struct CashData;
struct SpreeData;
class IAPProduct;
}  // namespace GameClient

namespace UI {

// The parts every pay entry has.
class PayListItem : public BaseListItem {
public:
    engine::Handle<engine::ui::Text> Name;
    engine::Handle<engine::ui::Text> Money;
    engine::Handle<engine::Object> SelectMark;
    engine::Handle<engine::Object> isHot;

    void Select() { Mark(true); }
    void UnSelect() { Mark(false); }
    bool Selected() const;

    static void describe(engine::TypeBuilder<PayListItem>& t) {
        t.base<BaseListItem>()
            .field("Name", &PayListItem::Name)
            .field("Money", &PayListItem::Money)
            .field("SelectMark", &PayListItem::SelectMark)
            .field("isHot", &PayListItem::isHot);
    }

protected:
    void on_create() override;
    void ShowHot(bool hot);

private:
    void Mark(bool on);
};

// A coin pack: its name, icon and price in diamonds. Data: const CashData*.
class PayMoneyListItem : public PayListItem {
public:
    engine::Handle<engine::ui::Image> Icon;
    void UpdateData(const std::any& data) override;
    void UpdateInfo(const GameClient::CashData& data, int index);

    static void describe(engine::TypeBuilder<PayMoneyListItem>& t) {
        t.base<PayListItem>().field("Icon", &PayMoneyListItem::Icon);
    }
};

// A store product: its name, icon and local price. Data: const IAPProduct*.
class PayDiamondListItem : public PayListItem {
public:
    engine::Handle<engine::ui::Image> Icon;
    void UpdateData(const std::any& data) override;
    void UpdateInfo(const GameClient::IAPProduct& data, int index);

    static void describe(engine::TypeBuilder<PayDiamondListItem>& t) {
        t.base<PayListItem>().field("Icon", &PayDiamondListItem::Icon);
    }
};

// A bundle: its name, up to three rewards and its price. Data: const SpreeData*.
class PaySpreeListItem : public PayListItem {
public:
    std::vector<engine::Handle<engine::ui::Image>> RewardImg;
    std::vector<engine::Handle<engine::ui::Text>> RewardName;
    std::vector<engine::Handle<engine::ui::Text>> RewardCount;
    void UpdateData(const std::any& data) override;
    void UpdateInfo(const GameClient::SpreeData& data, int index);

    static void describe(engine::TypeBuilder<PaySpreeListItem>& t) {
        t.base<PayListItem>()
            .field("RewardImg", &PaySpreeListItem::RewardImg)
            .field("RewardName", &PaySpreeListItem::RewardName)
            .field("RewardCount", &PaySpreeListItem::RewardCount);
    }
};

// The lists: BaseList's item building with the entries above.
class PayMonenyList : public BaseList {
public:
    static void describe(engine::TypeBuilder<PayMonenyList>& t) { t.base<BaseList>(); }
};
class PayDiamondList : public BaseList {
public:
    static void describe(engine::TypeBuilder<PayDiamondList>& t) { t.base<BaseList>(); }
};
class PaySpreeList : public BaseList {
public:
    static void describe(engine::TypeBuilder<PaySpreeList>& t) { t.base<BaseList>(); }
};

}  // namespace UI
