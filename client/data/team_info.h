#pragma once
// A team: its main hero's record. Nothing builds or reads one yet.
#include <memory>

namespace GameClient {

class HeroInfo;

class TeamInfo {
public:
    std::shared_ptr<HeroInfo> MainHeroInfo;
};

}  // namespace GameClient
