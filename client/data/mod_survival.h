#pragma once
// The survival table "SurvivalData", with a run record per row.
#include "client/core/client_module.h"

namespace GameClient {

class ModSurvival : public ClientModule {};

}  // namespace GameClient
