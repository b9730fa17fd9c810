#pragma once
// A colour table by name.
#include "engine/math/color.h"

enum class ColorEnum {
    Black = 0,
    Blue = 1,
    Cyan = 2,
    Gray = 3,
    Green = 4,
    Grey = 5,
    Magenta = 6,
    Red = 7,
    White = 8,
    Yellow = 9
};

class ColorEx {
public:
    // The engine's standard colour of that name; transparent black for any other value.
    static engine::Color GetColorByEnum(ColorEnum color);
};
