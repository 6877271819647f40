/*
 * Plays the default entry state, then types the label's authored text out, and reports the entry
 * complete once both are over. Preparing has to come first, because it moves the text out of the
 * label into m_Text, from which the typing writes it back.
 */
#include "Code/UI/Animation/BoosterIntroductionViewAnimator.h"

#include <algorithm>

#include "Code/UI/Routine/WaitForAnimation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI::Animation {

void BoosterIntroductionViewAnimator::OnPrepareAnimation() {
    if (Engine::UI::Label* label = m_IntroductionText.Get()) {
        m_Text = label->Text();
        label->SetText("");
    }
}

void BoosterIntroductionViewAnimator::OnAnimateEntry() {
    if (!ViewAnimator()) {
        InvokeEntryAnimationCompletion();
        return;
    }
    StartCoroutine(EntryRoutine());
}

Engine::Coroutine BoosterIntroductionViewAnimator::EntryRoutine() {
    if (PlayAnimation(DefaultEntryAnimationHash)) {
        auto wait = std::make_shared<WaitForAnimation>(ViewAnimator());
        co_await wait;
    } else {
        Engine::Log::Warning(std::string("Trying to play default entry animation ") + DefaultEntryAnimationName +
                             " on go: " + Owner().Name() + " when it doesn't exist");
    }
    co_await TypingRoutine(m_Text);
    InvokeEntryAnimationCompletion();
}

Engine::Coroutine BoosterIntroductionViewAnimator::TypingRoutine(std::string text) {
    Engine::UI::Label* label = m_IntroductionText.Get();
    if (!label) co_return;
    label->SetText(text);
    label->ForceMeshUpdate();
    const int count = label->CharacterCount();
    // Characters follow the time that has passed, so the rate holds whatever the frame rate.
    const float rate = static_cast<float>(std::max(1, m_IntroductionCharactersPerSecond));
    float elapsed = 0;
    for (int shown = 0;;) {
        // The handle is read again after each wait because the label may be gone by then; the
        // count still runs to its end, so the entry completes either way.
        if ((label = m_IntroductionText.Get())) label->SetMaxVisibleCharacters(shown);
        if (shown >= count) break;
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
        // At 50 characters a second, 0.1 s shows 5; the small addend keeps a product such as
        // 4.99999 from being cut down to 4.
        shown = std::min(count, static_cast<int>(elapsed * rate + 1e-4f));
    }
}

} // namespace Velmora::UI::Animation
