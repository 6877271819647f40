/*
 * Checks when the player is asked to rate, by level and by app version, with a fake in place of
 * the real popups. A test sets the main level, runs the request and calls the stored popup
 * callback with the player's answer. The effect is read from the next Satisfied check, the
 * preferences and the captured log. Target level and version persist in Prefs, so the order of
 * levels, answers and version changes inside a test matters.
 */
#include <gtest/gtest.h>

#include "Code/Data/ReviewRequest/ReviewRequestAvailability.h"
#include "Code/Data/ReviewRequest/IRatePopups.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/AppInfo.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Code/Promotions/PeripheryFixture.h"

using namespace Velmora;
using namespace Velmora::Data;
using Velmora::Data::Progression::ReviewRequestAvailability;
using Velmora::Engine::AppInfo;
using Velmora::Engine::Log;
using Velmora::Engine::Prefs;

namespace {

// The rating popups as the test answers them: each popup's result callback is kept, thanks are counted.
struct FakeRatePopups : IRatePopups {
    int ratePopups = 0, thanks = 0;
    RateResult rateResult;
    std::function<void(bool)> feedbackResult;
    // Nothing is answered here: the callback is kept so that the test picks the outcome and the
    // moment.
    void OpenRatePopup(const RatePopupModel& model, RateResult onResult) override {
        ++ratePopups;
        EXPECT_NE(model.Data, nullptr);
        rateResult = std::move(onResult);
    }
    void OpenRateFeedbackPopup(const RatePopupModel&, std::function<void(bool)> onResult) override {
        feedbackResult = std::move(onResult);
    }
    void OpenRateThanksPopup() override { ++thanks; }
};

} // namespace

namespace {

class ReviewRequestTest : public Tests::PeripheryFixture {
protected:
    void SetUp() override {
        PeripheryFixture::SetUp();
        AppInfo::SetVersionOverride("1.0");
        auto fake = std::make_unique<FakeRatePopups>();
        // SetCurrent takes ownership of the fake, so a plain pointer is taken first; it must not
        // be used once TearDown has replaced the current popups.
        popups = fake.get();
        IRatePopups::SetCurrent(std::move(fake));
    }
    void TearDown() override {
        IRatePopups::SetCurrent(nullptr);
        AppInfo::SetVersionOverride(std::nullopt);
        PeripheryFixture::TearDown();
    }
    // A new ReviewRequestAvailability is built per call, so whatever one check leaves for the next
    // has to live outside the object.
    bool Satisfied() {
        return ReviewRequestAvailability().Satisfied(DataSource::OfType<ProgressionData>());
    }
    bool SatisfiedAt(int levelNumber) {
        SetMainLevelNumber(levelNumber);
        return Satisfied();
    }
    // Runs the request and answers the rating popup.
    void RequestAndAnswer(bool rated, bool askLater, bool askFeedback) {
        ReviewRequestAvailability::Request();
        ASSERT_TRUE(popups->rateResult);
        popups->rateResult(rated, askLater, askFeedback);
    }

    FakeRatePopups* popups = nullptr;
};

} // namespace

TEST_F(ReviewRequestTest, TheFirstRequestWaitsForLevelTwentyFive) {
    EXPECT_FALSE(SatisfiedAt(24));
    EXPECT_TRUE(SatisfiedAt(25));
    EXPECT_FALSE(Prefs::HasKey(ReviewRequestAvailability::KEY_VERSION)) << "the first version resets nothing";
}

TEST_F(ReviewRequestTest, APostponementMovesTheTargetAndALowerOverrideIsRefused) {
    SetMainLevelNumber(30);
    // Asking later moves the target 15 levels past the current one: at level 30 it becomes 30 + 15
    // = 45.
    RequestAndAnswer(false, true, false);
    EXPECT_TRUE(Log::Contains("<color=cyan>[ReviewRequest] requested</color>"));
    EXPECT_TRUE(Log::Contains("<color=yellow>[ReviewRequest] Overriding LevelTarget to: 45</color>"));
    EXPECT_FALSE(SatisfiedAt(44));
    EXPECT_TRUE(SatisfiedAt(45));

    ReviewRequestAvailability::OverrideRequestTarget(35, RatePopupData());
    EXPECT_TRUE(Log::Contains(
        "<color=yellow>[ReviewRequest] Can't override LevelTarget to: 35 as it is less than the current target of 45</color>"));
    EXPECT_EQ(Prefs::GetInt(ReviewRequestAvailability::KEY_LEVEL_TARGET), 45);
}

