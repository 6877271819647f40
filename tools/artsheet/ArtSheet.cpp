// Writes PNG sheets of the procedural card art for checking by eye, and every synthesised cue as a
// WAV file under sounds/ for listening:
//   artsheet [output-folder]   (default /tmp/velmora-art)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <filesystem>
#include <string>
#include <vector>

#include "Code/App/ProgramIdentity.h"
#include "Code/Graphics/AppIcon.h"
#include "Code/Graphics/CardArt.h"
#include "Code/Audio/SoundDesign.h"
#include "Code/Graphics/Palette.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Paint/Painter.h"

using namespace Velmora;
using Engine::Image;
using Engine::Painter;

namespace {

constexpr int GAP = 24;

// Lays the cards out row by row, left to right, on a backdrop sized to hold them. The column count
// is a divisor and must be above zero.
Image Sheet(const std::vector<Image>& cards, int columns, const Graphics::CardArt& art) {
    const int cw = Graphics::CardArt::WIDTH, ch = Graphics::CardArt::HEIGHT, m = Graphics::CardArt::SHADOW_MARGIN;
    // Rounds up so a part-filled last row still gets its space: 52 cards in 13 columns give 64 /
    // 13 = 4 rows, and 20 cards in 4 columns give 23 / 4 = 5.
    const int rows = (static_cast<int>(cards.size()) + columns - 1) / columns;
    // One gap more than there are cards in each direction, so the outer border is as wide as the
    // space between cards.
    const int width = columns * (cw + GAP) + GAP, height = rows * (ch + GAP) + GAP;
    Image sheet = Graphics::CardArt::Backdrop(width, height);
    Painter p(sheet);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int x = GAP + static_cast<int>(i % columns) * (cw + GAP), y = GAP + static_cast<int>(i / columns) * (ch + GAP);
        // The shadow image extends past the card by the margin on each side, so it starts that
        // much further out, then shifts 3 left and 5 down. It is drawn first so that the card
        // covers its middle.
        p.DrawImage(art.Shadow(), x - m - 3, y - m + 5);
        p.DrawImage(cards[i], x, y);
    }
    return sheet;
}

bool Save(const Image& image, const std::filesystem::path& path) {
    const bool ok = image.SavePng(path.string());
    std::printf("%s %s (%d x %d)\n", ok ? "wrote" : "FAILED", path.c_str(), image.Width(), image.Height());
    return ok;
}

