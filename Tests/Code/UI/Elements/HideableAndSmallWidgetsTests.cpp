/*
 * Drives small UI components on a canvas through frames of chosen length, then reads back
 * positions, sizes, material values and log entries. A test builds its widget, sets the public
 * fields, calls it and advances time with Step, so expected numbers follow from frame count times
 * frame length. The hideable-element tests share a helper that records the rest position and the
 * order of hide and show events. The coin tests install the animation system before they ask for a
 * move.
 */
#include "Code/Graphics/Effects/UIFadableImage.h"
#include "Code/UI/Elements/ChestIcon.h"
#include "Code/UI/Elements/RoundedProgressFill.h"
#include "Code/UI/Elements/UIButtonClickSFX.h"
#include "Code/UI/Elements/UICoinElement.h"
#include "Code/UI/Views/LevelCompleteView_Components/LevelCompleteViewFadableCoin.h"
#include "Engine/Animation/Animator.h"
#include "Code/UI/Elements/UIHideableElement.h"
#include "Code/UI/Elements/UIScrollingBackground.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/UiShapes.h"
#include "Tests/Engine/UI/UiFixture.h"

namespace Velmora::Tests {
namespace {

using Engine::Vector3;
using Engine::UI::RectTransform;
using namespace UI::Elements;

// Moves in the hideable tests last one second, so a frame of 0.1 s covers a tenth of the way: 30
// of the 300 units.
constexpr float DT = 0.1f;

// Hide and show events go into one list, so a test checks their order as well as their number.
class HideableElementTest : public UiFixture {
protected:
    // Direction (0, -1, 0) times distance 300 puts the hidden place 300 below the rest position.
    // The listeners are added before the first frame, so an event raised in that frame would also
    // appear in the list.
    UIHideableElement* MakeElement() {
        auto* canvas = MakeCanvas("Canvas");
        auto* rt = RectTransform::Create("Meter", &canvas->Owner());
        rt->SetSizeDelta({200, 80});
        rt->SetAnchoredPosition({0, 400});
        auto* element = rt->Owner().AddComponent<UIHideableElement>();
        element->m_HideDirection = {0, -1, 0};
        element->m_HideDistance = 300;
        element->OnHide().Add([this] { events.push_back("hide"); });
        element->OnShow().Add([this] { events.push_back("show"); });
        // Gives the element a frame before its origin is read. It also leaves the frame time at
        // 0.1 s, which the first step of a following Hide uses.
        Step(1, DT);
        origin = element->PositionOrigin();
        return element;
    }
    Vector3 Where(UIHideableElement* e) { return e->GetTransform().Position(); }
    std::vector<std::string> events;
    Vector3 origin;
};

// Hidden() turns true on arrival, not when the move starts. The way back is checked in two parts:
// 1 + 4 steps reach half way, 300 * 0.5 = 150 below the origin, and 5 more finish it.
TEST_F(HideableElementTest, HidesDownByItsDistanceAndShowsBack) {
    auto* element = MakeElement();
    element->Hide();
    EXPECT_EQ(events, (std::vector<std::string>{"hide"})); // raised when the move starts
    EXPECT_FALSE(element->Hidden());
    Step(10, DT);
    EXPECT_NEAR(Where(element).y, origin.y - 300, 1e-2f);
    EXPECT_TRUE(element->Hidden());
    element->Show(); // a move takes its first step at once (with the frame's time), then one per frame
    Step(4, DT);
    EXPECT_NEAR(Where(element).y, origin.y - 150, 1e-2f);
    Step(5, DT);
    EXPECT_NEAR(Where(element).y, origin.y, 1e-2f);
    EXPECT_FALSE(element->Hidden());
    EXPECT_EQ(events, (std::vector<std::string>{"hide", "show"}));
}

// A show that interrupts a hide starts from the current place and still takes the full second. The
// hide makes 1 + 3 steps of 30, so the element is 120 down. After the wait, five steps cover half
// of that, leaving it 60 below the origin.
TEST_F(HideableElementTest, ADelayedShowWaitsThenReturnsFromWhereTheHideHadReached) {
    auto* element = MakeElement();
    element->Hide();
    Step(3, DT); // 40 % of the way down
    const float reached = Where(element).y;
    EXPECT_NEAR(reached, origin.y - 120, 1e-2f);
    element->Show(0.5f);
    Step(4, DT);
    EXPECT_NEAR(Where(element).y, reached, 1e-2f); // still waiting
    Step(5, DT); // the wait ends in the fifth frame, which takes the first step back
    EXPECT_NEAR(Where(element).y, reached + 0.5f * (origin.y - reached), 1e-2f);
    Step(5, DT);
    EXPECT_NEAR(Where(element).y, origin.y, 1e-2f);
}

// SetHidden and ShowImmediate place the element within the call, so positions are checked without
// a Step.
TEST_F(HideableElementTest, ImmediatePlacementAndInactiveElements) {
    auto* element = MakeElement();
    element->SetHidden(true);
    EXPECT_NEAR(Where(element).y, origin.y - 300, 1e-2f);
    element->SetHidden(true); // already hidden: placed again, raised again
    EXPECT_EQ(events, (std::vector<std::string>{"hide", "hide"}));
    EXPECT_TRUE(element->Hidden());
    element->Owner().SetActive(false);
    // On an inactive object Show raises no event, so the count stays at 2, while ShowImmediate
    // still moves the element and raises its own.
    element->Show();
    EXPECT_EQ(events.size(), 2u);
    element->ShowImmediate();
    EXPECT_NEAR(Where(element).y, origin.y, 1e-2f);
    EXPECT_EQ(events.back(), "show");
}

class SmallWidgetsTest : public UiFixture {};

// The two components treat the range differently: UIFadableImage limits 1.7 to 1,
// RoundedProgressFill keeps 1.2 as given. Both write to a copy of the assigned material, so
// widgets sharing a template don't change each other's amounts.
TEST_F(SmallWidgetsTest, MaterialDriversClampOrKeepTheirAmounts) {
    auto* canvas = MakeCanvas("Canvas");
    auto* image = MakeImage("Fill", canvas->Owner(), {200, 40});
    auto* fadable = image->Owner().AddComponent<UIFadableImage>();
    fadable->SetFadeAmount(1.7f); // no material yet: stored, nothing made
    EXPECT_FLOAT_EQ(fadable->FadeAmount(), 1.0f);
    EXPECT_EQ(fadable->InstanceMaterial(), nullptr);
    fadable->m_SoftFadeMaterial = std::make_shared<Engine::UI::UiMaterial>();
    // The first amount set with a template present makes the instance, which receives the fade
    // stored earlier as well as the new fill.
    fadable->SetFillAmount(0.4f);
    ASSERT_NE(fadable->InstanceMaterial(), nullptr);
    EXPECT_EQ(image->Material().get(), fadable->InstanceMaterial());
    EXPECT_FLOAT_EQ(fadable->InstanceMaterial()->GetFloat("_FillAmount"), 0.4f);
    EXPECT_FLOAT_EQ(fadable->InstanceMaterial()->GetFloat("_FadeAmount"), 1.0f);
    EXPECT_FLOAT_EQ(fadable->m_SoftFadeMaterial->GetFloat("_FillAmount", -1), -1); // the template is untouched
    // Disabling gives up the instance, so a pointer taken from InstanceMaterial() must not be kept
    // across it.
    fadable->SetEnabled(false);
    EXPECT_EQ(fadable->InstanceMaterial(), nullptr);

    auto* bar = MakeImage("Bar", canvas->Owner(), {200, 40});
    auto* fill = bar->Owner().AddComponent<RoundedProgressFill>();
    fill->m_FillMaterial = std::make_shared<Engine::UI::UiMaterial>();
    fill->m_FillMaterial->name = "Rounded";
    fill->SetFillAmount(1.2f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.2f);
    EXPECT_FLOAT_EQ(fill->MaterialInUse()->GetFloat("_FillAmount"), 1.2f);
    EXPECT_EQ(fill->MaterialInUse()->name, "Rounded (cloned)");
    auto* first = fill->MaterialInUse();
    fill->SetFillAmount(0.3f);
    EXPECT_EQ(fill->MaterialInUse(), first); // one copy, reused
}

// The rounded fill is a bar with round ends at every fill, not a rounded shape cut off at the fill (which
// reads as a tapered wedge at small fills): from a dot of the bar's height to the whole track.
TEST_F(SmallWidgetsTest, ARoundedFillKeepsItsRoundEndsAtEveryFill) {
    auto* canvas = MakeCanvas("Canvas");
    auto* track = RectTransform::Create("Track", &canvas->Owner());
    track->SetSizeDelta({210, 50});
    // An inset of 5 on both sides turns the 210 x 50 track into that extent.
    auto* fill = RoundedProgressFill::Create(*track, Engine::Color::White(), 5); // a 200 x 40 extent
    auto* image = fill->FillRenderer();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetType(), Engine::UI::Image::Type::Sliced);
    EXPECT_FALSE(image->Enabled()) << "nothing drawn when empty";
    // Width grows from the bar's height to the full extent as 40 + 160 * amount: 1/8 gives 60, 0.5
    // gives 120. An amount of 1.5 is held at 200.
    const struct {
        float amount, width;
    } cases[] = {{1.0f / 8, 40 + 160.0f / 8}, {0.5f, 120}, {1, 200}, {1.5f, 200}};
    for (const auto& c : cases) {
        fill->SetFillAmount(c.amount);
        EXPECT_TRUE(image->Enabled());
        EXPECT_NEAR(fill->Owner().GetComponent<RectTransform>()->GetRect().width, c.width, 0.01f) << c.amount;
        EXPECT_NEAR(fill->Owner().GetComponent<RectTransform>()->GetRect().height, 40, 0.01f);
    }
    // The limit applies to the drawn width; the material still gets the raw amount.
    EXPECT_FLOAT_EQ(fill->MaterialInUse()->GetFloat("_FillAmount"), 1.5f);
    fill->SetFillAmount(0);
    EXPECT_FALSE(image->Enabled());
}

TEST_F(SmallWidgetsTest, ScrollingBackgroundRepeatsAcrossItsRectAndScrolls) {
    auto* canvas = MakeCanvas("Canvas");
    auto* rt = RectTransform::Create("Background", &canvas->Owner());
    rt->SetSizeDelta({200, 100});
    // Assembled while inactive, so the texture and scroll speed are in place before the component
    // starts to work.
    rt->Owner().SetActive(false);
    auto* raw = rt->Owner().AddComponent<Engine::UI::RawImage>();
    raw->SetTexture(Engine::UI::UiShapes::RoundedPanel(100, 100, 10, Engine::Color::White()));
    auto* scrolling = rt->Owner().AddComponent<UIScrollingBackground>();
    scrolling->m_Scroll = {0.5f, 0};
    rt->Owner().SetActive(true);
    // Repeat is the rect's size over the texture's: 200 / 100 = 2 across and 100 / 100 = 1 down.
    EXPECT_FLOAT_EQ(scrolling->Repeat().x, 2.0f);
    EXPECT_FLOAT_EQ(scrolling->Repeat().y, 1.0f);
    // Eight frames of 0.25 s make 2 s, and 2 * 0.5 scrolls the offset to 1.0.
    Step(8, 0.25f);
    EXPECT_NEAR(raw->UvRect().x, 1.0f, 1e-4f); // not wrapped
    EXPECT_FLOAT_EQ(raw->UvRect().width, 2.0f);
}

// The two components react differently to a missing partner: ChestIcon logs an error and removes
// itself, the click sound logs a warning that names the object.
TEST_F(SmallWidgetsTest, ChestIconAndClickSoundNeedTheirComponents) {
    auto* canvas = MakeCanvas("Canvas");
    auto* bare = RectTransform::Create("Bare", &canvas->Owner());
    bare->Owner().AddComponent<ChestIcon>();
    bare->Owner().AddComponent<UIButtonClickSFX>();
    Step();
    EXPECT_TRUE(Engine::Log::Contains(ChestIcon::NO_IMAGE_ERROR, Engine::LogLevel::Error));
    EXPECT_EQ(bare->Owner().GetComponent<ChestIcon>(), nullptr);
    EXPECT_TRUE(Engine::Log::Contains(
        "Bare was expected to have a Button component attached, but none was found. Please resolve", Engine::LogLevel::Warning));

    auto* image = MakeImage("Chest", canvas->Owner(), {100, 100});
    auto* chest = image->Owner().AddComponent<ChestIcon>();
    chest->m_SpriteLocked = Engine::UI::UiShapes::Icon(Engine::UI::IconKind::Close, 64);
    chest->m_SpriteUnlocked = Engine::UI::UiShapes::Icon(Engine::UI::IconKind::Check, 64);
    chest->SetUnlocked(true);
    EXPECT_EQ(image->Sprite(), chest->UnlockedSprite());
    chest->SetUnlocked(false);
    EXPECT_EQ(image->Sprite(), chest->LockedSprite());
}

TEST_F(SmallWidgetsTest, ACoinElementMovesToItsPointAfterTheDelayAndReports) {
    Engine::AnimationSystem::Install();
    auto* canvas = MakeCanvas("Canvas");
    auto* rt = RectTransform::Create("Coin", &canvas->Owner());
    auto* coin = rt->Owner().AddComponent<UICoinElement>();
    Step();
    const Vector3 start = coin->GetTransform().Position();
    int done = 0;
    coin->MoveTo({100, 200, 0}, 0.5f, 0.25f, [&] { ++done; });
    // Ten frames are 0.2 s, shorter than either time passed to MoveTo. With the next 40 the total
    // is 1.0 s, past their sum of 0.75 s, so the callback must have run exactly once.
    Step(10, 0.02f);
    EXPECT_EQ(coin->GetTransform().Position(), start); // still waiting out the delay
    Step(40, 0.02f);
    EXPECT_NEAR(coin->GetTransform().Position().x, 100, 1e-3f);
    EXPECT_NEAR(coin->GetTransform().Position().y, 200, 1e-3f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(coin->RectTransform(), rt);
}

// The level-complete row's coin moves on its first call only, and drives its fadable image's amounts.
TEST_F(SmallWidgetsTest, AFadableCoinMovesOnceAndFillsItsImage) {
    Engine::AnimationSystem::Install();
    auto* canvas = MakeCanvas("Canvas");
    auto* image = MakeImage("Coin", canvas->Owner(), {56, 56});
    image->Owner().AddComponent<UIFadableImage>();
    auto* coin = image->Owner().AddComponent<LevelCompleteViewFadableCoin>();
    // No material is assigned here, yet the clamped amount still passes from the coin through the
    // fadable image to the plain image.
    coin->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(coin->FillAmount(), 1);
    EXPECT_FLOAT_EQ(coin->FadableImage()->FillAmount(), 1);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1);
    coin->SetFadeAmount(0.3f);
    EXPECT_FLOAT_EQ(coin->FadableImage()->FadeAmount(), 0.3f);
    Step();
    EXPECT_FALSE(coin->MovementTriggered());
    coin->MoveTo({100, 0, 0}, 0.2f, 0);
    // Had this call replaced the first, the coin would end at x = -100 instead of 100.
    coin->MoveTo({-100, 0, 0}, 0.2f, 0); // ignored
    EXPECT_TRUE(coin->MovementTriggered());
    Step(20, 0.02f);
    EXPECT_NEAR(coin->GetTransform().Position().x, 100, 1e-3f);
}

} // namespace
} // namespace Velmora::Tests
