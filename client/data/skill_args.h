#pragma once
// A skill's argument table: one float per argument kind. An owned skill record
// keeps one table whose values follow its level; the character's skill slot and
// every spawn of the skill refer to that same table.
#include <cstdint>
#include <map>

namespace Game {

enum class SkillArgsType : std::int32_t { Damage = 1, Interval = 2, ContinueTime = 3, CritRate = 4, BuffValue = 5 };

class SkillArgs {
public:
    SkillArgs() = default;

    bool Contains(SkillArgsType type) const { return argsDict.contains(type); }
    // The value of a kind; 0 when the table lacks it (callers test Contains first).
    float GetArgs(SkillArgsType type) const {
        const auto it = argsDict.find(type);
        return it == argsDict.end() ? 0.0f : it->second;
    }
    // Adds or replaces.
    void SetArgs(SkillArgsType type, float value) { argsDict[type] = value; }
    std::size_t Count() const { return argsDict.size(); }

    std::map<SkillArgsType, float> argsDict;
};

}  // namespace Game
