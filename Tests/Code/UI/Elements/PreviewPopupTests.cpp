/*
 * Checks the reward preview popup: which entries it builds, when it rebuilds them, and what opens
 * and closes it. A test makes a reward collection, hands it to a popup with its own trigger,
 * switches the trigger's preview state and steps frames until the fade has finished. The
 * collection stays shared with the test, so rewards added later are seen at the next opening.
 * Popups of one test sit on the same canvas, which lets an exclusive one close its neighbours.
 */
#include <gtest/gtest.h>

#include "Code/Data/Rewards/CoinReward.h"
#include "Code/Data/Rewards/ThreeWildCardsBoosterReward.h"
#include "Code/Data/Rewards/UndoConsumableReward.h"
#include "Code/UI/Elements/RewardableItemCollectionPreviewPopup.h"
#include "Engine/Backend/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Tests/Code/Data/DataTestFixture.h"

namespace Velmora::Tests {
namespace {

using namespace UI::Elements;
using Data::Rewards::RewardableItem;
using Data::Rewards::RewardableItemCollection;

// Previews over the real reward kinds and data sources (booster rewards ask whether boosters are unlocked).
class PreviewPopupTest : public DataFixture {
protected:
    // The base set-up and the data come first, since rewards consult the data sources. The event
    // system is created here because the auto-close test changes its current selection.
    void SetUp() override {
        DataFixture::SetUp();
        LoadAll();
        auto* o = Engine::SceneObject::Create("Canvas");
        o->AddComponent<Engine::UI::Canvas>();
        canvas = Engine::UI::RectTransform::Ensure(*o);
        Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    }
    // The permanent flag is set before the reward and the first frames, so the popup starts out in
    // that mode. The entries exist once the two frames have run, even if the trigger was not
    // invoked.
    RewardableItemCollectionPreviewPopup* Make(std::shared_ptr<RewardableItemCollection> reward, bool permanent = false) {
        auto* triggerRt = Engine::UI::RectTransform::Create("Trigger", canvas);
        auto* trigger = triggerRt->Owner().AddComponent<PreviewPopupTrigger>();
        auto* popup = RewardableItemCollectionPreviewPopup::Build(canvas, trigger);
        popup->m_Permanent = permanent;
        popup->SetReward(std::move(reward));
        Step(2);
        return popup;
    }
    // Zero undos adds no second item, so Coins(250) is a collection of one.
    static std::shared_ptr<RewardableItemCollection> Coins(int coins, int undos = 0) {
        std::vector<std::shared_ptr<RewardableItem>> items{RewardableItem::Create<Data::Rewards::CoinReward>(coins)};
        if (undos) items.push_back(RewardableItem::Create<Data::Rewards::UndoConsumableReward>(undos));
        return RewardableItemCollection::Create(items);
    }
    // Counts living row objects: a destroyed row may still be among the children, and IsAlive
    // leaves it out. The bool adds 0 or 1.
    static int Rows(RewardableItemCollectionPreviewPopup* popup) {
        int rows = 0;
        for (auto* c : popup->Owner().Children()) rows += c->IsAlive() && c->Name() == "layout";
        return rows;
    }
    Engine::UI::RectTransform* canvas = nullptr;
};

TEST_F(PreviewPopupTest, ReopeningWithMoreRewardsReplacesTheRowInsteadOfAddingOne) {
    auto reward = Coins(250);
    auto* popup = Make(reward);
    popup->Trigger()->SetPreviewInvoked(true);
    Step(10);
    EXPECT_EQ(popup->Entries().size(), 1u);
    EXPECT_EQ(popup->Entries()[0]->QuantityLabel()->Text(), "250");
    popup->Trigger()->SetPreviewInvoked(false);
    // Changes the very collection the popup holds, without another SetReward, so reopening alone
    // must notice the difference.
    reward->m_Rewards.push_back(RewardableItem::Create<Data::Rewards::UndoConsumableReward>(250));
    popup->Trigger()->SetPreviewInvoked(true);
    Step(10);
    ASSERT_EQ(popup->Entries().size(), 2u);
    EXPECT_EQ(popup->Entries()[1]->QuantityLabel()->Text(), "250"); // no "x" in a preview
    EXPECT_EQ(Rows(popup), 1);
    EXPECT_EQ(popup->Layout()->Owner().Children().size(), 2u);
    EXPECT_NEAR(popup->Group()->Alpha(), 1, 1e-4f);
}

// Three slots go in and one entry comes out: the locked booster and the null slot are skipped, the
// coins stay.
TEST_F(PreviewPopupTest, ABoosterBeforeBoostersUnlockIsLeftOut) {
    auto reward = Coins(100);
    reward->m_Rewards.push_back(RewardableItem::Create<Data::Rewards::ThreeWildCardsBoosterReward>(1));
    reward->m_Rewards.push_back(nullptr); // an empty slot
    auto* popup = Make(reward);
    ASSERT_EQ(popup->Entries().size(), 1u);
    // Opening compares with what it shows, so nothing is rebuilt or doubled.
    popup->Trigger()->SetPreviewInvoked(true);
    Step(3);
    EXPECT_EQ(popup->Entries().size(), 1u);
    EXPECT_EQ(Rows(popup), 1);
}

// Opening the exclusive popup resets the trigger of the ordinary one, which then fades to 0. The
// permanent one keeps both its trigger state and its alpha.
TEST_F(PreviewPopupTest, AnExclusivePreviewClosesTheOthersButNotAPermanentOne) {
    auto* first = Make(Coins(10));
    auto* permanent = Make(Coins(20), true);
    auto* exclusive = Make(Coins(30));
    exclusive->m_Exclusive = true;
    first->Trigger()->SetPreviewInvoked(true);
    permanent->Trigger()->SetPreviewInvoked(true);
    Step(5);
    exclusive->Trigger()->SetPreviewInvoked(true);
    Step(20);
    EXPECT_FALSE(first->Trigger()->PreviewInvoked());
    EXPECT_NEAR(first->Group()->Alpha(), 0, 1e-4f);
    EXPECT_TRUE(permanent->Trigger()->PreviewInvoked());
    EXPECT_NEAR(permanent->Group()->Alpha(), 1, 1e-4f); // shown from the start, never faded
    EXPECT_NEAR(exclusive->Group()->Alpha(), 1, 1e-4f);
}

TEST_F(PreviewPopupTest, AutoCloseClosesOnAReleaseUnlessTheInputRootIsSelected) {
    auto* popup = Make(Coins(10));
    popup->m_AutoClose = true;
    popup->Trigger()->SetPreviewInvoked(true);
    Step(3);
    // The popup's own object acts as the input root here, so while it is selected a release leaves
    // the preview open.
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(&popup->Owner());
    // Press and release get a frame each, so the popup sees the release as a separate event.
    Engine::Input::QueuePointer(Engine::PointerPhase::Began, {10, 10});
    Step();
    Engine::Input::QueuePointer(Engine::PointerPhase::Ended, {10, 10});
    Step();
    EXPECT_TRUE(popup->Trigger()->PreviewInvoked());
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(nullptr);
    Engine::Input::QueuePointer(Engine::PointerPhase::Began, {10, 10});
    Step();
    Engine::Input::QueuePointer(Engine::PointerPhase::Ended, {10, 10});
    Step();
    EXPECT_FALSE(popup->Trigger()->PreviewInvoked());
}

} // namespace
} // namespace Velmora::Tests
