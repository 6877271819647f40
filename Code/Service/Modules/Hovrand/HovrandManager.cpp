/*
 * Sends a fixed record by POST to the web service when a manager is created with its switch on.
 * OnCreate settles which object stays as the instance and starts Request, which builds the
 * message, checks transport and address, sends, then waits frame by frame. The transport, base
 * address and warning flag are static, so all managers share them, and the first two must be set
 * before a manager is created.
 */
#include "Code/Service/Modules/Hovrand/HovrandManager.h"

#include <memory>

#include "Code/Service/Modules/Hovrand/JsonObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"

namespace Velmora::Services {

using namespace Velmora::Engine;

namespace {
// Not owned, so the transport must outlive its use here.
IHttpTransport* g_transport = nullptr;
// One flag serves both warnings: once a missing transport has been logged, a refused address is no
// longer reported.
bool g_warned = false;

void WarnOnce(const std::string& line) {
    if (g_warned) return;
    g_warned = true;
    Log::Warning(line);
}

std::string Path(HovrandRequest r) {
    switch (r) {
    case HovrandRequest::Get: return "bumbleskip/metadata/get";
    case HovrandRequest::Set: return "bumbleskip/metadata/set";
    case HovrandRequest::GetAll: return "bumbleskip/metadata/get-all";
    case HovrandRequest::SetAmountOfAdsSeen: return "bumbleskip/metadata/set-ads-seen";
    case HovrandRequest::SetSecondsPlayed: return "bumbleskip/metadata/set-seconds-played";
    case HovrandRequest::GetTop10: return "bumbleskip/metadata/get-top10";
    }
    return "";
}
} // namespace

void HovrandManager::SetBaseUrl(std::string url) { HOVRAND_BASE_URL = std::move(url); }
void HovrandManager::SetTransport(IHttpTransport* transport) { g_transport = transport; }

std::string HovrandManager::GetHovrandEndpoint(HovrandRequest request) { return HOVRAND_BASE_URL + Path(request); }

bool HovrandManager::BaseUrlAllowed(const std::string& url) {
    if (url.rfind("https://", 0) == 0) return true;
    for (const char* loopback : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/",
                                 "http://[::1]:", "http://[::1]/"})
        if (url.rfind(loopback, 0) == 0) return true;
    return false;
}

void HovrandManager::OnCreate() {
    // Read before instance is assigned, because the removal at the end still needs to know whether
    // this object was the first.
    const bool first = !instance;
    if (first) {
        instance.Reset(this);
        SceneManager::DontDestroyOnLoad(&Owner());
    }
    // The request's first step (the send) runs now, so a copy still sends before it removes itself.
    if (hovrandManagerEnabled) StartCoroutine(Request(HovrandRequest::Set));
    if (!first) SceneObject::Destroy(&Owner());
}

// The kind r chooses only the address; every kind sends the same body.
Coroutine HovrandManager::Request(HovrandRequest r) {
    const JsonObject body("update", "{advertisingId:1234}");
    HttpTransportRequest request;
    request.url = GetHovrandEndpoint(r);
    request.method = "POST";
    request.headers = {{"contentType", "application/json"}};
    request.body = body.ToJson();
    request.verifyTls = true;
    request.timeoutSeconds = REQUEST_TIMEOUT_SECONDS;

    if (!g_transport) {
        WarnOnce("[Hovrand] no HTTP transport set .. request not sent");
        co_return;
    }
    // SetBaseUrl stores any text, so the check sits here, on the full address just before the
    // send.
    if (!BaseUrlAllowed(request.url)) {
        WarnOnce("[Hovrand] base address is not https .. request not sent");
        co_return;
    }
    // The outcome is not used; the wait only keeps the routine alive until the transport has finished.
    auto finished = std::make_shared<bool>(false);
    // The callback holds its own share of the flag, so it can still write to it if the routine is
    // gone by then. A transport that never calls back would keep the routine waiting for good.
    g_transport->Send(request, [finished](const HttpTransportResult&) { *finished = true; });
    while (!*finished) co_await NextFrame{};
}

void HovrandManager::ResetForTests() {
    instance.Reset();
    g_transport = nullptr;
    g_warned = false;
    // Must stay equal to the initial value in the header.
    HOVRAND_BASE_URL = "https://hovrand.invalid/";
}

} // namespace Velmora::Services
