#pragma once
// A skill's argument table: damage, interval, duration, critical rate and buff
// value by kind. An owned skill record keeps one whose values follow its
// level; a spawn may carry none (a null table, which every reader tests).
#include <map>

namespace Game {

enum class SkillArgsType : int { Damage = 1, Interval = 2, ContinueTime = 3, CritRate = 4, BuffValue = 5 };

class SkillArgs {
public:
    SkillArgs() = default;

    bool Contains(SkillArgsType kind) const { return argsDict.count(kind) != 0; }
    // The value of a kind; 0 when absent (callers test Contains first).
    float GetArgs(SkillArgsType kind) const {
        auto it = argsDict.find(kind);
        return it == argsDict.end() ? 0.0f : it->second;
    }
    void SetArgs(SkillArgsType kind, float value) { argsDict[kind] = value; }

    std::map<SkillArgsType, float> argsDict;
};

}  // namespace Game
