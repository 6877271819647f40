#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "Code/Service/IService.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/TypeName.h"

namespace Velmora::Services {

// Owns the platform services of the game scene: one service component per child object (or on its own
// object). Collects them when created, in hierarchy order with its own object first and inactive objects
// skipped; starts them strictly one after another, giving each SERVICE_TIMEOUT seconds of scaled game time
// to report Initialised; and hands them out by type.
class ServicesHandler : public Engine::Component {
public:
    static constexpr float SERVICE_TIMEOUT = 10.0f;

    // The cached scene instance; searched in the loaded scenes when none is cached or it was destroyed.
    static ServicesHandler* Instance();

    // Starts every service in list order and watches each until it reports Initialised or has used up
    // SERVICE_TIMEOUT (then: the error log line and, in development builds, the error view, waited on until
    // closed). The next service starts in the same step. An empty list ends at once.
    Engine::Coroutine Initialize(const Config::ConfigSource* configSource);

    // The first service that is a T; throws "no IService of type T found within m_Services collection".
    template <class T>
    T* GetService() const {
        T* found = nullptr;
        if (!TryGetService(found))
            throw std::runtime_error("no IService of type " + Engine::PrettyTypeName<T>() +
                                     " found within m_Services collection");
        return found;
    }
    template <class T>
    bool TryGetService(T*& out) const {
        out = nullptr;
        for (auto& h : m_Services)
            if (IService* s = h.Get())
                if (auto* t = dynamic_cast<T*>(s)) {
                    out = t;
                    return true;
                }
        return false;
    }

    // Instance()->GetService<T>(). Without a handler in the scene it throws instead of dereferencing null.
    template <class T>
    static T* FetchService() {
        ServicesHandler* handler = Instance();
        if (!handler)
            throw std::runtime_error("no ServicesHandler instance found .. unable to fetch IService of type " +
                                     Engine::PrettyTypeName<T>());
        return handler->GetService<T>();
    }
    // False (out null) when there is no handler or it holds no T; never throws.
    template <class T>
    static bool TryFetchService(T*& out) {
        out = nullptr;
        ServicesHandler* handler = Instance();
        return handler && handler->TryGetService(out);
    }

    const std::vector<Engine::Handle<IService>>& Services() const { return m_Services; }

protected:
    void OnCreate() override;

private:
    static inline Engine::Handle<ServicesHandler> m_Instance;
    std::vector<Engine::Handle<IService>> m_Services;
};

} // namespace Velmora::Services
