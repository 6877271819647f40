#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/UI/FontAtlas.h"

using namespace Velmora::Engine::UI;

namespace Velmora::Tests {
namespace {

// Everything a layout and a draw read from an atlas, flattened so two runs compare as a whole.
void AppendMetrics(std::vector<int>& out, FontAtlas& atlas) {
    out.insert(out.end(), {atlas.Ascent(), atlas.Descent(), atlas.LineSkip()});
}

void AppendGlyph(std::vector<int>& out, FontAtlas& atlas, char32_t cp) {
    const FontAtlas::Glyph& g = atlas.GetGlyph(cp);
    out.insert(out.end(), {static_cast<int>(cp), g.rendered ? 1 : 0, g.x, g.y, g.width, g.height, g.offsetX, g.top,
                           g.advance});
    for (int y = g.y; y < g.y + g.height; ++y)
        for (int x = g.x; x < g.x + g.width; ++x)
            out.push_back(atlas.Coverage()[static_cast<size_t>(y) * atlas.Width() + x]);
}

// Pixel sizes no other test asks for, so their atlases are first made here.
constexpr int SIZES[] = {59, 131};
const std::u32string TEXT = U"To Wy AVg";
constexpr char32_t PAIRS[][2] = {{U'T', U'o'}, {U'A', U'V'}, {U'W', U'y'}};

// Each atlas used alone, one after the other: the font stays at that atlas's size throughout.
std::vector<std::vector<int>> Alone() {
    std::vector<std::vector<int>> out(std::size(SIZES));
    for (size_t i = 0; i < std::size(SIZES); ++i) {
        FontAtlas* atlas = FontAtlas::Get(false, SIZES[i]);
        if (!atlas) return {};
        AppendMetrics(out[i], *atlas);
        for (char32_t cp : TEXT) AppendGlyph(out[i], *atlas, cp);
        for (auto& p : PAIRS) out[i].push_back(atlas->Kerning(p[0], p[1]));
    }
    return out;
}

// The same requests with the atlases taking turns, as labels of several sizes do in one layout pass.
std::vector<std::vector<int>> Interleaved(std::vector<FontAtlas*>& atlases) {
    std::vector<std::vector<int>> out(std::size(SIZES));
    for (size_t i = 0; i < atlases.size(); ++i) AppendMetrics(out[i], *atlases[i]);
    for (char32_t cp : TEXT)
        for (size_t i = 0; i < atlases.size(); ++i) AppendGlyph(out[i], *atlases[i], cp);
    for (auto& p : PAIRS)
        for (size_t i = 0; i < atlases.size(); ++i) out[i].push_back(atlases[i]->Kerning(p[0], p[1]));
    return out;
}

// Runs Alone() in a forked child, so its atlases are the child's first and leave this process's unmade.
bool AloneInChild(std::vector<std::vector<int>>& result) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(fds[0]);
        std::vector<int> flat;
        for (auto& part : Alone()) {
            flat.push_back(static_cast<int>(part.size()));
            flat.insert(flat.end(), part.begin(), part.end());
        }
        const char* p = reinterpret_cast<const char*>(flat.data());
        size_t left = flat.size() * sizeof(int);
        while (left > 0) {
            ssize_t n = write(fds[1], p, left);
            if (n <= 0) _exit(1);
            p += n;
            left -= static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(fds[1]);
    std::string bytes;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    std::vector<int> flat(bytes.size() / sizeof(int));
    std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(flat.size() * sizeof(int)),
              reinterpret_cast<char*>(flat.data()));
    result.clear();
    for (size_t at = 0; at < flat.size();) {
        size_t n = static_cast<size_t>(flat[at++]);
        if (at + n > flat.size()) return false;
        result.emplace_back(flat.begin() + static_cast<std::ptrdiff_t>(at),
                            flat.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    }
    return true;
}

TEST(FontAtlasTest, GlyphsAndKerningDoNotDependOnWhichOtherSizesOfTheFaceWereUsedInBetween) {
    std::vector<std::vector<int>> alone;
    ASSERT_TRUE(AloneInChild(alone));
    ASSERT_EQ(alone.size(), std::size(SIZES)) << "the font opens";

    std::vector<FontAtlas*> atlases;
    for (int size : SIZES) {
        atlases.push_back(FontAtlas::Get(false, size));
        ASSERT_NE(atlases.back(), nullptr);
        ASSERT_EQ(atlases.back()->Version(), 1u) << "size " << size << " is used before this test";
    }
    std::vector<std::vector<int>> interleaved = Interleaved(atlases);
    for (size_t i = 0; i < std::size(SIZES); ++i) {
        ASSERT_EQ(interleaved[i].size(), alone[i].size()) << "size " << SIZES[i];
        auto diff = std::mismatch(interleaved[i].begin(), interleaved[i].end(), alone[i].begin());
        EXPECT_TRUE(diff.first == interleaved[i].end())
            << "size " << SIZES[i] << " differs from entry " << (diff.first - interleaved[i].begin());
    }

    // The comparison has teeth only when the sizes really differ in metrics and kerning.
    EXPECT_GT(atlases[1]->Ascent(), atlases[0]->Ascent());
    const int to0 = alone[0][alone[0].size() - std::size(PAIRS)];
    const int to1 = alone[1][alone[1].size() - std::size(PAIRS)];
    EXPECT_LT(to0, 0) << "'T','o' kerns";
    EXPECT_LT(to1, to0) << "kerning grows with the size";
}

} // namespace
} // namespace Velmora::Tests
