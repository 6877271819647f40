#pragma once
#include <string>

#include "Code/UI/UIView.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// Where the box is anchored (stored as its number in authored assets' order).
enum class TutorialDialoguePosition : int {
    TopLeft = 0,
    TopMiddle = 1,
    TopRight = 2,
    MidLeft = 3,
    MidMiddle = 4,
    MidRight = 5,
    BotLeft = 6,
    BotMiddle = 7,
    BotRight = 8,
};

struct TutorialDialogueViewModel {
    std::string DialogueText;
    TutorialDialoguePosition DialoguePosition = TutorialDialoguePosition::TopLeft;
    bool Dismissable = false;
    float DismissableDuration = 0;

    TutorialDialogueViewModel() = default;
    TutorialDialogueViewModel(std::string dialogue, TutorialDialoguePosition position)
        : DialogueText(std::move(dialogue)), DialoguePosition(position) {}
    TutorialDialogueViewModel(std::string dialogue, TutorialDialoguePosition position, bool dismissable,
                              float dismissDuration)
        : DialogueText(std::move(dialogue)), DialoguePosition(position), Dismissable(dismissable),
          DismissableDuration(dismissDuration) {}
};

// The small text box of the tutorials: one rich-text label in a box anchored at one of nine screen places.
// It grows sideways on entry, then reveals its text; its opener closes it, or (when dismissable) the first
// press after its minimum time does.
class TutorialDialogueView : public UIViewOf<TutorialDialogueViewModel> {
public:
    using DialoguePosition = TutorialDialoguePosition;
    using TutorialDialogueViewModel = UI::TutorialDialogueViewModel;
    // The box's anchor point and pivot at a position (any other value: the lower-left corner).
    struct Placement {
        Engine::Vector2 Anchor;
        Engine::Vector2 Pivot;
    };
    static Placement PlacementOf(DialoguePosition position);

    // The authored size of the box (the entry's target) and its inner margin.
    static constexpr float BOX_WIDTH = 820;
    static constexpr float BOX_HEIGHT = 270;
    static constexpr float BOX_MARGIN = 28;
    static constexpr int SORTING_ORDER = 210;

    static TutorialDialogueView* Create(const std::string& text, DialoguePosition position);
    static TutorialDialogueView* BuildTemplate(Engine::SceneObject& root);

    void LayoutDialogueTransform(DialoguePosition position);
    Engine::UI::Label* DialogueLabel() const { return m_DialogueLabel; }
    Engine::UI::RectTransform* DialogueLayout() const { return m_DialogueLayout; }

    Engine::UI::Label* m_DialogueLabel = nullptr;
    Engine::UI::RectTransform* m_DialogueLayout = nullptr;

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const TutorialDialogueViewModel& model) override;
    void OnUpdate() override;

private:
    float m_TimeOrigin = 0;
};

} // namespace Velmora::UI
