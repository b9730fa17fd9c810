#pragma once
// The hero table "HeroData", with a shared hero record per row.
#include "client/core/client_module.h"

namespace GameClient {

class ModHero : public ClientModule {};

}  // namespace GameClient
