/*
 * Plays the part of the install-attribution SDK inside the process. InitSDK only stores the keys
 * and the listener; StartSDK then schedules the listener's answer, so the listener has to be
 * registered before the start to hear anything. Events go to memory and to the file independently
 * of both calls.
 */
#include "Engine/Platform/Services/AttributionStandIn.h"

#include "Engine/Platform/Services/StandInScheduler.h"

namespace Velmora::Engine {

AttributionStandIn& AttributionStandIn::Instance() {
    static AttributionStandIn instance;
    return instance;
}

void AttributionStandIn::InitSDK(const std::string& devKey, const std::string& appId,
                                 Handle<IAttributionConversionListener> listener) {
    m_devKey = devKey;
    m_appId = appId;
    m_listener = listener;
    m_initialised = true;
}

void AttributionStandIn::StartSDK() {
    m_started = true;
    if (!m_listener) return;
    // The callback holds its own copy of the handle, so a reset before delivery does not touch it.
    // The listener itself is looked up only on delivery, and a null result skips the call.
    auto listener = m_listener;
    StandInScheduler::After(1, [listener] {
        if (auto* l = listener.Get()) l->onConversionDataSuccess(R"({"af_status":"Organic","is_first_launch":true})");
    });
}

void AttributionStandIn::SendEvent(const AttributionRecord& record) {
    m_recent.push_back(record);
    while (m_recent.size() > RECENT_CAPACITY) m_recent.pop_front();
    m_file.Append(record.ToJsonLine());
}

void AttributionStandIn::SdkLog(const std::string& label, const std::string& text) {
    m_sdkLog.emplace_back(label, text);
    // One entry is added per call, so removing one is enough to stay within the capacity.
    if (m_sdkLog.size() > RECENT_CAPACITY) m_sdkLog.erase(m_sdkLog.begin());
}

void AttributionStandIn::ResetForTests() {
    m_file.SetFolder({});
    m_recent.clear();
    m_sdkLog.clear();
    m_listener.Reset();
    m_customerUserId.reset();
    m_devKey.clear();
    m_appId.clear();
    m_debug = m_initialised = m_started = false;
}

} // namespace Velmora::Engine
