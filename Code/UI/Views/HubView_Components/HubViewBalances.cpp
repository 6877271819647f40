#include "Code/UI/Views/HubView_Components/HubViewBalances.h"

#include <algorithm>
#include <exception>

#include "Code/Data/DataSource.h"
#include "Code/Data/StarsData.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewStarDepositRoutine.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

void HubViewBalances::Write(Engine::UI::Label* label, const std::string& text) {
    if (label && label->Text() != text) label->SetText(text);
}

void HubViewBalances::Refresh() {
    if (m_Unavailable) return;
    try {
        // Saved stars still flying in after a win are not counted until they land.
        const int saved = Data::DataSource::OfType<Data::StarsData>().Stars();
        const int stars = std::max(0, saved - HubViewStarDepositRoutine::StarsInFlight());
        Write(m_StarsLabel.Get(), std::to_string(stars) + "/" + std::to_string(Data::StarsData::STAR_CHEST_CAPACITY));
    } catch (const std::exception& e) {
        // Without player data the bar stays as built; said once.
        m_Unavailable = true;
        Engine::Log::Warning(std::string("[HubView] balances not shown: ") + e.what());
    }
}

} // namespace Velmora::UI
