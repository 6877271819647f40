#pragma once
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Velmora::Testing {

// What the server answers on one path.
struct ScriptedResponse {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int delayMs = 0;       // wait this long before answering
    bool noAnswer = false; // accept and read the request, then never answer (until the server stops)
};

struct ReceivedRequest {
    std::string method;
    std::string target; // path and query as sent
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The first header of that name (case-insensitive), empty when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

// A small HTTP/1.1 server on 127.0.0.1 at an ephemeral port for tests: one thread accepts, one thread
// per connection answers with the response scripted for the request's path (404 for unknown paths),
// then closes the connection. Every wait is bounded, and the destructor stops everything.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const { return m_port; }
    std::string Url(const std::string& path) const;

    void Route(const std::string& path, ScriptedResponse response);
    void Redirect(const std::string& from, const std::string& to, int status = 302);

    std::vector<ReceivedRequest> Received() const;
    // Waits (at most timeoutMs) until count requests have been received whole.
    bool WaitForRequests(std::size_t count, int timeoutMs) const;

private:
    void AcceptLoop();
    void Serve(int fd);
    ScriptedResponse Lookup(const std::string& target) const;

    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_acceptThread;
    std::vector<std::thread> m_connections; // joined by the destructor
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_received;
    std::map<std::string, ScriptedResponse> m_routes;
    std::vector<ReceivedRequest> m_requests;
};

} // namespace Velmora::Testing
