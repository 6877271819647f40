/*
 * Checks AnimationCurve by value: evaluation, the two factories and loading from JSON. A curve is
 * a chain of cubic Hermite segments between keys sorted by time; outside the keys it holds the end
 * values, and without keys it gives 0. The loading test reuses one curve object, so what a failed
 * load leaves behind is tested too.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Log/Log.h"

using namespace Velmora::Engine;

TEST(AnimationCurve, EaseInOutIsSmoothStepAndEndsClamp) {
    auto c = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Flat tangents reduce the Hermite form to this polynomial; at 0.25 it gives 0.1875 - 0.03125
    // = 0.15625.
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) EXPECT_NEAR(c.Evaluate(t), 3 * t * t - 2 * t * t * t, 1e-6f);
    EXPECT_FLOAT_EQ(c.Evaluate(-3.0f), 0.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(7.0f), 1.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurve, HermiteWithTangentsMatchesHandComputedValues) {
    // Segment 0 → 2 s, values 1 → 3, out tangent 4, in tangent -1. At s = 0.25 (t = 0.5):
    // h00 = 0.84375, h10 = 0.140625, h01 = 0.15625, h11 = -0.046875; dt = 2.
    AnimationCurve c({{0, 1, 0, 4}, {2, 3, -1, 0}, {3, 0, 0, 0}});
    // Tangents are slopes per second, so they are scaled by the segment length of 2: 0.84375 +
    // 1.125 + 0.46875 + 0.09375 = 2.53125.
    float want = 0.84375f * 1 + 0.140625f * 2 * 4 + 0.15625f * 3 + -0.046875f * 2 * -1;
    EXPECT_NEAR(c.Evaluate(0.5f), want, 1e-5f);
    EXPECT_FLOAT_EQ(c.Evaluate(2.0f), 3.0f);
    // Second segment has flat tangents: the midpoint is the mean.
    EXPECT_NEAR(c.Evaluate(2.5f), 1.5f, 1e-6f);
    // Keys given out of order are sorted.
    AnimationCurve unsorted({{1, 5, 0, 0}, {0, 1, 0, 0}});
    EXPECT_FLOAT_EQ(unsorted.Evaluate(0), 1.0f);
    EXPECT_FLOAT_EQ(unsorted.Evaluate(1), 5.0f);
}

TEST(AnimationCurve, LinearCurveIsStraight) {
    auto c = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_NEAR(c.Evaluate(1.5f), 12.5f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(2.0f), 15.0f, 1e-5f);
}

TEST(AnimationCurve, LoadsFromJsonShapesAndRejectsBadOnesWithAWarning) {
    AnimationCurve c;
    ASSERT_TRUE(AnimationCurve::FromJson(nlohmann::json::parse(
                                             R"({"keys":[{"time":0,"value":0},{"time":1,"value":1,"inTangent":0}]})"),
                                         c));
    // Holds only if the missing outTangent reads as 0, since a slope there would add an eighth of
    // itself at the midpoint.
    EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-6f);
    ASSERT_TRUE(AnimationCurve::FromJson(nlohmann::json::parse("[[0,0,0,2],[1,1,0,0]]"), c));
    EXPECT_EQ(c.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(c.Keys()[0].outTangent, 2.0f);

    Log::ClearCaptured();
    for (const char* bad : {R"({"kays":[]})", R"({"keys":[{"time":"zero","value":1}]})", R"([[0]])", "3"}) {
        EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(bad), c)) << bad;
        // The curve held two keys from the load above, so this shows that a failed load empties
        // its target.
        EXPECT_TRUE(c.Empty());
    }
    EXPECT_TRUE(Log::Contains("[Curve]"));
}
