#include "Code/UI/Views/DailyLoginBonusScreen.h"

#include "Code/UI/Views/DailyLoginBonusView.h"

namespace Velmora::UI {

DailyLoginBonusScreen::ViewHandle DailyLoginBonusScreen::Open(int globalStreak, int localStreak) {
    DailyLoginBonusView* view = DailyLoginBonusView::Create(globalStreak, localStreak);
    return view ? ViewHandle(&view->Owner()) : ViewHandle();
}

} // namespace Velmora::UI
