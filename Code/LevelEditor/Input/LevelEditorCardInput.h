#pragma once
#include <memory>
#include <string>

#include "Code/LevelEditor/Input/LevelEditorInputHandler.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {
class CardEntity;
}

namespace Velmora::LevelEditor {

class LevelEditorCard;
class LevelEditorCardInput;

// The keyboard editor of one card kind: the keys every kind answers (R toggles Random, X removes the card)
// and the kind's own field keys. It acts only while its card is selected; each value edit records the card
// for undo before it is applied, and an edit that changes nothing records nothing.
class CardModelInputHandler {
public:
    virtual ~CardModelInputHandler() = default;
    virtual bool ValidateTarget(LevelEditorCardInput& target) = 0;
    virtual void OnKeyDown(const std::string& key);
    virtual void OnKeyCombo(const KeyCombo& /*combo*/) {}

protected:
    LevelEditorCardInput* m_Target = nullptr;
};

// Hands the keys of this frame to the keyboard editor chosen for the card's kind when the component is
// made. On a board card combinations reach the editor too (the rank-shift direction); rack cards get single
// keys only. A selected board card also answers + / = and - (one step up or down the stacking order) and
// Shift + Left / Right (5 degrees more or less rotation; not undoable).
class LevelEditorCardInput : public Engine::Component, public IKeyDownListener, public IKeyUpListener, public IKeyComboListener {
public:
    static constexpr float ROTATION_STEP = 5.0f;

    LevelEditorCard& EditorCardTarget() const;
    Game::CardEntity& RuntimeCardTarget() const;
    bool Selected() const;
    // Whether the card lies on the board (rather than in the rack).
    bool OnBoard() const;
    CardModelInputHandler* Editor() const { return m_CardModelInput.get(); }

    void OnKeyDown(const std::string& key) override;
    void OnKeyUp(const std::string& /*key*/) override {}
    void OnKeyCombo(const KeyCombo& combo) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<LevelEditorCard> m_CardTarget;
    std::unique_ptr<CardModelInputHandler> m_CardModelInput;
};

} // namespace Velmora::LevelEditor
