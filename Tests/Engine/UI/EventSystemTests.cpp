/*
 * Sends pointer, key and focus events through the UI event system and checks which object each one
 * reaches. Events are queued and then delivered by stepping a frame, so the tests alternate
 * between the two or use the fixture's Tap for a whole click. The raycast test asks EventSystem
 * directly for its sorted hits; the others need an event system object in the scene and read the
 * outcome from callbacks, a spy component or the control's own state. A slider test at the end
 * follows the same route from a press to a value.
 */
#include <gtest/gtest.h>

#include "Engine/Render/SortingLayers.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Engine/UI/UiFixture.h"

using namespace Velmora::Engine;
using namespace Velmora::Engine::UI;

namespace Velmora::Tests {
namespace {

// Keeps the click count of each click in order, so a test can tell a double click from two single
// ones. Presses are counted apart, which shows a press that never became a click.
class ClickSpy : public Component, public IPointerClickHandler, public IPointerDownHandler {
public:
    std::vector<int> clickCounts;
    int downs = 0;
    void OnPointerClick(PointerEventData& e) override { clickCounts.push_back(e.clickCount); }
    void OnPointerDown(PointerEventData&) override { ++downs; }
};

// A stand-in for another raycaster (card colliders) with a fixed sort key.
class FixedRaycaster : public IRaycaster {
public:
    SceneObject* target = nullptr;
    int layerOrder = 0, order = 0;
    // Hits at any point of the screen: the position is only copied into the result, so the sort
    // keys alone decide where this hit lands among the others. The result is appended, and entries
    // already in the list stay.
    void Raycast(Vector2 screen, std::vector<RaycastResult>& out) override {
        RaycastResult r;
        r.object = target;
        r.module = this;
        r.sortingLayerOrder = layerOrder;
        r.sortingOrder = order;
        r.screenPosition = screen;
        out.push_back(r);
    }
};

// Refuses every press, as an input gate does.
class RefusingModule : public InputModule {
protected:
    // Null in place of the object under the pointer drops the press, so that object gets neither a
    // down nor a click.
    SceneObject* FilterPointerDown(PointerEventData&, SceneObject*) override { return nullptr; }
};

class EventSystemTests : public UiFixture {};

const Vector2 CENTRE{540, 960};

TEST_F(EventSystemTests, RaycastOrdersCanvasesByLayerThenOrderThenDrawDepth) {
    Canvas* low = MakeCanvas("Low", "UI_1", 0);
    Canvas* high = MakeCanvas("High", "UI_1", 5);
    Image* lowBack = MakeImage("LowBack", low->Owner(), {400, 400});
    Image* lowFront = MakeImage("LowFront", low->Owner(), {300, 300});
    Image* highImage = MakeImage("HighImage", high->Owner(), {200, 200});
    // A nested canvas on a higher layer beats both, although its parent canvas is the lowest.
    auto* popup = RectTransform::Create("Popup", &low->Owner());
    popup->SetSizeDelta({100, 100});
    auto* popupCanvas = popup->Owner().AddComponent<Canvas>();
    popupCanvas->SetOverrideSorting(true);
    popupCanvas->SetSortingLayerName("UI_2");
    Image* popupImage = popup->Owner().AddComponent<Image>();
    // Larger than HighImage and created after it on the same canvas, yet missing from the expected
    // order below, because it is no raycast target.
    Image* noTarget = MakeImage("NoTarget", high->Owner(), {600, 600});
    noTarget->SetRaycastTarget(false);

    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll(CENTRE, hits);
    std::vector<SceneObject*> order;
    for (auto& h : hits) order.push_back(h.object.Get());
    EXPECT_EQ(order, (std::vector<SceneObject*>{&popupImage->Owner(), &highImage->Owner(), &lowFront->Owner(),
                                                &lowBack->Owner()}));

    // Outside the smaller images only the large one is hit.
    EventSystem::RaycastAll({540 + 180, 960}, hits);
    // At 180 from the centre only LowBack still reaches, with 200 to each side; LowFront ends at
    // 150, HighImage at 100 and the popup at 50. NoTarget would reach 300 but is skipped again. A
    // size of 1 also shows that RaycastAll drops what the list held before.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object.Get(), &lowBack->Owner());

    // An external raycaster on UI_1 order 3 lands between the two canvases.
    FixedRaycaster cards;
    auto* card = SceneObject::Create("Card");
    cards.target = card;
    cards.layerOrder = SortingLayers::OrderOf(SortingLayers::IdOf("UI_1"));
    cards.order = 3;
    EventSystem::AddRaycaster(&cards);
    EventSystem::RaycastAll(CENTRE, hits);
    // Removed before the assertions, because a failing ASSERT_EQ returns from the test at once and
    // would leave a pointer to this local registered.
    EventSystem::RemoveRaycaster(&cards);
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_EQ(hits[1].object.Get(), &highImage->Owner());
    EXPECT_EQ(hits[2].object.Get(), card);
}

TEST_F(EventSystemTests, NotInteractableGroupCutsOffTheButtonsBelowIt) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    auto* groupRt = RectTransform::Create("Group", &canvas->Owner());
    groupRt->SetSizeDelta({500, 500});
    auto* group = groupRt->Owner().AddComponent<CanvasGroup>();
    Image* image = MakeImage("Button", groupRt->Owner(), {200, 100});
    auto* button = image->Owner().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
    // Only the group changes. The button takes its state from the group above it, so it ignores
    // the tap and reports Disabled.
    group->interactable = false;
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(button->CurrentState(), Selectable::State::Disabled);

