#include <gtest/gtest.h>

#include "Code/Game/GameMode/Modes/SidescrollingGameMode.h"
#include "Code/Game/GameMode/Modes/SidescrollingGameModeAnimator.h"
#include "Code/Game/GameMode/Modes/SidescrollingGameModeBoundsLineRenderer.h"
#include "Code/UI/Views/LevelCompleteRackupView.h"
#include "Engine/Log/Log.h"
#include "Tests/Code/UI/Views/SessionPopupTaps.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"

namespace Velmora::Tests {
namespace {

using Data::Card::CardRank;
using Data::Card::CardSuit;

// A side-scrolling level on the real level road: one row of uncovered cards from x = −4 to x = 8, wider
// than the play area (−4.65 .. 4.65); the rack starts with a 4 so the 5 of hearts at x = −4 plays first.
class SidescrollingSessionTest : public SessionFixture {
protected:
    static constexpr float XS[] = {-4, -2.5f, -1, 0.5f, 2, 3.5f, 5, 6.5f, 8};
    std::shared_ptr<Velmora::LevelDatabase> MakeSessionLevels() override {
        auto db = std::make_shared<Velmora::LevelDatabase>("SidescrollingLevels");
        for (int i = 1; i <= 3; ++i) {
            Data::LevelDataObject::CardModelList board;
            const CardRank ranks[] = {CardRank::Five, CardRank::Nine, CardRank::Nine, CardRank::Nine, CardRank::Nine,
                                      CardRank::Nine, CardRank::Nine, CardRank::Nine, CardRank::Nine};
            for (int c = 0; c < 9; ++c) board.push_back(Rank(ranks[c], CardSuit::Hearts, XS[c]));
            auto level = Data::LevelDataObject::Create(board, {Rank(CardRank::Four, CardSuit::Clubs), Rank(CardRank::King, CardSuit::Spades),
                                                               Rank(CardRank::King, CardSuit::Spades)});
            level->SetLevelType(Data::LevelType::SideScrolling);
            level->SetName("W" + std::to_string(i));
            level->SetStarThresholds({200, 300, 1000});
            db->AddLevel(level);
        }
        return db;
    }
    static Game::SidescrollingGameMode* Mode() { return Engine::SceneManager::FindComponent<Game::SidescrollingGameMode>(true); }
    static float BoardX() { return Table()->Board()->GetTransform().Position().x; }
    static float AlphaAt(float layoutX) {
        for (auto* card : Table()->Board()->Cards())
            if (std::abs(card->Model()->Position().x - layoutX) < 1e-3f) return card->CardRenderer()->Alpha();
        return -1;
    }
};

TEST_F(SidescrollingSessionTest, AWideBoardDimsBeyondTheBlendPointScrollsOnAClearAndBackOnUndo) {
    StartLevelFromHub();
    ASSERT_NE(Mode(), nullptr); // the side-scrolling level is played by its own mode
    ASSERT_TRUE(StepUntilIdle());
    // The board's left end (−4.5) lay right of the area's left edge: it moved left to meet it.
    EXPECT_NEAR(BoardX(), -0.15f, 1e-4f);
    EXPECT_NEAR(AlphaAt(3.5f), 1, 1e-4f);
    EXPECT_NEAR(AlphaAt(5), 0.5f, 1e-4f); // at 4.85, beyond the blend point: dimmed, out of reach
    auto* board = Table()->Board();
    for (auto* card : board->Cards())
        if (card->Model()->Position().x > 4.65f) EXPECT_FALSE(board->WithdrawValidator().Available(*board, *card));

    // Clearing the 5 leaves the board from −3.15 to 8.35: it scrolls left by 1.5, lighting the card at 5.
    ASSERT_TRUE(ClearOne());
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(StepUntil([] { return !Mode()->Animator().Scrolling() && Game::Undo::UndoHandler::Available(); }, 120));
    EXPECT_NEAR(BoardX(), -1.65f, 1e-3f);
    EXPECT_NEAR(AlphaAt(5), 1, 1e-4f);   // 3.35 now, in play
    EXPECT_NEAR(AlphaAt(6.5f), 0.5f, 1e-4f);
    EXPECT_TRUE(Mode()->ScrollEnabled());

    // Undo puts the 5 back at −4 − 1.65 (left end −6.15): the board scrolls back right by 1.5.
    ASSERT_TRUE(Game::CardTable::Undo());
    ASSERT_TRUE(StepUntil([] { return Table()->BoardCount() == 9 && !Mode()->Animator().Scrolling(); }, 240));
    Step(30);
    EXPECT_NEAR(BoardX(), -0.15f, 1e-3f);
    EXPECT_NEAR(AlphaAt(5), 0.5f, 1e-4f); // back beyond the blend point (4.85)
}

TEST_F(SidescrollingSessionTest, TheBoardSpansItsCardsCornersAndItsFinishLineFollowsIt) {
    StartLevelFromHub();
    float min = 0, max = 0;
    Mode()->FetchBoardMinMax(min, max);
    EXPECT_NEAR(min, -4.65f, 1e-3f);
    EXPECT_NEAR(max, 8.35f, 1e-3f);
    auto* finish = Mode()->m_DecorFinishLine.Get();
    EXPECT_EQ(finish->Owner().Parent(), &Table()->Board()->Owner());
    EXPECT_NEAR(finish->GetTransform().Position().x, 8.35f + Mode()->m_DecorCardDistance + 0.15f, 1e-3f);
}

// After a win the frame stays under the level-complete screen and fades (the shrubbery excepted) only once
// the rack-up screen has opened.
TEST_F(SidescrollingSessionTest, AfterAWinTheFinishAndBoundsLinesFadeWhenTheRackupOpens) {
    StartLevelFromHub();
    SessionPopups::PlayAnimations();
    Game::SidescrollingGameMode* mode = Mode();
    Engine::Handle<Engine::SpriteRenderer> finish(mode->m_DecorFinishLine.Get()), line(mode->m_DecorBoundsLine.Get()),
        shadow(mode->m_DecorBoundsLineShadow.Get()), shrubbery(mode->m_DecorShrubbery.Get());
    const float lineAlpha = line->Alpha();
    ASSERT_GT(lineAlpha, 0.5f);
    Game()->OnGameViewWantsPause();
    ASSERT_TRUE(SessionPopups::Tap<UI::PauseView>("DebugWinButton"));
    ASSERT_TRUE(StepUntil([] { return SessionPopups::LevelCompleteOpen(); }, 120));
    Step(60);
    ASSERT_FALSE(UI::UIViewController::HasViewInStack<UI::LevelCompleteRackupView>());
    EXPECT_EQ(finish->Alpha(), 1.0f);
    EXPECT_EQ(line->Alpha(), lineAlpha);
    ASSERT_TRUE(StepUntil([] { return UI::UIViewController::HasViewInStack<UI::LevelCompleteRackupView>(); }, 1200));
    Step(40); // the 0.35 s fade
    ASSERT_TRUE(finish && line && shadow && shrubbery);
    EXPECT_EQ(finish->Alpha(), 0.0f);
    EXPECT_EQ(line->Alpha(), 0.0f);
    EXPECT_EQ(shadow->Alpha(), 0.0f);
    EXPECT_EQ(shrubbery->Alpha(), 1.0f);
}

// The bounds line hands its scene settings to its own material when enabled; without a sprite renderer it
// says so and sets nothing.
TEST_F(SidescrollingSessionTest, TheBoundsLineGivesItsMaterialItsScrollWidthAndFade) {
    StartLevelFromHub();
    Engine::SpriteRenderer* line = Mode()->m_DecorBoundsLine.Get();
    auto* settings = line->Owner().GetComponent<Game::SidescrollingGameModeBoundsLineRenderer>();
    ASSERT_NE(settings, nullptr);
    settings->m_Speed = 0.5f;
    settings->m_Direction = {0, -1};
    settings->SetShaderProperties();
    const Engine::Material& block = *line->SharedMaterial();
    EXPECT_EQ(block.GetVector("_ScrollSpeed"), (Engine::Vector4{0, -0.5f, 0, 0}));
    EXPECT_EQ(block.GetFloat("_Width", -1), 1.0f);
    EXPECT_EQ(block.GetFloat("_FadeAmount", -1), 0.0f);
    EXPECT_GT(block.DrawTint().a, 0.99f); // the line is drawn whole
    line->SetDrawMode(Engine::SpriteDrawMode::Tiled);
    line->SetSize({0.4f, 6});
    line->Owner().SetActive(false);
    line->Owner().SetActive(true);
    EXPECT_FLOAT_EQ(block.GetFloat("_Width", -1), 0.4f);

    Engine::Log::ClearCaptured();
    Engine::SceneObject::Create("bare")->AddComponent<Game::SidescrollingGameModeBoundsLineRenderer>();
    EXPECT_TRUE(Engine::Log::Contains(Game::SidescrollingGameModeBoundsLineRenderer::MISSING_RENDERER_LINE));
}

} // namespace
} // namespace Velmora::Tests
