#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Text/Guid.h"

namespace Velmora::Restoration {

namespace Playback {
class RestorationSceneTarget;
}

// Names a scene target by its identity. Stored bytes that are missing or not 16 long read as the empty
// identity, which matches no target.
class RestorationSceneTargetReference {
public:
    std::vector<uint8_t> m_SerializedGuid;
    Engine::Guid m_Guid;

    RestorationSceneTargetReference() = default;
    explicit RestorationSceneTargetReference(Playback::RestorationSceneTarget& target);
    explicit RestorationSceneTargetReference(const Engine::Guid& guid);

    const Engine::Guid& GUID() const { return m_Guid; }

    void OnBeforeSerialize();
    void OnAfterDeserialize();
};

} // namespace Velmora::Restoration
