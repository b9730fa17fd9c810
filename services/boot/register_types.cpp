#include "services/boot/register_types.h"

#include "services/boot/ui_preload_manager.h"
#include "services/boot/zud_update.h"

namespace Update {

void register_boot_types(engine::TypeRegistry& types) {
    types.add_enum<PubishType>("PubishType", {{"UpdateDebug", PubishType::UpdateDebug},
                                              {"Debug", PubishType::Debug},
                                              {"ResUpdate", PubishType::ResUpdate},
                                              {"SamllEditor", PubishType::SamllEditor},
                                              {"BigEditor", PubishType::BigEditor}});
    types.add_component<ZudUpdate>("ZudUpdate");
    types.add_component<UIPreLoadManager>("UIPreLoadManager");
    types.add_component<CommonPluginManager>("CommonPluginManager");
}

}  // namespace Update
