#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

namespace Velmora::Engine::UI {

// Mixes values into a hash of the fields a layout component exposes for direct writes.
class LayoutFieldHasher {
public:
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) m_hash = (m_hash ^ b) * 1099511628211ull;
    }
    std::uint64_t Value() const { return m_hash; }

private:
    std::uint64_t m_hash = 1469598103934665603ull;
};

// A layout component whose settings are plain fields (sizes, spacing, padding, fit modes): as no setter
// sees them change, their values are hashed whenever a canvas asks whether its layout is still current.
// Registered for as long as it exists.
class ILayoutFields {
public:
    ILayoutFields();
    ILayoutFields(const ILayoutFields&) = delete;
    ILayoutFields& operator=(const ILayoutFields&) = delete;
    virtual ~ILayoutFields();
    virtual void HashLayoutFields(LayoutFieldHasher& h) const = 0;
};

// Counts changes to what the UI layout reads beyond transforms and object trees: a rect's anchors, pivot,
// position or size, a label's text or settings, an image's sprite. A root canvas lays its tree out again
// only when this, the fields of every ILayoutFields, Transform::Changes, SceneObject::TreeChanges or the
// screen moved since its last pass.
class LayoutChanges {
public:
    static std::uint64_t Count() { return s_count; }
    static void Note() { ++s_count; }
    // The hash of every registered component's layout fields.
    static std::uint64_t FieldsHash();

private:
    friend class ILayoutFields;
    static inline std::uint64_t s_count = 0;
    static inline std::vector<const ILayoutFields*> s_fields;
};

inline ILayoutFields::ILayoutFields() { LayoutChanges::s_fields.push_back(this); }
inline ILayoutFields::~ILayoutFields() {
    auto& v = LayoutChanges::s_fields;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == this) {
            v[i] = v.back();
            v.pop_back();
            break;
        }
}
inline std::uint64_t LayoutChanges::FieldsHash() {
    // Order-independent (registration order changes as components come and go): a sum of per-component
    // hashes, each seeded with its address.
    std::uint64_t sum = 0;
    for (const ILayoutFields* f : s_fields) {
        LayoutFieldHasher h;
        h.Add(f);
        f->HashLayoutFields(h);
        sum += h.Value();
    }
    return sum;
}

} // namespace Velmora::Engine::UI
