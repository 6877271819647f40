/*
 * Fills the popup for full or unlimited lives. Refresh reads the lives data and picks one of two
 * sets of texts by a single flag, passing them through a helper that leaves unchanged labels
 * alone, since it runs on every update.
 */
#include "Code/UI/Views/Lives/LivesFullView.h"

#include "Code/Data/DataSource.h"
#include "Code/Data/LivesData.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/HubView.h"
#include "Code/Utility/TimeFormatter.h"

namespace Velmora::UI {

namespace {
void Write(Engine::UI::Label* label, const std::string& text) {
    if (label && label->Text() != text) label->SetText(text);
}
} // namespace

void LivesFullView::OnPrepareView() {
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride<LivesFullView>(this);
}

void LivesFullView::Refresh() {
    auto& lives = Data::DataSource::OfType<Data::LivesData>();
    const bool unlimited = lives.LivesInfinity();
    Write(m_LabelHeader.Get(), unlimited ? headerUnlimitedLives : headerLives);
    Write(m_LabelLivesStatus.Get(), unlimited ? statusUnlimitedLives : statusLivesFull);
    Write(m_LabelInfinityCountdown.Get(), unlimited ? TimeFormatter::TextFriendlyTimeString(lives.InfinityRemaining()) : countdownFull);
    // Shows the maximum, not the current count, so the view relies on being opened with every life
    // there.
    Write(m_LabelLivesAmount.Get(), unlimited ? livesAmountInfinite : std::to_string(Data::LivesData::LIVES_MAX));
    // The mark stands for a full count, so it is hidden while lives are unlimited.
    if (auto* mark = checkmark.Get()) mark->Owner().SetActive(!unlimited);
}

} // namespace Velmora::UI
