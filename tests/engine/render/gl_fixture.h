#pragma once
// A hidden 64 x 64 GL window under the offscreen video driver, with a GL device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/render/gl_device.h"
#include "engine/render/gl_window.h"

namespace test {

class GlTest : public ::testing::Test {
protected:
    static constexpr int size = 64;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        try {
            window_ = std::make_unique<engine::GlWindow>(
                engine::GlWindowOptions{"test", size, size, true, false, false});
        } catch (const std::exception& e) {
            GTEST_SKIP() << "no GL context: " << e.what();
        }
        device = std::make_unique<engine::GlDevice>();
        device->begin_frame(window_->width(), window_->height());
    }
    void TearDown() override {
        device.reset();
        window_.reset();
    }

    // RGBA of a pixel of an image, x from the left, y from the top.
    static std::array<int, 4> pixel(const engine::Image& img, int x, int y) {
        const std::uint8_t* p = img.at(x, y);
        return {p[0], p[1], p[2], p[3]};
    }

    std::unique_ptr<engine::GlDevice> device;

private:
    std::unique_ptr<engine::GlWindow> window_;
};

// Channels within `tolerance` of each other.
inline ::testing::AssertionResult near_rgba(std::array<int, 4> got, std::array<int, 4> want, int tolerance = 3) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << got[0] << "," << got[1] << "," << got[2] << "," << got[3] << ") want (" << want[0]
                   << "," << want[1] << "," << want[2] << "," << want[3] << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace test
