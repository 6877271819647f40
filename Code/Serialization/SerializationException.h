#pragma once
#include <stdexcept>
#include <string>

namespace Velmora::Serialization {

// A file that is not a well-formed save record (damaged, empty, truncated, foreign or too large), or a
// value that cannot be written in the format. Input-output failures are std::filesystem::filesystem_error.
class SerializationException : public std::runtime_error {
public:
    explicit SerializationException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Velmora::Serialization
