// Every text fits its box: the real game started in-process on the packaged data, every view template it
// registers opened, and the views that show packaged data opened with each of its cases, at the reference
// size and at the smallest window. A label whose laid-out text leaves its rect or breaks inside a word is
// named with its view.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "Code/App/GameScenes.h"
#include "Code/App/GameStartupScreens.h"
#include "Code/App/ShopViewOpener.h"
#include "Code/App/ViewsSetup.h"
#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbIntroductionView.h"
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntIntroductionView.h"
#include "Code/Data/Consumables/ConsumableBank.h"
#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Startup/IStartupScreens.h"
#include "Code/Restoration/RestorationAreaProvider.h"
#include "Code/Service/Store/PurchaseService.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DailyLoginBonusView.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/LevelCompleteRackupView.h"
#include "Code/UI/Views/LevelCompleteView.h"
#include "Code/UI/Views/LevelSetupView.h"
#include "Code/UI/Views/PauseView.h"
#include "Code/Restoration/Views/RestorationAreaCollectionListView.h"
#include "Code/Restoration/Views/RestorationAreaUnlockView.h"
#include "Code/Restoration/Views/RestorationAreaVisitView.h"
#include "Code/Restoration/Views/RestorationTaskLogView.h"
#include "Code/UI/Views/SettingsView.h"
#include "Code/UI/Views/ShopView.h"
#include "Code/Startup/VLApplication.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Backend/FrameLoop.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Templates.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Render/NullRenderContext.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/GameSceneAtHub.h"

using namespace Velmora;
using Velmora::Engine::AnimationSystem;
using Velmora::Engine::Component;
using Velmora::Engine::FrameLoop;
using Velmora::Engine::Handle;
using Velmora::Engine::NullRenderContext;
using Velmora::Engine::Prefs;
using Velmora::Engine::RenderSystem;
using Velmora::Engine::SceneManager;
using Velmora::Engine::SceneObject;
using Velmora::Engine::Screen;
using Velmora::Engine::Templates;

namespace {

std::string PathOf(SceneObject& object, SceneObject& root) {
    std::string path = object.Name();
    for (SceneObject* p = object.Parent(); p && p != &root; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// Whether a local rectangle of the label lies inside the image's rect (by `tol` canvas units).
bool Inside(Engine::UI::Label& label, Engine::Rect local, Engine::UI::Image& box, float tol) {
    Engine::Rect r = box.Rect()->GetRect();
    for (Engine::Vector2 corner : {Engine::Vector2{local.x, local.y}, Engine::Vector2{local.xMax(), local.yMax()}}) {
        Engine::Vector2 p = box.Rect()->WorldToLocal(label.Rect()->LocalToWorld(corner));
        if (p.x < r.x - tol || p.x > r.xMax() + tol || p.y < r.y - tol || p.y > r.yMax() + tol) return false;
    }
    return true;
}

// The nearest drawn panel, tile or button that the label's rect is placed on (a label placed beside or
// below a shape on purpose, a badge or a marker's caption, has none).
Engine::UI::Image* BoxOf(Engine::UI::Label& label, SceneObject& root) {
    for (SceneObject* p = label.Owner().Parent(); p && p != &root; p = p->Parent()) {
        auto* image = p->GetComponent<Engine::UI::Image>();
        if (!image || !image->Enabled() || image->GetColor().a <= 0.05f) continue;
        return Inside(label, label.Rect()->GetRect(), *image, 1.0f) ? image : nullptr;
    }
    return nullptr;
}

// Whether the label's ink leaves the box it is drawn on.
bool SpillsOutOf(Engine::UI::Label& label, Engine::UI::Image& box) {
    Engine::Rect ink = label.TextBounds();
    if (ink.width <= 0) return false;
    return !Inside(label, ink, box, 2.0f + 0.04f * label.EffectiveFontSize());
}

// "<view> <path>: "<text>" <what is wrong>" for every drawn label under `root` that does not fit its rect or
// spills out of the box it is drawn on.
std::vector<std::string> LabelsThatDoNotFit(SceneObject& root, const std::string& view) {
    Engine::UI::Canvas::ForceUpdateCanvases();
    std::vector<std::string> out;
    for (auto* label : root.GetComponentsInChildren<Engine::UI::Label>(false)) {
        if (!label->Enabled() || label->Text().empty() || label->GetColor().a <= 0.0f) continue;
        const auto& fit = label->Fit();
        std::string wrong = fit.Fits() ? "" : fit.Describe();
        if (auto* box = BoxOf(*label, root); box && SpillsOutOf(*label, *box))
            wrong += std::string(wrong.empty() ? "" : ", ") + "spills out of " + box->Owner().Name();
        if (!wrong.empty()) out.push_back(view + " " + PathOf(label->Owner(), root) + ": \"" + label->Text() + "\" " + wrong);
    }
    return out;
}

struct WindowSize {
    int width, height;
    const char* name;
};

class ViewTextFitTest : public Tests::EngineFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    std::unique_ptr<NullRenderContext> m_surface;
    std::vector<std::string> m_failures;
    std::set<std::type_index> m_opened;

    void SetUp() override {
        EngineFixture::SetUp();
        FrameLoop::ClearSystems();
        Screen::SetSize(GetParam().width, GetParam().height);
        Screen::SetSafeInsets(0, 0, 0, 0);
        m_surface = std::make_unique<NullRenderContext>(GetParam().width, GetParam().height);
        ASSERT_TRUE(Tests::LoadGameSceneStraightToHub());
        ASSERT_TRUE(FramesUntil(Tests::HubSettled));
        Frames(60);
    }
    void TearDown() override {
        IStartupScreens::SetCurrent(nullptr);
        EngineFixture::TearDown();
        Data::DataSourceHandler::ResetForTests();
        Data::LevelProvider::ResetForTests();
        Screen::SetSize(540, 960);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) FrameLoop::RunFrame(1.0f / 60.0f, m_surface.get(), FrameLoop::FrameDraw::WhenChanged);
    }
    template <class F>
    bool FramesUntil(F done, int max = 3000) {
        for (int i = 0; i < max && !done(); ++i) Frames(1);
        return done();
    }

    // Opens a view, lets its entry play out, checks its labels and destroys it.
    template <class T, class Open>
    void Check(const std::string& name, Open open) {
        m_opened.insert(std::type_index(typeid(T)));
        T* view = nullptr;
        try {
            view = open();
        } catch (const std::exception& e) {
            m_failures.push_back(name + " did not open: " + e.what());
            return;
        }
        if (!view) {
            m_failures.push_back(name + " did not open");
            return;
        }
        Handle<SceneObject> object(&view->Owner());
        Frames(150);
        if (!object) return; // closed itself (nothing left on screen to read)
        for (auto& f : LabelsThatDoNotFit(*object, name)) m_failures.push_back(f);
        SceneObject::Destroy(object.Get());
        Frames(2);
    }
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string s;
        for (auto& l : lines) s += l + "\n";
        return s;
    }
};

