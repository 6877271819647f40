#pragma once
#include <string>

#include "Code/UI/UIViewAnimator.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI::Animation {

// The boosters' introduction comes in with its default entry, then types its authored text out at a
// steady rate; its entry ends when the whole text shows.
class BoosterIntroductionViewAnimator : public UIViewAnimator {
public:
    static constexpr int CHARACTERS_PER_SECOND = 50;

    Engine::Handle<Engine::UI::Label> m_IntroductionText;
    int m_IntroductionCharactersPerSecond = CHARACTERS_PER_SECOND;

    // The text authored in the label, taken when the entry is prepared.
    const std::string& IntroductionText() const { return m_Text; }

protected:
    void OnPrepareAnimation() override;
    void OnAnimateEntry() override;

private:
    Engine::Coroutine EntryRoutine();
    Engine::Coroutine TypingRoutine(std::string text);

    std::string m_Text;
};

} // namespace Velmora::UI::Animation
