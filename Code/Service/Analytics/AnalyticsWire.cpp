#include "Code/Service/Analytics/AnalyticsWire.h"

#include "Engine/Platform/Services/AnalyticsStandIn.h"
#include "Engine/Platform/Services/AttributionStandIn.h"

namespace Velmora::Services {
namespace {
// Not owned: whoever sets a sink must keep it alive until it is replaced or reset with null.
Engine::IAnalyticsSink* g_analytics = nullptr;
Engine::IAttributionSink* g_attribution = nullptr;
} // namespace

Engine::IAnalyticsSink& AnalyticsWire::Analytics() {
    return g_analytics ? *g_analytics : Engine::AnalyticsStandIn::Instance();
}
Engine::IAttributionSink& AnalyticsWire::Attribution() {
    return g_attribution ? *g_attribution : Engine::AttributionStandIn::Instance();
}
void AnalyticsWire::SetAnalyticsSink(Engine::IAnalyticsSink* sink) { g_analytics = sink; }
void AnalyticsWire::SetAttributionSink(Engine::IAttributionSink* sink) { g_attribution = sink; }

// Copies the fields as they are, so the model must be filled beforehand.
Engine::AnalyticsRecord AnalyticsWire::WithCommon(const std::string& name, const AnalyticsEventModel& model) {
    Engine::AnalyticsRecord r;
    r.name = name;
    r.Integer("user_level", model.UserLevel);
    r.Floating("time_elapsed", static_cast<double>(model.TimeElapsed));
    r.Text("context", GameSessionContextName(model.GameContext));
    return r;
}

} // namespace Velmora::Services
