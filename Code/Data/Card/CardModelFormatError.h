#pragma once
#include <stdexcept>
#include <string>

namespace Velmora::Data::Card {

// A saved card record that cannot be read: wrong field type, value out of range, unknown class tag.
class CardModelFormatError : public std::runtime_error {
public:
    explicit CardModelFormatError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Velmora::Data::Card