    // Not blocking raycasts lets the press through to what lies below the group.
    group->interactable = true;
    group->blocksRaycasts = false;
    // Order -1 puts this canvas behind the group's, although it is created later. The group is
    // interactable again by now, so it is blocksRaycasts alone that keeps the next tap from the
    // first button.
    Canvas* under = MakeCanvas("Under", "UI_1", -1);
    Image* back = MakeImage("Back", under->Owner(), {800, 800});
    auto* backButton = back->Owner().AddComponent<Button>();
    int backClicks = 0;
    backButton->onClick.Add([&] { ++backClicks; });
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backClicks, 1);
}

TEST_F(EventSystemTests, SecondClickWithinTheIntervalCountsTwo) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Target", canvas->Owner(), {200, 200});
    auto* spy = image->Owner().AddComponent<ClickSpy>();
    Tap(CENTRE);
    Step(6); // 0.1 s later
    Tap(CENTRE);
    Step(30); // 0.5 s later: a new first click
    Tap(CENTRE);
    // The third click counts 1 and not 3: a gap of 0.1 s continues the series, one of 0.5 s starts
    // a new one.
    EXPECT_EQ(spy->clickCounts, (std::vector<int>{1, 2, 1}));
}

TEST_F(EventSystemTests, ReleaseOutsideThePressedObjectIsNoClick) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Target", canvas->Owner(), {200, 200});
    auto* spy = image->Owner().AddComponent<ClickSpy>();
    Input::QueuePointer(PointerPhase::Began, CENTRE);
    Step();
    // The image spans x 440 to 640 and y 860 to 1060, so this point is well off it. The down has
    // already been delivered in the frame before and still counts.
    Input::QueuePointer(PointerPhase::Ended, {10, 10});
    Step();
    EXPECT_EQ(spy->downs, 1);
    EXPECT_TRUE(spy->clickCounts.empty());
}

