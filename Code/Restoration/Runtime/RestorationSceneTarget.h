#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Text/Guid.h"

namespace Velmora::Restoration::Playback {

// Gives one object of an area's scene a stable identity that actions name it by.
class RestorationSceneTarget : public Engine::Component {
public:
    Engine::Guid m_Guid;
    std::vector<uint8_t> m_SerializedGuid; // the stored form: 16 bytes, or nothing

    // Rebuilds the identity from its stored bytes when needed.
    Engine::Guid GetGuid();
    bool IsGuidAssigned() { return !GetGuid().IsEmpty(); }
    // Keeps a stored identity; makes a new random one only when none is stored.
    void CreateGuid();
    void Reset();
    // Gives the target an authored identity (both forms).
    void AssignGuid(const Engine::Guid& guid);

    void OnBeforeSerialize();
    void OnAfterDeserialize();
};

} // namespace Velmora::Restoration::Playback
