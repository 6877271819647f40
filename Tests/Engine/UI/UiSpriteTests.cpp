/*
 * Pins down where a UiSprite gets its pixels: from a painter run on demand, from SetPixels, or
 * from a shared texture. The painters count their runs in a captured local, so a needless or
 * repeated paint shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Render/Texture.h"
#include "Engine/UI/UiSprite.h"

using Velmora::Engine::UI::UiSprite;

namespace Velmora::Tests {
namespace {

TEST(UiSpriteTest, APaintedSpritePaintsOnceOnFirstUseAndKeepsItsSize) {
    int paints = 0;
    auto sprite = UiSprite::Painted(2, 1, [&] {
        ++paints;
        return std::vector<std::uint8_t>{10, 20, 30, 40}; // one pixel short: padded with transparent black
    });
    EXPECT_EQ(paints, 0) << "nothing is painted before the pixels are needed";
    EXPECT_EQ(sprite->Width(), 2);
    EXPECT_EQ(sprite->Height(), 1);

    // Two pixels of 4 bytes need 8, and the painter returns 4. This read triggers the painting;
    // the next one must reuse the result, so the count stays at 1.
    EXPECT_EQ(sprite->Pixels(), (std::vector<std::uint8_t>{10, 20, 30, 40, 0, 0, 0, 0}));
    EXPECT_EQ(sprite->Pixels().size(), 8u);
    EXPECT_EQ(paints, 1);
}

TEST(UiSpriteTest, PixelsSetBeforeTheFirstUseReplaceThePainter) {
    int paints = 0;
    auto sprite = UiSprite::Painted(1, 1, [&] {
        ++paints;
        return std::vector<std::uint8_t>{1, 1, 1, 1};
    });
    const auto version = sprite->Version();
    sprite->SetPixels({9, 8, 7, 6});
    EXPECT_EQ(sprite->Pixels(), (std::vector<std::uint8_t>{9, 8, 7, 6}));
    EXPECT_EQ(paints, 0);
    EXPECT_GT(sprite->Version(), version);
}

TEST(UiSpriteTest, ASpriteOverAWorldTextureSharesItsPixelsUntilGivenItsOwn) {
    auto texture = Velmora::Engine::Texture::Create(1, 1, std::vector<std::uint8_t>{5, 6, 7, 8}.data());
    auto sprite = UiSprite::Of(texture);
    EXPECT_EQ(sprite->Width(), 1);
    // Compares addresses, because a copy with equal bytes would pass a comparison of contents.
    EXPECT_EQ(&sprite->Pixels(), &texture->Pixels()) << "no copy of the texture's pixels";

    sprite->SetPixels({1, 2, 3, 4});
    EXPECT_EQ(sprite->Pixels(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(texture->Pixels(), (std::vector<std::uint8_t>{5, 6, 7, 8})) << "the world texture is left alone";
}

} // namespace
} // namespace Velmora::Tests
