/*
 * Plays any number of overlapping shakes and sums them into one position offset and one rotation
 * offset, which Camera::view() adds to the pose. shake() only queues; on_late_update advances
 * time, rebuilds both offsets from zero, removes finished shakes and then runs their callbacks.
 */
#include "engine/render/camera_shake.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

void CameraShaker::shake(const ShakeParams& params, std::function<void()> on_done) {
    shakes_.push_back({params, std::move(on_done)});
}

// If no shaker is active the callback runs at once, before the return, so a caller waiting for it
// is not left hanging.
int CameraShaker::shake_all(World& world, const ShakeParams& params, std::function<void()> on_done) {
    int n = 0;
    for (CameraShaker* s : world.live_components<CameraShaker>()) {
        if (!s->is_active_and_enabled()) continue;
        // The callback runs once, with the first shaker.
        s->shake(params, n == 0 ? std::move(on_done) : std::function<void()>{});
        ++n;
    }
    if (n == 0 && on_done) on_done();
    return n;
}

void CameraShaker::on_late_update() {
    position_offset_ = Vector3::zero();
    Vector3 euler;
    std::vector<std::function<void()>> finished;
    for (Shake& s : shakes_) {
        const ShakeParams& p = s.params;
        s.elapsed += p.follow_time_scale ? time().delta_time() : time().unscaled_delta_time();
        const float kick_time = p.speed > 0 ? 1.0f / p.speed : 0.0f;
        // At speed 50 a kick lasts 0.02 s, so 0.03 s elapsed is kick 1. A speed of zero or less
        // gives p.count, which ends the shake on its first update without dividing by zero.
        const int kick = kick_time > 0 ? static_cast<int>(s.elapsed / kick_time) : p.count;
        if (kick >= p.count) {
            s.kick = p.count;
            continue;
        }
        // s.kick starts at -1, so kick 0 draws directions too. They then hold for the whole kick;
        // a long frame may skip kicks entirely.
        if (kick != s.kick) {
            s.kick = kick;
            auto unit = [this] {
                return Vector3(random_.range(-1.0f, 1.0f), random_.range(-1.0f, 1.0f), random_.range(-1.0f, 1.0f))
                    .normalized();
            };
            s.direction = unit();
            s.turn = unit();
        }
        const float factor = p.screen_factor != 0 ? p.screen_factor : 1.0f;
        // With distance 0.1 and decay 0.2, kick 0 reaches 0.1 and kick 1 reaches 0.08.
        const float amplitude = p.distance * std::pow(1.0f - clamp01(p.decay), static_cast<float>(kick)) * factor;
        // One full back-and-forth per kick, starting and ending at rest.
        const float wave = std::sin(2.0f * kPi * (s.elapsed - static_cast<float>(kick) * kick_time) / kick_time);
        position_offset_ += scale(s.direction, p.position_amount) * (amplitude * wave);
        euler += scale(s.turn, p.rotation_amount) * (amplitude * wave);
    }
    for (auto it = shakes_.begin(); it != shakes_.end();) {
        if (it->kick >= it->params.count) {
            // Callbacks wait until the loops are over, because one that calls shake() would grow
            // shakes_ and invalidate the iterator.
            if (it->on_done) finished.push_back(std::move(it->on_done));
            it = shakes_.erase(it);
        } else {
            ++it;
        }
    }
    rotation_offset_ = Quaternion::euler(euler);
    for (auto& fn : finished) fn();
}

// Drops running shakes without calling their on_done, and zeroes the offsets because no later
// update would while disabled.
void CameraShaker::on_disable() {
    shakes_.clear();
    position_offset_ = Vector3::zero();
    rotation_offset_ = Quaternion::identity();
}

}  // namespace engine
