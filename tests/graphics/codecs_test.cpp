/*
 * Encodes small made-up pictures as PNG and JPEG, decodes them again and compares the pixels:
 * exactly for PNG, within a tolerance for JPEG. The remaining tests expect decodePicture() to
 * return nothing for bytes that are cut short, are no picture or hold too large a one.
 */
#include "graphics/codecs.h"

#include <gtest/gtest.h>

namespace pawkeep {
namespace {

/// Orange on the left and nothing on the right, above noise that doesn't compress.
Raster samplePicture() {
    Raster raster(64, 64);
    std::uint32_t noise = 1;
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            // Unsigned arithmetic wraps around at 32 bits, so the noise is the same in each run.
            noise = noise * 1664525U + 1013904223U;
            // The shift binds tighter than the |, so the noise fills the 24 colour bits below an
            // opaque alpha.
            raster.row(y)[x] = y >= 32 ? 0xFF000000U | noise >> 8U : x < 32 ? 0xFFF08020U : 0;
        }
    }
    return raster;
}

void expectColourNear(std::uint32_t actual, std::uint32_t expected) {
    for (const unsigned shift : {0U, 8U, 16U, 24U}) {
        EXPECT_NEAR(actual >> shift & 0xFFU, expected >> shift & 0xFFU, 3) << "at bit " << shift;
    }
}

TEST(Codecs, PngKeepsEveryPixelAndItsTransparency) {
    Raster raster = samplePicture();
    // Each colour channel is at most the alpha of 0x80, as in premultiplied colours.
    raster.row(0)[0] = 0x80402010U;
    EXPECT_EQ(decodePicture(encodePng(raster)), raster);
}

TEST(Codecs, JpegKeepsColoursAndLaysThePictureOnWhite) {
    const auto decoded = decodePicture(encodeJpeg(samplePicture(), 90));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 64);
    // Both pixels lie well away from column and row 32, where JPEG would mix neighbouring colours.
    expectColourNear(decoded->pixel(8, 8), 0xFFF08020U);
    expectColourNear(decoded->pixel(56, 8), 0xFFFFFFFFU);
}

TEST(Codecs, JpegIsBaselineEvenAtTheLowestQuality) {
    const std::string lowest = encodeJpeg(samplePicture(), 1);
    // FF C0 opens the header of a baseline frame. Very low quality can call for quantiser steps
    // above 255, which baseline doesn't allow.
    EXPECT_NE(lowest.find("\xFF\xC0"), std::string::npos);
    EXPECT_LT(lowest.size(), encodeJpeg(samplePicture(), 90).size());
}

TEST(Codecs, RefusesWhatIsCutShortOrNoPicture) {
    for (const std::string& bytes : {encodePng(samplePicture()), encodeJpeg(samplePicture(), 90)}) {
        // Forty bytes reach past the end marks of both formats (12 bytes in PNG, 2 in JPEG) into
        // the picture data.
        for (const std::size_t kept : {std::size_t{5}, bytes.size() / 2, bytes.size() - 40}) {
            EXPECT_FALSE(decodePicture(bytes.substr(0, kept))) << kept << " of " << bytes.size();
        }
    }
    EXPECT_FALSE(decodePicture(""));
    EXPECT_FALSE(decodePicture("<html>Not found</html>"));
}

TEST(Codecs, RefusesPicturesOverTheSizeLimit) {
    // One column more than 4096 by 4096.
    const Raster huge(4097, 4096, 0xFFFFFFFFU);
    for (const std::string& bytes : {encodePng(huge), encodeJpeg(huge, 1)}) {
        // Without this, a failed encoder would pass the test, since empty input is refused as
        // well.
        ASSERT_FALSE(bytes.empty());
        EXPECT_FALSE(decodePicture(bytes));
    }
}

} // namespace
} // namespace pawkeep
