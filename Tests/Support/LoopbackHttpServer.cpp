/*
 * Answers HTTP requests over real sockets with scripted responses, so client code can be tested
 * without a network. AcceptLoop hands each connection to its own thread running Serve, which reads
 * one request, looks up the response, records the request and then answers. The routes and the
 * recorded requests are shared between these threads and the test, and m_mutex guards both. The
 * loops that wait keep checking m_stop, which is how the destructor gets the threads to finish.
 */
#include "Tests/Support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Velmora::Testing {
namespace {
// Also sets how soon a waiting thread notices m_stop.
constexpr int POLL_STEP_MS = 20;
constexpr int READ_LIMIT_MS = 5000;      // a client that stalls mid-request is dropped after this
constexpr int NO_ANSWER_LIMIT_MS = 20000; // a "no answer" connection is held at most this long
// Counts the request line, headers and body together; a connection whose buffer grows past it is
// closed unanswered.
constexpr std::size_t MAX_REQUEST_BYTES = 4u * 1024u * 1024u;

const char* ReasonFor(int status) {
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Loops because send may take only part of the data. MSG_NOSIGNAL turns a write to a closed peer
// into an error instead of a SIGPIPE that would end the test process. An interrupted call is
// retried; other failures drop the rest silently.
void SendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            return;
        }
        sent += static_cast<std::size_t>(n);
    }
}

std::string Trim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return s.substr(i);
}
} // namespace

std::string ReceivedRequest::Header(const std::string& name) const {
    for (const auto& [n, v] : headers)
        if (strcasecmp(n.c_str(), name.c_str()) == 0) return v;
    return {};
}
// Tells a header sent with an empty value from an absent one, which Header returns alike.
bool ReceivedRequest::HasHeader(const std::string& name) const {
    for (const auto& h : headers)
        if (strcasecmp(h.first.c_str(), name.c_str()) == 0) return true;
    return false;
}

LoopbackHttpServer::LoopbackHttpServer() {
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0) throw std::runtime_error("loopback server: no socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    // A throwing constructor never reaches the destructor, so the failure branch closes the socket
    // itself.
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_listen, 64) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(m_listen);
        throw std::runtime_error("loopback server: cannot bind 127.0.0.1");
    }
    m_port = ntohs(addr.sin_port);
    // Started last, when the socket and port are set. The socket is already listening, so a client
    // that connects before the thread runs is queued.
    m_acceptThread = std::thread([this] { AcceptLoop(); });
}

// The listening socket is closed only after the joins, because AcceptLoop polls it until it ends.
LoopbackHttpServer::~LoopbackHttpServer() {
    m_stop = true;
    if (m_acceptThread.joinable()) m_acceptThread.join();
    for (auto& t : m_connections) t.join(); // the accept thread has ended: nothing adds to the list now
    ::close(m_listen);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void LoopbackHttpServer::Route(const std::string& path, ScriptedResponse response) {
    std::lock_guard lock(m_mutex);
    m_routes[path] = std::move(response);
}

void LoopbackHttpServer::Redirect(const std::string& from, const std::string& to, int status) {
    ScriptedResponse r;
    r.status = status;
    // A target starting with "http" is used as it stands; "/b" becomes a full URL on this server.
    r.headers.push_back({"Location", to.rfind("http", 0) == 0 ? to : Url(to)});
    Route(from, std::move(r));
}

std::vector<ReceivedRequest> LoopbackHttpServer::Received() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

bool LoopbackHttpServer::WaitForRequests(std::size_t count, int timeoutMs) const {
    // The wait releases the mutex so that Serve can add requests. It returns at once if enough
    // have already arrived, and false if the time runs out first.
    std::unique_lock lock(m_mutex);
    return m_received.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_requests.size() >= count; });
}

// The query is ignored for matching: "/a?x=1" finds the route "/a". The response is returned as a
// copy, so the lock is not held during a scripted delay.
ScriptedResponse LoopbackHttpServer::Lookup(const std::string& target) const {
    const std::string path = target.substr(0, target.find('?'));
    std::lock_guard lock(m_mutex);
    if (auto it = m_routes.find(path); it != m_routes.end()) return it->second;
    ScriptedResponse missing;
    missing.status = 404;
    missing.body = "not found";
    return missing;
}

