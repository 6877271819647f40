// The shared card parts: each announced at its size without painting, painted from the card art only when a
// table draws it, and then exactly the picture the art paints directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "Code/Graphics/CardArt.h"
#include "Code/Rendering/Card/CardSpriteLibrary.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/SoftwareRenderTarget.h"
#include "Tests/Code/Game/Card/CardTableTestSupport.h"

using namespace Velmora;
using namespace Velmora::Game;
using Art = Graphics::CardArt;
using SpritePtr = Velmora::Rendering::CardSpriteLibrary::SpritePtr;

namespace {

// Works on a library of its own, because the textures of the shared one may already have been
// painted by other tests in the same run.
TEST(CardSpriteLibraryTest, BuildingTheLibraryPaintsNoPart) {
    auto library = Velmora::Rendering::CardSpriteLibrary::BuildForBenchmark();
    // Asking for a count label must not cause any painting either.
    library->CountLabel("+3");
    for (const SpritePtr& part : library->Parts()) {
        ASSERT_NE(part, nullptr);
        // Two separate claims: nothing has been painted so far, and no pixel memory is being held.
        // Mipmapping, in contrast, is already settled before the first paint.
        EXPECT_EQ(part->GetTexture()->PaintCount(), 0) << part->name;
        EXPECT_FALSE(part->GetTexture()->HoldsPixels()) << part->name;
        EXPECT_TRUE(part->GetTexture()->Mipmapped()) << part->name;
    }
}

// Every part against the art painted directly: the size announced before painting is the painted size, and
// the lazily painted pixels are the same picture.
TEST(CardSpriteLibraryTest, EachPartPaintedOnFirstUseIsThePictureTheArtPaintsAtTheSizeItAnnounced) {
    // The search for "[Texture] painted" at the end must see only what this test logged.
    Engine::Log::ClearCaptured();
    auto library = Velmora::Rendering::CardSpriteLibrary::BuildForBenchmark();
    // The functions in the table below hold this by reference, so it has to outlive them.
    const Art art;
    // Each library part is paired with a function that paints the same picture directly. Holding
    // functions instead of images means a picture is made only when its row is compared, and not
    // all of them are kept in memory at once.
    std::vector<std::pair<SpritePtr, std::function<Engine::Image()>>> parts = {
        {library->BlankFace(), [&] { return art.BlankFace(); }},
        {library->Back(), [&] { return art.Back(); }},
        {library->TreasureHuntBlankFace(), [&] { return art.BlankFace(Graphics::CardStyle::TreasureHunt); }},
        {library->TreasureHuntBack(), [&] { return art.Back(Graphics::CardStyle::TreasureHunt); }},
        {library->MegaFace(), [&] { return art.MegaFaceBase(); }},
        {library->SuitFace(true), [&] { return art.SuitFaceBase(true); }},
        {library->SuitFace(false), [&] { return art.SuitFaceBase(false); }},
        {library->ArrowUp(), [&] { return art.ShiftArrowSprite(true); }},
        {library->ArrowDown(), [&] { return art.ShiftArrowSprite(false); }},
        {library->ColorFace(true), [&] { return art.ColorFace(true); }},
        {library->ColorFace(false), [&] { return art.ColorFace(false); }},
        {library->WildFace(), [&] { return art.WildFace(); }},
        {library->TornadoFace(), [&] { return art.TornadoFace(); }},
        {library->WindmillFace(), [&] { return art.WindmillFace(); }},
        {library->LockFaceBase(), [&] { return art.LockFaceBase(); }},
        {library->Padlock(), [&] { return art.PadlockSprite(); }},
        {library->KeyFaceBase(), [&] { return art.KeyFaceBase(); }},
        {library->Key(), [&] { return art.KeySprite(); }},
        {library->ExtraFaceBase(), [&] { return art.ExtraFaceBase(); }},
        {library->Rope(), [&] { return art.RopeSprite(); }},
    };
    // Thirteen ranks in two colours and two sizes give 52 rows, and the three court ranks add 3 *
    // 2 = 6 figures.
    for (int r = 1; r <= 13; ++r)
        for (bool red : {false, true}) {
            const auto rank = static_cast<Data::Card::CardRank>(r);
            // `r` and `red` are captured by value, because the functions run after these loops
            // have ended; a reference would dangle.
            parts.push_back({library->RankGlyph(rank, red), [&art, r, red] { return art.RankGlyph(r, red, Art::INDEX_RANK_SIZE); }});
            parts.push_back({library->RankGlyphSmall(rank, red), [&art, r, red] { return art.RankGlyph(r, red, Art::SMALL_RANK_SIZE); }});
            if (r >= 11) parts.push_back({library->CourtFigure(rank, red), [&art, r, red] { return art.CourtFigure(r, red); }});
        }
    // Four suits with three glyphs each: 12 rows.
    for (int s = 1; s <= 4; ++s) {
        const auto suit = static_cast<Data::Card::CardSuit>(s);
        parts.push_back({library->SuitGlyph(suit), [&art, s] { return art.RankSuitLayer(s); }});
        parts.push_back({library->SuitGlyphHalf(suit), [&art, s] { return art.SuitGlyph(s, Art::MEGA_SUIT_HEIGHT); }});
        parts.push_back({library->SuitCardGlyph(suit), [&art, s] { return art.SuitCardLayer(s); }});
    }
    // 20 + 58 + 12 = 90 rows. A part added to the library without a row here fails at this line,
    // so extend the table along with the library.
    ASSERT_EQ(parts.size(), library->Parts().size()) << "every part of the library is in the table";
    for (const auto& [sprite, paint] : parts) {
        ASSERT_NE(sprite, nullptr);
        const auto& texture = *sprite->GetTexture();
        const Engine::Image direct = paint();
        EXPECT_EQ(texture.Width(), direct.Width()) << sprite->name;
        EXPECT_EQ(texture.Height(), direct.Height()) << sprite->name;
        EXPECT_EQ(sprite->TextureRect().width, direct.Width()) << sprite->name;
        // Must come before Pixels() is called: it shows that reading the width, height and
        // rectangle above was answered from the announced size, without painting.
        EXPECT_EQ(texture.PaintCount(), 0) << sprite->name;
        // The first request for the pixels is what makes the texture paint itself.
        const auto& pixels = texture.Pixels();
        // Four bytes to a pixel, so a picture of 2 by 3 has 24 bytes. This is an ASSERT because
        // std::equal reads as many bytes from the direct picture as the texture has, and would run
        // past its end if that one were shorter.
        ASSERT_EQ(pixels.size(), direct.Pixels().size() * 4) << sprite->name;
        EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), direct.Bytes())) << sprite->name << " differs from the art painted directly";
    }
    EXPECT_FALSE(Engine::Log::Contains("[Texture] painted")) << "no part was painted at another size than announced";
    // The glyphs sized by their text: "10" narrowed, the others as measured.
    for (int size : {Art::INDEX_RANK_SIZE, Art::SMALL_RANK_SIZE})
        for (int r : {1, 10, 11, 12})
            EXPECT_EQ(Art::RankGlyphSize(r, size), (Art::PartSize{art.RankGlyph(r, false, size).Width(), art.RankGlyph(r, false, size).Height()}))
                << r << " at " << size;
    // There is no rank 0: its size is the default PartSize and its picture is empty, so the two
    // answers agree.
    EXPECT_EQ(Art::RankGlyphSize(0), Art::PartSize{});
    EXPECT_TRUE(art.RankGlyph(0, false).Empty());
}

