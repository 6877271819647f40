/*
 * Reads the configuration that names the quit confirmation's widget and builds that widget on
 * request. Load turns the name in the JSON into a type, and the create method uses that type to
 * find the registered template, so the asset can select just the widget known here.
 */
#include "Code/Campaigns/HelpingHand/HelpingHandConfig.h"

#include "Code/Campaigns/HelpingHand/Views/HelpingHandQuitConfirmationProgressLossWidget.h"
#include "Code/Config/ConfigAsset.h"
#include "Code/Config/ConfigJson.h"
#include "Engine/Core/Templates.h"
#include "Engine/Log/Log.h"

namespace Velmora::Data::Campaign {

std::shared_ptr<HelpingHandConfig> HelpingHandConfig::Load() {
    return Config::ConfigAsset::LoadOrNone<HelpingHandConfig>(
        PATH, TYPE, "[HelpingHandCampaign] ", [](const nlohmann::json& object, std::string_view file) {
            auto config = std::make_shared<HelpingHandConfig>();
            // An absent key is a valid configuration without a widget, so it is not logged. An
            // unknown name is logged, yet the configuration is still returned with the widget
            // unset, and Applicable then answers false.
            if (!Config::ConfigJson::Find(object, QUIT_WIDGET_KEY)) return config;
            const std::string name = Config::ConfigJson::Text(object, QUIT_WIDGET_KEY, file, "");
            if (name == "HelpingHandQuitConfirmationProgressLossWidget")
                config->m_QuitConfirmationProgressLossWidget = std::type_index(typeid(UI::HelpingHandQuitConfirmationProgressLossWidget));
            else
                Engine::Log::Error("[HelpingHandCampaign] " + std::string(file) + ": no widget template named '" + name + "'");
            return config;
        });
}

Engine::SceneObject* HelpingHandConfig::CreateQuitConfirmationProgressLossWidget(Engine::SceneObject& parent) const {
    // Two separate conditions give null: no widget was configured, or its template has not been
    // registered yet. Asking Has first keeps Instantiate from being called for an unknown type.
    if (!m_QuitConfirmationProgressLossWidget || !Engine::Templates::Has(*m_QuitConfirmationProgressLossWidget)) return nullptr;
    Engine::Component* widget = Engine::Templates::Instantiate(*m_QuitConfirmationProgressLossWidget, &parent, true);
    return widget ? &widget->Owner() : nullptr;
}

} // namespace Velmora::Data::Campaign
