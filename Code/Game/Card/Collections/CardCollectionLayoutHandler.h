#pragma once
#include <memory>
#include <vector>

#include "Code/Routine/Routine.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Audio {
class AudioCue;
}
namespace Velmora::Data {
class LevelDataObject;
}

namespace Velmora::Game {

class BoardCardCollection;
class CardEntity;
class CardLayoutCache;
class RackedCardCollection;

// Deals a level: builds the board and rack cards from the level's records (through the card factory),
// flies the board cards one after another from above the table to their places (flight k starts 0.08·k
// s after the board deal begins and lasts 0.66 s), slides the rack cards into their slots (0.442 s
// each, 0.08 s apart), hands every card to the board and the rack, and runs the board's first,
// left-to-right reveal. A component on the board's object; a routine run before the level is playable.
class CardCollectionLayoutHandler : public Routine {
public:
    static constexpr float RACK_LAYOUT_DURATION_PER_CARD = 0.442f;
    // The area the board is expected to fill: centre (0, 0.5), 9.3 by 4.6 world units.
    static Engine::Bounds BoardBoundsTarget() { return {{0, 0.5f, 0}, {4.65f, 2.3f, 0}}; }

    // Builds every card of the level. Empty board or rack entries are skipped and reported.
    void OnPrepareLayout(const Data::LevelDataObject& level);
    void Begin() override;
    bool DestroyOnCompletion() const override { return false; }

    Engine::Bounds BoardBounds() const { return m_BoardBounds; }
    const std::vector<Engine::Handle<CardEntity>>& BoardCards() const { return m_BoardCards; }
    const std::vector<Engine::Handle<CardEntity>>& RackedCards() const { return m_RackedCards; }

    void SetCollections(BoardCardCollection* board, RackedCardCollection* rack);
    void SetCues(Audio::AudioCue* boardLayout, Audio::AudioCue* boardReveal, Audio::AudioCue* rackLayout);

    Engine::Vector3 m_BoardLayoutPositionOrigin{0, 6, 0};
    Engine::Vector3 m_RackLayoutPositionOrigin{0, -3, 0};
    Engine::AnimationCurve m_PositionEasing = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve m_RotationEasing = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve m_DistanceEasing = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float m_CompletionEventDelay = 0.1f;
    float m_BoardLayoutPositionDelay = 0.08f;
    float m_BoardLayoutPositionDuration = 0.66f;
    float m_RackLayoutPositionDelay = 0.08f;

private:
    Engine::Coroutine LayoutRoutine();
    Engine::Coroutine BoardRoutine();
    Engine::Coroutine RackRoutine();
    Engine::Coroutine AnimateCardToLayoutTarget(Engine::Handle<CardEntity> card, Engine::Vector3 from, Engine::Vector3 to,
                                                Engine::Quaternion rotation, float duration);
    BoardCardCollection* Board() const;
    RackedCardCollection* Rack() const;
    void LookUpCues();

    Engine::Handle<BoardCardCollection> m_CardCollectionBoard;
    Engine::Handle<RackedCardCollection> m_CardCollectionRack;
    Audio::AudioCue* m_SFXCueBoardLayout = nullptr;
    Audio::AudioCue* m_SFXCueBoardReveal = nullptr;
    Audio::AudioCue* m_SFXCueRackLayout = nullptr;
    bool m_CuesSet = false;
    std::vector<Engine::Handle<CardEntity>> m_BoardCards;
    std::vector<Engine::Handle<CardEntity>> m_RackedCards;
    Engine::Bounds m_BoardBounds{};
};

} // namespace Velmora::Game
