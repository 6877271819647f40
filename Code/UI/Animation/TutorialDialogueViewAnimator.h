#pragma once
#include <string>

#include "Code/UI/UIViewAnimator.h"
#include "Code/UI/Views/TutorialDialogueView.h"

namespace Velmora::UI::Animation {

// The text box's entry: the box grows in width from nothing about its pivot, the view becomes interactable,
// then the text is revealed character by character (the hidden rest keeps its place, so nothing reflows).
// The exit is the base one.
class TutorialDialogueViewAnimator : public UIViewAnimatorOf<TutorialDialogueView> {
public:
    float m_DialogueLayoutScaleDuration = 0.4f;
    float m_DialogueLabelTextRevealDuration = 0.4f;

    // The label texts of the reveal, one per step: the shown part, then the rest in fully transparent
    // colour; a run of spaces goes with the character that follows it.
    static std::vector<std::string> RevealSteps(const std::string& text);

protected:
    void OnPrepareAnimation(TutorialDialogueView* view) override;
    void OnAnimateEntry() override;

private:
    Engine::Coroutine EntryAnimationRoutine();
    Engine::Coroutine DialogueTextRoutine(std::string text);
};

} // namespace Velmora::UI::Animation
