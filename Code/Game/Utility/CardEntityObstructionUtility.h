#pragma once
#include <vector>

#include "Engine/Math/Vector.h"

namespace Velmora::Engine {
class SceneObject;
}

namespace Velmora::Game {

class CardEntity;
class ObstructionDummy;

// Whether a card on the table is covered by another card, as the player sees it: 17 points on the
// card's face outline (shrunk to 92.5 % about its centre) and its centre are each tested with a ray
// toward the viewer; the first collider met that is not the card's own covers it. A neighbour that
// reaches only into the outer band of the face, or lies between sample points, does not. Cards on
// the layer ray queries skip are never tested and cover nothing. Holds no state.
class CardEntityObstructionUtility {
public:
    static constexpr float OFFSET = 0.075f;

    static bool IsObstructed(CardEntity& card);
    // `obstruction` receives the first covering object in sampling order (edge C0->C1 first, the centre
    // last), and is null whenever the answer is false.
    static bool IsObstructed(CardEntity& card, Engine::SceneObject*& obstruction);
    // The given cards that are not obstructed, in input order (a card on the skipped layer is logged
    // and kept).
    static std::vector<CardEntity*> FetchRevealableCards(const std::vector<CardEntity*>& cards);
    // A placeholder collider of the target's size at the world origin; the caller places and disposes it.
    static ObstructionDummy* CreateDummy(CardEntity& target);
    // `resolution` points from start toward end, the end excluded.
    static std::vector<Engine::Vector3> GeneratePointsBetween(Engine::Vector3 start, Engine::Vector3 end, int resolution);
    static Engine::Vector3 RotateCornerVector(Engine::Vector3 corner, Engine::Vector3 pivot, float rotation);
    // The 17 sample points of a card, in sampling order (empty when its size cannot be read).
    static std::vector<Engine::Vector3> SamplePoints(CardEntity& card);
    static constexpr int SAMPLE_COUNT = 17;
    // The same points into a caller's array, without allocating; false when the card's size cannot be read.
    static bool FillSamplePoints(CardEntity& card, Engine::Vector3 (&points)[SAMPLE_COUNT]);
};

} // namespace Velmora::Game
