/*
 * Adds Interface and ModShop to the type registry as scene components, under their own class
 * names.
 */
#include "services/spree/register_types.h"

#include "services/spree/interface.h"
#include "services/spree/mod_shop.h"

namespace GameClient {

void register_spree_types(engine::TypeRegistry& types) {
    types.add_component<Interface>("Interface");
    types.add_component<ModShop>("ModShop");
}

}  // namespace GameClient
