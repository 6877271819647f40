#pragma once
// The restoration on a real hub with the game's templates: the restoration registered, its areas read from a
// collection (the small fixture areas unless a test names others) and its progression loaded from a data
// folder of the test's own.
#include <string>

#include "Code/App/RestorationSetup.h"
#include "Code/Data/DataSource.h"
#include "Code/Restoration/RestorationAreaProvider.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Paths.h"
#include "Tests/Code/Restoration/RestorationFixture.h"
#include "Tests/Code/UI/Views/HubFixture.h"
#include "Tests/Support/TempFolder.h"

namespace Velmora::Tests {

class RestorationOnHubFixture : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        Engine::Paths::SetDataFolderOverride(folder.Path().string());
        RegisterRestoration();
        Templates templates = GameViewTemplates();
        for (auto& t : TestTemplates()) templates.push_back(t);
        UI::UIViewController::ViewController().SetViewTemplates(templates);
        Restoration::RestorationAreaProvider::SetMainForTests(Restoration::RestorationAreaProvider::Read(CollectionText(), "fixture.json"));
        auto& progression = Data::DataSource::OfType<Restoration::RestorationProgression>();
        progression.Initialise();
        auto* host = Engine::SceneObject::Create("host")->AddComponent<Host>();
        host->StartCoroutine(progression.Load(nullptr));
    }
    void TearDown() override {
        Restoration::RestorationAreaProvider::SetMainForTests(nullptr);
        Restoration::RestorationProgression::ResetForTests();
        Engine::Paths::ClearDataFolderOverride();
        HubFixture::TearDown();
    }
    class Host : public Engine::Component {};
    // The text of the area collection the hub's restoration plays.
    virtual std::string CollectionText() const { return RESTORATION_FIXTURE; }

    Testing::TempFolder folder;
};

} // namespace Velmora::Tests
