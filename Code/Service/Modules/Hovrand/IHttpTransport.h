#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Services {

struct HttpTransportRequest {
    std::string url;
    std::string method = "POST";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool verifyTls = true;     // peer and host verification stay on
    int timeoutSeconds = 10;   // always finite
};

struct HttpTransportResult {
    bool completed = false; // a response arrived (any status)
    long status = 0;
    std::string body;
    std::string error;
};

// An asynchronous HTTP door: sends one request and calls `done` on the main thread when it has finished
// (also on failure). The engine's asynchronous HTTP client is plugged in here by the start-up.
class IHttpTransport {
public:
    virtual ~IHttpTransport() = default;
    virtual void Send(const HttpTransportRequest& request, std::function<void(const HttpTransportResult&)> done) = 0;
};

} // namespace Velmora::Services
