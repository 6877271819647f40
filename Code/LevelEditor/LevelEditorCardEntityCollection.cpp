/*
 * Ties the game's card collection to the editor: deposits and withdrawals of a CardEntity are
 * passed on as its LevelEditorCard, which subclasses handle in their own overrides. Removal runs
 * through Remove, whether for one card, the whole list or the cards an undo snapshot lacks, so the
 * event and the OnRemove hook fire each time. For saving, the scene's positions and angles are
 * written into the records, which are then handed out.
 */
#include "Code/LevelEditor/LevelEditorCardEntityCollection.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Factory/CardEntityFactory.h"
#include "Code/Game/Card/Special/SpecialCards.h"
#include "Code/LevelEditor/LevelEditorCard.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Velmora::LevelEditor {

namespace {
// The turn of the card (0 to 360). A card still at its record's angle keeps the record's value, so that
// loading and saving a level does not wear its angles down through the rotation's rounding.
float SavedAngle(float turned, float recorded) {
    // Brings the recorded angle into the range the transform reports, so -90 becomes 270 and can
    // be compared with it.
    float normal = std::fmod(recorded, 360.0f);
    if (normal < 0) normal += 360.0f;
    float difference = std::fabs(turned - normal);
    // Takes the shorter way round the circle: 359.9995 against 0 differs by 0.0005, not by
    // 359.9995, and so counts as unturned.
    difference = std::min(difference, 360.0f - difference);
    // Adding 360 to a tiny negative angle can round to exactly 360, which is returned as 0.
    return difference < 1e-3f ? (normal >= 360.0f ? 0.0f : normal) : turned;
}
} // namespace

std::vector<LevelEditorCard*> LevelEditorCardEntityCollection::EditorCards() const {
    std::vector<LevelEditorCard*> out;
    for (Game::CardEntity* card : Cards())
        if (card)
            if (auto* editor = card->Owner().GetComponent<LevelEditorCard>()) out.push_back(editor);
    return out;
}

bool LevelEditorCardEntityCollection::Contains(const LevelEditorCard& card) const {
    const auto* entity = card.Owner().GetComponent<Game::CardEntity>();
    return entity && Contains(*entity);
}

Game::CardEntity* LevelEditorCardEntityCollection::Remove(Game::CardEntity& card) {
    Game::CardEntity* removed = Game::CardEntityCollection::Remove(card);
    if (!removed) return nullptr;
    // Listeners are told before OnRemove runs, because that hook may destroy the card they are
    // given.
    OnCardRemoved(*this, card);
    OnRemove(card);
    return removed;
}

void LevelEditorCardEntityCollection::RemoveAll() {
    // Walks a copy, since each Remove changes the collection's own list.
    const auto cards = Cards();
    for (auto it = cards.rbegin(); it != cards.rend(); ++it)
        if (*it) Remove(**it);
}

std::vector<std::shared_ptr<Data::Card::CardModel>> LevelEditorCardEntityCollection::ToCardModelCollection() const {
    std::vector<std::shared_ptr<Data::Card::CardModel>> out;
    for (Game::CardEntity* card : Cards()) {
        // Empty places and cards without a record are skipped, so the result can be shorter than
        // the collection and its indexes need not match.
        if (!card || !card->SharedModel()) continue;
        const Engine::Transform& t = card->Owner().GetTransform();
        const Engine::Vector3 p = t.Position();
        card->SharedModel()->SetPosition({p.x, p.y});
        // The old angle must be read before it is overwritten, as SavedAngle decides by it whether
        // the card was turned.
        card->SharedModel()->SetAngle(SavedAngle(t.EulerAngles().z, card->SharedModel()->Angle()));
        out.push_back(card->SharedModel());
    }
    return out;
}

Game::CardEntity* LevelEditorCardEntityCollection::Instantiate(const Data::Card::CardModel& record) {
    Game::CardEntity* card = nullptr;
    {
        // The guard lives only in this block, so its effect covers the factory call and ends
        // before the card's side is set.
        Game::Card::SpecialCards::WithoutPlayBehaviours editing;
        card = Game::Card::CardEntityFactory::Instantiate(record);
    }
    if (card)
        if (auto* renderer = card->CardRenderer()) renderer->SetSide(Velmora::Rendering::CardSide::Front);
    return card;
}

void LevelEditorCardEntityCollection::OnDeposited(LevelEditorCard& card) { card.Owner().SetParent(&Owner(), true); }

void LevelEditorCardEntityCollection::OnDeposited(Game::CardEntity& card) {
    auto* editor = card.Owner().GetComponent<LevelEditorCard>();
    // Added only when missing, so a card that is deposited again keeps its editor component and
    // that component's listeners.
    if (!editor) editor = card.Owner().AddComponent<LevelEditorCard>();
    OnDeposited(*editor);
}

void LevelEditorCardEntityCollection::OnWithdrawn(Game::CardEntity& card) {
    auto* editor = card.Owner().GetComponent<LevelEditorCard>();
    if (!editor) throw std::runtime_error("failed to fetch expected LevelEditorCard component");
    OnWithdrawn(*editor);
}

std::vector<Engine::Handle<Game::CardEntity>> LevelEditorCardEntityCollection::CardHandles() const {
    std::vector<Engine::Handle<Game::CardEntity>> handles;
    for (Game::CardEntity* card : Cards()) handles.emplace_back(card);
    return handles;
}

void LevelEditorCardEntityCollection::RemoveCardsNotIn(const std::vector<Engine::Handle<Game::CardEntity>>& kept) {
    for (Game::CardEntity* card : Cards()) {
        if (!card) continue;
        // Cards are matched by identity, not by record, so a card with equal contents that is not
        // in the list is still removed.
        if (std::none_of(kept.begin(), kept.end(), [card](const auto& h) { return h.Get() == card; })) Remove(*card);
    }
}

} // namespace Velmora::LevelEditor
