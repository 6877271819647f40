#include <cstdlib>
#include <string>

#include "Engine/Backend/FrameLoop.h"
#include "Engine/UI/OffscreenTarget.h"
#include "Tests/Code/Data/DataTestFixture.h"
#include "tools/uisample/RewardSampleScreen.h"

namespace Velmora::Tests {
namespace {

class RewardSampleScreenTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        Engine::Screen::SetSize(1080, 1920);
        UI::UIParticle::ResetTargetsForTests();
        LoadOne(Data::DataSource::OfType<Data::BalanceData>());
    }
    void TearDown() override {
        UI::UIParticle::ResetTargetsForTests();
        DataFixture::TearDown();
        Engine::Screen::SetSize(540, 960);
    }
};

// Coins flying into the counter half way through their flight, under an arched title and a revealed
// subtitle; written as a PNG (VELMORA_REWARD_SAMPLE names the file) for a look.
TEST_F(RewardSampleScreenTest, RendersCoinsInFlightIntoTheCounter) {
    Engine::UI::OffscreenTarget target(1080, 1920);
    ASSERT_TRUE(target.Valid());
    Data::BalanceData::SetBalance(Data::BalanceType::Coins, 10350);
    auto screen = Tools::RewardSample::Build();
    Step(3);
    screen.subtitle->Reveal(0, 0.4f);
    auto* stack = Tools::RewardSample::Burst(screen, 150, 15);
    Step(50); // 0.83 s: the coins on their way up
    ASSERT_FALSE(stack->Completed());
    const int landed = screen.coins->RenderedBalance() - 10350;
    EXPECT_GE(landed, 0);
    EXPECT_LT(landed, 150);
    EXPECT_TRUE(screen.subtitle->Revealed());
    target.Context().Clear(Engine::Color::Black());
    Engine::FrameLoop::Draw(target.Context());
    const char* env = std::getenv("VELMORA_REWARD_SAMPLE");
    EXPECT_TRUE(target.SavePng(env && *env ? env : "/tmp/velmora_reward_sample.png"));
    ASSERT_TRUE(StepUntil([&] { return stack->Completed(); }, 120));
    EXPECT_EQ(screen.coins->m_LabelBalance->Text(), "10,500");
}

} // namespace
} // namespace Velmora::Tests
