// The continue and undo introductions in play: the free item, the lightboxed button and its forced press.
#include <gtest/gtest.h>

#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/UI/Elements/ConsumableRenderers/ContinueConsumableRenderer.h"
#include "Code/UI/Elements/ConsumableRenderers/UndoConsumableRenderer.h"
#include "Code/UI/Views/GameView.h"
#include "Code/UI/Views/OutOfCardsView.h"
#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Tests/Code/UI/ViewTapping.h"
#include "Tests/Code/Tutorial/IntroductionFixture.h"

namespace Velmora::Tests {
namespace {

using Data::Card::CardRank;
using Data::Card::CardSuit;

class RescueIntroductionTest : public IntroductionFixture {
protected:
    static UI::OutOfCardsView* OutOfCards() {
        for (auto* v : Engine::SceneManager::FindComponents<UI::OutOfCardsView>(false))
            if (!v->Closing()) return v;
        return nullptr;
    }
    static int Continues() { return Data::ConsumableHandler::FetchConsumableCount<Data::ContinueConsumable>(); }
    static int Undos() { return Data::ConsumableHandler::FetchConsumableCount<Data::UndoConsumable>(); }
};

// Nothing on the board fits the four or the king: once the king is drawn the rack is empty and the
// out-of-cards screen opens.
TEST_F(RescueIntroductionTest, TheFirstOutOfCardsScreenGivesAFreeContinueAndTakesOnlyItsButton) {
    UseLevel({Rank(CardRank::Two, CardSuit::Hearts, -2), Rank(CardRank::Nine, CardSuit::Spades, 2)},
             {Rank(CardRank::Four, CardSuit::Clubs), Rank(CardRank::King, CardSuit::Spades)}, 3);
    StartLevelFromHub();
    ASSERT_NE(HostOf("Continue Introduction"), nullptr);
    Step(SECOND);
    EXPECT_EQ(Lightbox(), nullptr);
    EXPECT_TRUE(TutorialItems().empty());
    ASSERT_TRUE(Draw());

    ASSERT_TRUE(StepUntil([] { return OutOfCards() != nullptr; }, 5 * SECOND));
    UI::OutOfCardsView* screen = OutOfCards();
    ASSERT_TRUE(StepUntil([] { return Lightbox() != nullptr; }, 3 * SECOND));
    // The free continue came first, and the screen offers nothing else.
    EXPECT_EQ(TutorialItems(), std::vector<std::string>{"Continue"});
    EXPECT_EQ(Continues(), 1);
    auto* button = screen->ContinueConsumableRenderer();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->RendersAsFree());
    EXPECT_FALSE(screen->m_QuitButton && screen->m_QuitButton->ActiveInHierarchy());
    ASSERT_NE(Pointer(), nullptr);
    ASSERT_NE(Dialogue(), nullptr);
    EXPECT_EQ(Pointer()->PointerType(), UI::TutorialPointerView::PointType::Tappable);
    EXPECT_EQ(Lightbox()->Elements().size(), 3u);
    EXPECT_TRUE(LiftedElementsAreLit());
    // The explanation's box stands clear of the screen's panel.
    Engine::SceneObject* panel = FindByName(screen->Owner(), "Panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(Dialogue()->DialogueLayout(), nullptr);
    const Engine::Rect box = UI::RectTransformExtensions::GetWorldRect(*Dialogue()->DialogueLayout());
    const Engine::Rect card = UI::RectTransformExtensions::GetWorldRect(*panel->GetComponent<Engine::UI::RectTransform>());
    EXPECT_TRUE(box.y + box.height <= card.y || card.y + card.height <= box.y)
        << "box " << box.y << ".." << box.y + box.height << ", panel " << card.y << ".." << card.y + card.height;

    // A press elsewhere reaches nothing; the press on the button continues the level for free.
    TapAnywhere({540, 1800});
    Step(10);
    EXPECT_EQ(OutOfCards(), screen);
    Engine::Log::ClearCaptured();
    TapControl(button->Owner(), [] { Step(); });
    ASSERT_TRUE(StepUntil([] { return CompletedKey("Continue Introduction"); }, 5 * SECOND));
    EXPECT_EQ(Continues(), 0);
    EXPECT_EQ(OutOfCards(), nullptr);
    ASSERT_TRUE(StepUntil([] { return Lightbox() == nullptr && Pointer() == nullptr && Dialogue() == nullptr; }, SECOND));
    EXPECT_TRUE(StepUntil([] { return Table()->RackCount() > 0; }, 3 * SECOND));
}

// The three drawn last leaves the two on the board fitting: the offer that opens is already the
// introduction's (free, nothing else offered, its button held), the two is cleared under it, and then the
// same offer is lightboxed.
TEST_F(RescueIntroductionTest, AnOfferOpenedWhileACardStillFitsIsIntroducedOnceNothingFits) {
    UseLevel({Rank(CardRank::Two, CardSuit::Hearts, -2), Rank(CardRank::Nine, CardSuit::Spades, 2)},
             {Rank(CardRank::Queen, CardSuit::Clubs), Rank(CardRank::Three, CardSuit::Spades)}, 3);
    StartLevelFromHub();
    Step(SECOND);
    ASSERT_TRUE(Draw());
    ASSERT_TRUE(StepUntil([] { return OutOfCards() != nullptr; }, 5 * SECOND));
    UI::OutOfCardsView* screen = OutOfCards();
    Step(2 * SECOND);
    EXPECT_EQ(Lightbox(), nullptr);
    EXPECT_EQ(Continues(), 1);
    auto* button = screen->ContinueConsumableRenderer();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->RendersAsFree());
    EXPECT_FALSE(screen->m_QuitButton && screen->m_QuitButton->ActiveInHierarchy());
    // Held while the two fits: a press buys nothing and the offer stays.
    TapControl(button->Owner(), [] { Step(); });
    Step(10);
    EXPECT_EQ(OutOfCards(), screen);
    EXPECT_EQ(Continues(), 1);

