#pragma once
#include <initializer_list>
#include <string>
#include <vector>

namespace Velmora::LevelEditor {

// Keys held together, in the order they were pressed ("Control", "Z"). Two combinations match only
// when they hold the same keys pressed in the same order.
struct KeyCombo {
    std::vector<std::string> Keys;

    KeyCombo() = default;
    KeyCombo(std::initializer_list<std::string> keys) : Keys(keys) {}
    explicit KeyCombo(std::vector<std::string> keys) : Keys(std::move(keys)) {}
    bool operator==(const KeyCombo& other) const { return Keys == other.Keys; }
    // Whether this is `modifier` then `key` for any of the given modifiers.
    bool Is(std::initializer_list<const char*> modifiers, const std::string& key) const {
        if (Keys.size() != 2 || Keys[1] != key) return false;
        for (const char* m : modifiers)
            if (Keys[0] == m) return true;
        return false;
    }
    // "KeyCombo[Control, Z]".
    std::string ToString() const {
        std::string out;
        for (const auto& k : Keys) out += (out.empty() ? "" : ", ") + k;
        return "KeyCombo[" + out + "]";
    }
};

// The modifier names the window reports: "Control" is the left Control key ("Right Ctrl" the right one).
inline constexpr const char* KEY_CONTROL = "Control";
inline constexpr const char* KEY_LEFT_COMMAND = "Left GUI";
inline constexpr const char* KEY_RIGHT_COMMAND = "Right GUI";
inline constexpr const char* KEY_SHIFT = "Shift";

class IKeyComboListener {
public:
    virtual ~IKeyComboListener() = default;
    virtual void OnKeyCombo(const KeyCombo& combo) = 0;
};

class IKeyDownListener {
public:
    virtual ~IKeyDownListener() = default;
    virtual void OnKeyDown(const std::string& key) = 0;
};

} // namespace Velmora::LevelEditor
