#pragma once
#include <stdexcept>
#include <string>

namespace Velmora::Config {

// A configuration file or catalogue that cannot be read as its records. The message is the whole text
// that is logged: "<file>: <where> <what>" for structural faults, or the fixed text of the failing rule.
class ConfigException : public std::runtime_error {
public:
    explicit ConfigException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Velmora::Config
