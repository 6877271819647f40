#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI::Elements {

// Lays a string out as one child label per character in a row, so each character can be placed and
// animated on its own; a white-space character is a gap of WHITESPACE_GAP units.
class DetachedCharacterTextRenderer : public Engine::Component {
public:
    static constexpr float WHITESPACE_GAP = 15;
    enum FontStyle { Normal = 0, Bold = 1 };
    struct CharRenderer {
        char32_t Char = 0;
        Engine::Handle<Engine::UI::Label> Renderer;
    };

    int m_FontStyle = Normal;
    float m_FontSize = 36;
    Engine::Color m_FontColor = Engine::Color::White();

    const std::string& Text() const { return m_Text; }
    // Stores the text and rebuilds the row (every change refreshes the labels).
    void SetText(const std::string& text);
    int CharCount() const { return static_cast<int>(m_CharacterRenderers.size()); }
    const std::vector<CharRenderer>& CharacterRenderers() const { return m_CharacterRenderers; }

protected:
    void OnCreate() override;

private:
    void RebuildCharacterRenderers();
    Engine::Handle<Engine::UI::HorizontalLayoutGroup> m_Layout;
    std::vector<CharRenderer> m_CharacterRenderers;
    std::string m_Text;
};

} // namespace Velmora::UI::Elements
