/*
 * Keeps instances for reuse by switching them inactive on despawn and handing them out again on
 * spawn. Pools holds one members_ table for its pools, keyed by handle slot, while each Pool keeps
 * free lists of handles per template. Spawning marks a member as out, and despawning routes
 * through Pools to the pool recorded in the member. Handles may outlive their objects, so they are
 * resolved again before use.
 */
#include "engine/scene/pools.h"

#include "engine/base/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace engine {

Pool& Pools::get(std::string_view name) {
    auto it = pools_.find(name);
    if (it == pools_.end())
        it = pools_.emplace(std::string(name), std::unique_ptr<Pool>(new Pool(*this, std::string(name)))).first;
    return *it->second;
}

Pools::Member* Pools::member(const Object& instance) {
    auto it = members_.find(instance.handle_slot());
    if (it == members_.end()) return nullptr;
    // Slots are reused, so a slot match alone does not prove identity; the stored handle must
    // still resolve to this very object.
    if (it->second.object.get() != &instance) {
        // The slot belongs to a newer object; the pooled one is gone.
        members_.erase(it);
        return nullptr;
    }
    return &it->second;
}

Pool* Pools::pool_of(const Object& instance) {
    Member* m = member(instance);
    return m ? m->pool : nullptr;
}

bool Pools::is_spawned(const Object& instance) {
    Member* m = member(instance);
    return m && m->spawned;
}

std::uint32_t Pools::life_of(const Object& instance) {
    const Member* m = member(instance);
    return m ? m->life : 0;
}

void Pools::despawn(Object& instance, float delay_seconds) {
    Member* m = member(instance);
    if (!m) {
        log::warning("[Engine] despawn of '" + instance.name() + "', which no pool spawned");
        return;
    }
    if (!m->spawned) return;
    if (delay_seconds > 0.0f) {
        // The callback keeps a handle and the life number instead of the Member pointer, whose
        // entry may be erased before it fires. Asked in life 0, then despawned early and spawned
        // again, the member is in life 1, so 0 != 1 and the late call leaves the new user alone.
        world_.timed_calls().add(nullptr, delay_seconds, 0.0f, [this, h = m->object, life = m->life] {
            Object* o = h.get();
            if (!o) return;
            Member* now = member(*o);
            if (now && now->spawned && now->life == life) despawn_now(*now);
        });
        return;
    }
    despawn_now(*m);
}

void Pools::despawn_now(Member& m) {
    Object& o = *m.object.get();
    // State changes come before set_active, so a disable hook that despawns the same object again
    // finds spawned false and returns. The handle joins the free list last, so a spawn from that
    // hook cannot pick this half-retired instance.
    m.spawned = false;
    ++m.life;
    o.set_active(false);
    // Out from under whatever it was attached to, so it outlives that.
    if (o.parent()) o.transform().set_parent(nullptr, true);
    m.pool->free_[m.source].push_back(m.object);
}

Transform& Pool::spawn(const Template& source, Vector3 position, Quaternion rotation, Transform* parent) {
    auto& waiting = free_[&source];
    while (!waiting.empty()) {
        Handle<Object> h = waiting.back();
        waiting.pop_back();
        Object* o = h.get();
        // Instances destroyed while waiting are dropped here, as their handle has already been
        // popped.
        if (!o || o->is_destroying()) continue;
        Pools::Member* m = pools_.member(*o);
        if (!m || m->spawned) continue;
        m->spawned = true;
        Transform& t = o->transform();
        if (parent) t.set_parent(parent, false);
        // Placed after parenting and before activation, so enable hooks see the final parent and
        // position.
        t.set_position_and_rotation(position, rotation);
        o->set_active(true);
        return t;
    }
    InstantiateOptions options;
    options.parent = parent;
    options.position = position;
    options.rotation = rotation;
    options.active = false;
    Object& o = pools_.world_.instantiate(source, options);
    // Registered while still inactive, so enable hooks that ask about the object already find it
    // spawned.
    pools_.members_[o.handle_slot()] = Pools::Member{Handle<Object>(o), this, &source, 0, true};
    o.set_active(true);
    return o.transform();
}

void Pool::despawn(Object& instance, float delay_seconds) { pools_.despawn(instance, delay_seconds); }
void Pool::despawn(Transform& instance, float delay_seconds) { pools_.despawn(instance.object(), delay_seconds); }

void Pool::despawn_all() {
    // Handles first: disable hooks may spawn or despawn meanwhile.
    std::vector<Handle<Object>> out;
    for (auto& [slot, m] : pools_.members_)
        if (m.pool == this && m.spawned && m.object.get()) out.push_back(m.object);
    for (const Handle<Object>& h : out)
        if (Object* o = h.get()) pools_.despawn(*o);
}

std::size_t Pool::spawned_count() const {
    std::size_t n = 0;
    for (const auto& [slot, m] : pools_.members_)
        if (m.pool == this && m.spawned && m.object.get()) ++n;
    return n;
}

// Walks the handles rather than summing list sizes, because destroyed instances stay listed until
// a spawn pops them.
std::size_t Pool::available_count() const {
    std::size_t n = 0;
    for (const auto& [source, list] : free_)
        for (const auto& h : list)
            if (h.get()) ++n;
    return n;
}

}  // namespace engine
