#pragma once
#include "Code/UI/UIViewAnimator.h"

namespace Velmora::UI::Animation {

// The helping hand's information popup comes and goes with the dialogs' default entry and exit.
class HelpingHandInformationViewAnimator : public UIViewAnimator {};

} // namespace Velmora::UI::Animation
