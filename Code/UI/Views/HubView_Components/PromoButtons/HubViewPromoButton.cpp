/*
 * Connects a press of the Button component on the same object to the subclass's handler and, once
 * placed in a shelf, rewrites the status label each second until the promotion is no longer
 * available. Promo must be set before OnPlacedInShelf, which otherwise does nothing.
 */
#include "Code/UI/Views/HubView_Components/PromoButtons/HubViewPromoButton.h"

#include "Code/Data/DateTimeProvider.h"
#include "Code/Extensions/TypeExtensions.h"
#include "Engine/Log/Log.h"
#include "Engine/Text/TimeFormatter.h"
#include "Engine/UI/Button.h"

namespace Velmora::UI {

void HubViewPromoButton::OnCreate() {
    if (auto* button = Owner().GetComponent<Engine::UI::Button>())
        button->onClick.Add(Engine::WhileAlive(this, [this] { UIEvent_OnPressed(); }));
    else
        Engine::Log::Warning("no Button component found on " + TypeExtensions::ToPrettyType(typeid(*this)) + ", was this expected?");
}

void HubViewPromoButton::OnPlacedInShelf(HubViewPromoButtonShelf*) {
    if (!Promo) return;
    if (auto* label = m_StatusLabel.Get())
        label->SetText(Engine::TimeFormatter::CountdownFriendlyTimeString(Promo->Expiry - Data::DateTimeProvider::Now()));
    StartCoroutine(CountdownRoutine());
}

Engine::Coroutine HubViewPromoButton::CountdownRoutine() {
    while (Promo) {
        // Fetched again after each wait, since the label may have been destroyed meanwhile; the
        // countdown goes on without it.
        Engine::UI::Label* label = m_StatusLabel.Get();
        if (!Promo->Available()) {
            if (label) label->SetText(ENDED_TEXT);
            co_return;
        }
        if (label) label->SetText(Engine::TimeFormatter::EventDurationTimeString(Promo->Expiry - Data::DateTimeProvider::Now()));
        co_await Engine::WaitSeconds(1.0f);
    }
}

} // namespace Velmora::UI
