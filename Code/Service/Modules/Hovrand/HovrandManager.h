#pragma once
#include <string>

#include "Code/Service/Modules/Hovrand/HovrandRequest.h"
#include "Code/Service/Modules/Hovrand/IHttpTransport.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::Services {

// A small client of the maker's web service. One instance survives scene loads; every creation with the
// switch on (the instance's and each later copy's, before the copy removes itself) sends one POST of a
// fixed record to the "set" path. Nothing is read back and no outcome is logged. Not a platform service:
// it does not wait for the internet probe.
class HovrandManager : public Engine::Component {
public:
    static constexpr int REQUEST_TIMEOUT_SECONDS = 10;

    explicit HovrandManager(bool enabled = false) : hovrandManagerEnabled(enabled) {}

    static HovrandManager* Instance() { return instance.Get(); }
    // The service root, a secure address ending in "/" (a setting). Plain http is refused except on
    // loopback hosts, which the tests use.
    static void SetBaseUrl(std::string url);
    static const std::string& BaseUrl() { return HOVRAND_BASE_URL; }
    // Not owned; the start-up plugs the engine's asynchronous HTTP in. Unset: nothing is sent.
    static void SetTransport(IHttpTransport* transport);

    static std::string GetHovrandEndpoint(HovrandRequest request);
    // Sends one request of kind r and waits, without blocking the frame, until it has finished.
    Engine::Coroutine Request(HovrandRequest r);

    bool hovrandManagerEnabled = false;

    static void ResetForTests();

protected:
    void OnCreate() override;

private:
    static bool BaseUrlAllowed(const std::string& url);
    static inline Engine::Handle<HovrandManager> instance;
    static inline std::string HOVRAND_BASE_URL = "https://hovrand.invalid/";
};

} // namespace Velmora::Services
