#pragma once
#include "Code/UI/UIViewAnimator.h"

namespace Velmora::UI {
class OutOfCardsView;
}

namespace Velmora::UI::Animation {

// The out-of-cards popup's animator: the dialogs' default entry and exit.
class OutOfCardsViewAnimator : public UIViewAnimatorOf<OutOfCardsView> {};

} // namespace Velmora::UI::Animation