    ASSERT_TRUE(ClearOne());
    ASSERT_TRUE(StepUntil([] { return Lightbox() != nullptr; }, 3 * SECOND));
    EXPECT_EQ(OutOfCards(), screen);
    EXPECT_EQ(Continues(), 1);
    TapControl(button->Owner(), [] { Step(); });
    ASSERT_TRUE(StepUntil([] { return CompletedKey("Continue Introduction"); }, 5 * SECOND));
    EXPECT_EQ(Continues(), 0);
}

// Draws while nothing fits and clears from the board start nothing; the first draw taken while a board
// card fitted (the two, with the jack waiting on the ten) does.
TEST_F(RescueIntroductionTest, AWastefulDrawGivesAFreeUndoAndShutsTheRackUntilTheCardIsBack) {
    UseLevel({Rank(CardRank::Five, CardSuit::Hearts, -2), Rank(CardRank::Jack, CardSuit::Hearts, 2)},
             {Rank(CardRank::Four, CardSuit::Clubs), Rank(CardRank::Nine, CardSuit::Spades),
              Rank(CardRank::Ten, CardSuit::Diamonds), Rank(CardRank::Two, CardSuit::Clubs), Rank(CardRank::King, CardSuit::Diamonds)},
             4);
    StartLevelFromHub();
    ASSERT_NE(HostOf("Undo Introduction"), nullptr);
    Step(SECOND);
    ASSERT_TRUE(ClearOne());
    ASSERT_TRUE(Draw());
    ASSERT_TRUE(Draw());
    Step(SECOND);
    EXPECT_EQ(Lightbox(), nullptr);
    EXPECT_TRUE(TutorialItems().empty());

    ASSERT_NE(ClearableCard(), nullptr);
    ASSERT_TRUE(Draw());
    ASSERT_TRUE(StepUntil([] { return Lightbox() != nullptr; }, SECOND));
    EXPECT_EQ(TutorialItems(), std::vector<std::string>{"Undo"});
    EXPECT_EQ(Undos(), 1);
    auto* game = Engine::SceneManager::FindComponent<UI::GameView>(false);
    ASSERT_NE(game, nullptr);
    auto* undo = game->UndoConsumableRenderer();
    ASSERT_NE(undo, nullptr);
    ASSERT_EQ(Lightbox()->Elements().size(), 3u);
    EXPECT_EQ(Lightbox()->Elements()[0].Element.Get(), &undo->Owner());
    EXPECT_TRUE(LiftedElementsAreLit());

    // The rack is shut while the button waits, and says why.
    Engine::Log::ClearCaptured();
    const int racked = Table()->RackCount();
    ASSERT_TRUE(TapRack());
    Step(10);
    EXPECT_EQ(Table()->RackCount(), racked);
    EXPECT_TRUE(Engine::Log::Contains("windmill booster routine"));
    EXPECT_FALSE(CompletedKey("Undo Introduction"));

    TapControl(undo->Owner(), [] { Step(); });
    ASSERT_TRUE(StepUntil([] { return CompletedKey("Undo Introduction"); }, 3 * SECOND));
    EXPECT_EQ(Table()->RackCount(), racked + 1);
    EXPECT_EQ(Undos(), 0);
    EXPECT_EQ(Lightbox(), nullptr);
    EXPECT_EQ(Pointer(), nullptr);
    // The rack takes draws again.
    EXPECT_TRUE(Draw());
}

// The level ends while the free undo waits to be pressed: the introduction is offered again in the next
// level, and explains with the undo it already gave (one grant for one lesson), still free.
TEST_F(RescueIntroductionTest, AnUndoIntroductionLeftHalfWayGivesNoSecondFreeUndo) {
    UseLevel({Rank(CardRank::Five, CardSuit::Hearts, -2), Rank(CardRank::Jack, CardSuit::Hearts, 2)},
             {Rank(CardRank::Four, CardSuit::Clubs), Rank(CardRank::Nine, CardSuit::Spades),
              Rank(CardRank::Ten, CardSuit::Diamonds), Rank(CardRank::Two, CardSuit::Clubs), Rank(CardRank::King, CardSuit::Diamonds)},
             4);
    OnlyIntroductions({"Undo Introduction"});
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        if (Game()) {
            Game()->ExitGame(Game::ExitTransitionContext::Quit);
            ASSERT_TRUE(StepUntil([] { return Game() == nullptr && Find("Hub") != nullptr; }, 900));
            Game::ISessionViews::Current()->OpenHub(nullptr, nullptr);
            ASSERT_TRUE(Find("Hub")->Press("Play"));
            ASSERT_TRUE(PressSetup("Play"));
            ASSERT_TRUE(StepUntil([] { return Game() && Game()->SessionReady(); }, 900));
        } else {
            StartLevelFromHub();
        }
        ASSERT_NE(HostOf("Undo Introduction"), nullptr);
        Step(SECOND);
        ASSERT_NE(ClearableCard(), nullptr);
        ASSERT_TRUE(Draw());
        ASSERT_TRUE(StepUntil([] { return Lightbox() != nullptr; }, SECOND));
        EXPECT_EQ(Undos(), 1);
        EXPECT_FALSE(CompletedKey("Undo Introduction"));
    }
    EXPECT_EQ(TutorialItems(), std::vector<std::string>{"Undo"});
}

} // namespace
} // namespace Velmora::Tests
