#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
    int status = 0;     // final HTTP status; 0 when no response arrived
    std::string body;   // response body (capped at Http::MAX_BODY_BYTES)
    std::string error;  // empty when the transfer completed, else why it did not
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

// The HTTP client. Every request verifies TLS, speaks only http and https, sends no credentials (no .netrc,
// no cookies, no user name in the URL, no proxy) and always has a finite time-out. HEAD and GET follow at
// most MAX_REDIRECTS redirects, and a request made over https is redirected only to https. A POST is never
// redirected (its body is not sent again): a redirect is its final status. Nothing here throws.
//
// Asynchronous requests run on one worker thread; their callbacks run ONLY inside Poll(), on the
// thread that calls it (the frame loop calls it once a frame on the main thread). Get, Post, Poll,
// Cancel and Shutdown belong to the main thread; Head may be called from any thread.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using RequestId = std::uint64_t;

    static constexpr int MAX_REDIRECTS = 5;
    static constexpr int DEFAULT_TIMEOUT_MS = 30000;
    static constexpr std::size_t MAX_BODY_BYTES = 16u * 1024u * 1024u;

    // The schemes a redirect of a request to `url` may lead to, in libcurl's list form: "https" for an https
    // address (any case), otherwise "http,https".
    static const char* RedirectProtocols(const std::string& url);

    // Blocking HEAD on the calling thread: the final status code, 0 on any failure (time-out, name or
    // connection error, too many redirects, a refused scheme). timeoutMs <= 0 means DEFAULT_TIMEOUT_MS.
    static int Head(const std::string& url, int timeoutMs);

    static RequestId Get(const std::string& url, const HttpHeaders& headers, int timeoutMs, Callback callback);
    // Sends body as the raw request body; no content type is added unless headers name one. Not redirected.
    static RequestId Post(const std::string& url, std::string body, const HttpHeaders& headers, int timeoutMs,
                          Callback callback);

    // Delivers every finished request's result to its callback; returns how many were delivered.
    // A callback that throws is logged and does not stop the others.
    static int Poll();
    // Requests submitted and not yet delivered (or cancelled).
    static int Pending();
    // The result of a request is dropped instead of delivered; the transfer itself may still finish.
    static void Cancel(RequestId id);
    // Stops the worker, aborting transfers; their callbacks are never called. Later requests start it again.
    static void Shutdown();
};

} // namespace Velmora::Engine
