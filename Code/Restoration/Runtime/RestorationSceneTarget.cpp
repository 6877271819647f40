/*
 * Keeps an object's identity in two forms, a Guid for use and a byte vector for storage. The bytes
 * refill the Guid on demand or after loading, and the Guid is written back to them when it is
 * created, assigned or about to be saved. Stored bytes count only when there are exactly 16.
 */
#include "Code/Restoration/Runtime/RestorationSceneTarget.h"

#include <algorithm>

#include "Engine/Random/Random.h"

namespace Velmora::Restoration::Playback {

namespace {
// Callers check the length first, since the copy reads 16 bytes whatever the vector holds.
Engine::Guid FromBytes(const std::vector<uint8_t>& bytes) {
    Engine::Guid::Bytes b{};
    std::copy(bytes.begin(), bytes.begin() + 16, b.begin());
    return Engine::Guid(b);
}
} // namespace

Engine::Guid RestorationSceneTarget::GetGuid() {
    if (m_Guid.IsEmpty() && m_SerializedGuid.size() == 16) m_Guid = FromBytes(m_SerializedGuid);
    return m_Guid;
}

void RestorationSceneTarget::CreateGuid() {
    if (m_SerializedGuid.size() == 16) {
        if (m_Guid.IsEmpty()) m_Guid = FromBytes(m_SerializedGuid);
        return;
    }
    m_Guid = Engine::Guid::NewGuid([](uint8_t* buffer, size_t count) {
        for (size_t i = 0; i < count; ++i) buffer[i] = static_cast<uint8_t>(Engine::Random::Range(0, 256));
    });
    const auto& bytes = m_Guid.ToByteArray();
    m_SerializedGuid.assign(bytes.begin(), bytes.end());
}

void RestorationSceneTarget::Reset() {
    m_Guid = {};
    // Has to come before CreateGuid, which would otherwise find the old bytes and restore the old
    // identity.
    m_SerializedGuid.clear();
    CreateGuid();
}

void RestorationSceneTarget::AssignGuid(const Engine::Guid& guid) {
    m_Guid = guid;
    const auto& bytes = guid.ToByteArray();
    m_SerializedGuid.assign(bytes.begin(), bytes.end());
}

void RestorationSceneTarget::OnBeforeSerialize() {
    // An empty Guid may simply not have been rebuilt yet, so the stored bytes are left alone.
    if (!m_Guid.IsEmpty()) {
        const auto& bytes = m_Guid.ToByteArray();
        m_SerializedGuid.assign(bytes.begin(), bytes.end());
    }
}

void RestorationSceneTarget::OnAfterDeserialize() {
    if (m_SerializedGuid.size() == 16) m_Guid = FromBytes(m_SerializedGuid);
}

} // namespace Velmora::Restoration::Playback
