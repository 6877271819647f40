/*
 * Feeds queued key, pointer and wheel events to the running level editor and checks what its input
 * handler passes on, and how card selection and camera react. A queued event counts once a frame
 * has been stepped, so tests queue first and step after; two events that must be seen apart need a
 * frame each. A Recorder registered as a listener of six kinds writes its callbacks into one list,
 * which lets a test compare order across kinds. Held keys and buttons last from frame to frame, so
 * a test that starts over resets the input and steps once more. The selection fixture adds a
 * three-card level on top and turns board positions into screen points for the pointer.
 */
#include <SDL2/SDL_keycode.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Code/App/GameScenes.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView.h"
#include "Code/LevelEditor/Input/LevelEditorInputHandler.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/LevelEditor/LevelEditorApplication.h"
#include "Code/LevelEditor/LevelEditorBoard.h"
#include "Code/LevelEditor/LevelEditorCameraInput.h"
#include "Code/LevelEditor/LevelEditorCard.h"
#include "Code/LevelEditor/LevelEditorScene.h"
#include "Code/LevelEditor/LevelEditorSelectableCardEntity.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/ITextEntry.h"
#include "Engine/UI/Selectable.h"
#include "Code/LevelEditor/LevelEditorStatusBar.h"
#include "Engine/Backend/WindowEvents.h"
#include "Tests/Code/LevelEditor/LevelEditorSceneFixture.h"
#include "Tests/Support/EngineFixture.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::LevelEditor;

// Writes down every event it hears, in order.
class Recorder : public Engine::Component,
                 public IKeyDownListener,
                 public IKeyUpListener,
                 public IKeyComboListener,
                 public IMouseDownListener,
                 public IMouseUpListener,
                 public IMouseDragListener {
public:
    // Shared by the six listener kinds, so that "drag begin" before "mouse down 0" can be checked
    // as one sequence. Tests clear it when events from their preparation should not count.
    std::vector<std::string> Heard;
    // The component itself goes in first as the owner, by which a listener whose object is gone
    // can be told apart; the cast then picks the one interface wanted. Nothing here takes the
    // listeners out again, and the tests about destroyed listeners depend on that.
    void Listen() {
        LevelEditorInputHandler::AddKeyDownListener(this, static_cast<IKeyDownListener*>(this));
        LevelEditorInputHandler::AddKeyUpListener(this, static_cast<IKeyUpListener*>(this));
        LevelEditorInputHandler::AddComboListener(this, static_cast<IKeyComboListener*>(this));
        LevelEditorInputHandler::AddMouseDownListener(this, static_cast<IMouseDownListener*>(this));
        LevelEditorInputHandler::AddMouseUpListener(this, static_cast<IMouseUpListener*>(this));
        LevelEditorInputHandler::AddMouseDragListener(this, static_cast<IMouseDragListener*>(this));
    }
    void OnKeyDown(const std::string& key) override { Heard.push_back("down " + key); }
    void OnKeyUp(const std::string& key) override { Heard.push_back("up " + key); }
    // Joins the keys in the order the combination holds them: Keys {"Control", "Z"} is written as
    // "combo Control+Z", so a different press order gives a different string.
    void OnKeyCombo(const KeyCombo& combo) override {
        std::string keys;
        for (const auto& k : combo.Keys) keys += (keys.empty() ? "" : "+") + k;
        Heard.push_back("combo " + keys);
    }
    // The mouse callbacks drop the pointer position, so expected lists depend on the kind and
    // order of events and not on coordinates.
    void OnMouseDown(int button, Engine::Vector2) override { Heard.push_back("mouse down " + std::to_string(button)); }
    void OnMouseUp(int button, Engine::Vector2) override { Heard.push_back("mouse up " + std::to_string(button)); }
    void OnMouseDragBegin(Engine::Vector2) override { Heard.push_back("drag begin"); }
    void OnMouseDrag(Engine::Vector2, Engine::Vector2) override { Heard.push_back("drag"); }
};

// A text field stand-in: a selectable control that takes typed text.
class FakeTextField : public Engine::UI::Selectable, public Engine::UI::ITextEntry {};

