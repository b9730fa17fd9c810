#include "engine/animation/pose.h"

namespace engine {

void Pose::add(const std::string& path, TrackProperty property, const TrackValue& value, float weight) {
    if (weight <= 0) return;
    Sum& sum = layer_[Key{path, property}];
    for (std::size_t i = 0; i < value.size(); ++i) sum.value[i] += value[i] * weight;
    sum.weight += weight;
}

void Pose::end_layer(float layer_weight) {
    for (auto& [key, sum] : layer_) {
        TrackValue v;
        for (std::size_t i = 0; i < v.size(); ++i) v[i] = sum.value[i] / sum.weight;
        auto [it, fresh] = values_.try_emplace(key, v);
        if (!fresh)
            for (std::size_t i = 0; i < v.size(); ++i) it->second[i] += (v[i] - it->second[i]) * layer_weight;
    }
    layer_.clear();
}

void Pose::clear() {
    values_.clear();
    layer_.clear();
}

const TrackValue* Pose::find(const std::string& path, TrackProperty property) const {
    auto it = values_.find(Key{path, property});
    return it == values_.end() ? nullptr : &it->second;
}

}  // namespace engine