// Every registered template, built as the start-up's warm-up builds it (its texts as authored).
TEST_P(ViewTextFitTest, EveryRegisteredViewTemplateFitsItsTexts) {
    auto& controller = UI::UIViewController::ViewController();
    std::vector<std::string> failures;
    for (const auto& entry : GameViewTemplates()) {
        ASSERT_TRUE(entry.type && Templates::Has(*entry.type));
        SceneObject* object = nullptr;
        Component* view = Templates::Instantiate(*entry.type, &controller.Owner(), true);
        ASSERT_NE(view, nullptr) << entry.type->name();
        object = &view->Owner();
        Frames(2);
        for (auto& f : LabelsThatDoNotFit(*object, object->Name())) failures.push_back(f);
        SceneObject::Destroy(object);
        Frames(1);
    }
    EXPECT_TRUE(failures.empty()) << Joined(failures);
}

// The views that show packaged data, opened with each of its cases.
TEST_P(ViewTextFitTest, ViewsFilledWithThePackagedDataFitTheirTexts) {
    // The hub itself, as the start-up left it.
    if (auto* hub = SceneManager::FindComponent<UI::HubView>())
        for (auto& f : LabelsThatDoNotFit(hub->Owner(), "HubView")) m_failures.push_back(f);

    // Every day of the week's chests, at the start and the end of the thirty-day cycle.
    for (int global : {1, 7, 23, 30})
        for (int local = 1; local <= 7; ++local)
            Check<UI::DailyLoginBonusView>("DailyLoginBonusView(day " + std::to_string(global) + "/" + std::to_string(local) + ")",
                                           [&] { return UI::DailyLoginBonusView::Create(global, local); });

    // The shop with the store's products, reduced and expanded.
    auto* store = Services::PurchaseService::Instance();
    ASSERT_NE(store, nullptr);
    store->StartCoroutine(store->Initialise(VLApplication::ConfigSource()));
    ASSERT_TRUE(FramesUntil([&] { return store->Initialised(); }, 60));
    Check<UI::ShopView>("ShopView", [] { return dynamic_cast<UI::ShopView*>(ShopViewOpener{}.CreateShop()); });
    Check<UI::ShopView>("ShopView(expanded)", [this] {
        auto* shop = dynamic_cast<UI::ShopView*>(ShopViewOpener{}.CreateShop());
        Frames(60);
        if (shop) shop->OnExpandShop(nullptr);
        return shop;
    });

    // The level set-up before the boosters unlock, with boosters in stock, and with empty banks.
    auto& progression = Data::DataSource::OfType<Data::ProgressionData>();
    auto setup = [&](int number, int multiplier) {
        progression.SetLevelIndex(number - 1);
        auto* view = UI::UIViewController::CreateView<UI::LevelSetupView, UI::LevelSetupViewModel>(
            UI::LevelSetupViewModel(number, Services::GameSessionContext::main, Data::LevelDifficulty::Hard, Data::ALL_BOOSTERS, multiplier));
        // The locked boosters' bubbles, as a tap on each shows them.
        std::function<void(SceneObject&)> open = [&](SceneObject& o) {
            if (o.Name() == "LockedPopup") o.SetActive(true);
            for (auto* c : o.Children()) open(*c);
        };
        if (number < 7) open(view->Owner());
        return view;
    };
    Check<UI::LevelSetupView>("LevelSetupView(level 3)", [&] { return setup(3, 1); });
    Check<UI::LevelSetupView>("LevelSetupView(level 7, rewards x2)", [&] { return setup(7, 2); });
    Check<UI::LevelSetupView>("LevelSetupView(level 12)", [&] { return setup(12, 1); });
    Data::ConsumableHandler::Fetch<Data::ThreeWildCardsBoosterConsumable>().Deposit("test", 12);
    Data::ConsumableHandler::Fetch<Data::WindmillBoosterConsumable>().Deposit("test", 3);
    Data::ConsumableHandler::Fetch<Data::ClearFaceupsBoosterConsumable>().Deposit("test", 1);
    Check<UI::LevelSetupView>("LevelSetupView(level 12, boosters in stock)", [&] { return setup(12, 3); });
    progression.SetLevelIndex(0);

    // The campaigns' screens, on the packaged campaigns.
    Check<UI::LevelClimbIntroductionView>("LevelClimbIntroductionView",
                                          [] { return UI::UIViewController::CreateView<UI::LevelClimbIntroductionView>(); });
    Check<UI::TreasureHuntIntroductionView>("TreasureHuntIntroductionView",
                                            [] { return UI::UIViewController::CreateView<UI::TreasureHuntIntroductionView>(); });

    // The restoration screens of every area.
    const auto& collection = Restoration::RestorationAreaProvider::MainRestorationCollection();
    Check<UI::RestorationAreaCollectionListView>("RestorationAreaCollectionListView",
                                                 [&] { return UI::RestorationAreaCollectionListView::Create(collection); });
    Check<UI::RestorationTaskLogView>("RestorationTaskLogView", [] { return UI::RestorationTaskLogView::Create(); });
    for (const auto& area : collection) {
        Check<UI::RestorationAreaVisitView>("RestorationAreaVisitView(" + area->Identifier() + ")",
                                            [&] { return UI::RestorationAreaVisitView::Create(area); });
        Check<UI::RestorationAreaUnlockView>("RestorationAreaUnlockView(" + area->Identifier() + ")",
                                             [&] { return UI::RestorationAreaUnlockView::Create(area); });
    }

    // The end of a level with large payouts, and the pause of a packaged level.
    Check<UI::LevelCompleteView>("LevelCompleteView", [] {
        return UI::UIViewController::CreateView<UI::LevelCompleteView, UI::LevelCompleteViewModel>({12500, 300});
    });
    Check<UI::LevelCompleteRackupView>("LevelCompleteRackupView", [] {
        return UI::UIViewController::CreateView<UI::LevelCompleteRackupView, UI::RackupViewModel>(
            UI::RackupViewModel(Services::GameSessionContext::main, true, 12500, 3, 1));
    });
    Check<UI::PauseView>("PauseView", [] {
        UI::PauseViewModel model;
        model.Level = Data::LevelProvider::FetchMainLevelByIndex(0);
        model.LevelNumber = 1;
        return UI::PauseView::Create(model);
    });
    Check<UI::SettingsView>("SettingsView", [] { return UI::SettingsView::Create(); });

    EXPECT_TRUE(m_failures.empty()) << Joined(m_failures);
}

