#pragma once
#include "Code/Startup/IQuickPlayStartup.h"

namespace Velmora {

class QuickPlayEditorTransitionHandler;

// Starts the level of a quick-play handler that the level editor carried into the game scene.
class QuickPlayStartup : public IQuickPlayStartup {
public:
    bool Pending() override;
    bool Begin(Data::Promotions::IActivePromotionsHandler* promotions) override;

    // The handler waiting in the loaded scenes to be played, or none.
    static QuickPlayEditorTransitionHandler* FindHandler();
};

// Registers the quick-play handler factory with the level editor and the start-up's quick-play step.
void RegisterQuickPlay();

} // namespace Velmora