// Through the card templates and the render system: a dealt table that is not drawn paints no part; drawn, it
// paints the parts its card shows, each once per context however often it is drawn, and nothing else.
class CardPartsOnATable : public Tests::CardTableFixture {
protected:
    void SetUp() override {
        CardTableFixture::SetUp();
        auto* cameraObject = Engine::SceneObject::Create("Camera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        // The card drawn at half its painted size, as on the table: drawn from a mipmap level.
        camera->SetOrthographicSize(Art::HEIGHT / Art::PIXELS_PER_UNIT);
        camera->SetAspect(static_cast<float>(Art::WIDTH) / Art::HEIGHT);
    }
    static std::map<const Engine::Texture*, int> Paints() {
        // A snapshot of the shared library's counters. They keep running from test to test, so
        // only differences between two snapshots mean anything. The key is the texture, not the
        // name, because several parts can share a name.
        std::map<const Engine::Texture*, int> paints;
        for (const SpritePtr& part : Velmora::Rendering::CardSpriteLibrary::Get().Parts()) paints[part->GetTexture().get()] = part->GetTexture()->PaintCount();
        return paints;
    }
    // Parts painted since `before`, by name, with how many times.
    static std::map<std::string, int> PaintedSince(const std::map<const Engine::Texture*, int>& before) {
        // Parts whose count has not grown are left out, so an empty map means nothing was painted.
        // A count of 1 before and 2 now gives 1, and parts of the same name are added together.
        // `before` must know every part: at() throws for a texture missing from the snapshot.
        std::map<std::string, int> painted;
        for (const SpritePtr& part : Velmora::Rendering::CardSpriteLibrary::Get().Parts())
            if (const int n = part->GetTexture()->PaintCount() - before.at(part->GetTexture().get()); n > 0) painted[part->name] += n;
        return painted;
    }
};

TEST_F(CardPartsOnATable, ANotDrawnTablePaintsNoPartAndADrawnOnePaintsWhatItShowsOncePerContext) {
    // Taken before the card is dealt, so painting caused by creating it would show as well.
    const auto before = Paints();
    CardEntity* king = Rank(Data::Card::CardSuit::Hearts, Data::Card::CardRank::King, "king");
    ASSERT_NE(king, nullptr);
    // Thirty steps give the card time to update without a single DrawFrame.
    Step(30);
    EXPECT_TRUE(PaintedSince(before).empty()) << "headless frames with drawing off paint nothing";

    // What a king seen from the front shows. The maps are compared whole, so an extra part, such
    // as the back, fails just as a missing one does.
    const std::map<std::string, int> once = {{"card.face", 1}, {"card.figure", 1}, {"card.rank", 1}, {"card.rank.small", 1}, {"card.suit", 1}};
    // Each pass has a new surface with a new context, and the parts are expected to be painted
    // afresh for it.
    for (int context = 1; context <= 2; ++context) {
        Engine::SoftwareRenderTarget target(Art::WIDTH / 2, Art::HEIGHT / 2);
        ASSERT_TRUE(target.Valid());
        // A new snapshot for each context, so the second pass does not count the paints of the
        // first.
        const auto drawn = Paints();
        // Three frames but one paint each: later frames must reuse what the first one painted.
        for (int frame = 0; frame < 3; ++frame) Engine::RenderSystem::DrawFrame(target.Context());
        EXPECT_EQ(PaintedSince(drawn), once) << "context " << context;
        // The king's red rank glyph is on the card, at the corner index.
        bool red = false;
        // The counters alone would not show that the picture reached the surface, so one red pixel
        // is looked for; finding it ends the search.
        for (int y = 0; y < static_cast<int>(Art::INDEX_SUIT_Y / 2) && !red; ++y)
            for (int x = 0; x < static_cast<int>(Art::INDEX_RANK_X); ++x) {
                const auto p = target.ReadPixel(x, y);
                // The glyph red (230, 107, 107) passes with room for blending at this smaller
                // size, while cream stock fails on green and blue.
                red = red || (p[0] > 180 && p[1] < 160 && p[2] < 160);
            }
        EXPECT_TRUE(red) << "context " << context;
    }
}

} // namespace