TEST_F(EventSystemTests, ModuleHookCanRefuseAPressAndFocusLossStopsInput) {
    auto* o = SceneObject::Create("EventSystem");
    o->AddComponent<EventSystem>();
    // The event system is put together by hand here so that the refusing module handles the first
    // tap.
    auto* refusing = o->AddComponent<RefusingModule>();
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Target", canvas->Owner(), {200, 200});
    auto* spy = image->Owner().AddComponent<ClickSpy>();
    Tap(CENTRE);
    EXPECT_EQ(spy->downs, 0);
    EXPECT_TRUE(spy->clickCounts.empty());

    refusing->SetEnabled(false);
    // The plain module takes over before focus is lost, so the next zero comes from the lost focus
    // and not from a refusal. The last tap, after focus returns, proves that this module does
    // deliver presses.
    o->AddComponent<InputModule>();
    Input::QueueFocus(false);
    Step();
    Tap(CENTRE);
    EXPECT_EQ(spy->downs, 0);
    Input::QueueFocus(true);
    Step();
    Tap(CENTRE);
    EXPECT_EQ(spy->downs, 1);
    EXPECT_EQ(spy->clickCounts.size(), 1u);
}

// A modal panel opened over the selected button: Return used to press the button behind it.
TEST_F(EventSystemTests, AKeyNeverSubmitsToAControlAModalCoversAndAModalTakesTheSelection) {
    EventSystem* es = MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    auto* button = MakeImage("Button", canvas->Owner(), {200, 100}, {0, 300})->Owner().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    es->SetSelectedGameObject(&button->Owner());
    Canvas* modal = MakeCanvas("Modal", "UI_1", 10);
    // Fills the 1080 by 1920 screen on a canvas of order 10, so the button lies under it while
    // still being the selected object.
    MakeImage("Shade", modal->Owner(), {1080, 1920});
    Input::QueueKey("Return", true);
    Step();
    Input::QueueKey("Return", false);
    Step();
    EXPECT_EQ(clicks, 0);
    // The key that was held back also clears the selection, so the covered button does not stay
    // selected.
    EXPECT_EQ(es->SelectedObject(), nullptr);

    // Opening takes the selection from what the modal covers and keeps it within the modal.
    auto* inside = MakeImage("Inside", modal->Owner(), {200, 100})->Owner().AddComponent<Button>();
    es->SetSelectedGameObject(&button->Owner());
    // TakeSelection gets the modal's root object. A selection outside that root is dropped, as
    // here; one below it is kept, as the second call shows.
    es->TakeSelection(&modal->Owner());
    EXPECT_EQ(es->SelectedObject(), nullptr);
    es->SetSelectedGameObject(&inside->Owner());
    es->TakeSelection(&modal->Owner());
    EXPECT_EQ(es->SelectedObject(), &inside->Owner());
}

TEST_F(EventSystemTests, SubmitKeyClicksTheSelectedButtonAndTogglesNotifyOnlyWhenAsked) {
    EventSystem* es = MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    auto* button = MakeImage("Button", canvas->Owner(), {200, 100}, {0, 300})->Owner().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    es->SetSelectedGameObject(&button->Owner());
    Input::QueueKey("Return", true);
    Step();
    Input::QueueKey("Return", false);
    Step();
    // Key down and key up together make one click, not two.
    EXPECT_EQ(clicks, 1);

    auto* toggle = MakeImage("Toggle", canvas->Owner(), {100, 100})->Owner().AddComponent<Toggle>();
    std::vector<bool> values;
    toggle->onValueChanged.Add([&](bool v) { values.push_back(v); });
    Tap(CENTRE);
    toggle->SetIsOnWithoutNotify(false);
    Tap(CENTRE);
    // Both entries matter. Had the silent call not changed the state, the second tap would have
    // turned the toggle off and reported false; had it notified, a false would stand between the
    // two.
    EXPECT_EQ(values, (std::vector<bool>{true, true}));
    // The taps moved the selection to the toggle, which is where the arrow key starts from; the
    // button lies 300 units above it.
    EXPECT_EQ(es->SelectedObject(), &toggle->Owner());

    // The up arrow moves the selection to the button above.
    Input::QueueKey("Up", true);
    Step();
    Input::QueueKey("Up", false);
    Step();
    EXPECT_EQ(es->SelectedObject(), &button->Owner());
}

