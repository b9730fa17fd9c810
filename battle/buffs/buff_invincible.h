#pragma once
// The invincibility buff: the character takes no damage while it runs and
// shows its invincible material. It holds its own source of the health's
// invincibility, so a roll ending meanwhile does not end it (and it does not
// end a roll's).
#include "battle/buffs/buff_base.h"

namespace Game {

class BuffInvincible : public BuffBase {
public:
    using BuffBase::BuffBase;
    bool Start(float duration) override;
    void BuffStop() override;

    float alphaSpeed = 2;
};

}  // namespace Game
