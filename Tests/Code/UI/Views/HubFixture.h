/*
 * Gives the hub tests a complete hub in a controlled world: in-memory preferences, a fixed clock,
 * two small level databases and the registered views. SetUp builds that world and clears the
 * captured log, so a test sees just its own messages, and TearDown takes the views down before the
 * data they read. Tests then choose a level, open a hub and advance it in steps of DT. SpyRoutine
 * stands in for a settlement routine and FakeLevelSetupScreen for the level setup screen, so that
 * scheduling and transitions can be observed without the real ones.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tests/Code/UI/ViewTapping.h"
#include "Code/App/HubSetup.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/HourlyReward/IHourlyRewardIntroduction.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Service/IErrorScreen.h"
#include "Code/Settlement/SettlementQueue.h"
#include "Code/Service/Store/IPurchaseFailedScreen.h"
#include "Code/Data/StarsData.h"
#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonPrefixedState.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButton.h"
#include "Code/UI/Views/HubView_Components/ILevelSetupScreen.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Code/UI/RealViewFixture.h"

namespace Velmora::Tests {

// A settlement routine that records its begin and completes after `frames` frames (at once for 0, never for
// a negative count), or throws from Begin when told to.
class SpyRoutine : public UI::HubView::SettlementRoutine {
public:
    std::string name = "spy";
    int frames = 0;
    bool throwOnBegin = false;
    // The hubs handed to the routine, in order; a repeated hand-over adds a second entry.
    std::vector<UI::HubView*> provided;

    void Begin() override {
        // Recorded before the throw, so a routine that fails in Begin still shows up in Calls().
        Calls().push_back("begin:" + name);
        if (throwOnBegin) throw std::runtime_error("spy failure");
        if (frames == 0) SetCompleted(true);
        else if (frames > 0) StartCoroutine(Run());
    }

protected:
    void OnHubViewProvided(Settlement::ISettlementHub* hub) override { provided.push_back(UI::HubView::Of(hub)); }

private:
    Engine::Coroutine Run() {
        // The count is read on each pass: with frames at 2 it waits two frames and then completes,
        // and a change made while it runs still takes effect.
        for (int i = 0; i < frames; ++i) co_await Engine::NextFrame{};
        SetCompleted(true);
    }
};

// The game's views and the hub on a game-scene-like root, with fresh player data on an in-memory store and
// a small main database of ten levels (levels 7 and 9 Hard, level 10 SuperHard) and a bonus database.
class HubFixture : public ViewFixture {
protected:
    // A sixteenth of a second is exact in binary floating point, so 16 steps add up to exactly one
    // second.
    static constexpr float DT = 1.0f / 16.0f;
    static constexpr int MAIN_LEVELS = 10;

    void SetUp() override {
        ViewFixture::SetUp();
        Engine::Prefs::OpenInMemory();
        // Stepping frames does not move this clock; a test that needs time to pass sets a later
        // value itself.
        Engine::Clock::SetFixed(1773144000.0, 0);
        Data::DataSourceHandler::SetRegistryFactory(nullptr);
        Data::LevelProvider::SetDatabasesForTests(Database("M", MAIN_LEVELS), Database("B", 5));
        Settlement::SettlementQueue::ResetForTests();
        Settlement::SettlementQueue::OnHubViewCreated.Clear();
        RegisterViews();
        RegisterHub();
        UI::ILevelSetupScreen::SetCurrent(nullptr); // the hub alone: no level setup screen
        Templates templates = GameViewTemplates();
        for (auto& t : TestTemplates()) templates.push_back(t);
        MakeController(templates);
        MakeGatedEventSystem();
        Step(1, DT);
        // Messages from building the views are dropped here, so Log::Contains in a test does not
        // match them.
        Engine::Log::ClearCaptured();
    }
    void TearDown() override {
        Settlement::SettlementQueue::ResetForTests();
        UI::ILevelSetupScreen::SetCurrent(nullptr);
        Data::IHourlyRewardIntroduction::SetCurrent(nullptr);
        Settlement::SettlementQueue::OnHubViewCreated.Clear();
        // The views go first, while the data sources, levels and fixed clock are still in place
        // for whatever they read on the way out.
        ViewFixture::TearDown();
        ResetStartupPorts();
        Services::IErrorScreen::SetCurrent(nullptr);
        Services::IPurchaseFailedScreen::SetCurrent(nullptr);
        Data::DataSourceHandler::ResetForTests();
        Data::LevelProvider::ResetForTests();
        Engine::Clock::ResetOverride();
        Engine::Prefs::OpenInMemory();
    }

    // Levels are named from 1, such as M1 to M10, and have no cards. The difficulties apply to the
    // prefix "M" alone, so a bonus database of any length keeps the default one.
    static std::shared_ptr<LevelDatabase> Database(const std::string& prefix, int count) {
        auto db = std::make_shared<LevelDatabase>(prefix + "Database");
        for (int i = 1; i <= count; ++i) {
            auto level = Data::LevelDataObject::Create({}, {});
            level->SetName(prefix + std::to_string(i));
            if (prefix == "M" && (i == 7 || i == 9)) level->SetDifficulty(Data::LevelDifficulty::Hard);
            if (prefix == "M" && i == 10) level->SetDifficulty(Data::LevelDifficulty::SuperHard);
            db->AddLevel(level);
        }
        return db;
    }
    // Takes the 1-based number a player sees and stores the 0-based index: level 6 is saved as 5.
    static void SetLevelNumber(int number) { Data::DataSource::OfType<Data::ProgressionData>().SetLevelIndex(number - 1); }

    static void StepDt(int frames = 1) { Step(frames, DT); }
    // With no results the hub opens as if no game had just been played.
    static UI::HubView* OpenHub(std::shared_ptr<const Game::GameResults> results = nullptr) {
        UI::HubViewModel model;
        model.GameResults = results;
        return UI::UIViewController::CreateView<UI::HubView, UI::HubViewModel>(model);
    }
    // Name and frames are filled in after Create and have to be set before Begin reads them; a
    // caller that wants a throw sets throwOnBegin on the returned routine.
    static SpyRoutine* Spy(const std::string& name, int frames = 0) {
        auto* r = UI::HubView::SettlementRoutine::Create<SpyRoutine>();
        r->name = name;
        r->frames = frames;
        return r;
    }
    static bool Interactable(UI::HubView* hub) { return hub->Owner().GetComponent<Engine::UI::CanvasGroup>()->interactable; }
    static void TapOn(Engine::SceneObject& control) { TapControl(control, [] { StepDt(); }); }
    static Engine::SceneObject* Find(Engine::SceneObject& root, const std::string& name) { return FindByName(root, name); }
};

// The hub's level setup screen as a test answers it: opens only what the test's function returns.
struct FakeLevelSetupScreen : UI::ILevelSetupScreen {
    std::function<ViewHandle(int levelNumber)> open;
    ViewHandle Open(int levelNumber) override { return open ? open(levelNumber) : ViewHandle(); }
    // Stays false even after Open has returned a screen, so the count of open calls is what a test
    // should look at.
    bool IsOpen() const override { return false; }
    // The current-screen slot takes ownership, so the reference is valid until the next
    // SetCurrent, at the latest the one in TearDown.
    static FakeLevelSetupScreen& Install() {
        auto fake = std::make_unique<FakeLevelSetupScreen>();
        FakeLevelSetupScreen& ref = *fake;
        UI::ILevelSetupScreen::SetCurrent(std::move(fake));
        return ref;
    }
};

} // namespace Velmora::Tests
