#pragma once
// The main board of the main menu. While isEnterGame is set (from creation to
// the end of the client's start-up), showing the board reports no show point.
#include "engine/scene/component.h"

namespace UI {

class MainBoard : public engine::Component {
public:
    static MainBoard* Instance() { return instance_; }

    bool isEnterGame = true;

protected:
    void on_create() override;
    void on_enable() override;
    void on_destroy() override;

private:
    static inline MainBoard* instance_ = nullptr;
};

}  // namespace UI
