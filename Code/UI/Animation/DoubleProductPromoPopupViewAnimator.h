#pragma once
#include "Code/UI/UIViewAnimator.h"

namespace Velmora::UI {

// The double promotion popup's entry: "View Entry", then a short beat before it answers.
class DoubleProductPromoPopupViewAnimator : public UIViewAnimator {
protected:
    void OnAnimateEntry() override;

private:
    Engine::Coroutine EntryRoutine();
};

} // namespace Velmora::UI
