#pragma once
// Bundles: the "Spree" and "SpreeShow" tables and the show points.
#include "client/core/client_module.h"

namespace GameClient {

class ModSpree : public ClientModule {};

}  // namespace GameClient
