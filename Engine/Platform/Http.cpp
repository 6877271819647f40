/*
 * Carries out HTTP requests through libcurl, blocking for HEAD and on a background thread for GET
 * and POST. An asynchronous request is queued under a mutex and taken up by the worker's loop,
 * which drives the running transfers through one multi handle. Outcomes, refusals at submission
 * included, wait in a queue until Poll matches them by id with their callbacks and runs those on
 * the polling thread. HEAD bypasses all of this with an easy handle of its own.
 */
#include "Engine/Platform/Http.h"

#include <atomic>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_set>

#include "Engine/Log/Log.h"
#include "Engine/Platform/AppInfo.h"
#include "Engine/Platform/CurlLibrary.h"

namespace Velmora::Engine {
namespace {

// Only called once CurlLibrary::Get() has answered with the library.
const CurlLibrary& Curl() { return *CurlLibrary::Get(); }

// ASCII case-insensitive equality (header names, URL schemes).
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// libcurl calls this for each chunk received; returning anything but the n bytes offered fails the
// transfer. The cap is inclusive: with 16,777,000 bytes held, a chunk of 216 reaches 16,777,216
// and is kept, while one of 217 is refused whole.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    const size_t n = size * count;
    if (body->size() + n > Http::MAX_BODY_BYTES) return 0; // aborts the transfer
    body->append(data, n);
    return n;
}

// Header names are tokens and values single lines: anything else could smuggle extra headers.
bool ValidHeader(const std::string& name, const std::string& value) {
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (c <= 32 || c >= 127 || c == ':') return false;
    // A zero byte is refused because the header line goes to libcurl as a C string, which would
    // end there.
    for (unsigned char c : value)
        if (c == '\r' || c == '\n' || c == '\0') return false;
    return true;
}

std::string UserAgent() { return AppInfo::DisplayName() + "/" + AppInfo::VersionText(); }

// The options every request shares; the contract of the class header lives here. `follow` is false for a
// request with a body: libcurl sends the body again on a 307 or 308 whatever CURLOPT_POSTREDIR says, so such a
// request is not redirected at all.
void ApplyCommonOptions(CURL* curl, const std::string& url, int timeoutMs, const std::string& agent, bool follow) {
    Curl().easy_setopt(curl, CURLOPT_URL, url.c_str());
    Curl().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, Http::RedirectProtocols(url));
    Curl().easy_setopt(curl, CURLOPT_FOLLOWLOCATION, follow ? 1L : 0L);
    Curl().easy_setopt(curl, CURLOPT_POSTREDIR, 0L);
    Curl().easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(Http::MAX_REDIRECTS));
    // Zero would mean no limit to libcurl, so zero and negative values become 30000 ms. The limit
    // covers the whole transfer, redirects included.
    Curl().easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs > 0 ? timeoutMs : Http::DEFAULT_TIMEOUT_MS));
    Curl().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    Curl().easy_setopt(curl, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
    Curl().easy_setopt(curl, CURLOPT_DISALLOW_USERNAME_IN_URL, 1L);
    // No proxy from the environment: a proxy URL may carry credentials, and tests must stay on loopback.
    Curl().easy_setopt(curl, CURLOPT_PROXY, "");
    Curl().easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Http::MAX_BODY_BYTES));
    Curl().easy_setopt(curl, CURLOPT_USERAGENT, agent.c_str()); // libcurl copies option strings
}

// One asynchronous request with the buffers libcurl points into while it runs. It passes by
// unique_ptr through m_incoming to m_active, so the object keeps its address and the pointers set
// in Begin stay valid.
struct Transfer {
    Http::RequestId id = 0;
    std::string url;
    std::string method; // "GET" or "POST"
    std::string body;
    HttpHeaders headers;
    int timeoutMs = 0;
    std::string agent; // read on the main thread, used on the worker
    CURL* curl = nullptr;
    curl_slist* headerList = nullptr;
    HttpResponse response;

    // The easy handle goes before the header list it refers to. Both are still null for a request
    // refused in Submit, so Curl() is not reached when the library is absent.
    ~Transfer() {
        if (curl) Curl().easy_cleanup(curl);
        if (headerList) Curl().slist_free_all(headerList);
    }
};

struct Finished {
    Http::RequestId id;
    HttpResponse response;
};

// Shares its queues between the submitting thread and one worker thread. An entry in m_callbacks
// marks a result as still wanted: it is added on submission and removed on delivery, cancellation
// or Stop.
class Worker {
public:
    ~Worker() { Stop(); }

