#include "Engine/UI/Toggle.h"

#include <algorithm>

namespace Velmora::Engine::UI {

Toggle* ToggleGroup::ActiveToggle() const {
    for (auto* t : m_toggles)
        if (t->IsOn()) return t;
    return nullptr;
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (auto* old = m_group.Get()) std::erase(old->m_toggles, this);
    m_group = group;
    if (group) {
        group->m_toggles.push_back(this);
        if (m_isOn)
            for (auto* t : group->m_toggles)
                if (t != this && t->m_isOn) t->Set(false, true);
    }
}

void Toggle::OnDestroy() {
    if (auto* g = m_group.Get()) std::erase(g->m_toggles, this);
}

void Toggle::Set(bool on, bool notify) {
    if (m_isOn == on) return;
    ToggleGroup* group = m_group.Get();
    if (group && !on && !group->allowSwitchOff && notify) {
        // The last toggle that is on stays on.
        bool otherOn = false;
        for (auto* t : group->m_toggles) otherOn = otherOn || (t != this && t->m_isOn);
        if (!otherOn) return;
    }
    m_isOn = on;
    UpdateGraphic();
    if (on && group) {
        auto others = group->m_toggles;
        for (auto* t : others)
            if (t != this && t->m_isOn) t->Set(false, notify);
    }
    if (notify) onValueChanged.Raise(m_isOn);
}

} // namespace Velmora::Engine::UI