void LoopbackHttpServer::AcceptLoop() {
    while (!m_stop) {
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, POLL_STEP_MS) <= 0) continue;
        int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // Serve owns the descriptor from here and closes it.
        m_connections.emplace_back([this, fd] { Serve(fd); });
    }
}

void LoopbackHttpServer::Serve(int fd) {
    using Clock = std::chrono::steady_clock;
    // Appends one chunk. False means the connection should be dropped: the server is stopping, the
    // deadline passed, the peer closed or failed, or the buffer grew too large.
    auto readMore = [&](std::string& buffer, Clock::time_point deadline) {
        while (!m_stop && Clock::now() < deadline) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, POLL_STEP_MS) <= 0) continue;
            char chunk[16384];
            ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) return false;
            buffer.append(chunk, static_cast<std::size_t>(n));
            return buffer.size() <= MAX_REQUEST_BYTES;
        }
        return false;
    };

    // One deadline covers headers and body, so a client trickling bytes cannot extend it.
    const auto deadline = Clock::now() + std::chrono::milliseconds(READ_LIMIT_MS);
    std::string buffer;
    std::size_t headerEnd;
    while ((headerEnd = buffer.find("\r\n\r\n")) == std::string::npos)
        if (!readMore(buffer, deadline)) {
            ::close(fd);
            return;
        }

    ReceivedRequest request;
    std::size_t lineStart = 0;
    std::size_t lineEnd = buffer.find("\r\n");
    const std::string requestLine = buffer.substr(0, lineEnd);
    const std::size_t sp1 = requestLine.find(' ');
    const std::size_t sp2 = requestLine.find(' ', sp1 + 1);
    request.method = requestLine.substr(0, sp1);
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so this takes 6 characters from index
    // 4: "/a?x=1".
    request.target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
    lineStart = lineEnd + 2;
    while (lineStart < headerEnd) {
        lineEnd = buffer.find("\r\n", lineStart);
        const std::string line = buffer.substr(lineStart, lineEnd - lineStart);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) request.headers.push_back({line.substr(0, colon), Trim(line.substr(colon + 1))});
        lineStart = lineEnd + 2;
    }
    std::size_t contentLength = 0;
    if (std::string cl = request.Header("Content-Length"); !cl.empty()) contentLength = std::stoul(cl);
    const std::size_t bodyStart = headerEnd + 4;
    // Part or all of the body may have arrived with the headers, so only the shortfall is read.
    while (buffer.size() < bodyStart + contentLength)
        if (!readMore(buffer, deadline)) {
            ::close(fd);
            return;
        }
    request.body = buffer.substr(bodyStart, contentLength);

    // The target and method are used before the request is moved into the list below.
    const ScriptedResponse response = Lookup(request.target);
    const bool isHead = request.method == "HEAD";
    {
        // Recorded before the answer goes out, so a client that has its response will find its
        // request in Received(). The block frees the mutex before the notification and the delay.
        std::lock_guard lock(m_mutex);
        m_requests.push_back(std::move(request));
    }
    m_received.notify_all();

    // noAnswer takes precedence over delayMs.
    const int waitMs = response.noAnswer ? NO_ANSWER_LIMIT_MS : response.delayMs;
    const auto answerAt = Clock::now() + std::chrono::milliseconds(waitMs);
    while (!m_stop && Clock::now() < answerAt) std::this_thread::sleep_for(std::chrono::milliseconds(POLL_STEP_MS / 4));
    if (!response.noAnswer && !m_stop) {
        std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " + ReasonFor(response.status) + "\r\n";
        for (const auto& [name, value] : response.headers) out += name + ": " + value + "\r\n";
        if (response.status != 204 && response.status != 304)
            out += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
        out += "Connection: close\r\n\r\n";
        // A HEAD answer leaves out the body but still carries the length announced above.
        if (!isHead && response.status != 204) out += response.body;
        SendAll(fd, out);
    }
    ::close(fd);
}

} // namespace Velmora::Testing
