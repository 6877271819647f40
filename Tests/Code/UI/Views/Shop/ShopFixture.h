/*
 * Prepares the shared state that shop tests run on and undoes it afterwards. SetUp registers the
 * views and services, fills the product catalogue, prices the simulated store for the same ids,
 * starts a PurchaseService on it and builds a promotion manager at a fixed time. A test then opens
 * a shop from JSON text, picks the store's answer with Answer, and reads the outcome from the coin
 * balance or from the analytics records caught in sinks. Much of this state is global, so a
 * derived fixture has to run this SetUp before its own steps and this TearDown after them.
 */
#pragma once
#include <memory>
#include <string>

#include "Code/App/ShopSetup.h"
#include "Code/Config/ProductResolver.h"
#include "Code/Config/PromotionsConfig.h"
#include "Code/Config/ShopConfig.h"
#include "Code/Data/BalanceData.h"
#include "Code/Data/DataClock.h"
#include "Code/Data/Promotion/PromotionsData.h"
#include "Code/Promotions/PromotionManager.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/Service/Store/PurchaseService.h"
#include "Code/UI/Views/ShopView.h"
#include "Engine/Platform/Services/StoreStandIn.h"
#include "Engine/Platform/UrlOpener.h"
#include "Tests/Code/Service/ServiceTestSupport.h"
#include "Tests/Code/UI/Views/HubFixture.h"

