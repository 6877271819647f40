/*
 * Adapts the web client's requests to the engine's HTTP calls and turns each engine response into
 * the transport's result.
 */
#include "Code/App/EngineHttpTransport.h"

#include "Engine/Platform/Http.h"

namespace Velmora {

void EngineHttpTransport::Send(const Services::HttpTransportRequest& request,
                               std::function<void(const Services::HttpTransportResult&)> done) {
    auto finish = [done](const Engine::HttpResponse& response) {
        Services::HttpTransportResult result;
        // A 404 still counts as completed; only a status of 0 or below does not.
        result.completed = response.status > 0;
        result.status = response.status;
        result.body = response.body;
        result.error = response.error;
        if (done) done(result);
    };
    // Seconds become milliseconds: 15 gives 15000, while zero or less falls back to 10000.
    int timeoutMs = request.timeoutSeconds > 0 ? request.timeoutSeconds * 1000 : 10000;
    if (request.method == "GET") Engine::Http::Get(request.url, request.headers, timeoutMs, finish);
    else Engine::Http::Post(request.url, request.body, request.headers, timeoutMs, finish);
}

} // namespace Velmora
