#pragma once
#include <memory>

#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Tutorial/TutorialIntroduction.h"

namespace Velmora::Game::Tutorial {

// The second level's introduction: while a board card can be cleared the hand shows over it and the rack
// refuses draws, so the player clears it; when nothing can be cleared the hand jumps to the rack and a box
// explains drawing, until the draw lands.
class TutorialRoutineRackIntroduction : public TutorialIntroduction {
public:
    static constexpr const char* RACK_GATE_REASON = "rack introduction tutorial";

    TutorialRoutineRackIntroduction();

    // The second main level.
    bool Available(const GameModeContents& contents) override;
    bool ResolveComponentDependancies(GameMode& game) override;
    // The same lookup among the active children of any table root (the game mode's object in play).
    bool ResolveFrom(Engine::SceneObject& root);
    Engine::Coroutine Routine() override;
    void OnCancelled() override;
    void ReadAuthoredFields(const nlohmann::json& entry, std::string_view file, std::string_view where) override;

    Engine::Vector3 m_PointerOffsetCard{0.35f, -0.35f, 0};
    Engine::Vector3 m_PointerOffsetRack{0.35f, 0.35f, 0};

private:
    bool TableAlive() const { return m_Board && m_Cleared && m_Rack; }

    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<ClearedCardCollection> m_Cleared;
    Engine::Handle<RackedCardCollection> m_Rack;
};

} // namespace Velmora::Game::Tutorial
