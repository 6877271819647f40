/*
 * Defines a milestone with a status and the text form that status is saved in.
 */
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Data::Progression {

enum class ProgressionTagStatus { Reached = 0, Unreached = 1 };

inline const char* ProgressionTagStatusName(ProgressionTagStatus s) {
    return s == ProgressionTagStatus::Reached ? "Reached" : "Unreached";
}
// Must accept exactly the strings ProgressionTagStatusName() writes; other text, including
// different case, gives no value, and the caller picks the fallback.
inline std::optional<ProgressionTagStatus> ParseProgressionTagStatus(std::string_view text) {
    if (text == "Reached") return ProgressionTagStatus::Reached;
    if (text == "Unreached") return ProgressionTagStatus::Unreached;
    return std::nullopt;
}

// A one-time milestone, saved under its Identifier as its status name.
class ProgressionTag {
public:
    virtual ~ProgressionTag() = default;
    virtual std::string Identifier() const = 0;
    // Changing it here alone saves nothing.
    ProgressionTagStatus Status = ProgressionTagStatus::Unreached;
};

} // namespace Velmora::Data::Progression
