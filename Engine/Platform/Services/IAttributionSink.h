#pragma once
#include "Engine/Platform/Services/AnalyticsRecord.h"

namespace Velmora::Engine {

// Where install-attribution events go: the attribution SDK (here its local stand-in) or a test's capture.
class IAttributionSink {
public:
    virtual ~IAttributionSink() = default;
    virtual void SendEvent(const AttributionRecord& record) = 0;
};

} // namespace Velmora::Engine
