#pragma once
#include <map>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI::Elements {

// A title that appears character by character, each character growing from nothing about its own centre.
// A new title is invisible until revealed. The scales are kept per character and applied again whenever the
// label lays its text out anew.
class RevealableLabel : public Engine::Component {
public:
    Engine::AnimationCurve m_CharacterScalingInterpolation = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    class WaitForRevealCondition : public Engine::IWaitCondition {
    public:
        explicit WaitForRevealCondition(RevealableLabel& label) : m_Label(&label) {}
        bool KeepWaiting() override { return m_Label && !m_Label->m_Revealed; }

    private:
        Engine::Handle<RevealableLabel> m_Label;
    };

    std::string Title() const;
    void SetTitle(const std::string& title);
    Engine::UI::TextInfo* TextInfo();
    bool Revealed() const { return m_Revealed; }
    // Characters grow one after the other over `duration` shared by all characters (spaces take no time).
    void Reveal(float duration) { Reveal(0, duration); }
    void Reveal(float delay, float duration);
    WaitForRevealCondition WaitForReveal() { return WaitForRevealCondition(*this); }

protected:
    void OnCreate() override;

private:
    void BuildSourceVertexCache();
    void ScaleCharMesh(int index, float scale, bool rebuild);
    void ApplyScales();
    void OnTextLaidOut();
    Engine::Coroutine RevealRoutine(float delay, float duration);

    Engine::Handle<Engine::UI::Label> m_TextComponent;
    std::map<int, std::vector<Engine::Vector3>> m_VertexSourceCache;
    std::vector<float> m_Scales;
    bool m_NewTitle = false;
    bool m_Applying = false;
    bool m_Revealed = false;
};

} // namespace Velmora::UI::Elements
