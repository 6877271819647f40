#pragma once
#include "Code/Data/Card/CardModel.h"

namespace Velmora::Engine {
class SceneObject;
}

namespace Velmora::Game {

class CardEntity;

// The card templates: for each of the eleven kinds, a card object with the kind's component and a
// box collider of the face's size, a "Renderer" child with the face sprite and the kind's renderer,
// and the glyph and part objects under it at their places on the face. The layout of every face
// lives here, in one place.
class CardTemplates {
public:
    // Registers the eleven kind templates (idempotent).
    static void RegisterAll();
    // Instantiates the template of the record's kind under `parent`, at the record's position and
    // angle, hands it a copy of the record and shows its front. Null for an unknown kind.
    static CardEntity* CreateFromRecord(const Data::Card::CardModel& record, Engine::SceneObject* parent = nullptr);
};

} // namespace Velmora::Game
