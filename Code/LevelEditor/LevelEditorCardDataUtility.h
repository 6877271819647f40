#pragma once
#include <memory>

#include "Code/Data/Card/CardModel.h"

namespace Velmora::LevelEditor {

// Copies and compares card records for the keyboard and inspector editors.
class LevelEditorCardDataUtility {
public:
    // A deep copy made through the record's saved form (written, then read back as the same kind).
    static std::unique_ptr<Data::Card::CardModel> CloneModel(const Data::Card::CardModel& source);
    // Whether any field the source's kind declares differs between the two; false when either is missing,
    // their kinds differ or the kind declares no fields.
    static bool ValidateChange(const Data::Card::CardModel* source, const Data::Card::CardModel* target);
};

} // namespace Velmora::LevelEditor
