/*
 * Declares a popup that polls its data: the same refresh runs on loading and on each update, so an
 * open popup counts down and changes over when unlimited lives end. Its texts are public members
 * read at each refresh, so a changed one shows at the next update.
 */
#pragma once
#include <string>

#include "Code/Core/VLVariables.h"
#include "Code/UI/UIView.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

// The lives popup while every life is there, or while lives are unlimited (then with the time left).
class LivesFullView : public UIView {
public:
    Engine::Handle<Engine::UI::Label> m_LabelHeader;
    Engine::Handle<Engine::UI::Label> m_LabelLivesStatus;
    Engine::Handle<Engine::UI::Label> m_LabelInfinityCountdown;
    Engine::Handle<Engine::UI::Label> m_LabelLivesAmount;
    Engine::Handle<Engine::UI::Image> checkmark;
    std::string headerLives = "Lives";
    std::string headerUnlimitedLives = "Unlimited Lives";
    // The line break at the end sets the countdown apart, which has its own label below.
    std::string statusUnlimitedLives = "You have unlimited lives for\n";
    std::string statusLivesFull = "Your lives are full!";
    std::string countdownFull = "Full";
    std::string livesAmountInfinite{VLVariables::SYMBOL_INFINITY};

    void UIEvent_OnClosePress() { Close(); }
    static LivesFullView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded() override { Refresh(); }
    void OnUpdate() override { Refresh(); }

private:
    void Refresh();
};

} // namespace Velmora::UI
