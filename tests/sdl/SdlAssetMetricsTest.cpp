/*
 * Measures pictures, texts and text files through one metrics object that reads from a temporary
 * asset pack, then checks the sizes and the error lines in the engine's trace. Each test writes
 * its own files into the pack before the first request. Several tests then delete the file or ask
 * again, so that the second answer has to come from what was kept, and a failure has to be
 * reported once. The text tests build on the same fixture and add a font to the pack.
 */
#include "engine/sdl/SdlAssetMetrics.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <optional>

#include "SdlTestFolder.h"

namespace {

using engine::Size;
using sdltest::errorLines;
using sdltest::oneErrorNaming;

// Adds nothing to the shared fixture; it gives these tests their suite name and is the base of the
// text fixture below.
class SdlAssetMetricsTest : public sdltest::SdlTest {};

constexpr engine::Color4B grey{128, 128, 128, 255};

// ---- Pictures

TEST_F(SdlAssetMetricsTest, PictureSizeIsTheFilesPixelSize) {
    struct Case {
        const char* file;
        int width;
        int height;
    };
    const Case cases[] = {
        {"level 1.png", 37, 21},
        {"objects/magnifying glass.png", 300, 5},
        {"dot.png", 1, 1},
        {"tall.png", 3, 1025},
        {"old/photo.bmp", 20, 30},  // not a PNG: decoded to learn the size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        sdltest::writeSolidPicture(folder, c.file, c.width, c.height, grey);
        const Size size = metrics.pictureSize(c.file);
        EXPECT_EQ(size, (Size{static_cast<float>(c.width), static_cast<float>(c.height)}));
    }
    EXPECT_TRUE(errorLines(engine).empty());
}

TEST_F(SdlAssetMetricsTest, AbsolutePictureNameIsUsedAsItIs) {
    // A second temporary folder, not the pack that metrics was built on, so the size can come only
    // from the absolute path.
    const sdltest::TempFolder elsewhere;
    const auto path = sdltest::writeSolidPicture(elsewhere, "outside pack.png", 9, 4, grey);
    EXPECT_EQ(metrics.pictureSize(path.string()), (Size{9, 4}));
}

TEST_F(SdlAssetMetricsTest, PictureIsReadOnce) {
    const auto path = sdltest::writeSolidPicture(folder, "level 2.png", 12, 7, grey);
    ASSERT_EQ(metrics.pictureSize("level 2.png"), (Size{12, 7}));
    // With the file gone, the second request can succeed only from the remembered size.
    std::filesystem::remove(path);
    EXPECT_EQ(metrics.pictureSize("level 2.png"), (Size{12, 7}));
    EXPECT_TRUE(errorLines(engine).empty());
}

TEST_F(SdlAssetMetricsTest, UnreadablePictureReportsOnceAndMeasuresZero) {
    const std::string signature = "\x89PNG\r\n\x1a\n";
    const std::string garbage = "this is not a picture at all, just some words";
    struct Case {
        std::string file;
        std::optional<std::string> content;  // none: the file does not exist
    };
    // The last two cases are 24 bytes each, the length of a PNG signature plus the first chunk up
    // to its height. One has IEND where IHDR must stand, followed by nonzero size bytes; the other
    // has a proper IHDR with width 0 and height 5. The explicit lengths keep the zero bytes, at
    // which a plain C string would end.
    const Case cases[] = {
        {"missing picture.png", std::nullopt},
        {"a folder.png", std::nullopt},
        {"garbage.png", garbage},
        {"garbage.bmp", garbage},
        {"empty.png", ""},
        {"only signature.png", signature},
        {"wrong first chunk.png", signature + std::string("\0\0\0\0IEND", 8) + std::string(8, '\x01')},
        {"zero width.png", signature + std::string("\0\0\0\x0dIHDR\0\0\0\0\0\0\0\x05", 16)},
    };
    // This name exists but is a directory, so a mere check for existence would not catch it.
    std::filesystem::create_directories(folder / "a folder.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        engine.trace().clear();
        // An empty string still counts as content, so "empty.png" is created with no bytes, while
        // the first two cases write nothing.
        if (c.content) sdltest::writeFile(folder, c.file, *c.content);
        EXPECT_EQ(metrics.pictureSize(c.file), Size{});
        // The second request must give zero again without adding an error line.
        EXPECT_EQ(metrics.pictureSize(c.file), Size{});
        EXPECT_TRUE(oneErrorNaming(engine, c.file));
    }
}

// ---- Texts

class SdlTextMetricsTest : public SdlAssetMetricsTest {
protected:
    // The pack starts empty, so the font must be copied before a test measures. The copy throws
    // when the system font is absent or the target already exists.
    void SetUp() override { sdltest::copyFont(folder, font); }
    Size measure(const std::string& text, float size = 24) { return metrics.textSize(text, font, size); }

