/*
 * Supplies a small restoration data set and a fixture that runs the progression and the balance on
 * it in isolation. SetUp first redirects preferences and the data folder, then installs the
 * registry and the areas, and only then loads, so the load meets nothing but test data. These
 * settings are static and outlive a test, which is why TearDown takes them back. The JSON text can
 * also be read by itself, without the fixture.
 */
#pragma once
#include <memory>
#include <string>

#include "Code/Data/BalanceData.h"
#include "Code/Data/DataSource.h"
#include "Code/Restoration/RestorationAreaProvider.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/TempFolder.h"

namespace Velmora::Tests {

// Two small areas. The first area's forest: roots A (children A1, A2; A1 has the child A1a) and B. Its scene
// holds a fountain (under a group), a bench and a lamp; A costs 3. The second area has one task of cost 5.
inline const char* RESTORATION_FIXTURE = R"({
  "m_Areas": [
    {"m_Identifier": "area.one", "m_AreaName": "One",
     "m_RestorationScene": {"m_Name": "One", "m_Objects": [
        {"m_Name": "Group", "m_Guid": "00000000-0000-4000-8000-000000000010"},
        {"m_Name": "Fountain", "m_Guid": "00000000-0000-4000-8000-000000000001", "m_Art": "garden.fountain.broken", "m_Parent": "Group", "m_Position": [300, 400]},
        {"m_Name": "Bench", "m_Guid": "00000000-0000-4000-8000-000000000002", "m_Art": "garden.bench"},
        {"m_Name": "Lamp", "m_Guid": "00000000-0000-4000-8000-000000000003", "m_Art": "garden.lamp", "m_Animations": ["Glow"]}]},
     "m_RestorationTasks": {"m_Branches": [
        {"m_Task": {"m_UniqueIdentifier": "A", "m_Title": "A", "m_Cost": 3, "m_ActionGraph": {"m_RootNode": 0, "m_Nodes": [
            {"m_Action": {"type": "RestorationConcealObjectAction", "m_Target": "00000000-0000-4000-8000-000000000002"}}]}},
         "m_Branches": [
            {"m_Task": {"m_UniqueIdentifier": "A1", "m_Title": "A1", "m_Cost": 2, "m_ActionGraph": {"m_RootNode": 0, "m_Nodes": [
                {"m_Action": {"type": "RestorationRevealObjectAction", "m_Target": "00000000-0000-4000-8000-000000000003"}}]}},
             "m_Branches": [{"m_Task": {"m_UniqueIdentifier": "A1a", "m_Title": "A1a", "m_Cost": 3, "m_ActionGraph": {"m_RootNode": 0, "m_Nodes": [
                {"m_Action": {"type": "RestorationDelayAction", "m_Duration": 0}}]}}}]},
            {"m_Task": {"m_UniqueIdentifier": "A2", "m_Title": "A2", "m_Cost": 2, "m_ActionGraph": {"m_RootNode": 0, "m_Nodes": [
                {"m_Action": {"type": "RestorationDisableObjectAction", "m_Target": "00000000-0000-4000-8000-000000000001"}}]}}}]},
        {"m_Task": {"m_UniqueIdentifier": "B", "m_Title": "B", "m_Cost": 4, "m_ActionGraph": {"m_RootNode": 0, "m_Nodes": [
            {"m_Action": {"type": "RestorationEnableObjectAction", "m_Target": "00000000-0000-4000-8000-000000000001"}}]}}}]},
     "m_Rewards": {"m_Rewards": [{"type": "CoinReward", "m_Quantity": 10}]}},
    {"m_Identifier": "area.two", "m_AreaName": "Two",
     "m_RestorationScene": {"m_Name": "Two", "m_Objects": []},
     "m_RestorationTasks": {"m_Branches": [
        {"m_Task": {"m_UniqueIdentifier": "Y", "m_Title": "Y", "m_Cost": 5, "m_ActionGraph": {"m_RootNode": 0, "m_Nodes": [
            {"m_Action": {"type": "RestorationDelayAction", "m_Duration": 0}}]}}}]}}
  ]
})";

// Builds new sources on each call and hands their ownership to the caller. The order counts: Load
// starts the sources in the order they are listed, the progression before the balance. It is a
// plain function because the registry factory is set by function pointer.
inline std::vector<std::unique_ptr<Data::DataSource>> RestorationRegistry() {
    std::vector<std::unique_ptr<Data::DataSource>> v;
    v.push_back(std::make_unique<Restoration::RestorationProgression>());
    v.push_back(std::make_unique<Data::BalanceData>());
    return v;
}

// A restoration over the fixture collection, a fresh data folder and an in-memory preferences store.
class RestorationFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Prefs::OpenInMemory();
        Engine::Paths::SetDataFolderOverride(folder.Path().string());
        Data::DataSourceHandler::SetRegistryFactory(&RestorationRegistry);
        // The balance is static, so amounts left by an earlier test would otherwise still be
        // there.
        Data::BalanceData::ResetForTests();
        collection = Restoration::RestorationAreaProvider::Read(RESTORATION_FIXTURE, "fixture.json");
        // Set before Load, so that the fixture's areas are the main collection while the
        // progression loads.
        Restoration::RestorationAreaProvider::SetMainForTests(collection);
        Load();
    }
    // The engine goes down last, after everything set on top of it has been taken back. The
    // temporary folder is a member and outlives this method, so the data folder override is
    // cleared while its folder still exists.
    void TearDown() override {
        Restoration::RestorationAreaProvider::SetMainForTests(nullptr);
        Restoration::RestorationProgression::ResetForTests();
        Data::DataSourceHandler::SetRegistryFactory(nullptr);
        Engine::Paths::ClearDataFolderOverride();
        Engine::Prefs::Close();
        EngineFixture::TearDown();
    }
    // The start-up's load of the progression (and the wallet after it, as the registry orders them).
    void Load() {
        // Resetting the handler first lets a test call Load again in the middle of its run, as a
        // new start over the same data folder.
        Data::DataSourceHandler::ResetForTests();
        // Created once and reused by later calls, unless the object behind the handle has gone.
        if (!host.Get()) host = Engine::SceneObject::Create("host")->AddComponent<Host>();
        // Sources that are not ILoadable are passed over. No frame is stepped here, so a load that
        // yields goes on during the test's own steps.
        for (auto* s : Data::DataSourceHandler::GetAll())
            if (auto* l = dynamic_cast<Data::ILoadable*>(s)) host.Get()->StartCoroutine(l->Load(nullptr));
    }
    // Empty on purpose: StartCoroutine needs a component to run on.
    class Host : public Engine::Component {};
    Engine::Handle<Host> host;
    // Looks through the areas in order, not just the current one, so "Y" from the second area is
    // found while the first is still in progress. Returns null when no area has the identifier.
    Restoration::Data::RestorationTaskPtr Task(const std::string& id) const {
        for (auto& area : collection->m_Areas) {
            Restoration::Data::RestorationTaskPtr t;
            if (area->m_RestorationTasks->TryFetchByIdentifier(id, t)) return t;
        }
        return nullptr;
    }
    // Lies in the folder that SetUp makes the data folder.
    std::string SavePath() const { return folder.File("Restoration.dat"); }

    // GoogleTest constructs a new fixture object for each test, so each one gets its own folder.
    Testing::TempFolder folder;
    // Shared with the provider; this reference keeps the areas alive after TearDown has cleared
    // the provider's.
    std::shared_ptr<Restoration::RestorationAreaCollection> collection;
};

} // namespace Velmora::Tests
