/*
 * Drives a text field and a dropdown through queued input and checks what they show and report.
 * Setup puts both on one canvas and hooks their events to vectors in the fixture, which gather
 * every notification of a test in order. Input is queued first and takes effect when a frame is
 * stepped, so each helper steps before the test looks at the result.
 */
#include <string>
#include <vector>

#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Tests/Engine/UI/UiFixture.h"

namespace Velmora::Tests {
namespace {

using Engine::UI::InputField;

// A text field and a dropdown on one canvas, driven by taps, keys and typed text.
class TextEntryControlsTests : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Events = MakeEventSystem();
        Canvas = MakeCanvas("Canvas");
        Engine::UI::Image* back = MakeImage("Field", Canvas->Owner(), {400, 80}, {0, 300});
        Field = back->Owner().AddComponent<InputField>();
        Field->SetTargetGraphic(back);
        auto* text = Engine::UI::RectTransform::Create("Text", &back->Owner());
        Field->SetTextComponent(text->Owner().AddComponent<Engine::UI::Label>());
        Field->onEndEdit.Add([this](const std::string& t) { Ends.push_back(t); });
        Engine::UI::Image* choice = MakeImage("Choice", Canvas->Owner(), {400, 80}, {0, -300});
        Choice = choice->Owner().AddComponent<Engine::UI::Dropdown>();
        Choice->SetTargetGraphic(choice);
        Choice->AddOptions({"One", "Two", "Three"});
        Choice->onValueChanged.Add([this](int v) { Values.push_back(v); });
        Step();
    }
    static Engine::Vector2 At(Engine::SceneObject& o) {
        auto* rt = o.GetComponent<Engine::UI::RectTransform>();
        return rt->LocalToScreen(rt->GetRect().Center());
    }
    // The text is queued in the same frame as the key going down, and the release gets a frame of
    // its own, so one call is one complete keystroke.
    static void Key(const char* name, const std::string& text = {}) {
        Engine::Input::QueueKey(name, true);
        if (!text.empty()) Engine::Input::QueueText(text);
        Step();
        Engine::Input::QueueKey(name, false);
        Step();
    }
    Engine::UI::EventSystem* Events = nullptr;
    Engine::UI::Canvas* Canvas = nullptr;
    InputField* Field = nullptr;
    Engine::UI::Dropdown* Choice = nullptr;
    std::vector<std::string> Ends;
    std::vector<int> Values;
};

TEST_F(TextEntryControlsTests, TypingGoesIntoTheFieldUntilReturnOrAPressElsewhere) {
    struct Case {
        InputField::ContentType type;
        std::string typed, shown;
    };
    // The integer case drops x and the point, giving -125, and Backspace leaves -12; the decimal
    // case drops e, giving 1.5, then leaves "1.".
    for (const Case& c : {Case{InputField::ContentType::Standard, "a\xC3\xA9", "a"}, // Backspace takes the whole é
                          Case{InputField::ContentType::IntegerNumber, "-12x.5", "-12"},
                          Case{InputField::ContentType::DecimalNumber, "1.5e", "1."}}) {
        // Clears what the previous case left, so each expected text starts from an empty field.
        Field->SetTextWithoutNotify("");
        Field->SetContentType(c.type);
        Tap(At(Field->Owner()));
        ASSERT_TRUE(Field->IsFocused());
        Engine::Input::QueueText(c.typed);
        Step();
        Key("Backspace");
        EXPECT_EQ(Field->Text(), c.shown) << c.typed;
        Key("Return");
        EXPECT_FALSE(Field->IsFocused());
        Step();
        EXPECT_EQ(Events->SelectedObject(), nullptr); // let go a frame after the key
    }
    EXPECT_EQ(Ends, (std::vector<std::string>{"a", "-12", "1."}));

    Field->SetContentType(InputField::ContentType::Standard);
    Tap(At(Field->Owner()));
    // The field still holds "1." from the last case, and the typed z, not the key's name, is
    // appended to it.
    Key("A", "z");
    Tap({20, 20}); // nothing there: the edit ends with the press
    EXPECT_FALSE(Field->IsFocused());
    ASSERT_EQ(Ends.size(), 4u);
    EXPECT_EQ(Ends.back(), "1.z");
}

TEST_F(TextEntryControlsTests, ADropdownOpensItsListAndAChoiceClosesIt) {
    EXPECT_EQ(Choice->CaptionText(), "One");
    Tap(At(Choice->Owner()));
    ASSERT_TRUE(Choice->IsExpanded());
    // The item is looked up while the list is open; index 2 is "Three", counting from zero.
    Tap(At(*Choice->ListItem(2)));
    EXPECT_FALSE(Choice->IsExpanded());
    EXPECT_EQ(Choice->Value(), 2);
    EXPECT_EQ(Values, (std::vector<int>{2}));
    Tap(At(Choice->Owner()));
    Tap({20, 20}); // a press elsewhere closes the list and chooses nothing
    EXPECT_FALSE(Choice->IsExpanded());
    // With three options the highest index is 2, so 7 becomes 2 and Values keeps only the tapped
    // choice.
    Choice->SetValueWithoutNotify(7); // clamped, and silent
    EXPECT_EQ(Choice->CaptionText(), "Three");
    EXPECT_EQ(Values.size(), 1u);
}

} // namespace
} // namespace Velmora::Tests
