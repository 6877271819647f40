/*
 * Reads test files into strings and turns a thrown configuration error into its message, so that
 * tests can compare exact text. An exception that is not a ConfigException passes through ErrorOf
 * and fails the calling test.
 */
#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "Code/Config/ConfigException.h"

namespace ConfigTestSupport {

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing test file " + path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

inline std::string Fixture(const std::string& name) { return ReadText(std::string(VELMORA_TEST_DATA) + "/Config/" + name); }

// The message of the ConfigException that `action` raises, or "(no error)".
template <typename F>
std::string ErrorOf(F&& action) {
    try {
        action();
    } catch (const Velmora::Config::ConfigException& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace ConfigTestSupport