class LevelEditorInputTest : public LevelEditorSceneFixture {
protected:
    // The base must run first, because loading the scene is what brings the input handler into
    // being. Without a handler Listen would only log errors and the list would stay empty, so the
    // setup stops here instead.
    void SetUp() override {
        LevelEditorSceneFixture::SetUp();
        Handler = LevelEditorInputHandler::Instance();
        ASSERT_NE(Handler, nullptr);
        Rec = Engine::SceneObject::Create("Recorder")->AddComponent<Recorder>();
        Rec->Listen();
    }
    // One frame of key events: "+K" presses K, "-K" releases it.
    void Frame(std::vector<std::string> events) {
        // The first character is the direction and the rest the key name: "+Control" queues a
        // press of "Control". All events are queued before the single step and so fall into the
        // same frame. An empty string is not allowed, since substr(1) throws on it.
        for (const auto& e : events) Engine::Input::QueueKey(e.substr(1), e[0] == '+');
        Step(1);
    }
    // Belongs to the scene, not to the fixture; it must not be used once its object has been
    // destroyed.
    LevelEditorInputHandler* Handler = nullptr;
    Recorder* Rec = nullptr;
};

// Each inner list is one frame. A key pressed with nothing else held is heard as "down"; a further
// key pressed while others are held is heard as the whole combination so far. In the release case
// X is let go before K, so K counts as a single press again.
TEST_F(LevelEditorInputTest, KeysBecomeSinglePressesOrOrderedCombinations) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> frames;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"control then z", {{"+Control"}, {"+Z"}}, {"down Control", "combo Control+Z"}},
        {"z then control", {{"+Z"}, {"+Control"}}, {"down Z", "combo Z+Control"}},
        {"three keys", {{"+Control"}, {"+Shift"}, {"+Z"}}, {"down Control", "combo Control+Shift", "combo Control+Shift+Z"}},
        // Two presses in one frame: only the first in scan order (digits before letters) is handled.
        {"one frame", {{"+Z", "+5"}}, {"down 5"}},
        {"release", {{"+X"}, {"-X"}, {"+K"}}, {"down X", "up X", "down K"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rec->Heard.clear();
        for (const auto& f : c.frames) Frame(f);
        EXPECT_EQ(Rec->Heard, c.heard);
        // Lets go of the keys the case left held, and the step shows the handler that state;
        // otherwise the first key of the next case would join a combination. Whatever this frame
        // records is cleared at the top of the loop.
        Engine::Input::Reset();
        Step(1);
    }
}

// Ctrl in the editor's commands is the left Control key: the window names the right one apart, so right
// Ctrl with S is a combination no command takes.
TEST_F(LevelEditorInputTest, RightControlIsNotTakenForLeftControl) {
    EXPECT_EQ(Engine::WindowEvents::KeyName(SDLK_LCTRL), "Control");
    EXPECT_EQ(Engine::WindowEvents::KeyName(SDLK_RCTRL), "Right Ctrl");
    // The notice is the visible sign of a save: it stays empty when no command took the keys and
    // starts with "Saved '" when one did.
    auto* bar = Engine::SceneManager::FindComponent<LevelEditorStatusBar>();
    ASSERT_NE(bar, nullptr);
    Frame({"+" + Engine::WindowEvents::KeyName(SDLK_RCTRL)});
    Frame({"+S"});
    EXPECT_EQ(Rec->Heard.back(), "combo Right Ctrl+S");
    EXPECT_EQ(bar->Notice(), "");
    Engine::Input::Reset();
    Step(1);
    Frame({"+" + Engine::WindowEvents::KeyName(SDLK_LCTRL)});
    Frame({"+S"});
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves the level's name open.
    EXPECT_EQ(bar->Notice().rfind("Saved '", 0), 0u) << bar->Notice();
}

TEST(KeyComboTest, NamesItsKeysInPressOrder) {
    // The extra parentheses keep the comma inside the braces from being read as a separator of the
    // macro's arguments.
    EXPECT_EQ((KeyCombo{"Control", "Z"}).ToString(), "KeyCombo[Control, Z]");
    EXPECT_EQ(KeyCombo().ToString(), "KeyCombo[]");
}

// 5 is scanned before Z, so 5 alone makes up the combination although Z is held too. Z is released
// last, which also shows that the combination ends empty once neither key is down.
TEST_F(LevelEditorInputTest, TheSecondKeyOfAFrameNeverJoinsTheCombination) {
    Frame({"+Z", "+5"});
    EXPECT_EQ(Handler->Combo().Keys, (std::vector<std::string>{"5"}));
    Frame({"-5"});
    Frame({"-Z"});
    EXPECT_TRUE(Handler->Combo().Keys.empty()); // nothing held: a fresh combination
}

