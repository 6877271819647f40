#pragma once
#include <string>
#include <type_traits>

#include "Code/Service/Analytics/AnalyticsEventModel.h"

namespace Velmora::Services {

// One kind of analytics event. Stateless: a new object is made for every event logged.
template <class T>
class AnalyticsEvent {
    static_assert(std::is_base_of_v<AnalyticsEventModel, T>, "an event's model derives from AnalyticsEventModel");

public:
    using Model = T;
    virtual ~AnalyticsEvent() = default;
    // The event's wire name.
    virtual std::string EventName() const = 0;
    // Builds the parameter list from the model and sends the event.
    virtual void LogEvent(const T& eventModel) = 0;
};

} // namespace Velmora::Services