namespace Velmora::Tests {

// The hub's views with the shop's screens registered as the game registers them, a small catalogue, the
// simulated store priced for it and started, and a promotion manager over three promotions (single,
// double, tiered) that are all open on the fixture's day.
class ShopFixture : public HubFixture {
protected:
    // The amounts differ from product to product, so a wrong payout shows up as a wrong balance.
    // bundle.b is the one product here without two things at once: it has several rewards but no
    // coins, which the bundle tile tests rely on.
    static constexpr const char* PRODUCTS = R"({"products": [
        {"bundleID": "coins.s", "title": "S", "productType": "Consumable", "contents": [{"itemType": "Coins", "amount": 1000}]},
        {"bundleID": "coins.m", "title": "M", "productType": "Consumable", "contents": [{"itemType": "Coins", "amount": 3000}]},
        {"bundleID": "coins.l", "title": "L", "productType": "Consumable", "contents": [{"itemType": "Coins", "amount": 9000}]},
        {"bundleID": "coins.x", "title": "X", "productType": "Consumable", "contents": [{"itemType": "Coins", "amount": 20000}]},
        {"bundleID": "bundle.a", "title": "A", "productType": "Consumable", "contents": [{"itemType": "Coins", "amount": 2500}, {"itemType": "Hearts", "amount": 5}, {"itemType": "Undos", "amount": 2}]},
        {"bundleID": "bundle.b", "title": "B", "productType": "Consumable", "contents": [{"itemType": "Undos", "amount": 4}, {"itemType": "WildCards", "amount": 1}]},
        {"bundleID": "bundle.c", "title": "C", "productType": "Consumable", "contents": [{"itemType": "Coins", "amount": 8000}]},
        {"bundleID": "promo.1", "title": "P1", "productType": "Consumable", "contents": [{"itemType": "Coins", "amount": 100}]},
        {"bundleID": "promo.2", "title": "P2", "productType": "Consumable", "contents": [{"itemType": "Coins", "amount": 200}]},
        {"bundleID": "promo.3", "title": "P3", "productType": "Consumable", "contents": [{"itemType": "Coins", "amount": 300}]}]})";

    // The products argument is pasted between the brackets as it is, so the caller passes ids
    // already in quotes and separated by commas. The duration is 48 hours from 10:00 on 9 March;
    // at the fixture's 12:00 on 10 March 26 hours are gone and 22 are left.
    static std::string Promo(const std::string& id, const std::string& type, const std::string& products, const std::string& button) {
        return R"({"id": ")" + id + R"(", "title": "Title )" + id + R"(", "popupType": ")" + type + R"(", "products": [)" + products +
               R"(], "duration": 172800, "cooldown": 3600, "activationDate": "2026-03-09", "activationTime": "10:00:00",
               "interval": 0, "hubButton": ")" + button + R"(", "shopWidget": "w", "minLevel": 1,
               "cost": {"currencyType": "IAP", "amount": 0}})";
    }
    static std::string Promos() {
        return R"({"configurations": [)" + Promo("single", "Single", R"("promo.1")", "Midweek") + "," +
               Promo("double", "Double", R"("promo.1", "promo.2")", "Weekend") + "," +
               Promo("tiered", "TripleTiered", R"("promo.1", "promo.2", "promo.3")", "Unknown") + "]}";
    }

    void SetUp() override {
        RegisterShop();
        HubFixture::SetUp();
        BuildShopServices();
        Services::AnalyticsWire::SetAnalyticsSink(&sinks);
        Config::ProductResolver::LoadAllProducts(PRODUCTS);
        Engine::StoreStandIn::Instance().ResetForTests();
        Engine::StoreStandIn::Settings settings;
        // These ids repeat the ones in PRODUCTS. A product added there needs its id here too, or
        // the simulated store has no price for it.
        for (const char* id : {"coins.s", "coins.m", "coins.l", "coins.x", "bundle.a", "bundle.b", "bundle.c", "promo.1", "promo.2", "promo.3"})
            settings.prices[id] = {"0.99", "USD", "", id};
        Engine::StoreStandIn::Instance().SetSettings(settings);
        Services::PurchaseService::ResetForTests();
        RegisterShop(); // the failure view hook, after the reset above
        Engine::SceneObject::Create("Analytics")->AddComponent<Services::AnalyticsManager>();
        store = Engine::SceneObject::Create("Store")->AddComponent<Services::PurchaseService>();
        // Initialise is a coroutine, so the frames stepped below are what lets it run on before a
        // test begins.
        store->StartCoroutine(store->Initialise(nullptr));
        StepDt(3);
        // Set before the manager is built, because its configuration reads the time through the
        // lambda in Manager. A later change of this time also changes the countdown that the
        // promotion tile test expects.
        Engine::Clock::SetFixed(1773144000.0, 0); // 2026-03-10 12:00
        promotions = Manager(Promos());
        // Drops what the set-up logged, so that a test that looks for a message finds one of its
        // own.
        Engine::Log::ClearCaptured();
    }
    void TearDown() override {
        promotions.reset();
        Services::PurchaseService::ResetForTests();
        Engine::StoreStandIn::Instance().ResetForTests();
        // The sink is a member of this fixture. Left registered, the global pointer would outlive
        // it and the next record would be written to a destroyed object.
        Services::AnalyticsWire::SetAnalyticsSink(nullptr);
        Config::ProductResolver::Reset();
        Engine::UrlOpener::Unopened().Clear(); // the views' set-up shows unopened links in an error view
        HubFixture::TearDown();
    }
    static std::shared_ptr<Data::Promotions::PromotionManager> Manager(const std::string& text) {
        auto config = Config::PromotionsConfig::FromJson(text, "config/promos.json", [] { return Data::DataClock::Now(); });
        return std::make_shared<Data::Promotions::PromotionManager>(config, Data::DataSource::OfType<Data::Promotions::PromotionsData>());
    }
    // Changes the purchase outcome alone and writes the other settings back, since SetSettings
    // takes the whole set and a fresh one would lose the prices. The outcome stays in force until
    // the next call.
    void Answer(Engine::StoreStandIn::PurchaseOutcome outcome) {
        auto s = Engine::StoreStandIn::Instance().GetSettings();
        s.purchase = outcome;
        Engine::StoreStandIn::Instance().SetSettings(s);
    }
    static int Coins() { return Data::BalanceData::GetBalance(Data::BalanceType::Coins); }
    // Each comparison adds 1 or 0, so the result is the number of records with that name since the
    // sink was set up.
    int ShopVisits() const {
        int n = 0;
        for (const auto& r : sinks.analytics) n += r.name == "shop_visited";
        return n;
    }
    static UI::ShopView* OpenShop(const std::string& shopJson) {
        UI::ShopViewModel model;
        const Config::ShopConfig config = Config::ShopConfig::FromJson(shopJson, "config/shop.json");
        for (const auto& c : config.Components()) model.ComponentConfigs.push_back(c);
        return UI::UIViewController::CreateView<UI::ShopView, UI::ShopViewModel>(std::move(model));
    }

    CaptureSinks sinks;
    // A plain pointer to the component on the "Store" object. It dangles once a test destroys that
    // object, so such a test must assign it again or leave it alone.
    Services::PurchaseService* store = nullptr;
    std::shared_ptr<Data::Promotions::PromotionManager> promotions;
};

} // namespace Velmora::Tests
