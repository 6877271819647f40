#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Code/App/TutorialSetup.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/GameMode/ITutorialChooser.h"
#include "Code/Data/Level/CoinStreakReward.h"
#include "Code/Tutorial/TutorialRoutineBehaviour.h"
#include "Code/Tutorial/TutorialRoutineCollection.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"
#include "Code/UI/Views/UILightboxView.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"

namespace Velmora::Tests {

// The level road with the packaged tutorial collection, on a level laid out by the test: every main level
// is the same board and rack, and the test picks the player's main level number.
class IntroductionFixture : public SessionFixture {
protected:
    using CardList = std::vector<std::shared_ptr<const Data::Card::CardModel>>;
    static constexpr int SECOND = 60;

    void SetUp() override {
        SessionFixture::SetUp();
        RegisterTutorials();
    }
    void TearDown() override {
        Game::ITutorialChooser::SetCurrent(nullptr);
        SessionFixture::TearDown();
    }
    // Every main level becomes this board and rack; the player is at `mainLevelNumber`.
    void UseLevel(CardList board, CardList rack, int mainLevelNumber,
                  Data::StreakCyclerInputModel streak = {}) {
        auto db = std::make_shared<Velmora::LevelDatabase>("IntroLevels");
        for (int i = 1; i <= 10; ++i) {
            auto level = Data::LevelDataObject::Create(board, rack);
            level->SetName("L" + std::to_string(i));
            level->SetStarThresholds({200, 300, 1000});
            level->SetStreakCyclerInput(streak);
            db->AddLevel(level);
        }
        Data::LevelProvider::SetDatabasesForTests(db, MakeDatabase("B", 5));
        Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(mainLevelNumber - 1);
    }
    // Marks every packaged introduction completed but the given ones, so a level runs only those.
    static void OnlyIntroductions(const std::vector<std::string>& ids) {
        auto collection = Game::Tutorial::TutorialRoutineCollection::Load();
        ASSERT_NE(collection, nullptr);
        for (const auto& routine : collection->Routines())
            if (std::find(ids.begin(), ids.end(), routine->Identifier()) == ids.end())
                Engine::Prefs::SetInt(routine->Identifier() + ".Completed", 1);
    }
    // A streak of `target` clears that pays coins.
    static Data::StreakCyclerInputModel CoinStreak(int target) {
        auto coins = std::make_shared<Data::CoinStreakReward>();
        coins->SetCount(10);
        coins->SetStreakTarget(target);
        return Data::StreakCyclerInputModel({coins}, {});
    }
    template <class M>
    static std::shared_ptr<M> At(std::shared_ptr<M> card, float x, float y = 0.5f) {
        card->SetPosition({x, y});
        return card;
    }
    static std::vector<std::string> Chosen() {
        std::vector<std::string> ids;
        for (auto* host : Engine::SceneManager::FindComponents<Game::Tutorial::TutorialRoutineBehaviour>(true))
            if (host->Routine()) ids.push_back(host->Routine()->Identifier());
        return ids;
    }
    static Game::Tutorial::TutorialRoutineBehaviour* HostOf(const std::string& id) {
        for (auto* host : Engine::SceneManager::FindComponents<Game::Tutorial::TutorialRoutineBehaviour>(true))
            if (host->Routine() && host->Routine()->Identifier() == id) return host;
        return nullptr;
    }
    static UI::TutorialPointerView* Pointer() { return Engine::SceneManager::FindComponent<UI::TutorialPointerView>(false); }
    static UI::TutorialDialogueView* Dialogue() { return Engine::SceneManager::FindComponent<UI::TutorialDialogueView>(false); }
    static UI::UILightboxView* Lightbox() { return Engine::SceneManager::FindComponent<UI::UILightboxView>(false); }
    // Whether each object the open lightbox lifted draws above its dark layer: on a canvas of its own that
    // sorts after the lightbox's canvas, or on the lightbox's canvas itself (after the dark layer).
    static ::testing::AssertionResult LiftedElementsAreLit() {
        UI::UILightboxView* box = Lightbox();
        if (!box) return ::testing::AssertionFailure() << "no lightbox";
        auto* dark = box->Owner().GetComponent<Engine::UI::Canvas>();
        if (!dark) return ::testing::AssertionFailure() << "the lightbox has no canvas";
        const auto key = [](const Engine::UI::Canvas& c) {
            return std::pair(Engine::SortingLayers::OrderOf(c.SortingLayerId()), c.SortingOrder());
        };
        for (const auto& record : box->Elements()) {
            Engine::SceneObject* element = record.Element.Get();
            if (!element) continue;
            auto* own = element->GetComponent<Engine::UI::Canvas>();
            if (own && own->OverrideSorting()) {
                if (!(key(*own) > key(*dark)))
                    return ::testing::AssertionFailure()
                           << record.Name << " draws at " << Engine::SortingLayers::NameOf(own->SortingLayerId()) << " "
                           << own->SortingOrder() << ", under the dark layer at " << Engine::SortingLayers::NameOf(dark->SortingLayerId())
                           << " " << dark->SortingOrder();
            } else if (element->Parent() != &box->Owner()) {
                return ::testing::AssertionFailure() << record.Name << " is not in the lightbox";
            }
        }
        return ::testing::AssertionSuccess();
    }
    static bool CompletedKey(const std::string& id) { return Engine::Prefs::GetInt(id + ".Completed", 0) > 0; }
    // A tap (press, then release a frame later) at a screen point far from every control.
    void TapAnywhere(Engine::Vector2 at = {20, 20}) {
        Engine::Input::QueuePointer(Engine::PointerPhase::Began, at);
        Step();
        Engine::Input::QueuePointer(Engine::PointerPhase::Ended, at);
        Step();
    }
    // A tap through the pointer at a point of the table (a card, a pile), as the player's finger would.
    void TapWorld(Engine::Vector3 world) {
        const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(world);
        TapAnywhere({screen.x, screen.y});
    }
    bool Draw() {
        if (!StepUntilIdle()) return false;
        const int before = Table()->RackCount();
        if (!TapRack()) return false;
        return StepUntil([&] { return Table()->RackCount() < before && !Table()->Drawing(); }, 120);
    }
    // The "item_received" events of the tutorial's free items, by item type.
    std::vector<std::string> TutorialItems() const {
        std::vector<std::string> types;
        for (const auto& e : events)
            if (e.Name == "item_received" && e.Source == "tutorial") types.push_back(e.Type);
        return types;
    }
};

} // namespace Velmora::Tests
