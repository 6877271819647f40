#pragma once
#include "Tests/Code/UI/ViewTapping.h"
#include "Code/App/ViewsSetup.h"
#include "Tests/Support/StartupFakes.h"
#include "Code/Service/IErrorScreen.h"
#include "Code/Service/Store/IPurchaseFailedScreen.h"
#include "Code/UI/Data/TransitionViewBackgroundCatalogue.h"
#include "Engine/Platform/UrlOpener.h"
#include "Tests/Code/UI/ViewTestFixture.h"

namespace Velmora::Tests {

// The game's own view templates on a game-scene-like UI root, stepped at 1/16 s (exact in binary, so the
// timings below count whole frames).
class RealViewFixture : public ViewFixture {
protected:
    static constexpr float DT = 1.0f / 16.0f;
    void SetUp() override {
        ViewFixture::SetUp();
        RegisterViews();
        Data::Rendering::TransitionViewBackgroundCatalogue::ResetForTests();
        Templates templates = GameViewTemplates();
        for (auto& t : TestTemplates()) templates.push_back(t);
        MakeController(templates);
        MakeGatedEventSystem();
        Step(1, DT); // every routine below starts inside a frame of DT
    }
    void TearDown() override {
        ViewFixture::TearDown();
        Tests::ResetStartupPorts();
        Services::IErrorScreen::SetCurrent(nullptr);
        Services::IPurchaseFailedScreen::SetCurrent(nullptr);
        Data::Rendering::TransitionViewBackgroundCatalogue::ResetForTests();
        Engine::UrlOpener::ClearRecorded();
    }
    static void StepDt(int frames = 1) { Step(frames, DT); }
    // A tap on a control by its centre.
    static void TapOn(Engine::SceneObject& control) { TapControl(control, [] { StepDt(); }); }
    static Engine::SceneObject* Find(Engine::SceneObject& root, const std::string& name) { return FindByName(root, name); }
};

} // namespace Velmora::Tests
