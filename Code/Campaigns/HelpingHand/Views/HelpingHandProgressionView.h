#pragma once
#include <array>

#include "Code/UI/UIView.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::UI {

class LevelClimbProgressWidget;

// One tier on the helping hand's progression popup: a locked look and an unlocked one; unlocking shows
// both and plays the "Unlock" state (the padlock falls away, the card lights up).
class HelpingHandProgressionViewPayoutTierRenderer : public Engine::Component {
public:
    static constexpr const char* NO_ANIMATOR_ERROR = "can't play unlock animation as no Animator component was found";
    static constexpr const char* STATE_UNLOCK = "Unlock";

    bool Locked() const;
    void SetLocked(bool locked);
    void Unlock();

    Engine::Handle<Engine::SceneObject> m_RenderStateLocked;
    Engine::Handle<Engine::SceneObject> m_RenderStateUnlocked;
};

// After a won level that raised the helping hand's streak, over the rack-up: the tiers reached, the
// newest one unlocking. The rack-up's climb widget stands aside while it is shown.
class HelpingHandProgressionView : public UIView {
public:
    static constexpr const char* NO_CAMPAIGN_ERROR = "failed to resolve expected HelpingHandCampaign reference";

    HelpingHandProgressionViewPayoutTierRenderer* TierRenderer(int index) const { return m_PayoutRenderers[static_cast<size_t>(index)].Get(); }
    void UIEvent_OnContinuePressed() { Close(); }

    static HelpingHandProgressionView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewUnloaded() override;

private:
    std::array<Engine::Handle<HelpingHandProgressionViewPayoutTierRenderer>, 3> m_PayoutRenderers;
    Engine::Handle<Engine::SceneObject> m_HiddenClimbWidget;
};

} // namespace Velmora::UI
