/*
 * Registers the web components under fixed names, by which the type registry knows them; the last
 * is registered without its namespace.
 */
#include "services/web/register_types.h"

#include "services/web/en_util.h"
#include "services/web/web_manager.h"
#include "services/web/web_request_manager.h"
#include "services/web/web_request_mgr.h"

void register_web_types(engine::TypeRegistry& types) {
    types.add_component<WebRequestManager>("WebRequestManager");
    types.add_component<WebManager>("WebManager");
    types.add_component<EnUtil>("EnUtil");
    types.add_component<GameClient::WebRequestMgr>("WebRequestMgr");
}
