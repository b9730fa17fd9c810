#pragma once
// The boot object's component, on the persistent root object "Update": the
// client initialises it at creation, before any screen is shown.
#include <functional>

#include "engine/scene/component.h"

namespace Update {

class ZudUpdate : public engine::Component {
public:
    // The recorded instance, else the first one in the scene.
    static ZudUpdate* Instance();

    // Takes up the boot object's companion components and calls `onDone` when given.
    void Init(const std::function<void()>& onDone = {});

protected:
    void on_create() override;
    void on_destroy() override;

private:
    static inline ZudUpdate* _instance = nullptr;
};

}  // namespace Update
