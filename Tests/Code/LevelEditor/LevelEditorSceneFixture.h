#pragma once
#include <filesystem>
#include <memory>

#include "Code/App/GameScenes.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/LevelEditor/LevelEditorApplication.h"
#include "Code/LevelEditor/LevelEditorBoard.h"
#include "Code/LevelEditor/LevelEditorCard.h"
#include "Code/LevelEditor/LevelEditorLevelLibrary.h"
#include "Code/LevelEditor/LevelEditorScene.h"
#include "Code/LevelEditor/LevelEditorSelectableCardEntity.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView.h"
#include "Engine/Assets/AssetRoot.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/PackagedAssets.h"

namespace Velmora::Tests {

// The level editor's scene loaded from the packaged assets, as the editor build starts it, with the
// inspector's remembered place forgotten before and after, so each test starts where the panel first opens.
class LevelEditorSceneFixture : public EngineFixture {
protected:
    static std::filesystem::path EditorAssets() {
        return PackagedAssetsFolder();
    }
    void SetUp() override {
        EngineFixture::SetUp();
        LevelEditor::LevelEditorCardInspectorView::ForgetPanelPosition();
        // The designer's levels last for the process; each test starts on an unread library.
        LevelEditor::LevelEditorLevelLibrary::Forget();
        Engine::AssetRoot::SetRoot(EditorAssets().string());
        Engine::SceneManager::Register(EDITOR_SCENE, [](Engine::Scene&) { LevelEditor::BuildLevelEditorScene(); });
        Engine::SceneManager::Load(EDITOR_SCENE);
        Step(3);
        App = LevelEditor::LevelEditorApplication::Instance();
    }
    void TearDown() override {
        LevelEditor::LevelEditorSelectableCardEntity::ClearSelection();
        // The remembered place lasts for the process; other suites expect the panel where it opens first.
        LevelEditor::LevelEditorCardInspectorView::ForgetPanelPosition();
        LevelEditor::LevelEditorLevelLibrary::Forget();
        EngineFixture::TearDown();
    }
    // Loads a level of these records, the board's laid out in a row from x = -1.5 in steps of 1.5.
    void Load(Data::LevelDataObject::CardModelList board, Data::LevelDataObject::CardModelList rack = {}) {
        float x = -3;
        for (auto& r : board) std::const_pointer_cast<Data::Card::CardModel>(r)->SetPosition({x += 1.5f, 0});
        App->LoadLevel(Data::LevelDataObject::Create(board, rack));
        Step(1);
    }
    static std::shared_ptr<Data::Card::RankCardModel> Rank(Data::Card::CardRank rank) {
        return std::make_shared<Data::Card::RankCardModel>(Data::Card::CardFace::From(Data::Card::CardSuit::Hearts, rank));
    }
    LevelEditor::LevelEditorCard* Card(int i) { return App->Board()->FetchCardAtIndex(i); }

    LevelEditor::LevelEditorApplication* App = nullptr;
};

} // namespace Velmora::Tests
