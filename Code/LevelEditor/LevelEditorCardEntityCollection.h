#pragma once
#include <memory>
#include <vector>

#include "Code/Data/Card/CardModel.h"
#include "Code/Game/Card/Collections/CardEntityCollection.h"
#include "Engine/Core/Event.h"

namespace Velmora::LevelEditor {

class LevelEditorCard;

// The base of the editor's board and rack: every deposited card gets an editor card component, a card
// removed through Remove is announced and then handed to OnRemove (which destroys it in the board and
// rack), and the cards turn back into their records for a save.
class LevelEditorCardEntityCollection : public Game::CardEntityCollection {
public:
    Engine::Event<LevelEditorCardEntityCollection&, Game::CardEntity&> OnCardRemoved;

    // The cards that carry an editor card, in list order.
    std::vector<LevelEditorCard*> EditorCards() const;
    bool Contains(const LevelEditorCard& card) const;
    using Game::CardEntityCollection::Contains;

    Game::CardEntity* Remove(Game::CardEntity& card) override;
    // Each card's own record (the same objects, not copies), with the card's world position and the z angle
    // of its world rotation (0 to 360) written into it, in collection order.
    std::vector<std::shared_ptr<Data::Card::CardModel>> ToCardModelCollection() const;
    // Removes (and so destroys) every card, last first.
    void RemoveAll();

    // A new card for a record of any kind (a copy of the record), built by the card factory and showing its front.
    static Game::CardEntity* Instantiate(const Data::Card::CardModel& record);

protected:
    // The cards now, as an undo snapshot holds them; and the removal of every card such a list lacks.
    std::vector<Engine::Handle<Game::CardEntity>> CardHandles() const;
    void RemoveCardsNotIn(const std::vector<Engine::Handle<Game::CardEntity>>& kept);

    using Game::CardEntityCollection::OnDeposited;
    virtual void OnDeposited(LevelEditorCard& card);
    virtual void OnWithdrawn(LevelEditorCard& /*card*/) {}
    virtual void OnRemove(Game::CardEntity& /*card*/) {}

    void OnDeposited(Game::CardEntity& card) final;
    void OnWithdrawn(Game::CardEntity& card) final;
};

} // namespace Velmora::LevelEditor
