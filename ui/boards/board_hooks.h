#pragma once
// What the in-level boards ask of the menus above them: the pay menu's
// diamond panel and the reward tip of a granted item. The menus install their
// answer at start-up; until then the defaults log and do nothing.
#include "client/core/installable.h"
#include "client/data/item_data.h"

namespace UI {

class BoardHooks : public GameClient::Installable<BoardHooks> {
public:
    virtual ~BoardHooks() = default;
    // The pay menu is up: its diamond panel.
    virtual void ShowDiamondPanel();
    // The reward tip of one granted item.
    virtual void ShowSingleTip(const GameClient::AwardItem& award);
};

}  // namespace UI
