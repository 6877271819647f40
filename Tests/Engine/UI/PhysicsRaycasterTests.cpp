/*
 * Checks who receives a pointer press when box colliders and canvas images lie under the same
 * screen point. The fixture provides a camera and installs physics pointer input; a test then
 * builds an event system, cards and covers, taps the centre and reads the two counters on each
 * spy. One counter rises through the event system, the other through direct physics delivery, so
 * together they show both the receiver and the path. Counts add up across the taps of a test.
 */
#include <gtest/gtest.h>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/PhysicsRaycaster.h"
#include "Tests/Engine/UI/UiFixture.h"

using namespace Velmora::Engine;
using namespace Velmora::Engine::UI;

namespace Velmora::Tests {
namespace {

// Counts presses from either path, as a card's input does.
class PressSpy : public Component, public IPointerDownHandler, public IPhysicsPointerDownHandler {
public:
    int uiDowns = 0, physicsDowns = 0;
    void OnPointerDown(PointerEventData&) override { ++uiDowns; }
    void OnPhysicsPointerDown(const PhysicsPointerEvent&) override { ++physicsDowns; }
};

// Refuses input while still sitting beside an event system, which lets a test tell "ignored" apart
// from "no event system".
class IgnoringModule : public InputModule {
protected:
    bool InputEnabled() const override { return false; }
};

class PhysicsRaycasterTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* cam = SceneObject::Create("Main Camera");
        // From z -10 a smaller z is nearer: a card at -0.5 is 9.5 away, one at 0.5 is 10.5 away.
        cam->GetTransform().SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        Physics::InstallPointerInput();
    }
    // Both variants carry the raycaster, so only the module's answer about input differs between
    // them.
    static EventSystem* MakeSystem(bool ignoring = false) {
        auto* o = SceneObject::Create("EventSystem");
        auto* es = o->AddComponent<EventSystem>();
        if (ignoring) o->AddComponent<IgnoringModule>();
        else o->AddComponent<InputModule>();
        o->AddComponent<PhysicsRaycaster>();
        return es;
    }
    // A card: the collider on the root, its picture on a child in a card layer.
    static PressSpy* MakeCard(const char* name, float z, int order = 0) {
        auto* o = SceneObject::Create(name);
        o->GetTransform().SetPosition({0, 0, z});
        o->AddComponent<BoxCollider>()->SetSize(Vector2{1, 1.55f});
        auto* picture = SceneObject::Create("Picture", o)->AddComponent<SpriteRenderer>();
        picture->SetSortingLayerName("GAME.CARD.BOARD");
        picture->SetSortingOrder(order);
        return o->AddComponent<PressSpy>();
    }
    static PressSpy* Cover(const char* layer) {
        Canvas* canvas = MakeCanvas("Screen", layer);
        return MakeImage("Cover", canvas->Owner(), {1080, 1920})->Owner().AddComponent<PressSpy>();
    }
};

// Half of the fixture's 1080 x 1920 screen, where cards at x 0, y 0 appear to the camera.
const Vector2 CENTRE{540, 960};

TEST_F(PhysicsRaycasterTest, ACardTakesItsPressOnceThroughTheInputModule) {
    MakeSystem();
    PressSpy* card = MakeCard("Card", 0);
    Tap(CENTRE);
    EXPECT_EQ(card->uiDowns, 1);
    EXPECT_EQ(card->physicsDowns, 0) << "the event system claimed the press";
}

TEST_F(PhysicsRaycasterTest, ScreensTakePressesInDrawOrderWithCards) {
    MakeSystem();
    PressSpy* card = MakeCard("Card", 0);
    PressSpy* backdrop = Cover("Background"); // drawn below the card layers
    Tap(CENTRE);
    EXPECT_EQ(card->uiDowns, 1);
    EXPECT_EQ(backdrop->uiDowns, 0);

    PressSpy* popup = Cover("UI_1"); // a screen drawn over the table
    Tap(CENTRE);
    EXPECT_EQ(popup->uiDowns, 1);
    EXPECT_EQ(card->uiDowns, 1);
    EXPECT_EQ(card->physicsDowns, 0);
}

TEST_F(PhysicsRaycasterTest, AmongCardsTheOneDrawnOnTopIsPressed) {
    MakeSystem();
    PressSpy* far = MakeCard("Far", 0.5f);
    PressSpy* near = MakeCard("Near", -0.5f);
    Tap(CENTRE);
    EXPECT_EQ(near->uiDowns, 1);
    EXPECT_EQ(far->uiDowns, 0);

    // A higher sorting order draws on top whatever the depth.
    PressSpy* ordered = MakeCard("Ordered", 1.0f, 3);
    Tap(CENTRE);
    EXPECT_EQ(ordered->uiDowns, 1);
    // Still 1 from the first tap: the order 3 card won although at z 1 it is the farthest of the
    // three.
    EXPECT_EQ(near->uiDowns, 1);
}

TEST_F(PhysicsRaycasterTest, AModuleIgnoringInputLeavesCardsAloneAndWithoutAnEventSystemPhysicsDelivers) {
    EventSystem* es = MakeSystem(true);
    PressSpy* card = MakeCard("Card", 0);
    Tap(CENTRE);
    EXPECT_EQ(card->uiDowns, 0);
    // Zero here too: a module that ignores input also keeps the press from falling through to
    // physics.
    EXPECT_EQ(card->physicsDowns, 0);

    SceneObject::Destroy(&es->Owner());
    Step();
    Tap(CENTRE);
    EXPECT_EQ(card->uiDowns, 0);
    EXPECT_EQ(card->physicsDowns, 1);
}

} // namespace
} // namespace Velmora::Tests
