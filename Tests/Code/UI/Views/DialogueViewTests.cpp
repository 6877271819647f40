// The conversation screen on its real template, playing scripts built in code and the packaged ones.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include <nlohmann/json.hpp>

#include "Code/Dialogue/DialogueScript.h"
#include "Code/UI/Views/DialogueView.h"
#include "Code/Restoration/Runtime/IRestorationDialogueView.h"
#include "Code/App/RestorationSetup.h"
#include "Engine/Backend/Input.h"
#include "Tests/Code/UI/RealViewFixture.h"
#include "Tests/Support/PackagedAssets.h"

namespace Velmora::Tests {
namespace {

using Dialogue::DialogueActor;
using Dialogue::DialogueScript;
using UI::DialogueView;

// Builds an actor whose expressions are named from 0, as ann0, ann1, ann2, each with its own
// sprite, so a test can tell by the sprite which one is shown. A count of 0 gives an actor that
// has no portrait.
std::shared_ptr<DialogueActor> ActorWith(const std::string& name, int expressions) {
    auto actor = std::make_shared<DialogueActor>();
    actor->m_ActorName = name;
    for (int i = 0; i < expressions; ++i)
        actor->m_Expressions.push_back({name + std::to_string(i), Engine::UI::UiSprite::FromPixels(1, 1, {255, 255, 255, 255})});
    return actor;
}

// A frame lists the actor, the message and the index into that actor's expressions, in this order.
std::shared_ptr<DialogueScript> ScriptOf(std::vector<DialogueScript::DialogueFrame> frames) {
    auto script = std::make_shared<DialogueScript>();
    script->m_Frames = std::move(frames);
    return script;
}

class DialogueViewTest : public RealViewFixture {
protected:
    // At 30 characters a second one character takes 4 of these frames, and 0.1 s is 12, which is
    // fine enough to place a tap on either side of the minimum time.
    static constexpr float FINE = 1.0f / 120.0f;
    static void Fine(int frames = 1) { Step(frames, FINE); }
    // Press and release need a frame each, so a tap itself moves time on by 2 frames; the frame
    // counts in the tests include that.
    static void Tap() {
        Engine::Input::QueuePointer(Engine::PointerPhase::Began, {540, 900});
        Fine();
        Engine::Input::QueuePointer(Engine::PointerPhase::Ended, {540, 900});
        Fine();
    }
    static bool Shown(Engine::UI::Image* image) { return image->Owner().ActiveSelf(); }
    // Opens the view and runs its entry, up to the first typed frame.
    static DialogueView* Open(std::shared_ptr<DialogueScript> script) {
        DialogueView* view = DialogueView::Create(std::move(script));
        Engine::Handle<DialogueView> handle(view);
        // Waits up to 200 frames, about 1.7 s, for text to appear. A first line that is empty
        // never satisfies the wait, so a view that is still alive also passes and the helper then
        // simply uses up the 200 frames.
        EXPECT_TRUE(StepUntil([&] { return handle && handle->m_DialogueLabel->Text().size() > 0; }, 200, FINE) ||
                    handle);
        return view;
    }
    // The handle is tested first, since a view that has already been destroyed can no longer be
    // asked whether it is closing.
    static bool Closed(const Engine::Handle<DialogueView>& view) { return !view || view->Closing(); }
};

TEST_F(DialogueViewTest, AlternatingSpeakersShowOnePortraitAtATimeWithTheFramesExpression) {
    auto ann = ActorWith("ann", 3), ben = ActorWith("ben", 2);
    // The indices differ from 0 for the first two frames, so a portrait left at its loading
    // expression would be noticed.
    auto script = ScriptOf({{ann, "one", 2}, {ben, "two", 1}, {ann, "three", 0}});
    DialogueView* view = DialogueView::Create(script);
    Engine::Handle<DialogueView> handle(view);
    // Loaded: the primary shows expression 0, the secondary holds its expression 0 but stays hidden.
    EXPECT_EQ(view->m_AvatarRendererPrimary->Sprite(), ann->m_Expressions[0].ExpressionSprite);
    EXPECT_EQ(view->m_AvatarRendererSecondary->Sprite(), ben->m_Expressions[0].ExpressionSprite);
    EXPECT_FALSE(Shown(view->m_AvatarRendererSecondary));
    // The label receives the whole message when a frame starts, and typing merely raises the
    // visible count. Comparing the text therefore detects the start of a frame, not the end of its
    // typing.
    ASSERT_TRUE(StepUntil([&] { return view->m_DialogueLabel->Text() == "one"; }, 200, FINE));
    EXPECT_EQ(view->m_AvatarRendererPrimary->Sprite(), ann->m_Expressions[2].ExpressionSprite);
    EXPECT_TRUE(Shown(view->m_AvatarRendererPrimary));
    // 30 frames are 0.25 s. The three letters need about 12, so the line is complete and the tap
    // moves on instead of finishing the typing.
    Fine(30);
    Tap();
    ASSERT_TRUE(StepUntil([&] { return view->m_DialogueLabel->Text() == "two"; }, 10, FINE));
    EXPECT_FALSE(Shown(view->m_AvatarRendererPrimary));
    EXPECT_TRUE(Shown(view->m_AvatarRendererSecondary));
    EXPECT_EQ(view->m_AvatarRendererSecondary->Sprite(), ben->m_Expressions[1].ExpressionSprite);
    Fine(30);
    Tap();
    ASSERT_TRUE(StepUntil([&] { return view->m_DialogueLabel->Text() == "three"; }, 10, FINE));
    EXPECT_TRUE(Shown(view->m_AvatarRendererPrimary));
    EXPECT_FALSE(Shown(view->m_AvatarRendererSecondary));
    Fine(30);
    // There is no frame after the third, so this tap closes the view.
    Tap();
    EXPECT_TRUE(Closed(handle));
}

TEST_F(DialogueViewTest, OneSpeakerNeverShowsTheSecondPortrait) {
    auto ann = ActorWith("ann", 1);
    DialogueView* view = DialogueView::Create(ScriptOf({{ann, "a", 0}, {ann, "b", 0}}));
    Engine::Handle<DialogueView> handle(view);
    // Two frames need two taps; the bound of 4 keeps a view that never closes from looping
    // forever. The handle is checked before each pass because the view may be gone after a tap.
    for (int i = 0; i < 4 && handle && !handle->Closing(); ++i) {
        Fine(40);
        EXPECT_FALSE(Shown(view->m_AvatarRendererSecondary));
        Tap();
    }
    EXPECT_TRUE(Closed(handle));
}

TEST_F(DialogueViewTest, TypesAtThirtyCharactersASecondAndATapAfterTheMinimumShowsTheWholeLine) {
    auto ann = ActorWith("ann", 1);
    const std::string line = "The garden has seen better days, friend."; // 40 characters
    DialogueView* view = Open(ScriptOf({{ann, line, 0}, {ann, line, 0}}));
    Engine::UI::Label* label = view->m_DialogueLabel;
    EXPECT_FLOAT_EQ(view->RevealStepDelay(), 1.0f / 30.0f);
    Fine(60); // half a second: about 15 characters
    // 60 frames at 4 per character give 15. The tolerance of 1 covers where in a typing step Open
    // happened to return.
    EXPECT_NEAR(label->MaxVisibleCharacters(), 15, 1);
    // A tap 0.1 s into the next line is ignored; one 0.2 s in shows the line whole at the next step.
    EXPECT_TRUE(StepUntil([&] { return label->MaxVisibleCharacters() == 40; }, 120, FINE));
    Tap(); // next line begins
    Fine(10);
    Tap();
    Fine(6);
    const int afterEarly = label->MaxVisibleCharacters();
    // About 18 frames into the line, typing alone has shown 4 or 5 characters, so a count below 12
    // means the early tap did not reveal the line.
    EXPECT_LT(afterEarly, 12);
    Fine(8);
    Tap();
    Fine(6);
    // About 34 frames into the line, typing alone would have reached 8 or 9, so 40 can come only
    // from the second tap.
    EXPECT_EQ(label->MaxVisibleCharacters(), 40);
}

TEST_F(DialogueViewTest, MarkupIsNotTypedAndAnEmptyLineGoesStraightToTheTap) {
    auto ann = ActorWith("ann", 1);
    DialogueView* view = Open(ScriptOf({{ann, "", 0}, {ann, "<b>bold</b> <color=#FF0000>red</color>", 0}}));
    Engine::Handle<DialogueView> handle(view);
    Fine();
    // Nothing is visible because there is nothing to type; the tap that follows must still lead to
    // the next frame.
    EXPECT_EQ(view->m_DialogueLabel->MaxVisibleCharacters(), 0);
    Tap();
    ASSERT_TRUE(StepUntil([&] { return view->m_DialogueLabel->Text().find("bold") != std::string::npos; }, 10, FINE));
    Fine(120);
    // The visible text is "bold red", that is 4 + 1 + 3 = 8. Counting the tags would give a larger
    // number and make the typing pause on characters nobody sees.
    EXPECT_EQ(view->m_DialogueLabel->CharacterCount(), 8);
    EXPECT_EQ(view->m_DialogueLabel->MaxVisibleCharacters(), 8);
}

TEST_F(DialogueViewTest, ANonPositiveRateTypesAtTheDefault) {
    auto ann = ActorWith("ann", 1);
    DialogueView* view = Open(ScriptOf({{ann, "x", 0}}));
    // A rate of 0 or below cannot give a usable delay, so the default of 30 a second applies; a
    // positive rate such as 60 is used as it stands.
    for (int rate : {0, -5}) {
        view->m_RevealCharactersPerSecond = rate;
        EXPECT_FLOAT_EQ(view->RevealStepDelay(), 1.0f / 30.0f);
    }
    view->m_RevealCharactersPerSecond = 60;
    EXPECT_FLOAT_EQ(view->RevealStepDelay(), 1.0f / 60.0f);
}

TEST_F(DialogueViewTest, SkipOnTheSecondOfFiveFramesClosesTheViewAndReleasesTheCaller) {
    auto ann = ActorWith("ann", 1);
    std::vector<DialogueScript::DialogueFrame> frames(5, {ann, "line", 0});
    DialogueView* view = Open(ScriptOf(frames));
    Engine::Handle<DialogueView> handle(view);
    bool released = false;
    view->OnClose().Add([&](UI::UIView*) { released = true; });
    // 30 frames finish the four letters, which take about 16, so the tap opens the second frame
    // and the skip happens with three frames still to come.
    Fine(30);
    Tap();
    Fine(2);
    view->UIEvent_OnSkipButtonPressed();
    EXPECT_TRUE(Closed(handle));
    // The view counts as closing at once, but the close callback follows later, so it gets up to
    // 120 frames, one second.
    EXPECT_TRUE(StepUntil([&] { return released; }, 120, FINE));
}

TEST_F(DialogueViewTest, AMissingScriptOrFirstSpeakerIsASetUpError) {
    // Covers three cases: no script, a first frame without an actor, and a script without frames.
    // Each must fail inside Create, before any frame runs.
    EXPECT_ANY_THROW(DialogueView::Create(nullptr));
    EXPECT_ANY_THROW(DialogueView::Create(ScriptOf({{nullptr, "nobody", 0}})));
    EXPECT_ANY_THROW(DialogueView::Create(ScriptOf({})));
}

TEST_F(DialogueViewTest, AnActorWithoutTheFramesExpressionIsReportedAtLoadAndShowsNoPortrait) {
    // Both frames name the same packaged actor and differ in the index, so the null expression of
    // the second comes from 9 being out of range and not from a missing actor.
    const nlohmann::json object = {{"type", "DialogueScript"},
                                   {"m_Frames", {{{"m_Actor", "Dialogue/Actors/DialogueActor (Bram)"},
                                                  {"m_ActorExpressionIndex", 0}, {"m_Message", "fine"}},
                                                 {{"m_Actor", "Dialogue/Actors/DialogueActor (Bram)"},
                                                  {"m_ActorExpressionIndex", 9}, {"m_Message", "out of range"}}}}};
    Engine::Log::ClearCaptured();
    auto script = DialogueScript::FromJson(object, "test.json");
    // The faulty frame is kept with a null expression rather than dropped, so its message can
    // still be played.
    ASSERT_EQ(script->Frames().size(), 2u);
    EXPECT_NE(script->Frames()[0].ActorExpression(), nullptr);
    EXPECT_EQ(script->Frames()[1].ActorExpression(), nullptr);
    EXPECT_TRUE(Engine::Log::Contains("asks for expression 9 of actor 'Bram'"));

    // Played, the frame without its expression hides the portrait rather than showing a stale one.
    auto mute = ActorWith("mute", 0);
    DialogueView* view = Open(ScriptOf({{mute, "who speaks?", 0}}));
    EXPECT_FALSE(Shown(view->m_AvatarRendererPrimary));
    EXPECT_FALSE(Shown(view->m_AvatarRendererSecondary));
}

// Every conversation the packaged restoration tasks name, beside the onboarding and demo scripts.
std::vector<std::string> PackagedScriptPaths() {
    std::vector<std::string> paths{"Dialogue/DialogueScript (onboarding)", "Dialogue/Dialogues/DialogueScript (demo)"};
    std::ifstream in(PackagedAssetsFolder() / "RestorationArea Collections/RestorationArea Collection (main).json");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // Held in a std::function because the lambda calls itself. It goes through objects and arrays
    // at any depth and takes each m_Dialogue that is a string; one of another type is not added. A
    // script named twice is listed twice.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            if (auto it = node.find("m_Dialogue"); it != node.end() && it->is_string()) paths.push_back(*it);
            for (const auto& item : node.items()) walk(item.value());
        } else if (node.is_array()) {
            for (const auto& item : node) walk(item);
        }
    };
    // An unreadable collection leaves the text empty, and parsing that throws, so a missing file
    // cannot pass as a collection without dialogues.
    walk(nlohmann::json::parse(text));
    return paths;
}

