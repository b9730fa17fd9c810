#pragma once
// The ring under the enemy the hero has locked on. Locking moves it there,
// scales it to the enemy's capsule and switches the selection outline from
// the previous target to the new one; it follows the target every frame.
// Hidden until the first lock and after each unlock (its renderers off).
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Game {

class CharacterBase;

class LockMark : public engine::Component {
public:
    static LockMark* ins() { return ins_; }
    engine::Handle<CharacterBase> lockedTarget;

    void Locked(CharacterBase& character);
    void UnLock();
    bool Shown() const { return shown_; }

    static void describe(engine::TypeBuilder<LockMark>& t);

protected:
    void on_create() override;
    void on_destroy() override;
    void on_update() override;

private:
    void SetShown(bool shown);
    static inline LockMark* ins_ = nullptr;
    bool shown_ = false;
};

}  // namespace Game
