/*
 * Checks the small widgets shown with the play button, and the squash the button plays when a
 * particle reaches it. Widgets are made by type: the button looks through its templates, copies
 * the first match and leaves the template hidden; the tests also take away the button, the
 * templates and the match in turn. The squash tests step in fine frames and sample scale and
 * animator together, because a squash switches the animator off while it drives the scale and must
 * then restore both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Code/UI/Views/HubView_Components/HubViewPlayButtonStreakTournamentIncrementWidget.h"
#include "Engine/Core/Scene.h"
#include "Tests/Code/UI/Views/HubFixture.h"

namespace Velmora::Tests {
namespace {

using UI::HubViewPlayButton;
using UI::HubViewPlayButtonIncrementWidget;
using UI::HubViewPlayButtonStreakTournamentIncrementWidget;

// A widget kind the hub has no template for.
class UntemplatedWidget : public HubViewPlayButtonIncrementWidget {};

class HubViewPlayButtonWidgetTest : public HubFixture {
protected:
    HubViewPlayButton* Button() {
        if (!m_Hub) m_Hub = OpenHub();
        return m_Hub->PlayButton();
    }
    // The name must exist under the widgets parent, as the result is dereferenced unchecked.
    Engine::SceneObject& TemplateOf(const char* name) { return *Find(Button()->m_WidgetsParent.Get()->Owner(), name); }
    // Returns the message as a copy, since the exception is gone after the catch. The fixed text
    // for the quiet case lets the same helper show that a call does not throw.
    static std::string ErrorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "<no exception>";
    }
    UI::HubView* m_Hub = nullptr;
};

TEST_F(HubViewPlayButtonWidgetTest, ACreatedWidgetIsAnActiveCopyBesideItsHiddenTemplate) {
    Engine::SceneObject& streakTemplate = TemplateOf("StreakTournamentIncrementWidget");
    Engine::SceneObject& plainTemplate = TemplateOf("IncrementWidget");
    EXPECT_FALSE(streakTemplate.ActiveSelf());
    EXPECT_FALSE(plainTemplate.ActiveSelf());
    EXPECT_FALSE(Button()->m_WidgetsParent.Get()->Owner().ActiveSelf());

    auto* streak = HubViewPlayButton::CreateWidget<HubViewPlayButtonStreakTournamentIncrementWidget>();
    ASSERT_NE(streak, nullptr);
    EXPECT_NE(&streak->Owner(), &streakTemplate);
    EXPECT_EQ(streak->Owner().Parent(), streakTemplate.Parent());
    // This is the copy's own flag; the parent was inactive just before, so it does not say that
    // the copy can be seen.
    EXPECT_TRUE(streak->Owner().ActiveSelf());
    EXPECT_FALSE(streakTemplate.ActiveSelf());
    streak->SetIncrementAmount(12);
    EXPECT_EQ(streak->m_IncrementAmountLabel.Get()->Text(), "+12");
    // The copy's label is its own.
    EXPECT_EQ(streakTemplate.GetComponent<HubViewPlayButtonIncrementWidget>()->m_IncrementAmountLabel.Get()->Text(), "+0");

    // The first template in order that carries the kind: the plain increment is listed first.
    auto* plain = HubViewPlayButton::CreateWidget<HubViewPlayButtonIncrementWidget>();
    // The streak template carries an increment widget too, so a request for the plain kind could
    // match either. The null cast shows that the plain one was picked.
    EXPECT_EQ(dynamic_cast<HubViewPlayButtonStreakTournamentIncrementWidget*>(plain), nullptr);
    EXPECT_EQ(plain->Owner().Parent(), plainTemplate.Parent());
}

TEST_F(HubViewPlayButtonWidgetTest, WithoutAButtonOrTemplatesOrAMatchingTemplateTheCallsFail) {
    const std::string noButton = "failed to create HubViewPlayButtonWidget as no HubViewPlayButton instance was found";
    // No hub has been opened yet, because only Button() does that; this part therefore has to come
    // first.
    ASSERT_EQ(HubViewPlayButton::Instance(), nullptr);
    EXPECT_EQ(ErrorOf([] { HubViewPlayButton::CreateWidget<HubViewPlayButtonIncrementWidget>(); }), noButton);
    EXPECT_EQ(ErrorOf([] { HubViewPlayButton::DisableWidget<HubViewPlayButtonIncrementWidget>(); }), noButton);

    // A kind without a template: creating throws naming it, disabling logs naming it.
    Button();
    EXPECT_EQ(ErrorOf([] { HubViewPlayButton::CreateWidget<UntemplatedWidget>(); }),
              "failed to create UntemplatedWidget as no widget template of that type was provided");
    Engine::Log::ClearCaptured();
    // Unlike creating, disabling a kind without a template does not throw, so the log line is the
    // only sign of it.
    EXPECT_EQ(ErrorOf([] { HubViewPlayButton::DisableWidget<UntemplatedWidget>(); }), "<no exception>");
    EXPECT_TRUE(Engine::Log::Contains(
        "[HubViewPlayButton] failed to disable UntemplatedWidget as no widget reference was found in the template collection"));

    const std::string noTemplates = "failed to create HubViewPlayButtonWidget as no widget templates were provided";
    // A copy of the list, so the templates can be found again after the button's own list is
    // cleared.
    auto kept = Button()->m_WidgetTemplates;
    Button()->m_WidgetTemplates.clear();
    EXPECT_EQ(ErrorOf([] { HubViewPlayButton::CreateWidget<HubViewPlayButtonIncrementWidget>(); }), noTemplates);
    EXPECT_EQ(ErrorOf([] { HubViewPlayButton::DisableWidget<HubViewPlayButtonIncrementWidget>(); }), noTemplates);
    // Templates that are gone count as none.
    for (auto& t : kept) Engine::SceneObject::Destroy(&t.Get()->Owner());
    // The list has its old length again, but its objects are destroyed. The same error as for an
    // empty list shows that the handles are checked, not just the size.
    Button()->m_WidgetTemplates = kept;
    EXPECT_EQ(ErrorOf([] { HubViewPlayButton::CreateWidget<HubViewPlayButtonIncrementWidget>(); }), noTemplates);
}

TEST_F(HubViewPlayButtonWidgetTest, DisablingHidesTheTemplateAndLeavesCopiesShown) {
    Button();
    auto* copy = HubViewPlayButton::CreateWidget<HubViewPlayButtonStreakTournamentIncrementWidget>();
    Engine::SceneObject& streakTemplate = TemplateOf("StreakTournamentIncrementWidget");
    // Templates start hidden, so it is switched on by hand; otherwise the check after
    // DisableWidget would pass even if the call did nothing.
    streakTemplate.SetActive(true);
    HubViewPlayButton::DisableWidget<HubViewPlayButtonStreakTournamentIncrementWidget>();
    EXPECT_FALSE(streakTemplate.ActiveSelf());
    EXPECT_TRUE(copy->Owner().ActiveSelf());
}

// ---- the squash ------------------------------------------------------------------------------------------

class HubViewPlayButtonSquashTest : public HubViewPlayButtonWidgetTest {
protected:
    // Seconds per step, fine enough to catch the middle of a squash and to count its frames.
    static constexpr float FINE = 0.01f;
    struct Sample {
        float x, y;
        bool squashing, animatorEnabled;
    };
    // Scale and flags are taken in the same frame, so they can be compared with each other.
    Sample Read() {
        Engine::Vector3 s = Button()->Owner().GetTransform().LocalScale();
        return {s.x, s.y, Button()->Squashing(), Button()->Owner().GetComponent<Engine::Animator>()->Enabled()};
    }
};

TEST_F(HubViewPlayButtonSquashTest, TheScaleFollowsTheCurvesAndOverlappingSquashesEndAtOne) {
    HubViewPlayButton* button = Button();
    StepDt(4);
    // The animator must be on at first, or finding it off during the squash would mean nothing.
    ASSERT_TRUE(button->Owner().GetComponent<Engine::Animator>()->Enabled());
    button->OnRecieveParticle();
    std::vector<Sample> samples;
    // Thirty steps of 0.01 make 0.3 seconds, enough for both squashes to end and for the state
    // afterwards to be sampled.
    for (int i = 0; i < 30; ++i) {
        if (i == 5) button->OnRecieveParticle(); // a second icon half way through the first squash
        Step(1, FINE);
        samples.push_back(Read());
    }
    // Both curves at half the squash: x 0.965 and y 0.95 together in one frame.
    bool sawMiddle = false;
    // Both axes must match in the same sample; the right values in different frames would mean
    // that the curves run apart.
    for (const Sample& s : samples) sawMiddle = sawMiddle || (std::abs(s.x - 0.965f) < 2e-3f && std::abs(s.y - 0.95f) < 2e-3f);
    EXPECT_TRUE(sawMiddle);
    // The animator is off from the first squash to the end of the last; the second keeps it off (and keeps
    // squashing) after the first has ended; then the scale is back at one.
    size_t first = 0, last = 0;
    for (size_t i = 0; i < samples.size(); ++i)
        if (samples[i].squashing) {
            // Positions are stored from one upwards, so that zero can mean that no squash was
            // seen; a squash in samples[0] gives 1.
            if (!first) first = i + 1;
            last = i + 1;
        }
    ASSERT_GT(first, 0u);
    const float squashFrames = HubViewPlayButton::SQUASH_SECONDS / FINE;
    // The second squash starts half way through the first, so together they last about 1.5 times
    // one squash. The factor 1.4 leaves room for a frame at the edges, while a single squash would
    // fail.
    EXPECT_GE(static_cast<float>(last - first + 1), squashFrames * 1.4f);
    // Goes back to positions from zero and covers the whole span, so an animator switched on when
    // the first squash ends is caught.
    for (size_t i = first - 1; i < last; ++i) EXPECT_FALSE(samples[i].animatorEnabled) << i;
    const Sample end = samples.back();
    EXPECT_FALSE(end.squashing);
    EXPECT_TRUE(end.animatorEnabled);
    // Compared exactly: the scale has to be set back to one, not left at a value close to it.
    EXPECT_EQ(end.x, 1.0f);
    EXPECT_EQ(end.y, 1.0f);
    EXPECT_EQ(button->Owner().GetTransform().LocalScale().z, 1.0f);
}

TEST_F(HubViewPlayButtonSquashTest, AnAnimatorSwitchedOffBeforeTheSquashStaysOff) {
    HubViewPlayButton* button = Button();
    auto* animator = button->Owner().GetComponent<Engine::Animator>();
    // Switched off before the squash, so the end has to restore the state it found rather than
    // simply switch the animator on.
    animator->SetEnabled(false);
    button->OnRecieveParticle();
    Step(20, FINE);
    EXPECT_FALSE(button->Squashing());
    EXPECT_FALSE(animator->Enabled());
    EXPECT_EQ(button->Owner().GetTransform().LocalScale().x, 1.0f);
}

} // namespace
} // namespace Velmora::Tests
