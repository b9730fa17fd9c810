/*
 * Gives the module hooks empty bodies, so a module overrides only those it needs.
 */
#include "client/core/client_module.h"

namespace GameClient {

void ClientModule::InitData(JsonLiteDB& /*db*/) {}
void ClientModule::InitInfo(const nlohmann::ordered_json& /*json*/) {}
void ClientModule::ResetData() {}

}  // namespace GameClient
