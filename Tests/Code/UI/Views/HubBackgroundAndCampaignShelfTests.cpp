/*
 * Checks the hub's parallax background and its shelf of campaign buttons. The background tests
 * first call the shift formula directly, then apply it through a renderer to one child layer, and
 * finally watch the table layer of a real hub sway and settle. The shelf test looks buttons up by
 * campaign type, using two empty tag types and button specialisations made for this purpose, first
 * with no hub open and then on a live hub's shelf.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Code/UI/Views/HubView_Components/HubViewBackgroundRenderer.h"
#include "Code/UI/Views/HubView_Components/HubViewCampaignButtonShelf.h"
#include "Engine/Core/Scene.h"
#include "Tests/Code/UI/Views/HubFixture.h"

namespace Velmora::Tests {
// Empty tags: the shelf tells campaigns apart by type alone, so a test campaign needs no data.
struct ShelfTestCampaign {};
struct InactiveShelfTestCampaign {};
} // namespace Velmora::Tests

namespace Velmora::UI {
// This specialisation has to be declared before the shelf's templates are used with the tag;
// otherwise the primary template would be instantiated for it.
template <>
class HubViewCampaignButton<Tests::ShelfTestCampaign> : public Engine::Component {};
template <>
class HubViewCampaignButton<Tests::InactiveShelfTestCampaign> : public Engine::Component {};
} // namespace Velmora::UI

namespace Velmora::Tests {
namespace {

using UI::HubViewBackgroundRenderer;
using UI::HubViewBackgroundRendererLayer;
using UI::HubViewCampaignButtonShelf;

class HubBackgroundTest : public HubFixture {};

TEST_F(HubBackgroundTest, LayersShiftByTheDirectionAndStrengthEachByItsAmount) {
    struct Case {
        float direction, strength, x, y;
    };
    for (const Case& c : {Case{0, 1, 0, 0}, Case{10, 1, 0.15f, 0.13024f}, Case{-10, 1, -0.15f, -0.13024f}}) {
        SCOPED_TRACE(c.direction);
        // Starting both at 1 makes the zero case meaningful: a Shift that left its outputs
        // unwritten would fail it.
        float x = 1, y = 1;
        HubViewBackgroundRenderer::Shift(c.direction, c.strength, x, y);
        EXPECT_NEAR(x, c.x, 1e-4f);
        EXPECT_NEAR(y, c.y, 1e-4f);
    }
    // A layer of amount 2 sits at twice the shift (in the canvas's pixels), keeping its depth.
    auto* root = Engine::UI::RectTransform::Create("Background");
    auto* layerRt = Engine::UI::RectTransform::Create("Layer", &root->Owner());
    // x and y start off zero to show that the shift replaces them: amount 2 at direction 10 gives
    // 2 * 0.15 = 0.3 world units, with no trace of the 5.
    layerRt->GetTransform().SetLocalPosition({5, 5, 3});
    auto* layer = layerRt->Owner().AddComponent<HubViewBackgroundRendererLayer>();
    layer->m_ParallaxAmount = 2;
    auto* renderer = root->Owner().AddComponent<HubViewBackgroundRenderer>();
    renderer->m_ParralaxDirection = 10;
    renderer->ApplyParallax();
    const Engine::Vector3 p = layerRt->GetTransform().LocalPosition();
    EXPECT_NEAR(p.x, 0.3f * HubViewBackgroundRenderer::WORLD_UNIT, 1e-2f);
    EXPECT_NEAR(p.y, 0.26047f * HubViewBackgroundRenderer::WORLD_UNIT, 1e-1f);
    EXPECT_EQ(p.z, 3);
    Engine::SceneObject::Destroy(&root->Owner());
}

TEST_F(HubBackgroundTest, TheHubsTableSwaysAsItOpensAndComesToRest) {
    UI::HubView* hub = OpenHub();
    auto* table = Find(hub->Owner(), "TableLayer");
    ASSERT_TRUE(table && table->GetComponent<HubViewBackgroundRendererLayer>());
    // The flag latches because a swaying layer can pass near zero on any single frame; one frame
    // beyond 1 unit within 40 frames (2.5 s) is enough.
    bool moved = false;
    for (int i = 0; i < 40; ++i) {
        StepDt();
        moved = moved || std::fabs(table->GetTransform().LocalPosition().x) > 1;
    }
    EXPECT_TRUE(moved);
    StepDt(40);
    EXPECT_NEAR(table->GetTransform().LocalPosition().x, 0, 1e-3f);
    // Once at rest the sway component has switched itself off, so it no longer moves the layer.
    EXPECT_FALSE(hub->Owner().GetComponent<UI::HubViewBackgroundSway>()->Enabled());
}

TEST_F(HubBackgroundTest, TheCampaignShelfShowsHidesAndFindsButtonsByCampaign) {
    // Without a shelf nothing happens.
    UI::HubViewCampaignButton<ShelfTestCampaign>* button = nullptr;
    EXPECT_FALSE(HubViewCampaignButtonShelf::TryFetchButton(button, true));
    HubViewCampaignButtonShelf::EnableButton<ShelfTestCampaign>();
    HubViewCampaignButtonShelf::DisableButton<ShelfTestCampaign>();

    UI::HubView* hub = OpenHub();
    StepDt();
    HubViewCampaignButtonShelf* shelf = HubViewCampaignButtonShelf::Instance();
    ASSERT_TRUE(shelf);
    EXPECT_EQ(shelf->Owner().Name(), "EventsSlot");
    auto* a = Engine::UI::RectTransform::Create("A", &shelf->Owner());
    a->Owner().AddComponent<UI::HubViewCampaignButton<ShelfTestCampaign>>();
    a->Owner().SetActive(false);
    // B is added after A, so A is not the last child and the order check after EnableButton proves
    // that the button was moved.
    Engine::UI::RectTransform::Create("B", &shelf->Owner());
    // The flag decides whether inactive buttons count: A is switched off, so it is found with true
    // and missed with false.
    EXPECT_FALSE(HubViewCampaignButtonShelf::TryFetchButton(button, false));
    EXPECT_TRUE(HubViewCampaignButtonShelf::TryFetchButton(button, true));
    HubViewCampaignButtonShelf::EnableButton<ShelfTestCampaign>();
    EXPECT_TRUE(a->Owner().ActiveSelf());
    EXPECT_EQ(shelf->Owner().Children().back(), &a->Owner()); // last on the shelf
    HubViewCampaignButtonShelf::DisableButton<ShelfTestCampaign>();
    EXPECT_FALSE(a->Owner().ActiveSelf());

    struct Inactive : UI::IHubCampaignStatus {
        bool RegisteredButInactive(std::type_index t) const override { return t == typeid(InactiveShelfTestCampaign); }
    };
    // The status is held process-wide, so the test sets it back to null at its end to keep later
    // tests from seeing it.
    UI::IHubCampaignStatus::SetCurrent(std::make_unique<Inactive>());
    auto* c = Engine::UI::RectTransform::Create("C", &shelf->Owner());
    c->Owner().AddComponent<UI::HubViewCampaignButton<InactiveShelfTestCampaign>>();
    c->Owner().SetActive(false);
    HubViewCampaignButtonShelf::EnableButton<InactiveShelfTestCampaign>();
    EXPECT_TRUE(Engine::Log::Contains(HubViewCampaignButtonShelf::INACTIVE_CAMPAIGN_ERROR));
    EXPECT_TRUE(c->Owner().ActiveSelf()); // shown all the same
    UI::IHubCampaignStatus::SetCurrent(nullptr);
    (void)hub;
}

} // namespace
} // namespace Velmora::Tests
