#pragma once
#include "Code/UI/Views/LevelSetupView_Components/LevelSetupViewWidget.h"

namespace Velmora::UI {

// A campaign's progress widget: it stands in the level set-up's band and, placed on the rack-up screen,
// shows the progress a won level makes. The rack-up keeps it, stops it taking taps when the collect starts
// and, after its rewards have slid away, plays one level of progress on it and waits for that and for
// whatever the progress opened (a reached chest).
class RackupProgressWidget : public LevelSetupViewWidget {
public:
    virtual void DisableInput() = 0;
    // Starts one level of progress.
    virtual void AnimateLevelProgression() = 0;
    // True while the progress started last is still playing.
    virtual bool LevelProgressionAnimating() const = 0;
    // True while something the progress opened is still on screen.
    virtual bool ProgressPresentationOpen() const = 0;
    // Slides the widget away (another feature's popup takes the screen).
    virtual void Hide() = 0;
};

} // namespace Velmora::UI
