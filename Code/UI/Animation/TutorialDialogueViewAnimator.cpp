#include "Code/UI/Animation/TutorialDialogueViewAnimator.h"

#include <algorithm>

#include "Engine/Time/Time.h"

namespace Velmora::UI::Animation {

std::vector<std::string> TutorialDialogueViewAnimator::RevealSteps(const std::string& text) {
    std::vector<std::string> steps;
    size_t i = 0;
    while (i < text.size()) {
        // Past the next character, and past every further one while the one just passed is a space.
        do {
            ++i;
        } while (i < text.size() && text[i - 1] == ' ');
        steps.push_back(text.substr(0, i) + "<color=#00000000>" + text.substr(i) + "</color>");
    }
    return steps;
}

void TutorialDialogueViewAnimator::OnPrepareAnimation(TutorialDialogueView* view) {
    if (view && view->m_DialogueLabel) view->m_DialogueLabel->Owner().SetActive(false);
}

void TutorialDialogueViewAnimator::OnAnimateEntry() { StartCoroutine(EntryAnimationRoutine()); }

Engine::Coroutine TutorialDialogueViewAnimator::EntryAnimationRoutine() {
    TutorialDialogueView* view = View();
    Engine::UI::Label* label = view ? view->m_DialogueLabel : nullptr;
    Engine::UI::RectTransform* layout = view ? view->m_DialogueLayout : nullptr;
    if (!label || !layout || label->Text().empty()) {
        co_await Engine::EndOfFrame{};
        InvokeEntryAnimationCompletion();
        co_return;
    }
    const Engine::Vector2 target = layout->SizeDelta();
    const Engine::Vector2 origin{0, target.y};
    float elapsed = 0;
    layout->SetSizeDelta(origin);
    while (elapsed < m_DialogueLayoutScaleDuration) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
        const float t = std::clamp(elapsed / m_DialogueLayoutScaleDuration, 0.0f, 1.0f);
        layout->SetSizeDelta({origin.x + (target.x - origin.x) * t, target.y});
    }
    layout->SetSizeDelta(target);
    InvokeEntryAnimationCompletion();
    label->Owner().SetActive(true);
    co_await DialogueTextRoutine(label->Text());
}

Engine::Coroutine TutorialDialogueViewAnimator::DialogueTextRoutine(std::string text) {
    TutorialDialogueView* view = View();
    if (!view || !view->m_DialogueLabel || text.empty()) co_return;
    // Step k is due k step delays after the first; a frame shows every step that has come due in it, so the
    // reveal keeps to its duration however long the text and whatever the frame rate.
    const float step = m_DialogueLabelTextRevealDuration / static_cast<float>(text.size());
    const std::vector<std::string> steps = RevealSteps(text);
    float elapsed = 0;
    size_t shown = 0;
    while (true) {
        size_t due = step > 0 ? static_cast<size_t>(elapsed / step) + 1 : steps.size();
        due = std::min(due, steps.size());
        if (due > shown) {
            shown = due;
            if (!(view = View()) || !view->m_DialogueLabel) co_return;
            view->m_DialogueLabel->SetText(steps[shown - 1]);
        }
        if (shown >= steps.size()) break;
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
    // The last step keeps its delay before the reveal (and the animator's entry) ends.
    co_await Engine::WaitSeconds(step);
}

} // namespace Velmora::UI::Animation
