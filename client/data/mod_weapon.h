#pragma once
// The weapon table "WeaponData", with a shared weapon record per row.
#include "client/core/client_module.h"

namespace GameClient {

class ModWeapon : public ClientModule {};

}  // namespace GameClient
