/*
 * Keeps the popup's count and regeneration time current. Refresh runs on loading, on each update
 * and whenever a life is awarded, and writes a label only if its text has changed.
 */
#include "Code/UI/Views/Lives/LivesStatusView.h"

#include "Code/Data/DataSource.h"
#include "Code/Data/LivesData.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView.h"
#include "Code/Utility/TimeFormatter.h"

namespace Velmora::UI {

void LivesStatusView::OnPrepareView() {
    Data::LivesData::OnLifeAwarded.AddKeyed(this, [this](Data::LivesData&) { Refresh(); });
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride<LivesStatusView>(this);
}

// Pairs with the registration in OnPrepareView; the static event would otherwise keep calling a
// view that is gone.
void LivesStatusView::OnViewUnloaded() { Data::LivesData::OnLifeAwarded.RemoveAll(this); }

void LivesStatusView::Refresh() {
    auto& lives = Data::DataSource::OfType<Data::LivesData>();
    const std::string count = std::to_string(lives.Lives());
    const std::string time = TimeFormatter::TextFriendlyTimeString(lives.RegenRemaining());
    if (auto* label = m_LabelCount.Get(); label && label->Text() != count) label->SetText(count);
    if (auto* label = m_LabelTime.Get(); label && label->Text() != time) label->SetText(time);
}

} // namespace Velmora::UI
