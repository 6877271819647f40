#pragma once
#include <string>
#include <vector>

#include "Code/App/SessionSetup.h"
#include "Code/App/ViewsSetup.h"
#include "Code/Build/BuildSettings.h"
#include "Code/Data/LivesData.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Game/GameMode/GameSessionHandler.h"
#include "Code/Game/GameMode/ISessionViews.h"
#include "Code/Game/GameMode/Modes/MainGameMode.h"
#include "Code/Game/GameMode/SessionInputScope.h"
#include "Code/Game/GameMode/Transitions/DefaultTransitionHandler.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Game/GameMode/Table/PileTableDriver.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/UI/Views/LevelRetrySetupView.h"
#include "Code/UI/Views/LevelSetupView.h"
#include "Engine/UI/Button.h"
#include "Tests/Code/UI/ViewTapping.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Scene.h"
#include "Engine/Platform/Services/AnalyticsStandIn.h"
#include "Engine/Random/Random.h"
#include "Tests/Code/Data/DataTestFixture.h"
#include "Tests/Support/StandInHubSessionViews.h"
#include "tools/tablefixture/TableFixture.h"

namespace Velmora::Tests {

// The level road in-process: real data sources over an in-memory store, the session handler with its
// default transition handler, the card table's piles and the session views with the stand-in hub, stepped
// frame by frame. The player's taps reach the cards through their input, as the pointer's would.
class SessionFixture : public DataFixture {
protected:
    using Popup = StandInPopupView;

    void SetUp() override {
        DataFixture::SetUp();
        Engine::Random::Seed(1234);
        Services::AnalyticsManager::ResetForTests();
        Engine::AnalyticsStandIn::Instance().ResetForTests();
        Game::GameSessionHandler::ResetForTests();
        Game::ISessionViews::SetCurrent(std::make_unique<StandInHubSessionViews>());
        Build::BuildSettings::SetActiveConfig(
            std::make_shared<Build::BuildConfig>("Test", Build::BuildConfigIdentifier::Development));
        Data::LevelProvider::SetDatabasesForTests(MakeSessionLevels(), MakeDatabase("B", 5));
        LoadAll();
        Engine::SceneObject::Create("analytics")->AddComponent<Services::AnalyticsManager>();
        // The views' entries play on state machines, as in the program.
        Engine::AnimationSystem::Install();
        RegisterViews();
        RegisterSessionServices();
        BuildViewRoot();
        BuildGameSession();
        Game::GameSessionHandler::Initialize(nullptr);
        Step();
    }
    void TearDown() override {
        Game::GameSessionHandler::ResetForTests();
        Game::ISessionViews::SetCurrent(nullptr);
        Services::AnalyticsManager::ResetForTests();
        Build::BuildSettings::ResetForTests();
        DataFixture::TearDown();
    }

    static std::shared_ptr<const Data::Card::CardModel> Rank(Data::Card::CardRank rank, Data::Card::CardSuit suit, float x = 0) {
        auto card = std::make_shared<Data::Card::RankCardModel>(Data::Card::CardFace::From(suit, rank));
        card->SetPosition({x, 0.5f});
        return card;
    }
    // Ten copies of one level: board 5, 6, 7 of hearts side by side; rack 4 of clubs, king of spades.
    virtual std::shared_ptr<Velmora::LevelDatabase> MakeSessionLevels() {
        using Data::Card::CardRank;
        using Data::Card::CardSuit;
        auto db = std::make_shared<Velmora::LevelDatabase>("SessionLevels");
        for (int i = 1; i <= 10; ++i) {
            auto level = Data::LevelDataObject::Create(
                {Rank(CardRank::Five, CardSuit::Hearts, -2), Rank(CardRank::Six, CardSuit::Hearts, 0),
                 Rank(CardRank::Seven, CardSuit::Hearts, 2)},
                {Rank(CardRank::Four, CardSuit::Clubs), Rank(CardRank::King, CardSuit::Spades)});
            level->SetName("S" + std::to_string(i));
            level->SetStarThresholds({200, 300, 1000});
            db->AddLevel(level);
        }
        return db;
    }