TEST_F(LevelEditorInputTest, MiddleButtonHeldTurnsADigitIntoACombinationLeftButtonDoesNot) {
    Engine::Input::QueuePointer(Engine::PointerPhase::Began, {100, 100}, 2);
    Step(1);
    // Drops what the press of the middle button recorded, so the list shows the digit's event
    // alone. The held button takes the first place in the combination, under the name "Mouse 2".
    Rec->Heard.clear();
    Frame({"+5"});
    EXPECT_EQ(Rec->Heard, (std::vector<std::string>{"combo Mouse 2+5"}));
    Engine::Input::QueuePointer(Engine::PointerPhase::Ended, {100, 100}, 2);
    Frame({"-5"});
    Engine::Input::Reset();
    Step(1);
    Rec->Heard.clear();
    Engine::Input::QueuePointer(Engine::PointerPhase::Began, {100, 100}, 0);
    Step(1); // the click ends this frame's keyboard work: the left button never joins the combination
    Frame({"+5"});
    EXPECT_EQ(Rec->Heard, (std::vector<std::string>{"drag begin", "mouse down 0", "down 5"}));
}

// The release is heard twice, first as the key-up of "Mouse 0" and then as the mouse-up, while the
// press is heard as no key-down at all. Code that pairs key-downs with key-ups cannot count on the
// button's name arriving in both.
TEST_F(LevelEditorInputTest, DragBeginsBeforeTheMouseDownAndDragsOnlyWhenThePointerMoves) {
    Engine::Input::QueuePointer(Engine::PointerPhase::Began, {100, 100}, 0);
    Step(1);
    EXPECT_EQ(Rec->Heard, (std::vector<std::string>{"drag begin", "mouse down 0"}));
    Step(2);
    EXPECT_EQ(Rec->Heard.size(), 2u); // held still: nothing more
    Engine::Input::QueuePointer(Engine::PointerPhase::Moved, {140, 100}, 0);
    Step(1);
    Engine::Input::QueuePointer(Engine::PointerPhase::Ended, {140, 100}, 0);
    Step(1);
    EXPECT_EQ(Rec->Heard, (std::vector<std::string>{"drag begin", "mouse down 0", "drag", "up Mouse 0", "mouse up 0"}));
}

TEST_F(LevelEditorInputTest, AListenerWhoseOwnerIsGoneIsSkippedWithAnError) {
    auto* gone = Engine::SceneObject::Create("Gone")->AddComponent<Recorder>();
    gone->Listen();
    Engine::SceneObject::Destroy(&gone->Owner()); // without taking its listeners out
    // Gets the destruction over with before the next key frame, unlike the following test, where
    // the listener goes in the middle of a dispatch. The remaining Recorder must still hear K
    // down, K up and J down.
    Step(1);
    Frame({"+K"});
    Frame({"-K"});
    Frame({"+J"});
    EXPECT_EQ(Rec->Heard, (std::vector<std::string>{"down K", "up K", "down J"}));
    EXPECT_TRUE(Engine::Log::Contains("found null IKeyDownListener reference within m_KeyDownListeners collection. Please ensure "
                                      "RemoveKeyDownListener is called on objects that get destroyed",
                                      Engine::LogLevel::Error));
}

// Destroys a victim when it hears a key, as loading a level destroys the cards that listen.
class Destroyer : public Engine::Component, public IKeyDownListener {
public:
    Engine::Handle<Engine::SceneObject> Victim;
    void OnKeyDown(const std::string&) override {
        // Checked because this listener hears later keys too, when the victim is already gone.
        if (Victim) Engine::SceneObject::Destroy(Victim.Get());
    }
};

TEST_F(LevelEditorInputTest, AListenerDestroyedDuringTheDispatchIsPassedOverQuietly) {
    auto* destroyer = Engine::SceneObject::Create("Destroyer")->AddComponent<Destroyer>();
    auto* victim = Engine::SceneObject::Create("Victim")->AddComponent<Recorder>();
    destroyer->Victim.Reset(&victim->Owner());
    // Registered ahead of the victim, so that its callback can destroy the victim before the
    // dispatch gets there. That counts as an ordinary event within the frame; the error is kept
    // for a listener already dead when a later frame begins.
    LevelEditorInputHandler::AddKeyDownListener(destroyer, destroyer);
    victim->Listen();
    Frame({"+K"});
    EXPECT_FALSE(Engine::Log::Contains("found null IKeyDownListener", Engine::LogLevel::Error));
    Frame({"-K"});
    Frame({"+J"}); // the victim never took its listeners out: in a later frame it is one left behind
    EXPECT_TRUE(Engine::Log::Contains("found null IKeyDownListener", Engine::LogLevel::Error));
}

