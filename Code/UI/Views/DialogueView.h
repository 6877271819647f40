#pragma once
#include <memory>

#include "Code/Dialogue/DialogueScript.h"
#include "Code/UI/UIView.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

struct DialogueViewModel {
    std::shared_ptr<const Dialogue::DialogueScript> Script;
};

// The full-screen conversation: plays a script frame by frame, the speaker's portrait with the frame's
// expression beside a text box that types the line. A tap shows the rest of the line (after a short
// minimum) and then moves on; the skip button ends the conversation at once.
class DialogueView : public UIViewOf<DialogueViewModel>, public Engine::UI::IPointerClickHandler {
public:
    using DialogueViewModel = UI::DialogueViewModel;
    static constexpr float DEFAULT_REVEAL_SKIP_MINIMUM = 0.15f;
    static constexpr int DEFAULT_REVEAL_CHARACTERS_PER_SECOND = 30;

    static DialogueView* Create(std::shared_ptr<const Dialogue::DialogueScript> script);
    static DialogueView* BuildTemplate(Engine::SceneObject& root);

    const std::shared_ptr<const Dialogue::DialogueScript>& Script() const { return m_Script; }
    const std::shared_ptr<Dialogue::DialogueActor>& PrimaryActor() const { return m_PrimaryActor; }
    // The time between two typed characters: one over the rate (the default rate when it is not above 0).
    float RevealStepDelay() const;

    void UIEvent_OnSkipButtonPressed();
    void OnPointerClick(Engine::UI::PointerEventData& e) override;

    Engine::UI::Label* m_DialogueLabel = nullptr;
    Engine::UI::Image* m_AvatarRendererPrimary = nullptr;
    Engine::UI::Image* m_AvatarRendererSecondary = nullptr;
    float m_RevealSkipMinimum = DEFAULT_REVEAL_SKIP_MINIMUM;
    int m_RevealCharactersPerSecond = DEFAULT_REVEAL_CHARACTERS_PER_SECOND;

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const DialogueViewModel& model) override;
    void OnViewUnloaded() override;

private:
    void OnEntryComplete();
    // Shows a portrait with a sprite, or hides it when there is none.
    static void ShowPortrait(Engine::UI::Image* image, const Dialogue::DialogueActor::ActorExpression* expression);
    Engine::Coroutine DialogueRoutine(std::shared_ptr<const Dialogue::DialogueScript> script);
    Engine::Coroutine DialogueTextRoutine(std::string text);

    std::shared_ptr<const Dialogue::DialogueScript> m_Script;
    std::shared_ptr<Dialogue::DialogueActor> m_PrimaryActor;
    bool m_SkipCurrentReveal = false;
    bool m_Began = false;
};

} // namespace Velmora::UI
