#pragma once
#include "Code/UI/Views/TieredProductPromoPopupView.h"

namespace Velmora::UI {

// The three-tier template of the tiered popup.
class TripleTierPromoPopupView : public TieredProductPromoPopupView {
public:
    static TripleTierPromoPopupView* BuildTemplate(Engine::SceneObject& root);
};

} // namespace Velmora::UI