// The registration calls are static and look for the handler themselves, so they must cope with
// there being none: they log, with one text for key listeners and another for mouse listeners.
TEST_F(LevelEditorInputTest, RegisteringWithoutAHandlerLogsAndAddsNothing) {
    Engine::SceneObject::Destroy(&Handler->Owner());
    Step(1);
    auto* late = Engine::SceneObject::Create("Late")->AddComponent<Recorder>();
    late->Listen();
    EXPECT_TRUE(Engine::Log::Contains("can't register key listener as no LevelEditorInputHandler component refernce was found",
                                      Engine::LogLevel::Error));
    EXPECT_TRUE(Engine::Log::Contains("can't register mouse listener as no LevelEditorInputHandler component refernce was found",
                                      Engine::LogLevel::Error));
}

TEST_F(LevelEditorInputTest, TypingIntoAFocusedTextFieldNeverReachesTheEditor) {
    auto* events = Engine::UI::EventSystem::Current();
    // A second event system is made only when there is no current one, so that the selection is
    // set on the one in use.
    if (!events) events = Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    auto* field = Engine::SceneObject::Create("Field")->AddComponent<FakeTextField>();
    events->SetSelectedGameObject(&field->Owner());
    Frame({"+X"});
    Frame({"-X", "+5"});
    EXPECT_TRUE(Rec->Heard.empty());
    EXPECT_TRUE(Handler->Combo().Keys.empty());
    events->SetSelectedGameObject(nullptr);
    // The key 5 went down while the field had focus and was not reported, yet its release after
    // the focus is gone is heard. It had not entered the combination either, so K comes as a
    // single press.
    Frame({"-5"});
    Frame({"+K"});
    EXPECT_EQ(Rec->Heard, (std::vector<std::string>{"up 5", "down K"}));
}

// The editor with three cards on the board, clicked and dragged over through the real input.
class LevelEditorSelectionTest : public LevelEditorInputTest {
protected:
    void SetUp() override {
        LevelEditorInputTest::SetUp();
        Data::LevelDataObject::CardModelList board;
        // Indices 0, 1 and 2 run from left to right, all at y = 1. The faces are alike because the
        // tests look only at places and selection.
        for (float x : {-2.5f, 0.0f, 2.5f}) {
            auto record = std::make_shared<Data::Card::RankCardModel>(Data::Card::CardFace::From(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Five));
            record->SetPosition({x, 1});
            board.push_back(record);
        }
        LevelEditorApplication::Instance()->LoadLevel(Data::LevelDataObject::Create(board, {}));
        Step(2);
    }
    LevelEditorCard* Card(int i) { return LevelEditorApplication::Instance()->Board()->FetchCardAtIndex(i); }
    bool IsSelected(int i) { return Card(i)->Selected(); }
    // Goes through the main camera as it stands now, so a point worked out before a pan no longer
    // matches the same board position afterwards.
    static Engine::Vector2 Screen(float x, float y) {
        Engine::Vector3 s = Engine::Camera::Main()->WorldToScreenPoint({x, y, 0});
        return {s.x, s.y};
    }
    void Press(float x, float y) {
        Engine::Input::QueuePointer(Engine::PointerPhase::Began, Screen(x, y), 0);
        Step(1);
    }
    void MoveTo(float x, float y) {
        Engine::Input::QueuePointer(Engine::PointerPhase::Moved, Screen(x, y), 0);
        Step(1);
    }
    void Release(float x, float y) {
        Engine::Input::QueuePointer(Engine::PointerPhase::Ended, Screen(x, y), 0);
        Step(1);
    }
    // Uses the card's present x, but takes y = 1 from SetUp; a card moved up or down would be
    // missed.
    void Click(int card) {
        const float x = Card(card)->Owner().GetTransform().Position().x;
        Press(x, 1);
        Release(x, 1);
    }
    // The two points are opposite corners in board units. Press, move and release take a frame
    // each, so the handler sees a real move while the button is down.
    void Drag(float x0, float y0, float x1, float y1) {
        Press(x0, y0);
        MoveTo(x1, y1);
        Release(x1, y1);
    }
    // The key stays down through later clicks and drags until Let releases it.
    void Hold(const char* key) { Frame({std::string("+") + key}); }
    void Let(const char* key) { Frame({std::string("-") + key}); }
    std::vector<bool> States() { return {IsSelected(0), IsSelected(1), IsSelected(2)}; }
};

