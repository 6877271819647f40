#pragma once
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Engine::UI {

// Geometry of one laid-out character, in the label's local space (y up).
struct CharacterInfo {
    char32_t character = 0;
    int index = 0;          // byte offset in the source text
    bool isVisible = false; // has a quad (not whitespace, not beyond the maximum visible characters)
    int materialIndex = 0;  // which MeshInfo holds its quad
    int vertexIndex = 0;    // first of its four vertices there
    int lineNumber = 0;
    float baseLine = 0;
    float ascender = 0, descender = 0;
    float pointSize = 0;
    float xAdvance = 0; // pen position after the character
    Vector3 bottomLeft, topLeft, topRight, bottomRight;
    Color color;
};

// Vertices of one material (one glyph atlas): four per visible character in the order bottom-left,
// top-left, top-right, bottom-right. Code may change them and push them back with UpdateVertexData.
struct MeshInfo {
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    int VertexCount() const { return static_cast<int>(vertices.size()); }
};

struct LineInfo {
    int firstCharacterIndex = 0, lastCharacterIndex = -1, characterCount = 0;
    float width = 0, ascender = 0, baseline = 0, descender = 0;
};

struct TextInfo {
    int characterCount = 0;
    int lineCount = 0;
    std::vector<CharacterInfo> characterInfo;
    std::vector<MeshInfo> meshInfo;
    std::vector<LineInfo> lineInfo;
};

} // namespace Velmora::Engine::UI