    Http::RequestId Submit(std::unique_ptr<Transfer> t, Http::Callback callback) {
        std::lock_guard lock(m_mutex);
        const Http::RequestId id = ++m_nextId;
        t->id = id;
        // Registered before the checks below, so a refused request also reports its error through
        // Poll and not from inside this call.
        m_callbacks[id] = std::move(callback);
        for (const auto& [name, value] : t->headers) {
            if (!ValidHeader(name, value)) {
                m_finished.push_back({id, {0, {}, "invalid request header '" + name + "'"}});
                return id;
            }
        }
        if (!CurlLibrary::Get()) {
            m_finished.push_back({id, {0, {}, "the network library is not available"}});
            return id;
        }
        m_incoming.push_back(std::move(t));
        // No joinable thread means the first request or one after Stop. Otherwise the wakeup ends
        // the worker's wait, which could hold the new transfer back for up to a second.
        if (!m_thread.joinable()) Start();
        else Curl().multi_wakeup(m_multi);
        return id;
    }

    // Takes the finished results whose callbacks are still wanted.
    std::vector<std::pair<Http::Callback, HttpResponse>> TakeFinished() {
        // Callbacks are moved out under the lock and run by Poll after its release, so a callback
        // can submit another request without deadlock.
        std::vector<std::pair<Http::Callback, HttpResponse>> out;
        std::lock_guard lock(m_mutex);
        for (auto& f : m_finished) {
            auto it = m_callbacks.find(f.id);
            if (it == m_callbacks.end()) continue;
            out.emplace_back(std::move(it->second), std::move(f.response));
            m_callbacks.erase(it);
        }
        m_finished.clear();
        return out;
    }

    int Pending() {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(m_callbacks.size());
    }

    void Cancel(Http::RequestId id) {
        std::lock_guard lock(m_mutex);
        m_callbacks.erase(id);
    }

    // The lock is released before the join because Run takes the same mutex to see m_stopping;
    // holding it would deadlock. Resetting m_stopping afterwards lets a later Submit start a
    // thread that does not quit at once.
    void Stop() {
        {
            std::lock_guard lock(m_mutex);
            if (!m_thread.joinable()) return;
            m_stopping = true;
            Curl().multi_wakeup(m_multi);
        }
        m_thread.join();
        std::lock_guard lock(m_mutex);
        Curl().multi_cleanup(m_multi);
        m_multi = nullptr;
        m_stopping = false;
        m_incoming.clear();
        m_finished.clear();
        m_callbacks.clear();
    }

private:
    // The multi handle is made before the thread, since Run uses m_multi without the lock.
    void Start() { // m_mutex held; the library is loaded
        m_multi = Curl().multi_init();
        m_thread = std::thread([this] { Run(); });
    }