TEST_F(EventSystemTests, DraggingAScrollViewMovesItsContentAndCancelsTheClick) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    auto* viewport = RectTransform::Create("Viewport", &canvas->Owner());
    viewport->SetSizeDelta({400, 400});
    viewport->Owner().AddComponent<Image>();
    viewport->Owner().AddComponent<RectMask>();
    auto* scroll = viewport->Owner().AddComponent<ScrollView>();
    scroll->horizontal = false;
    // Without inertia the content stays where the drag leaves it, so its position can be checked
    // right after the release.
    scroll->inertia = false;
    auto* content = RectTransform::Create("Content", viewport);
    // With anchors and pivot at the viewport's top edge, the anchored y equals the distance
    // scrolled, and 0 shows the top. The content is as wide as the viewport and 1200 tall against
    // 400, which leaves 800 to scroll.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1200});
    scroll->SetContent(content);
    auto* spy = MakeImage("Item", content->Owner(), {300, 100}, {0, -100})->Owner().AddComponent<ClickSpy>();
    std::vector<Vector2> changes;
    scroll->onValueChanged.Add([&](Vector2 v) { changes.push_back(v); });
    Step();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-3f);

    Vector2 start{540, 960 + 50};
    Input::QueuePointer(PointerPhase::Began, start);
    Step();
    // Ten moves of 20, one per frame, add up to 200 upwards, and the content follows one to one.
    // The normalized position falls from 1 at the top to 1 - 200 / 800 = 0.75.
    for (int i = 1; i <= 10; ++i) {
        Input::QueuePointer(PointerPhase::Moved, start + Vector2{0, 20.0f * i});
        Step();
    }
    Input::QueuePointer(PointerPhase::Ended, start + Vector2{0, 200});
    Step();
    EXPECT_NEAR(content->AnchoredPosition().y, 200, 0.5f);
    EXPECT_TRUE(spy->clickCounts.empty());
    EXPECT_FALSE(changes.empty());
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 200.0f / 800, 1e-3f);

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->AnchoredPosition().y, 800, 0.01f);
    // Beyond the end the elastic edge brings the content back.
    content->SetAnchoredPosition({0, 1000});
    // The content was put 200 past its end at 800. Two seconds of frames bring it back to within a
    // unit, even with inertia off.
    Step(120);
    EXPECT_NEAR(content->AnchoredPosition().y, 800, 1.0f);
}

} // namespace
} // namespace Velmora::Tests


namespace Velmora::Tests {
namespace {

class SliderTests : public UiFixture {};

TEST_F(SliderTests, PressingAlongTheTrackSetsTheValueAndMovesFillAndHandle) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    Image* track = MakeImage("Slider", canvas->Owner(), {400, 40});
    auto* fill = RectTransform::Create("Fill", track->Rect());
    auto* handle = RectTransform::Create("Handle", track->Rect());
    auto* slider = track->Owner().AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetRange(0, 8);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });
    // The track spans x 340 to 740, so a press at 440 is 100 / 400 = 0.25 along, and a quarter of
    // the range 0 to 8 is 2. Fill and handle carry that share in their anchors, so they follow the
    // track's size.
    Tap({540 - 200 + 100, 960}); // a quarter along
    EXPECT_EQ(slider->Value(), 2);
    EXPECT_NEAR(fill->AnchorMax().x, 0.25f, 1e-4f);
    EXPECT_NEAR(handle->AnchorMin().x, 0.25f, 1e-4f);
    slider->SetValueWithoutNotify(9); // clamped, not notified
    EXPECT_EQ(slider->Value(), 8);
    EXPECT_EQ(values, (std::vector<float>{2}));
}

} // namespace
} // namespace Velmora::Tests
