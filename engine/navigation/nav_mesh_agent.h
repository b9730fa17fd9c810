#pragma once
// A navigation agent on an object: it walks its transform along the mesh of the active
// scene. Enabling it places it on the nearest mesh point; moving the transform directly
// while it is on the mesh puts it on the mesh point nearest the new place at the next
// update. While following a path the object turns toward its motion at `angular_speed`.
#include "engine/navigation/nav_crowd.h"
#include "engine/scene/component.h"

namespace engine {

class Navigation;
template <class T>
class TypeBuilder;

class NavMeshAgent : public Component {
public:
    float speed() const { return params_.speed; }
    void set_speed(float metres_per_second);
    float angular_speed() const { return angular_speed_; }
    void set_angular_speed(float degrees_per_second) { angular_speed_ = degrees_per_second; }
    float acceleration() const { return params_.acceleration; }
    void set_acceleration(float metres_per_second_squared);
    float stopping_distance() const { return params_.stopping_distance; }
    void set_stopping_distance(float metres);
    bool auto_braking() const { return params_.auto_braking; }
    void set_auto_braking(bool on);
    float radius() const { return params_.radius; }
    void set_radius(float metres);
    float height() const { return params_.height; }
    void set_height(float metres);
    // 0..99, lower is more important: the agent makes way only for agents of a priority at
    // or below its own.
    int avoidance_priority() const { return params_.priority; }
    void set_avoidance_priority(int priority);
    // Bit i allows area i.
    AreaMask area_mask() const { return params_.area_mask; }
    void set_area_mask(AreaMask mask);

    bool is_on_nav_mesh() const;
    // Plans a path to the mesh point nearest `target` and follows it (as near as reachable).
    bool set_destination(Vector3 target);
    Vector3 destination() const;
    // A path from here to `target` over this agent's areas; true only when complete.
    bool calculate_path(Vector3 target, NavPath& path) const;
    bool set_path(const NavPath& path);
    void reset_path();
    bool has_path() const;
    // Metres along the path to its end (0 without a path).
    float remaining_distance() const;
    // Stop keeps the path without following it; resume follows it again.
    bool is_stopped() const;
    void set_stopped(bool stopped);
    void stop() { set_stopped(true); }
    void resume() { set_stopped(false); }
    // Places the agent (and its object) on the mesh point nearest `position`.
    bool warp(Vector3 position);
    // Moves along the mesh by `offset` (metres), kept on the mesh and the allowed areas.
    bool move(Vector3 offset);
    Vector3 velocity() const;

    // Template fields: "speed", "angular_speed", "acceleration", "stopping_distance",
    // "auto_braking", "radius", "height", "avoidance_priority", "area_mask", "stopped".
    static void describe(TypeBuilder<NavMeshAgent>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    friend class Navigation;
    void join();
    void leave();
    void apply_params();
    void write_position();
    void before_update();
    void after_update(float dt);

    Navigation* navigation_ = nullptr;
    NavCrowd* crowd_ = nullptr;  // the crowd `id_` lives in
    AgentId id_;
    NavAgentParams params_;
    float angular_speed_ = 120.0f;
    bool stopped_ = false;
    Vector3 written_{};  // where the agent last put its transform
};

}  // namespace engine
