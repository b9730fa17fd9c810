/*
 * Maps each colour name to an engine colour in a single switch; Gray and Grey are separate values
 * that share one result.
 */
#include "client/util/color_ex.h"

engine::Color ColorEx::GetColorByEnum(ColorEnum color) {
    switch (color) {
        case ColorEnum::Black: return engine::Color::black();
        case ColorEnum::Blue: return engine::Color::blue();
        case ColorEnum::Cyan: return {0, 1, 1, 1};
        case ColorEnum::Gray:
        case ColorEnum::Grey: return engine::Color::gray();
        case ColorEnum::Green: return engine::Color::green();
        case ColorEnum::Magenta: return {1, 0, 1, 1};
        case ColorEnum::Red: return engine::Color::red();
        case ColorEnum::White: return engine::Color::white();
        case ColorEnum::Yellow: return engine::Color::yellow();
    }
    // Reached only by a number cast to ColorEnum that matches no enumerator.
    return engine::Color::clear();
}
