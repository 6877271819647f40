#pragma once
#include "Code/UI/UIViewAnimator.h"
#include "Code/UI/Views/FadeableTextPopupView.h"

namespace Velmora::UI::Animation {

// The notice's animator: the base entry and exit states ("View Entry" / "View Exit"), authored as fades.
class FadeableTextPopupViewAnimator : public UIViewAnimatorOf<FadeableTextPopupView> {};

} // namespace Velmora::UI::Animation