// The check itself: a label made too small for its text on purpose is named with its view.
TEST_P(ViewTextFitTest, ALabelMadeTooSmallIsNamed) {
    auto* view = UI::SettingsView::Create();
    ASSERT_NE(view, nullptr);
    Frames(150);
    ASSERT_TRUE(LabelsThatDoNotFit(view->Owner(), "SettingsView").empty());
    Engine::UI::Label* label = nullptr;
    for (auto* l : view->Owner().GetComponentsInChildren<Engine::UI::Label>(false))
        if (!l->Text().empty()) label = l;
    ASSERT_NE(label, nullptr);
    // Its text made four times too big for the rect it keeps.
    label->SetAutoSize(false);
    label->SetFontSize(label->EffectiveFontSize() * 4);
    auto failures = LabelsThatDoNotFit(view->Owner(), "SettingsView");
    ASSERT_EQ(failures.size(), 1u) << Joined(failures);
    EXPECT_NE(failures[0].find("SettingsView " + PathOf(label->Owner(), view->Owner()) + ": \"" + label->Text() + "\""),
              std::string::npos)
        << failures[0];
}

INSTANTIATE_TEST_SUITE_P(Windows, ViewTextFitTest,
                         ::testing::Values(WindowSize{1080, 1920, "Reference"}, WindowSize{360, 640, "Minimum"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
