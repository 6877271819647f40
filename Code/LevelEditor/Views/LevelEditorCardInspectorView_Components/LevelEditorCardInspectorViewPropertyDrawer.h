#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/CardModelFieldInfo.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine::UI {
class Label;
class RectTransform;
}

namespace Velmora::LevelEditor {

// One row of the card inspector: the controls that edit one field of a card record, chosen by the
// field's type. Filling the controls from the record is never an edit; an edit goes through Apply, which
// raises OnBeforePropertyChanged (the inspector records undo there), stores the value, then raises
// OnPropertyChanged.
class LevelEditorCardInspectorViewPropertyDrawer : public Engine::Component {
public:
    using DrawerEvent = Engine::Event<LevelEditorCardInspectorViewPropertyDrawer&>;
    static constexpr float ROW_HEIGHT = 58;

    DrawerEvent OnPropertyChanged;
    DrawerEvent OnBeforePropertyChanged;

    const CardFieldInfo* DataField() const { return m_DataField ? &*m_DataField : nullptr; }
    Data::Card::CardModel* DataSource() const { return m_DataSource.get(); }

    virtual CardFieldType PropertyType() const = 0;
    // Takes the field when its current value fills the controls; then names the row after it.
    virtual bool ValidateField(std::shared_ptr<Data::Card::CardModel> source, const CardFieldInfo& field);
    // Fills the controls again from the record's current value.
    virtual void Refresh();
    // Fills the controls from a value; false when the value is not of this drawer's type.
    virtual bool ValidateData(const CardFieldValue& data) = 0;

    // The row's common parts: the field name on the left, the controls' area on the right.
    void BuildRow(Engine::UI::RectTransform& row);
    Engine::UI::RectTransform* ControlArea() const { return m_ControlArea.Get(); }
    Engine::UI::Label* FieldNameLabel() const { return m_FieldNameLabel.Get(); }

protected:
    // Throws "no FieldInfo reference has been assigned", "no CardModel reference has been assigned" or the
    // type mismatch; the record is then left as it was.
    void Apply(const CardFieldValue& data);

private:
    std::optional<CardFieldInfo> m_DataField;
    std::shared_ptr<Data::Card::CardModel> m_DataSource;
    Engine::Handle<Engine::UI::Label> m_FieldNameLabel;
    Engine::Handle<Engine::UI::RectTransform> m_ControlArea;
};

// Parses a whole number or a finite decimal as typed into a field (surrounding blanks allowed).
bool ParseInspectorInt(const std::string& text, int& value);
bool ParseInspectorFloat(const std::string& text, float& value);
// "{0}" of a float: the shortest text that reads back as the same value.
std::string FormatInspectorFloat(float value);

} // namespace Velmora::LevelEditor
