#pragma once
#include <functional>
#include <string>

#include "Code/UI/UIView.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

struct SimulatedRewardedVideoViewModel {
    std::string Placement;
    // Called once: true when the "video" ran to its end as the settings say it does, false when skipped.
    std::function<void(bool completed)> Finished;
};

// The desktop's stand-in for a rewarded video: a full-screen placeholder with a countdown, a progress bar
// and a skip button. When the countdown ends it reports the outcome the ad settings give
// (Assets/config/services.json, "simulatedShow": "completed" pays, anything else does not); skip reports
// an unwatched video.
class SimulatedRewardedVideoView : public UIViewOf<SimulatedRewardedVideoViewModel> {
public:
    static constexpr float DURATION = 5.0f;

    // Installs the placeholder as the ad stand-in's show hook (the program, not the tests).
    static void Install();

    void UIEvent_OnSkipButtonPress();
    bool Answered() const { return m_Answered; }

    Engine::Handle<Engine::UI::Label> m_CountdownLabel;
    Engine::Handle<Engine::UI::Image> m_Progress;
    Engine::Handle<Engine::UI::Label> m_PlacementLabel;

    static SimulatedRewardedVideoView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnViewLoaded(const SimulatedRewardedVideoViewModel& model) override;

private:
    Engine::Coroutine Countdown();
    void Answer(bool completed);
    bool m_Answered = false;
};

} // namespace Velmora::UI
