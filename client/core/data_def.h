#pragma once
// Names of the two sprite atlases.
#include <string_view>

class DataDef {
public:
    static constexpr std::string_view AtlasMenuName = "Atlas_Menu";
    static constexpr std::string_view AtlasGameName = "Atlas_Game";
};