TEST_F(LevelEditorSelectionTest, ClicksFollowTheClickRule) {
    Click(0);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(Card(0)->Selectable()->OutlineShown());
    Click(1); // a plain click moves the selection
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(Card(0)->Selectable()->OutlineShown());
    Hold("Shift");
    Click(0);
    Click(2);
    EXPECT_EQ(States(), (std::vector<bool>{true, true, true}));
    Click(1); // Shift toggles one card
    EXPECT_EQ(States(), (std::vector<bool>{true, false, true}));
    Click(1);
    Let("Shift");
    Click(1); // a plain click on a selected card, three selected: none remain
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
}

TEST_F(LevelEditorSelectionTest, ARectangleSelectsWhatItCoversAddsWithShiftAndIgnoresSmallDrags) {
    Click(0);
    // 0.3 each way is about 0.42 along the diagonal, below the half unit.
    Drag(5, 5, 5.3f, 5.3f); // under half a unit: nothing changes, even without Shift
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    Drag(1, 3, 4, -1); // over the right-hand card only; the selection is replaced
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    Hold("Shift");
    // Covers x from -1 to 1 and y from -1 to 3, which takes in the card at (0, 1) and leaves the
    // one at 2.5 outside.
    Drag(-1, 3, 1, -1); // adds the middle card, removes none
    Let("Shift");
    EXPECT_EQ(States(), (std::vector<bool>{false, true, true}));
}

TEST_F(LevelEditorSelectionTest, EscapeDeselectsOnlyAsASingleKey) {
    Click(0);
    Hold("Control");
    Frame({"+Escape"});
    EXPECT_TRUE(IsSelected(0)); // a combination
    Frame({"-Escape"});
    Let("Control");
    Frame({"+Escape"});
    EXPECT_FALSE(IsSelected(0));
}

// From zero, a scroll of 2 moves the camera by 1, so half a unit for each step. A scroll of -4
// would lead to the left of zero and is held at 0; 100 would overshoot and stops at the edge. The
// edge lies beyond the last card at 2.5, and z keeps its -10.
TEST_F(LevelEditorSelectionTest, TheWheelPansBetweenZeroAndTheBoardsRightEdge) {
    Engine::Transform& camera = Engine::Camera::Main()->Owner().GetTransform();
    const float edge = LevelEditorCameraInput::PanLimit();
    EXPECT_GT(edge, 2.5f);
    Engine::Input::QueueScroll(-4);
    Step(1);
    EXPECT_FLOAT_EQ(camera.Position().x, 0);
    Engine::Input::QueueScroll(2);
    Step(1);
    EXPECT_FLOAT_EQ(camera.Position().x, 1);
    Engine::Input::QueueScroll(100);
    Step(1);
    EXPECT_FLOAT_EQ(camera.Position().x, edge);
    EXPECT_FLOAT_EQ(camera.Position().z, -10);
}

TEST_F(LevelEditorSelectionTest, AMiddleButtonPanEndsOnAnyRelease) {
    auto* pan = Engine::Camera::Main()->Owner().GetComponent<LevelEditorCameraInput>();
    ASSERT_NE(pan, nullptr);
    Engine::Input::QueuePointer(Engine::PointerPhase::Began, Screen(2, 0), 2);
    Step(1);
    EXPECT_TRUE(pan->Dragging());
    // The move carries button -1, so the pan has to remember by itself that it is under way.
    // Pulling the pointer from x = 2 to x = 0 shifts the camera to the right.
    Engine::Input::QueuePointer(Engine::PointerPhase::Moved, Screen(0, 0), -1);
    Step(1);
    EXPECT_GT(Engine::Camera::Main()->Owner().GetTransform().Position().x, 0);
    Engine::Input::QueuePointer(Engine::PointerPhase::Ended, Screen(0, 0), 1); // the right button
    Step(1);
    EXPECT_FALSE(pan->Dragging());
}

// Each step replaces the level and with it the cards that listen. A card that left a listener
// behind would be reported at a later key, which is why several rounds are run.
TEST_F(LevelEditorInputTest, SteppingThroughPackagedLevelsLeavesNoListenerBehind) {
    for (int i = 0; i < 3; ++i) {
        Frame({"+PageDown"});
        Frame({"-PageDown"});
    }
    EXPECT_FALSE(Engine::Log::Contains("found null", Engine::LogLevel::Error));
}

} // namespace
} // namespace Velmora::Tests