    static Game::MainGameMode* Game() { return Engine::SceneManager::FindComponent<Game::MainGameMode>(true); }
    static Game::PileTableDriver* Table() { return Engine::SceneManager::FindComponent<Game::PileTableDriver>(true); }
    static Popup* Find(const std::string& kind) { return Popup::Find(kind); }
    // The face of the cleared pile's top card (the default face when it is no rank card).
    static Data::Card::CardFace TopFace() {
        auto* top = dynamic_cast<Game::RankCard*>(Game::ClearedCardCollection::ClearableTargetCard());
        return top ? top->Face() : Data::Card::CardFace::Default;
    }
    // Steps until the table takes taps again (no clear, draw, flight or resolution running).
    bool StepUntilIdle(int frames = 600) {
        return StepUntil([] {
            return Table() && Game::BoardCardCollection::WithdrawEnabled() && Game::RackedCardCollection::WithdrawEnabled() &&
                   !Table()->Drawing() && !Game::Undo::UndoHandler::UndoUnavailable();
        }, frames);
    }
    // The uncovered board card that goes on the cleared pile's top, or null.
    static Game::CardEntity* ClearableCard() {
        Game::CardEntity* card = nullptr;
        if (!Table() || !Table()->Board()) return nullptr;
        if (!Table()->Board()->TryFetchClearableCardFor(Game::ClearedCardCollection::ClearableTarget(), card)) return nullptr;
        return card;
    }
    // Once the table is idle, taps the first clearable uncovered board card and steps until it has left the
    // board (the clear is scored then). False when no board card can be cleared.
    bool ClearOne() {
        if (!StepUntilIdle()) return false;
        Game::CardEntity* card = ClearableCard();
        if (!card) return false;
        const int before = Table()->BoardCount();
        Tools::TableFixtureDriver::Tap(*card);
        return StepUntil([&] { return Table()->BoardCount() < before; }, 120);
    }
    // Taps the rack's first card (a draw); false when the rack holds none.
    static bool TapRack() {
        Game::CardEntity* first = Table() && Table()->Rack() ? Table()->Rack()->First() : nullptr;
        if (!first) return false;
        Tools::TableFixtureDriver::Tap(*first);
        return true;
    }
    // The level set-up (not the retry) and the retry set-up while open (not closing).
    static UI::LevelSetupView* SetupView() {
        for (auto* v : Engine::SceneManager::FindComponents<UI::LevelSetupView>(false))
            if (!dynamic_cast<UI::LevelRetrySetupView*>(v) && !v->Closing()) return v;
        return nullptr;
    }
    static UI::LevelRetrySetupView* RetryView() {
        for (auto* v : Engine::SceneManager::FindComponents<UI::LevelRetrySetupView>(false))
            if (!v->Closing()) return v;
        return nullptr;
    }
    // Clicks a button of a view by its object's name once the view takes input (its entry has played);
    // false without the view or the button.
    static bool PressButton(UI::UIView* view, const std::string& name) {
        if (!view) return false;
        Engine::Handle<UI::UIView> handle(view);
        Engine::SceneObject* o = FindByName(view->Owner(), name);
        auto* button = o ? o->GetComponent<Engine::UI::Button>() : nullptr;
        if (!button) return false;
        Engine::Handle<Engine::UI::Button> b(button);
        for (int i = 0; i < 120 && b && !b->IsInteractable(); ++i) Step();
        if (!b || !b->IsInteractable()) return false;
        b->onClick.Raise();
        return true;
    }
    static bool PressSetup(const std::string& name) { return PressButton(SetupView(), name); }
    static bool PressRetry(const std::string& name) { return PressButton(RetryView(), name); }
    bool StepUntilSetup(int frames = 600) { return StepUntil([] { return SetupView() != nullptr; }, frames); }
    bool StepUntilRetry(int frames = 600) { return StepUntil([] { return RetryView() != nullptr; }, frames); }
    static int Lives() { return Data::DataSource::OfType<Data::LivesData>().Lives(); }

    // Opens the hub, presses Play there and on the level set-up, and steps until the level is playable.
    void StartLevelFromHub() {
        Game::ISessionViews::Current()->OpenHub(nullptr, nullptr);
        ASSERT_TRUE(Find("Hub")->Press("Play"));
        ASSERT_TRUE(PressSetup("Play"));
        ASSERT_TRUE(StepUntil([] { return Game() && Game()->SessionReady(); }, 600));
    }
    bool StepUntilPopup(const std::string& kind, int frames = 600) {
        return StepUntil([&] { return Find(kind) != nullptr; }, frames);
    }
    static std::vector<std::string> AnalyticsNames() {
        std::vector<std::string> names;
        for (const auto& record : Engine::AnalyticsStandIn::Instance().Recent()) names.push_back(record.name);
        return names;
    }
    static bool Logged(const std::string& name) {
        for (const auto& n : AnalyticsNames())
            if (n == name) return true;
        return false;
    }
};

} // namespace Velmora::Tests
