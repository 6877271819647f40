#pragma once
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "Engine/Core/SceneObject.h"

namespace Velmora::Data::Campaign {

// The helping hand's configuration asset ("Configuration/[config] HelpingHand"): the widget the quit
// confirmation shows while a streak is at stake, named by its template. Only names of the known templates
// are accepted; any other leaves the widget unset.
class HelpingHandConfig {
public:
    static constexpr const char* PATH = "Configuration/[config] HelpingHand";
    static constexpr const char* TYPE = "HelpingHandConfig";
    static constexpr const char* QUIT_WIDGET_KEY = "QuitConfirmationProgressLossWidget";

    // The packaged asset; none (with an error log line for one that cannot be read) when it is missing.
    static std::shared_ptr<HelpingHandConfig> Load();

    bool HasQuitConfirmationProgressLossWidget() const { return m_QuitConfirmationProgressLossWidget.has_value(); }
    // A copy of the widget template under parent; none when the widget is unset.
    Engine::SceneObject* CreateQuitConfirmationProgressLossWidget(Engine::SceneObject& parent) const;

    std::optional<std::type_index> m_QuitConfirmationProgressLossWidget;
};

} // namespace Velmora::Data::Campaign
