#pragma once
#include "Engine/Platform/Services/AnalyticsRecord.h"

namespace Velmora::Engine {

// Where analytics events go: the analytics SDK (here its local stand-in) or a test's capture.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void Send(const AnalyticsRecord& record) = 0;
};

} // namespace Velmora::Engine
