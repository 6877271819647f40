/*
 * Shows a chosen part of the scene by scaling and shifting its content. Both setters store their
 * value and call ApplyView, which works out the whole transform again from size and position.
 * PositionOf gives an object's place in the units SetPosition takes.
 */
#include "Code/Restoration/Runtime/RestorationSceneCamera.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Restoration::Playback {

void RestorationSceneCamera::SetOrthographicSize(float size) {
    // The floor of 1 keeps ApplyView from dividing by zero or a negative size.
    m_Size = std::max(1.0f, size);
    ApplyView();
}

void RestorationSceneCamera::SetPosition(Engine::Vector3 position) {
    m_Position = position;
    ApplyView();
}

Engine::Vector3 RestorationSceneCamera::PositionOf(const Engine::SceneObject& object) const {
    Engine::Vector3 sum{};
    // Adds offsets up to, but not including, m_Content, whose own offset belongs to the view. An
    // object at x 30 in a parent at 100 gives 130.
    for (const Engine::SceneObject* o = &object; o && o != m_Content; o = o->Parent()) {
        Engine::Vector3 p = o->GetTransform().LocalPosition();
        if (auto* rt = o->GetComponent<Engine::UI::RectTransform>()) p = Engine::Vector3(rt->AnchoredPosition(), p.z);
        sum = Engine::Vector3(sum.x + p.x, sum.y + p.y, sum.z);
    }
    return sum;
}

void RestorationSceneCamera::ApplyView() {
    if (!m_Content) return;
    // Size 480 gives scale 2; a centre of (100, 50) then shifts the content by (-200, -100),
    // bringing that point to the middle.
    const float scale = RESTING_SIZE / m_Size;
    m_Content->GetTransform().SetLocalScale({scale, scale, 1});
    if (auto* rt = m_Content->GetComponent<Engine::UI::RectTransform>())
        rt->SetAnchoredPosition({-m_Position.x * scale, -m_Position.y * scale});
}

} // namespace Velmora::Restoration::Playback