    void Begin(std::unique_ptr<Transfer> t) {
        t->curl = Curl().easy_init();
        if (!t->curl) {
            Complete(*t, "cannot create a transfer");
            return;
        }
        ApplyCommonOptions(t->curl, t->url, t->timeoutMs, t->agent, t->method != "POST");
        Curl().easy_setopt(t->curl, CURLOPT_WRITEFUNCTION, AppendBody);
        Curl().easy_setopt(t->curl, CURLOPT_WRITEDATA, &t->response.body);
        Curl().easy_setopt(t->curl, CURLOPT_PRIVATE, t.get());
        bool hasContentType = false;
        for (const auto& [name, value] : t->headers) {
            hasContentType = hasContentType || SameLetters(name, "Content-Type");
            t->headerList = Curl().slist_append(t->headerList, (name + ": " + value).c_str());
        }
        if (t->method == "POST") {
            // The explicit size lets a body contain zero bytes; without it libcurl would measure
            // the body with strlen.
            Curl().easy_setopt(t->curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
            Curl().easy_setopt(t->curl, CURLOPT_POSTFIELDS, t->body.data()); // t->body lives as long as the transfer
            // The body goes as it is: no form content type and no wait for "100 Continue".
            if (!hasContentType) t->headerList = Curl().slist_append(t->headerList, "Content-Type:");
            t->headerList = Curl().slist_append(t->headerList, "Expect:");
        }
        Curl().easy_setopt(t->curl, CURLOPT_HTTPHEADER, t->headerList);
        Curl().multi_add_handle(m_multi, t->curl);
        m_active.emplace(t->curl, std::move(t));
    }

    // Takes m_mutex itself, so it must be called without it. An error empties the body: a response
    // cut off at the cap arrives with status 0, an error text and no partial data.
    void Complete(Transfer& t, std::string error) {
        t.response.error = std::move(error);
        if (!t.response.error.empty()) t.response.body.clear();
        std::lock_guard lock(m_mutex);
        m_finished.push_back({t.id, std::move(t.response)});
    }

    // Each round takes over new requests, advances the transfers, collects finished ones and then
    // waits for socket activity, a wakeup or one second. The swap keeps the lock short, so
    // submitters are not held up while transfers are set up.
    void Run() {
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> incoming;
            {
                std::lock_guard lock(m_mutex);
                if (m_stopping) break;
                incoming.swap(m_incoming);
            }
            for (auto& t : incoming) Begin(std::move(t));
            int running = 0;
            Curl().multi_perform(m_multi, &running);
            int left = 0;
            while (CURLMsg* msg = Curl().multi_info_read(m_multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = m_active.find(msg->easy_handle);
                if (it == m_active.end()) continue;
                Transfer& t = *it->second;
                long status = 0;
                Curl().easy_getinfo(t.curl, CURLINFO_RESPONSE_CODE, &status);
                t.response.status = msg->data.result == CURLE_OK ? static_cast<int>(status) : 0;
                // Copied because removing the handle invalidates msg. The removal must also come
                // before the erase below, which destroys the transfer and cleans up its easy
                // handle.
                const CURLcode result = msg->data.result;
                Curl().multi_remove_handle(m_multi, t.curl);
                Complete(t, result == CURLE_OK ? std::string() : Curl().easy_strerror(result));
                m_active.erase(it);
            }
            Curl().multi_poll(m_multi, nullptr, 0, 1000, nullptr);
        }
        // Detached first, because clearing the map cleans up the easy handles, and Stop frees the
        // multi handle after that.
        for (auto& [curl, t] : m_active) Curl().multi_remove_handle(m_multi, curl);
        m_active.clear();
    }

    std::mutex m_mutex;
    std::thread m_thread;
    CURLM* m_multi = nullptr;
    bool m_stopping = false;
    Http::RequestId m_nextId = 0;
    std::deque<std::unique_ptr<Transfer>> m_incoming;
    std::deque<Finished> m_finished;
    std::map<Http::RequestId, Http::Callback> m_callbacks;
    std::map<CURL*, std::unique_ptr<Transfer>> m_active; // worker thread only
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

Http::RequestId Submit(std::string method, const std::string& url, std::string body, const HttpHeaders& headers,
                       int timeoutMs, Http::Callback callback) {
    auto t = std::make_unique<Transfer>();
    t->url = url;
    t->method = std::move(method);
    t->body = std::move(body);
    t->headers = headers;
    t->timeoutMs = timeoutMs;
    t->agent = UserAgent();
    return TheWorker().Submit(std::move(t), std::move(callback));
}
} // namespace

const char* Http::RedirectProtocols(const std::string& url) {
    constexpr std::string_view SECURE = "https://";
    if (url.size() >= SECURE.size() && SameLetters(std::string_view(url).substr(0, SECURE.size()), SECURE)) return "https";
    return "http,https";
}

int Http::Head(const std::string& url, int timeoutMs) {
    if (!CurlLibrary::Get()) return 0;
    CURL* curl = Curl().easy_init();
    if (!curl) return 0;
    ApplyCommonOptions(curl, url, timeoutMs, UserAgent(), true);
    Curl().easy_setopt(curl, CURLOPT_NOBODY, 1L);
    long status = 0;
    // A completed exchange counts whatever its status, so a 404 returns 404; a failed transfer
    // leaves status at 0.
    if (Curl().easy_perform(curl) == CURLE_OK) Curl().easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    Curl().easy_cleanup(curl);
    return static_cast<int>(status);
}

Http::RequestId Http::Get(const std::string& url, const HttpHeaders& headers, int timeoutMs, Callback callback) {
    return Submit("GET", url, {}, headers, timeoutMs, std::move(callback));
}

Http::RequestId Http::Post(const std::string& url, std::string body, const HttpHeaders& headers, int timeoutMs,
                           Callback callback) {
    return Submit("POST", url, std::move(body), headers, timeoutMs, std::move(callback));
}

int Http::Poll() {
    auto finished = TheWorker().TakeFinished();
    for (auto& [callback, response] : finished) {
        if (!callback) continue;
        try {
            // The response lives in the local vector, so a callback must copy what it wants to
            // keep.
            callback(response);
        } catch (const std::exception& e) {
            Log::Error(std::string("[Http] a response callback failed: ") + e.what());
        } catch (...) {
            Log::Error("[Http] a response callback failed");
        }
    }
    // Requests with an empty callback and callbacks that threw are counted too.
    return static_cast<int>(finished.size());
}

int Http::Pending() { return TheWorker().Pending(); }
void Http::Cancel(RequestId id) { TheWorker().Cancel(id); }
void Http::Shutdown() { TheWorker().Stop(); }

} // namespace Velmora::Engine