TEST_F(DialogueViewTest, ThePackagedScriptsReadWithEverySpeakerAndExpression) {
    const auto paths = PackagedScriptPaths();
    // Two paths are fixed, so at least three must come from the collection. A walk that found
    // nothing would otherwise leave the loop with too little to check.
    ASSERT_GE(paths.size(), 5u);
    for (const std::string& path : paths) {
        // Adds the path to each failure message in this pass, which tells which script is at
        // fault.
        SCOPED_TRACE(path);
        auto script = DialogueScript::Load(path);
        ASSERT_TRUE(script);
        ASSERT_GE(script->Frames().size(), 3u);
        for (const auto& frame : script->Frames()) {
            ASSERT_TRUE(frame.Actor());
            // An ASSERT, because the next line dereferences the expression.
            ASSERT_TRUE(frame.ActorExpression());
            EXPECT_TRUE(frame.ActorExpression()->ExpressionSprite);
        }
    }
}

TEST_F(DialogueViewTest, ARestorationDialogueActionPlaysTheScriptAndCompletesOnClose) {
    RegisterRestoration();
    bool closed = false;
    Restoration::Playback::IRestorationDialogueView::Current().Create("Dialogue/Dialogues/DialogueScript (demo)",
                                                                      [&] { closed = true; });
    // The view is looked up in the scene because the interface hides its concrete type.
    auto* view = Engine::SceneManager::FindComponent<DialogueView>(false);
    ASSERT_NE(view, nullptr);
    // Creating the view must not run the callback; it is owed when the conversation closes.
    EXPECT_FALSE(closed);
    view->UIEvent_OnSkipButtonPressed();
    EXPECT_TRUE(StepUntil([&] { return closed; }, 120, FINE));
    // A script that cannot be read does not hold the scene up.
    bool onMissing = false;
    Restoration::Playback::IRestorationDialogueView::Current().Create("Dialogue/none", [&] { onMissing = true; });
    // The callback runs inside Create, with no Step between, so the restoration scene goes on
    // although no view opened.
    EXPECT_TRUE(onMissing);
    // The current dialogue view is shared beyond this test, so it is cleared for the tests that
    // follow.
    Restoration::Playback::IRestorationDialogueView::SetCurrent(nullptr);
}

} // namespace
} // namespace Velmora::Tests
