/*
 * Compares two vectors component by component within a tolerance, evaluating each vector argument
 * once.
 */
#pragma once
#include "engine/math/math.h"

#include <gtest/gtest.h>

#define EXPECT_VEC3_NEAR(a, b, eps) \
    do { \
        const ::engine::Vector3 va_ = (a), vb_ = (b); \
        EXPECT_NEAR(va_.x, vb_.x, eps) << #a; \
        EXPECT_NEAR(va_.y, vb_.y, eps) << #a; \
        EXPECT_NEAR(va_.z, vb_.z, eps) << #a; \
    } while (0)
