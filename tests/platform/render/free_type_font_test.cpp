/*
 * Compares the font's measures, given as fractions of the letter size, with the pixels it draws:
 * at size 200, 200 times a measure must match the bitmap. Also covers characters without a glyph,
 * outlines and unusable files.
 */
#include "platform/render/free_type_font.h"

#include <gtest/gtest.h>

namespace boltyard {
namespace {

TEST(FreeTypeFont, MeasuresInFractionsOfTheSizeThatItDraws) {
    FreeTypeFont font;
    const GlyphBitmap letter = font.Rasterize(U'H', 200, 0);
    EXPECT_NEAR(letter.Top, font.CapHeight() * 200, 1);
    const float gapAfter = font.Advance(U'H') * 200 - (letter.Left + letter.Width);
    EXPECT_GT(gapAfter, 0);
    EXPECT_LT(gapAfter, 25);

    EXPECT_GT(font.Advance(U' '), 0);
    EXPECT_EQ(font.Advance(U'\n'), 0);
    EXPECT_EQ(font.Advance(U'中'), font.Advance(U'?'));
}

TEST(FreeTypeFont, AWideOutlineClosesCountersWithoutSpecks) {
    const GlyphBitmap eight = FreeTypeFont().Rasterize(U'8', 100, 14);
    // Skips two rows at each end, where the edge is smoothed.
    for (int y = 2; y < eight.Height - 2; ++y)
        ASSERT_EQ(eight.Coverage[y * eight.Width + eight.Width / 2], 255) << "row " << y;
    EXPECT_EQ(eight.Coverage.front(), 0);
}

TEST(FreeTypeFont, RefusesAFileThatIsNoFont) {
    EXPECT_THROW(FreeTypeFont("CMakeLists.txt"), std::runtime_error);
}

}  // namespace
}  // namespace boltyard
