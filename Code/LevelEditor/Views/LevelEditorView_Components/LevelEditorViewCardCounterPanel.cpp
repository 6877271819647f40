/*
 * Keeps two labels in step with the number of cards in the board and the rack, and writes a fixed
 * number for the deck. The labels must be set before the collections are connected, because each
 * watcher copies its label's handle at that moment. From then on a collection's events rewrite its
 * label, until the panel's destruction takes the handlers off again.
 */
#include "Code/LevelEditor/Views/LevelEditorView_Components/LevelEditorViewCardCounterPanel.h"

#include <string>

#include "Code/LevelEditor/LevelEditorBoard.h"
#include "Code/LevelEditor/LevelEditorRack.h"
#include "Engine/UI/Label.h"

namespace Velmora::LevelEditor {

// Only the first placeholder is replaced, and a format without one comes back unchanged: "[Board]
// = {0}" with 7 gives "[Board] = 7".
std::string LevelEditorViewCardCounterPanel::Format(const char* format, int count) {
    std::string text = format;
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(count));
    return text;
}

void LevelEditorViewCardCounterPanel::SetLabels(Engine::UI::Label* board, Engine::UI::Label* rack, Engine::UI::Label* deck) {
    m_LabelBoard.Reset(board);
    m_LabelRack.Reset(rack);
    m_LabelDeck.Reset(deck);
    if (board) board->SetText(Format(BOARD_FORMAT, 0));
    if (rack) rack->SetText(Format(RACK_FORMAT, 0));
    if (deck) deck->SetText(Format(DECK_FORMAT, DECK_COUNT));
}

// Each event asks the collection for its count instead of adding or subtracting, so the label
// cannot drift. The format is kept as a bare pointer and must outlive the handlers, as the class
// constants do.
void LevelEditorViewCardCounterPanel::Watch(Game::CardEntityCollection& collection, Engine::Handle<Engine::UI::Label> label,
                                            const char* format) {
    Game::CardEntityCollection* source = &collection;
    auto show = [label, format, source] {
        if (auto* l = label.Get()) l->SetText(Format(format, source->CardCount()));
    };
    collection.OnCardDeposited.AddKeyed(this, [show](Game::CardEntityCollection&, Game::CardEntity&) { show(); });
    collection.OnCardWithdrawn.AddKeyed(this, [show](Game::CardEntityCollection&, Game::CardEntity&) { show(); });
    collection.OnCollectionEmptied.AddKeyed(this, [show](Game::CardEntityCollection&) { show(); });
    // Removal is an event of the editor's collections only, hence the cast; other collections go
    // without it.
    if (auto* editor = dynamic_cast<LevelEditorCardEntityCollection*>(&collection))
        editor->OnCardRemoved.AddKeyed(this, [show](LevelEditorCardEntityCollection&, Game::CardEntity&) { show(); });
}

void LevelEditorViewCardCounterPanel::Initialise(LevelEditorBoard* board, LevelEditorRack* rack) {
    if (board) {
        m_Board.Reset(board);
        Watch(*board, m_LabelBoard, BOARD_FORMAT);
        // The handlers react to later changes only, so cards already present are counted here.
        if (auto* l = m_LabelBoard.Get()) l->SetText(Format(BOARD_FORMAT, board->CardCount()));
    }
    if (rack) {
        m_Rack.Reset(rack);
        Watch(*rack, m_LabelRack, RACK_FORMAT);
        if (auto* l = m_LabelRack.Get()) l->SetText(Format(RACK_FORMAT, rack->CardCount()));
    }
}

void LevelEditorViewCardCounterPanel::OnDestroy() {
    // A collection that is already gone yields null, which the cast passes on as null, so it is
    // skipped. The panel's address is the key the handlers were added under.
    for (auto* c : {m_Board.Get(), m_Rack.Get()})
        if (auto* collection = dynamic_cast<LevelEditorCardEntityCollection*>(c)) {
            collection->OnCardDeposited.RemoveAll(this);
            collection->OnCardWithdrawn.RemoveAll(this);
            collection->OnCollectionEmptied.RemoveAll(this);
            collection->OnCardRemoved.RemoveAll(this);
        }
}

} // namespace Velmora::LevelEditor
