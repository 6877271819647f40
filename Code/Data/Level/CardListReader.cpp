/*
 * Reads one card list of a level from JSON and appends its records to the target in file order.
 * The shape and size of the list are checked before any card is parsed, and an absent field leaves
 * the target as it was.
 */
#include "Code/Data/Level/CardListReader.h"

#include "Code/Data/Card/CardModelFormatError.h"
#include "Code/Data/Card/CardModelSerializer.h"

namespace Velmora::Data {

void CardListReader::Read(const nlohmann::json& level, const char* field, bool board, LevelDataObject::CardModelList& target,
                          LevelReadLog& log, const std::string& levelName) {
    using Card::CardModelFormatError;
    const auto list = level.find(field);
    if (list == level.end()) return;
    if (!list->is_array()) throw CardModelFormatError(std::string(field) + " is not an array");
    // Exactly MAX_CARDS records pass; 201 are refused.
    if (list->size() > static_cast<size_t>(MAX_CARDS))
        throw CardModelFormatError(std::string(field) + " holds " + std::to_string(list->size()) + " cards, more than " +
                                   std::to_string(MAX_CARDS));
    // Counts file positions, not kept cards, so messages point at the right record even after
    // skipped ones: for [null, bad] on the board the error names index 1.
    int i = 0;
    for (const auto& record : *list) {
        if (record.is_null()) {
            if (board)
                log.Warn(log.Database() + ": level '" + levelName + "' board record " + std::to_string(i) +
                         " is empty; skipped");
            else
                target.push_back(nullptr);
        } else {
            try {
                target.push_back(Card::CardModelSerializer::Read(record));
            } catch (const CardModelFormatError& e) {
                // Rethrown with the list and index in front. Cards read before the bad one stay in
                // the target.
                throw CardModelFormatError(std::string(field) + "[" + std::to_string(i) + "]: " + e.what());
            }
        }
        ++i;
    }
}

} // namespace Velmora::Data
