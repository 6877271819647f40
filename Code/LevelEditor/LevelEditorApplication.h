#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Code/Data/Card/CardModel.h"
#include "Code/Data/Level/LevelDataObject.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Factory/CardEntityFactory.h"
#include "Code/Game/Card/Special/SpecialCards.h"
#include "Code/LevelEditor/Input/KeyCombo.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::LevelEditor {

class LevelEditorBoard;
class LevelEditorCard;
class LevelEditorCardEntityCollection;
class LevelEditorInputHandler;
class LevelEditorRack;
class IQuickPlayTransitionHandler;

// The root of the editor scene. Owns the level being edited (the level target), loads a level into the
// board and rack, writes the edited cards back into the level record, saves them as a new level, clears
// and resets, and carries the level to the game scene and back. All of it in memory: a level edited here
// lasts as long as the process holds its record (LevelDatabaseWriter writes a database file on request).
class LevelEditorApplication : public Engine::Component, public IKeyComboListener, public IKeyDownListener {
public:
    using Level = Data::LevelDataObject;
    static constexpr float GRID_SIZE = 0.05f;
    static constexpr int GRID_PPU = 20;
    static constexpr const char* SCENE_NAME_PLAY = "Velmora (game)";
    static constexpr const char* SCENE_NAME_EDIT = "Velmora (editor)";

    // Raised each time a level becomes the level target. Static, so it outlives the scene: subscribe with
    // an owner object (AddKeyed), which drops the handler when the owner is destroyed.
    static inline Engine::Event<const std::shared_ptr<Level>&> OnLevelLoaded;

    static LevelEditorApplication* Instance();

    const std::shared_ptr<Level>& LevelTarget() const { return m_LevelTarget; }
    void SetLevelTarget(std::shared_ptr<Level> level);
    LevelEditorBoard* Board() const;
    LevelEditorRack* Rack() const;
    void SetCollections(LevelEditorBoard* board, LevelEditorRack* rack);

    void LoadLevel(std::shared_ptr<Level> level);
    // Throws "can't save level as level target instance is null" without a level target.
    void SaveLevel();
    void SaveAsNew();
    void Clear();
    static void ResetLevel(Level& target);
    Engine::Coroutine TransitionToQuickPlayRoutine();
    void Play();

    // Development stepping through the packaged main levels (Page Down / Page Up): the editor's own copy of
    // the main level database, read on first use and kept, as saved, for the whole process.
    void LoadPackagedLevel(int index);
    // The levels the load popup offers: the packaged main levels (read on first use), then those saved as new.
    std::vector<std::shared_ptr<Level>> LoadableLevels();
    int PackagedLevelIndex() const { return m_PackagedIndex; }
    // Writes the editor's main level database (its packaged levels as edited, then the levels saved as new)
    // to `path` through LevelDatabaseWriter; false when nothing was written.
    bool WriteLevelDatabase(const std::string& path);
    static std::string DefaultDatabasePath();
    // The levels saved as new in this process (LevelEditorLevelLibrary keeps them across quick plays).
    static const std::vector<std::shared_ptr<Level>>& SavedAsNew();

    template <class T>
    static T* CreateCard(Engine::Vector3 position, std::shared_ptr<Data::Card::CardModel> model,
                         LevelEditorCardEntityCollection* collection = nullptr);

    void OnKeyCombo(const KeyCombo& combo) override;
    void OnKeyDown(const std::string& key) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Coroutine OpenRoutine();
    void RemoveCards();
    static void RecordCollection(LevelEditorCardEntityCollection* collection);
    static void FinishCard(Game::CardEntity& card, Engine::Vector3 position, LevelEditorCardEntityCollection* collection);
    static std::vector<IQuickPlayTransitionHandler*> FindQuickPlayHandlers();

    std::shared_ptr<Level> m_LevelTarget;
    Engine::Handle<LevelEditorInputHandler> m_EditorInput;
    Engine::Handle<LevelEditorBoard> m_CardCollectionBoard;
    Engine::Handle<LevelEditorRack> m_CardCollectionRacked;
    // The place of the level target among the packaged levels (Page Up / Page Down step from it).
    int m_PackagedIndex = -1;
    static inline Engine::Handle<LevelEditorApplication> s_Instance;
};

template <class T>
T* LevelEditorApplication::CreateCard(Engine::Vector3 position, std::shared_ptr<Data::Card::CardModel> model,
                                      LevelEditorCardEntityCollection* collection) {
    if (collection) RecordCollection(collection);
    T* card = nullptr;
    {
        Game::Card::SpecialCards::WithoutPlayBehaviours editing;
        card = Game::Card::CardEntityFactory::Create<T>(std::move(model));
    }
    if (!card) return nullptr;
    FinishCard(*card, position, collection);
    return card;
}

} // namespace Velmora::LevelEditor
