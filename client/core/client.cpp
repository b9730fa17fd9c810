/*
 * Finds the client's modules on its object and below, and answers the static accessors from the
 * slots filled then. GAME_CLIENT_MODULES is expanded twice here, once to fill the slots and once
 * to define the accessors that read them. The accessors go through Ins, so without a client they
 * answer null and the two switches answer false.
 */
#include "client/core/client.h"

#include "client/core/client_module_types.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "services/boot/zud_update.h"

namespace GameClient {

template <class T>
void Client::FindModule(engine::Handle<T>& slot, std::string_view name) {
    T* found = get_component_in_children<T>();
    // Filled before the check, so a missing module leaves an empty slot and its accessor answers
    // null.
    slot = found;
    if (!found) {
        engine::log::error("Client module [GameClient." + std::string(name) + "] missing!");
        return;
    }
    for (const auto& m : modulesList) {
        // A component already in the list keeps its slot but isn't added again; a second entry
        // would take it through each start-up phase twice.
        if (m.get() == found) {
            engine::log::error("Client module [GameClient." + std::string(name) + "] is already exist!");
            return;
        }
    }
    modulesList.emplace_back(found);
}

void Client::FindModules() {
#define GAME_CLIENT_FIND_MODULE(Type, Accessor) FindModule(slot_##Accessor, #Type);
    GAME_CLIENT_MODULES(GAME_CLIENT_FIND_MODULE)
#undef GAME_CLIENT_FIND_MODULE
}

void Client::on_create() {
    Ins = this;
    startupError_.reset();
    FindModules();
    // The boot object comes last, when Ins and the slots are already set and the accessors can
    // answer.
    if (Update::ZudUpdate* boot = Update::ZudUpdate::Instance()) boot->Init();
}

void Client::on_destroy() {
    // Nothing may reach a destroyed client through the accessors.
    if (Ins == this) Ins = nullptr;
}

#define GAME_CLIENT_MODULE_ACCESSOR(Type, Accessor) \
    GameClient::Type* Client::Accessor() { return Ins ? Ins->slot_##Accessor.get() : nullptr; }
GAME_CLIENT_MODULES(GAME_CLIENT_MODULE_ACCESSOR)
#undef GAME_CLIENT_MODULE_ACCESSOR

PlayerInfo* Client::Player() {
    // Inside Client the plain name ModPlayer means the accessor, so the class needs its
    // GameClient:: qualifier.
    GameClient::ModPlayer* player = ModPlayer();
    return player ? player->Player.get() : nullptr;
}

bool Client::ShowLog() {
    const ModConfig* config = Config();
    return config && config->Log;
}

bool Client::ConsoleMode() { return Ins && Ins->IsConsole; }

}  // namespace GameClient
