/*
 * Holds a scene target's identity twice, as a Guid for use at run time and as a byte vector for
 * storage, with two hooks that copy one form into the other.
 */
#include "Code/Restoration/RestorationSceneTargetReference.h"

#include <algorithm>

#include "Code/Restoration/Runtime/RestorationSceneTarget.h"

namespace Velmora::Restoration {

RestorationSceneTargetReference::RestorationSceneTargetReference(Playback::RestorationSceneTarget& target)
    : RestorationSceneTargetReference(target.GetGuid()) {}

RestorationSceneTargetReference::RestorationSceneTargetReference(const Engine::Guid& guid) : m_Guid(guid) {
    // Fills the byte form at once so that both forms agree from construction.
    OnBeforeSerialize();
}

void RestorationSceneTargetReference::OnBeforeSerialize() {
    const auto& bytes = m_Guid.ToByteArray();
    m_SerializedGuid.assign(bytes.begin(), bytes.end());
}

void RestorationSceneTargetReference::OnAfterDeserialize() {
    // The copy below needs exactly 16 bytes, so 20 stored bytes are replaced by 16 zeros rather
    // than cut short.
    if (m_SerializedGuid.size() != 16) m_SerializedGuid.assign(16, 0);
    Engine::Guid::Bytes b{};
    std::copy(m_SerializedGuid.begin(), m_SerializedGuid.end(), b.begin());
    m_Guid = Engine::Guid(b);
}

} // namespace Velmora::Restoration
