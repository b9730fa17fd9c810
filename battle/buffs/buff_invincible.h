#pragma once
// The invincibility buff: the character takes no damage while it runs and
// shows its invincible material, whose "_Alpha" blinks between 0.3 and 1. It
// holds its own source of the health's invincibility, so a roll ending
// meanwhile does not end it (and it does not end a roll's).
#include "battle/buffs/buff_base.h"

namespace Game {

class BuffInvincible : public BuffBaseWithEffect {
public:
    using BuffBaseWithEffect::BuffBaseWithEffect;
    bool Start(float duration) override { return Start(duration, nullptr); }
    bool Start(float buffTime, const engine::Template* effect) override;
    void BuffUpdate(float dt) override;

    float alphaSpeed = 2;  // alpha per second; its sign flips at the bounds

protected:
    void OnStop() override;
};

}  // namespace Game
