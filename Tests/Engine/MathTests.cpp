#include <gtest/gtest.h>

#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Rect.h"

using namespace Velmora::Engine;

TEST(Quaternion, EulerZRoundTripsAndRotatesVectors) {
    Quaternion q = Quaternion::EulerZ(90);
    Vector3 v = q * Vector3{1, 0, 0};
    EXPECT_NEAR(v.x, 0, 1e-5);
    EXPECT_NEAR(v.y, 1, 1e-5);
    EXPECT_NEAR(q.EulerZDegrees(), 90, 1e-4);
    EXPECT_NEAR(Quaternion::EulerZ(-30).EulerAngles().z, 330, 1e-3);
}

TEST(Quaternion, SlerpHalfwayAndMultiplyComposes) {
    Quaternion a = Quaternion::EulerZ(0), b = Quaternion::EulerZ(90);
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).EulerZDegrees(), 45, 1e-3);
    EXPECT_NEAR((Quaternion::EulerZ(30) * Quaternion::EulerZ(60)).EulerZDegrees(), 90, 1e-3);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90, 1e-3);
}

TEST(Bounds, EncapsulateAndExpand) {
    Bounds b{{0, 0, 0}, {0, 0, 0}};
    b.Encapsulate(Vector3{2, -1, 0});
    b.Encapsulate(Bounds{{-1, 1, 0}, {0.5f, 0.5f, 0}});
    EXPECT_FLOAT_EQ(b.Min().x, -1.5f);
    EXPECT_FLOAT_EQ(b.Max().x, 2);
    EXPECT_FLOAT_EQ(b.Min().y, -1);
    EXPECT_FLOAT_EQ(b.Max().y, 1.5f);
    b.Expand(1);
    EXPECT_FLOAT_EQ(b.Size().x, 4.5f);
}

TEST(Mathf, ClampLerpAndAngles) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
}
