#pragma once
// The skill table "SkillData", with a shared skill record per row.
#include "client/core/client_module.h"

namespace GameClient {

class ModSkill : public ClientModule {};

}  // namespace GameClient
