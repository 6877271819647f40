/*
 * Declares the panel that shows the editor's card counts; labels are handed over first, then the
 * collections to follow.
 */
#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine::UI {
class Label;
}
namespace Velmora::Game {
class CardEntityCollection;
}

namespace Velmora::LevelEditor {

class LevelEditorBoard;
class LevelEditorRack;

// The main view's card counts: the board's and the rack's, kept by their collections' events, and the deck.
class LevelEditorViewCardCounterPanel : public Engine::Component {
public:
    // The count goes where "{0}" stands; the leading spaces in the next two set their text off
    // from what precedes it.
    static constexpr const char* BOARD_FORMAT = "[Board] = {0}";
    static constexpr const char* RACK_FORMAT = "  [Rack] = {0}";
    static constexpr const char* DECK_FORMAT = "  [Deck] = {0}";
    // A constant: no event changes the deck's number.
    static constexpr int DECK_COUNT = 52;

    // Call before Initialise; a null label is simply not written to.
    void SetLabels(Engine::UI::Label* board, Engine::UI::Label* rack, Engine::UI::Label* deck);
    // Either argument may be null, which leaves that label at its starting 0.
    void Initialise(LevelEditorBoard* board, LevelEditorRack* rack);
    // "{0}" of the format replaced by the count.
    static std::string Format(const char* format, int count);
    Engine::UI::Label* BoardLabel() const { return m_LabelBoard.Get(); }
    Engine::UI::Label* RackLabel() const { return m_LabelRack.Get(); }
    Engine::UI::Label* DeckLabel() const { return m_LabelDeck.Get(); }

protected:
    void OnDestroy() override;

private:
    void Watch(Game::CardEntityCollection& collection, Engine::Handle<Engine::UI::Label> label, const char* format);
    Engine::Handle<Engine::UI::Label> m_LabelBoard;
    Engine::Handle<Engine::UI::Label> m_LabelRack;
    Engine::Handle<Engine::UI::Label> m_LabelDeck;
    // Held as plain components; OnDestroy casts them back to the editor's collection type to
    // unsubscribe.
    Engine::Handle<Engine::Component> m_Board, m_Rack;
};

} // namespace Velmora::LevelEditor