// 16-bit mono PCM WAV.
bool SaveWav(const Engine::AudioClip& clip, const std::filesystem::path& path) {
    const std::vector<std::int16_t> pcm = clip.ToInt16();
    std::ofstream out(path, std::ios::binary);
    // Writes the value's bytes as they lie in memory. WAV fields are little-endian, so this relies
    // on a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    // The RIFF size counts everything after its own field: 36 header bytes plus the samples. For
    // 1000 samples that is 36 + 2000 = 2036, in a file of 2044 bytes. The format chunk is 16 bytes
    // long and declares PCM with one channel.
    out.write("RIFF", 4); u32(36 + bytes); out.write("WAVEfmt ", 8); u32(16); u16(1); u16(1);
    // The byte rate is the sample rate times 2, as one mono frame is a single 2-byte sample; the
    // block size and bit depth follow.
    u32(static_cast<std::uint32_t>(clip.SampleRate())); u32(static_cast<std::uint32_t>(clip.SampleRate()) * 2); u16(2); u16(16);
    out.write("data", 4); u32(bytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
    // A failed open or write leaves the stream in a failed state, so this one test covers the
    // steps above.
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    Velmora::RegisterProgramIdentity();
    const std::filesystem::path out = argc > 1 ? argv[1] : "/tmp/velmora-art";
    std::filesystem::create_directories(out);
    try {
        // The timing takes in the CardArt constructor and the faces, but not the saving.
        const auto start = std::chrono::steady_clock::now();
        Graphics::CardArt art;
        std::vector<Image> ranks;
        // Puts a face at index (suit - 1) * 13 + rank - 1, which the picks below rely on:
        // ranks[22] is suit 2, rank 10, and ranks[51] is suit 4, rank 13.
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) ranks.push_back(art.RankFace(suit, rank));
        // The close-up and the mock table pick from this list by position, such as 8 for the lock
        // and 9 for the key, so a new face belongs at the end.
        std::vector<Image> special{art.WildFace(),         art.MegaFace(3, 12, 4, 7),    art.SuitFace(3),       art.SuitFace(1),
                                   art.ColorFace(true),    art.ColorFace(false),         art.RankShiftFace(2, 9, 1), art.RankShiftFace(4, 1, -1),
                                   art.LockFace(),         art.KeyFace(),                art.ExtraFace(3),      art.TornadoFace(),
                                   art.WindmillFace(),     art.Back(),                   art.SuitFace(2),       art.SuitFace(4),
                                   art.Back(Graphics::CardStyle::TreasureHunt), art.RankFace(3, 11, Graphics::CardStyle::TreasureHunt),
                                   art.RankShiftFace(1, 4, 1, Graphics::CardStyle::TreasureHunt), art.ExtraFace(12)};
        const auto drawn = std::chrono::steady_clock::now();
        std::printf("drew %zu faces in %.1f ms\n", ranks.size() + special.size(),
                    std::chrono::duration<double, std::milli>(drawn - start).count());
        // The results are joined with &=, which does not short-circuit, so a failed file does not
        // stop the later ones and still makes the exit code 1.
        bool ok = Save(Sheet(ranks, 13, art), out / "rank-faces.png");
        ok &= Save(Sheet(special, 4, art), out / "special-faces.png");
        // Court cards of both colours, the underlined 6 and 9, the condensed 10, both faces of a two-faced card
        // upright, the suit card's own face and a rank-shift card.
        ok &= Save(Sheet({ranks[0], ranks[22], ranks[38], ranks[51], special[6], special[1], ranks[23], ranks[36], ranks[5],
                          art.RankFace(1, 9), special[2], special[7]},
                         4, art),
                   out / "closeup.png");
        ok &= Save(Graphics::CardArt::Backdrop(), out / "backdrop.png");
        ok &= Save(Graphics::AppIcon::Draw(), out / "window-icon.png");
        ok &= Save(art.Shadow(), out / "shadow.png");
        std::vector<Image> parts{art.BlankFace(), art.LockFaceBase(), art.KeyFaceBase(), art.ExtraFaceBase()};
        // Four parts in four columns make a single row; the loose sprites are then drawn over it
        // at fixed pixel positions.
        Image partSheet = Sheet(parts, 4, art);
        Painter pp(partSheet);
        pp.DrawImage(art.PadlockSprite(), 30, 30);
        pp.DrawImage(art.KeySprite(), 250, 30);
        pp.DrawImage(art.ShiftArrowSprite(true), 40, 200);
        pp.DrawImage(art.ShiftArrowSprite(false), 100, 200);
        pp.DrawImage(art.RankGlyph(10, true), 470, 180);
        pp.DrawImage(art.RankGlyph(12, false), 540, 180);
        pp.DrawImage(art.RankGlyph(9, true), 610, 180);
        for (int s = 1; s <= 4; ++s) pp.DrawImage(art.SuitGlyph(s, 40), 460 + s * 50, 290);
        pp.DrawImage(art.RopeSprite(), 300, 310);
        ok &= Save(partSheet, out / "parts.png");

        // A mock table at the reference resolution: three overlapping rows, half of them face down,
        // and a rack, each with its shadow, as the game will compose them.
        Image table = Graphics::CardArt::Backdrop();
        Painter tp(table);
        const float scale = 0.75f, cw = Graphics::CardArt::WIDTH * scale, ch = Graphics::CardArt::HEIGHT * scale;
        const float sm = Graphics::CardArt::SHADOW_MARGIN * scale;
        // Takes the card's centre, not its corner. The shadow grows by the scaled margin on both
        // sides to stay in proportion with the card.
        auto place = [&](const Image& card, float cx, float cy) {
            tp.DrawImageScaled(art.Shadow(), cx - cw / 2 - sm - 4, cy - ch / 2 - sm + 6, cw + 2 * sm, ch + 2 * sm);
            tp.DrawImageScaled(card, cx - cw / 2, cy - ch / 2, cw, ch);
        };
        int n = 0;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 6 - row; ++col, ++n) {
                // Centres each row on x = 540: row 0 starts 2.75 card widths to the left and its
                // six cards step by 1.1, so the middle falls at 2.5 * 1.1 = 2.75. Each later row
                // has one card fewer and starts half a step further in.
                const float cx = 540 - (5 - row) * cw * 0.55f + col * cw * 1.1f, cy = 560 + row * ch * 0.45f;
                // Only the last row shows faces. There n runs from 11 to 14, and the step of 7
                // spreads the picks over the suits: 25, 32, 39 and 46.
                place(row == 2 ? ranks[static_cast<std::size_t>((n * 7) % 52)] : art.Back(), cx, cy);
            }
        place(special[0], 540 - cw * 1.2f, 1180);
        place(special[8], 540, 1180);
        place(special[9], 540 + cw * 1.2f, 1180);
        // Backs 40 pixels apart, less than a card's width, so they overlap like a fanned rack.
        for (int i = 0; i < 6; ++i) place(art.Back(), 200 + i * 40.0f, 1560);
        place(ranks[11], 760, 1560);
        ok &= Save(table, out / "table.png");

        std::filesystem::create_directories(out / "sounds");
        for (const auto& entry : Audio::SoundDesign::Catalogue()) {
            const Engine::AudioClip clip = entry.make();
            ok &= SaveWav(clip, out / "sounds" / (entry.name + ".wav"));
        }
        std::printf("wrote %zu sounds to %s\n", Audio::SoundDesign::Catalogue().size(), (out / "sounds").c_str());
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artsheet: %s\n", e.what());
        return 1;
    }
}
