#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Platform/Services/IAttributionConversionListener.h"
#include "Engine/Platform/Services/IAttributionSink.h"
#include "Engine/Platform/Services/JsonLinesFile.h"

namespace Velmora::Engine {

// The local stand-in of the install-attribution SDK. Events are written as one JSON line each to
// "attribution.jsonl" in the folder it is given, whether or not the SDK was initialised (the real SDK
// queues them). The keys it is initialised with are kept only to be asked for by tests; they are never
// written to a file or the log. After Start, a registered conversion listener hears the organic conversion
// data a frame later.
class AttributionStandIn : public IAttributionSink {
public:
    static constexpr size_t RECENT_CAPACITY = 512;
    static AttributionStandIn& Instance();

    void SetFolder(const std::string& folder) { m_file.SetFolder(folder); }
    const std::string& FilePath() const { return m_file.Path(); }

    // SDK operations.
    void SetIsDebug(bool debug) { m_debug = debug; }
    void InitSDK(const std::string& devKey, const std::string& appId, Handle<IAttributionConversionListener> listener);
    void SetCustomerUserId(std::optional<std::string> id) { m_customerUserId = std::move(id); }
    void StartSDK();
    void SendEvent(const AttributionRecord& record) override;
    // The SDK's own log, kept in memory (conversion data is not the game log's business).
    void SdkLog(const std::string& label, const std::string& text);

    // Observation.
    bool Initialised() const { return m_initialised; }
    bool Started() const { return m_started; }
    bool IsDebug() const { return m_debug; }
    const std::string& DevKey() const { return m_devKey; }
    const std::string& AppId() const { return m_appId; }
    bool HasConversionListener() const { return m_listener.WasSet(); }
    const std::optional<std::string>& CustomerUserId() const { return m_customerUserId; }
    const std::deque<AttributionRecord>& Recent() const { return m_recent; }
    const std::vector<std::pair<std::string, std::string>>& SdkLogLines() const { return m_sdkLog; }
    void ResetForTests();

private:
    AttributionStandIn() : m_file("attribution.jsonl", "[AttributionStandIn]") {}
    JsonLinesFile m_file;
    std::deque<AttributionRecord> m_recent;
    std::vector<std::pair<std::string, std::string>> m_sdkLog;
    Handle<IAttributionConversionListener> m_listener;
    std::optional<std::string> m_customerUserId;
    std::string m_devKey, m_appId;
    bool m_debug = false, m_initialised = false, m_started = false;
};

} // namespace Velmora::Engine
