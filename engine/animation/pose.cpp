/*
 * Blends track values in two stages: add() sums them by weight per path and property, and
 * end_layer() averages each sum and mixes it into the final values. Lower layers must be ended
 * first, and find() sees nothing of a layer still being collected.
 */
#include "engine/animation/pose.h"

namespace engine {

namespace {

bool same(const Pose::Key& key, const std::string& path, TrackProperty property) {
    return key.second == property && key.first == path;
}

}  // namespace

void Pose::add(const std::string& path, TrackProperty property, const TrackValue& value, float weight) {
    // Keeps the total weight that end_layer() divides by above zero.
    if (weight <= 0) return;
    Sum* sum = nullptr;
    for (Sum& s : layer_)
        if (same(s.key, path, property)) {
            sum = &s;
            break;
        }
    if (!sum) sum = &layer_.emplace_back(Sum{Key{path, property}, {}, 0});
    for (std::size_t i = 0; i < value.size(); ++i) sum->value[i] += value[i] * weight;
    sum->weight += weight;
}

void Pose::end_layer(float layer_weight) {
    for (Sum& sum : layer_) {
        TrackValue v;
        for (std::size_t i = 0; i < v.size(); ++i) v[i] = sum.value[i] / sum.weight;
        Value* lower = nullptr;
        for (Value& existing : values_)
            if (same(existing.first, sum.key.first, sum.key.second)) {
                lower = &existing;
                break;
            }
        // A key that no lower layer set takes the full value, whatever the layer weight. Otherwise
        // a lower 2 and a new 6 at weight 0.25 give 3.
        if (!lower) values_.emplace_back(std::move(sum.key), v);
        else
            for (std::size_t i = 0; i < v.size(); ++i) lower->second[i] += (v[i] - lower->second[i]) * layer_weight;
    }
    layer_.clear();
}

void Pose::clear() {
    values_.clear();
    layer_.clear();
}

const TrackValue* Pose::find(const std::string& path, TrackProperty property) const {
    for (const Value& v : values_)
        if (same(v.first, path, property)) return &v.second;
    return nullptr;
}

}  // namespace engine
