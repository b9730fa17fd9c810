#pragma once
// The menus' top bar: the player's coin and diamond balances, kept current.
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/text.h"

namespace UI {

class TopBoard : public engine::Component {
public:
    static TopBoard* instance() { return instance_.get(); }

    engine::Handle<engine::ui::Text> Coin;
    engine::Handle<engine::ui::Text> Diamond;

    // Writes the balances of the player's profile.
    void UpdateInfo();

    static void describe(engine::TypeBuilder<TopBoard>& t) {
        t.field("Coin", &TopBoard::Coin).field("Diamond", &TopBoard::Diamond);
    }

protected:
    void on_create() override { instance_ = this; }
    void on_enable() override { UpdateInfo(); }
    // Balances change from many places (grants, purchases, the start-up's gifts).
    void on_update() override { UpdateInfo(); }
    void on_destroy() override {
        if (instance_.get() == this) instance_ = nullptr;
    }

private:
    static inline engine::Handle<TopBoard> instance_;
};

}  // namespace UI