TEST_F(ReviewRequestTest, RatingStopsRequestsUntilTheNextVersionWhichMovesTheTarget) {
    SetMainLevelNumber(25);
    RequestAndAnswer(true, false, false);
    EXPECT_EQ(popups->thanks, 1);
    EXPECT_EQ(Prefs::GetString(ReviewRequestAvailability::KEY_VERSION), "1.0");
    // Level 60 is far past 25, so it is the given rating and not the level that refuses.
    EXPECT_FALSE(SatisfiedAt(60));

    AppInfo::SetVersionOverride("1.1");
    Log::ClearCaptured();
    // The first check under the new version does the reset and counts from the level it runs at,
    // so 50 gives 50 + 15 = 65 and this check itself still fails.
    EXPECT_FALSE(SatisfiedAt(50));
    EXPECT_TRUE(Log::Contains("<color=yellow>[ReviewRequest] version outdated; resetting request conditions</color>"));
    EXPECT_EQ(Prefs::GetString(ReviewRequestAvailability::KEY_VERSION), "1.1");
    EXPECT_FALSE(SatisfiedAt(64));
    EXPECT_TRUE(SatisfiedAt(65));
    // Emptied so that the reset line logged above can't be mistaken for a second one.
    Log::ClearCaptured();
    Satisfied();
    EXPECT_FALSE(Log::Contains("version outdated")) << "the reset happens once per version";
}

TEST_F(ReviewRequestTest, DecliningForGoodStopsRequestsUntilTheNextVersion) {
    SetMainLevelNumber(25);
    RequestAndAnswer(false, false, false);
    EXPECT_FALSE(SatisfiedAt(90));
    EXPECT_FALSE(Prefs::HasKey(ReviewRequestAvailability::KEY_VERSION));

    // Declining records no version; a new one is only noticed once a version is stored.
    Prefs::SetString(ReviewRequestAvailability::KEY_VERSION, "1.0");
    AppInfo::SetVersionOverride("2.0");
    // The stored 1.0 differs from 2.0, so this check resets and sets the target to 50 + 15 = 65
    // for the next line.
    EXPECT_FALSE(SatisfiedAt(50));
    EXPECT_TRUE(SatisfiedAt(65));
}

TEST_F(ReviewRequestTest, ALowRatingAsksForFeedbackThenThanksAndAsksAgainLater) {
    SetMainLevelNumber(25);
    RequestAndAnswer(false, true, true);
    ASSERT_TRUE(popups->feedbackResult);
    EXPECT_EQ(popups->thanks, 0);
    popups->feedbackResult(true);
    EXPECT_EQ(popups->thanks, 1);
    EXPECT_EQ(Prefs::GetInt(ReviewRequestAvailability::KEY_LEVEL_TARGET), 40);
    EXPECT_FALSE(ReviewRequestAvailability::RequestSatisfied());
    EXPECT_TRUE(ReviewRequestAvailability::AskAgain());
}

TEST_F(ReviewRequestTest, AMissingConfigurationFallsBackToTheDefaults) {
    RatePopupData::SetLoaderForTests([] { return nullptr; });
    EXPECT_TRUE(SatisfiedAt(25));
    EXPECT_TRUE(Log::Contains("[ReviewRequest] failed to resolve the rating configuration", Engine::LogLevel::Error));
    // The loader outlives the test object, so the override is taken back here; this fixture's own
    // TearDown does not touch it.
    RatePopupData::SetLoaderForTests(nullptr);
}
