#pragma once
// Named object pools ("Effect", "Hud", "Skill", ...). Spawning takes an
// inactive instance of the template from the pool, or instantiates a new one,
// places it and activates it (its components' enable runs on every reuse).
// Despawning deactivates the instance and keeps it for reuse. An instance
// always goes back to the pool that spawned it, whichever pool is asked, and
// each despawn starts a new life: a delayed despawn asked in an earlier life
// does nothing.
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/handle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;
class Pools;
class Template;
class Transform;
class World;

class Pool {
public:
    const std::string& name() const { return name_; }

    // The spawned instance's transform, placed in world space (under `parent`
    // when given).
    Transform& spawn(const Template& source, Vector3 position = Vector3::zero(),
                     Quaternion rotation = Quaternion::identity(), Transform* parent = nullptr);
    // Returns the instance to its pool now, or after `delay_seconds` of scaled time.
    void despawn(Object& instance, float delay_seconds = 0.0f);
    void despawn(Transform& instance, float delay_seconds = 0.0f);
    // Returns every instance this pool has out.
    void despawn_all();

    // Instances of this pool currently out, and waiting inside.
    std::size_t spawned_count() const;
    std::size_t available_count() const;

private:
    friend class Pools;
    Pool(Pools& pools, std::string name) : pools_(pools), name_(std::move(name)) {}

    Pools& pools_;
    std::string name_;
    // Inactive instances by template.
    std::map<const Template*, std::vector<Handle<Object>>> free_;
};

class Pools {
public:
    explicit Pools(World& world) : world_(world) {}

    // The pool of that name, made on first use.
    Pool& get(std::string_view name);
    // The pool that spawned this instance, or null.
    Pool* pool_of(const Object& instance);
    bool is_spawned(const Object& instance);
    // The instance's life number, which every despawn advances (0 for an object
    // no pool spawned): a holder that kept the number of the life it was handed
    // can tell whether the pool has re-issued the instance since.
    std::uint32_t life_of(const Object& instance);
    // Returns the instance to its own pool (see Pool::despawn); logs and does
    // nothing for an object no pool spawned.
    void despawn(Object& instance, float delay_seconds = 0.0f);

private:
    friend class Pool;
    struct Member {
        Handle<Object> object;
        Pool* pool;
        const Template* source;
        std::uint32_t life = 0;  // bumped at each despawn
        bool spawned = false;
    };
    Member* member(const Object& instance);
    void despawn_now(Member& m);

    World& world_;
    std::map<std::string, std::unique_ptr<Pool>, std::less<>> pools_;
    std::unordered_map<std::uint32_t, Member> members_;  // by the object's handle slot
};

}  // namespace engine
