#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Code/Service/IService.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Platform/Services/IStoreController.h"
#include "Engine/Platform/Services/IStoreListener.h"

namespace Velmora::Services {

// The in-app purchase service and the listener of the store. Its start registers every product of the
// catalogue (`ProductResolver`, in catalogue order) with the store as a consumable (same id for "AppleAppStore" and "GooglePlay") and waits for the store to
// come up. Afterwards it runs one purchase at a time: every request's callback is called exactly once,
// with success only after the store has delivered the purchase.
class PurchaseService : public Engine::Component, public IService, public Engine::IStoreListener {
public:
    using PurchaseCallback = std::function<void(bool success, const std::string& productID)>;
    // A purchase the store has not answered after this many seconds (unscaled) fails as the store's
    // failures do (the purchase-failed view, the callback with false), and nothing of it is paid; the
    // store's answer to it, should one still come, is logged and left unprocessed.
    static constexpr float PURCHASE_TIMEOUT_SECONDS = 60;

    static PurchaseService* Instance();

    // The text the purchase-failed view shows for a reason.
    static std::string PurchaseFailedText(Engine::PurchaseFailureReason reason);

    bool Initialised() const override { return m_Initialised; }
    Engine::Coroutine Initialise(const Config::ConfigSource* configSource) override;

    // True with success = true once the store is up; true with success = false once its start failed;
    // false while it is pending or was never started.
    bool InitalisationComplete(bool& success) const;
    bool TryFetchProductWithID(const std::string& productID, const Engine::StoreProduct*& product) const;
    void InitiatePurchase(const std::string& productID, PurchaseCallback onPurchaseResult);
    bool PurchaseInProgress() const { return m_PurchaseInProgress; }

    // Store listener operations.
    void OnInitialized(Engine::IStoreController& controller) override;
    void OnInitializeFailed(Engine::InitializationFailureReason reason) override;
    Engine::PurchaseProcessingResult ProcessPurchase(const Engine::StoreProduct& product) override;
    void OnPurchaseFailed(const Engine::StoreProduct& product, Engine::PurchaseFailureReason reason) override;
    void OnDeferred(const Engine::StoreProduct& product) { (void)product; }

    static void ResetForTests();

protected:
    void OnCreate() override;

private:
    void InitializeIAPs();
    Engine::Coroutine TimeOut(std::string productID);
    // True (and forgotten) for an answer to the purchase that timed out.
    bool LateAnswer(const Engine::StoreProduct& product);

    static inline Engine::Handle<PurchaseService> m_Instance;
    const Config::ConfigSource* m_ConfigSource = nullptr;
    Engine::IStoreController* m_StoreController = nullptr;
    std::optional<Engine::InitializationFailureReason> m_FailureReason;
    bool m_Initialised = false;
    bool m_PurchaseInProgress = false;
    PurchaseCallback OnPurchaseResult;
    Engine::CoroutineHandle m_TimeOut;
    std::optional<std::string> m_TimedOutProduct;
};

} // namespace Velmora::Services