    const std::string font = "fonts/Marker Felt.ttf";
};

TEST_F(SdlTextMetricsTest, LongerTextIsWiderOnTheSameLine) {
    const Size one = measure("Evidence");
    const Size two = measure("Evidence found");
    EXPECT_GT(one.width, 0);
    EXPECT_GT(one.height, 0);
    EXPECT_GT(two.width, one.width);
    EXPECT_EQ(two.height, one.height);
    EXPECT_TRUE(errorLines(engine).empty());
}

TEST_F(SdlTextMetricsTest, BiggerFontIsWiderAndTaller) {
    const Size small = measure("Suspect", 12);
    const Size large = measure("Suspect", 48);
    // The point size grows fourfold; asking for only threefold leaves room for rounding in the
    // glyph sizes.
    EXPECT_GT(large.width, small.width * 3);
    EXPECT_GT(large.height, small.height * 3);
}

TEST_F(SdlTextMetricsTest, FontSizeRoundsToTheNearestPoint) {
    const std::string text = "Rounding to whole points changes this line's width";
    EXPECT_EQ(measure(text, 23.6f), measure(text, 24));
    EXPECT_EQ(measure(text, 24.4f), measure(text, 24));
    EXPECT_EQ(measure(text, 24.6f), measure(text, 25));
    // Without this difference the three equalities above would also hold if the size had no
    // effect. The long line makes one point show in the width.
    EXPECT_NE(measure(text, 24), measure(text, 25));
}

TEST_F(SdlTextMetricsTest, MultiLineTextMeasuresAsSdlTtfDrawsIt) {
    TTF_Font* face = metrics.font(font, 24);
    ASSERT_NE(face, nullptr);
    for (const char* text : {"Where were you\nat midnight?", "a\n\nb", "short\na much longer second line\nmid"}) {
        SCOPED_TRACE(text);
        // A wrap length of 0 breaks lines at newlines only, so the drawn surface is the reference
        // for the measured size. The face is opened at 24, the default size of measure().
        engine::SdlPtr<SDL_Surface> drawn(TTF_RenderUTF8_Blended_Wrapped(face, text, {255, 255, 255, 255}, 0));
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(measure(text), (Size{static_cast<float>(drawn->w), static_cast<float>(drawn->h)}));
    }
    EXPECT_GT(measure("one\ntwo").height, measure("one").height);
}

TEST_F(SdlTextMetricsTest, TrailingNewlinesAddNothing) {
    EXPECT_EQ(measure("The butler\n"), measure("The butler"));
    EXPECT_EQ(measure("The butler\n\n"), measure("The butler"));
}

TEST_F(SdlTextMetricsTest, FontIsOpenedOncePerPointSize) {
    TTF_Font* at24 = metrics.font(font, 24);
    ASSERT_NE(at24, nullptr);
    // 24.3 rounds to 24 and must return the very same handle, while 30 needs another.
    EXPECT_EQ(metrics.font(font, 24.3f), at24);
    EXPECT_NE(metrics.font(font, 30), at24);
    const Size before = measure("Case closed");
    std::filesystem::remove(folder / font);
    EXPECT_EQ(measure("Case closed"), before);
    EXPECT_TRUE(errorLines(engine).empty());
}

TEST_F(SdlTextMetricsTest, UnreadableFontReportsOnceForAllSizesAndMeasuresZero) {
    sdltest::writeFile(folder, "fonts/broken font.ttf", "not a font, only text");
    for (const char* file : {"fonts/No Such Font.ttf", "fonts/broken font.ttf"}) {
        SCOPED_TRACE(file);
        engine.trace().clear();
        EXPECT_EQ(metrics.textSize("Who did it?", file, 24), Size{});
        // The failure is remembered for the file, not for the file and size together, so 36 points
        // and the direct font() call add no second line.
        EXPECT_EQ(metrics.textSize("Who did it?", file, 36), Size{});
        EXPECT_EQ(metrics.font(file, 24), nullptr);
        EXPECT_TRUE(oneErrorNaming(engine, file));
    }
}

// ---- Text assets

TEST_F(SdlAssetMetricsTest, ReadTextGivesTheFileBytesAndReadsOnce) {
    // The length is given because the text holds a zero byte in the middle, which must survive the
    // reading.
    const std::string bytes = std::string("<plist>\n\tsmoke \0 puff\n</plist>", 29);
    const auto path = sdltest::writeFile(folder, "particles/cigar smoke.plist", bytes);
    std::string out;
    ASSERT_TRUE(metrics.readText("particles/cigar smoke.plist", out));
    EXPECT_EQ(out, bytes);
    std::filesystem::remove(path);
    // Cleared so that the comparison below cannot pass on the result of the first read.
    out.clear();
    ASSERT_TRUE(metrics.readText("particles/cigar smoke.plist", out));
    EXPECT_EQ(out, bytes);
    EXPECT_TRUE(errorLines(engine).empty());
}

TEST_F(SdlAssetMetricsTest, MissingTextAssetReportsOnce) {
    std::string out = "untouched";
    EXPECT_FALSE(metrics.readText("particles/no fog.plist", out));
    EXPECT_FALSE(metrics.readText("particles/no fog.plist", out));
    // A failed read leaves the caller's string as it was.
    EXPECT_EQ(out, "untouched");
    EXPECT_TRUE(oneErrorNaming(engine, "particles/no fog.plist"));
}

}  // namespace
