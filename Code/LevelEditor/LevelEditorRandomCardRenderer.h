#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine {
class SceneObject;
}

namespace Velmora::LevelEditor {

class LevelEditorCard;

// Marks a card whose face is chosen at play time: a "?" in place of the rank and suit marks (rank, rank
// shift, suit and mega cards) or of the count (extra cards). Other kinds look unchanged. Exists on the
// card's object exactly while its record lists the Random behaviour.
class LevelEditorRandomCardRenderer : public Engine::Component {
public:
    static constexpr const char* LABEL_NAME = "label (random)";

    static LevelEditorRandomCardRenderer* Create(LevelEditorCard& card);
    void Render();
    // Restores the normal look, then removes the component.
    void Remove();

protected:
    // The collections give the card its layer and priority after it is marked (the rack on deposit, on
    // every selection and layout): the mark is kept just above the card wherever it is drawn.
    void OnLateUpdate() override { FollowCard(); }

private:
    void Apply(bool random);
    void FollowCard();
    Engine::SceneObject* FetchLabel(bool create);

    std::vector<Engine::Handle<Engine::SceneObject>> m_HiddenMarks;
};

} // namespace Velmora::LevelEditor
