/*
 * Draws single frames with a headless renderer, saves each as a PNG and checks the pixels read
 * back from it. The frame() helper fixes the order: begin the frame, run the test's drawing, save,
 * then end the frame. Quads are given in window points with y growing upward, while image rows
 * count downward, so the tests convert between the two when they choose a pixel. Pictures, fonts
 * and their sizes come from the shared fixture's asset pack and metrics, and draw counts and error
 * lines show what was skipped.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "SdlTestFolder.h"

namespace {

using engine::Color4B;
using engine::Point;
using engine::Quad;
using engine::Size;
using sdltest::errorLines;
using sdltest::oneErrorNaming;

constexpr int windowWidth = 64;
constexpr int windowHeight = 48;
constexpr Color4B black{0, 0, 0, 255};
constexpr Color4B red{255, 0, 0, 255};
constexpr Color4B green{0, 255, 0, 255};
constexpr Color4B blue{0, 0, 255, 255};
constexpr Color4B white{255, 255, 255, 255};

// Corners run bottom-left, bottom-right, top-right, top-left. The picture's own corners are
// matched to this order, so the tests mirror a picture by reordering them.
Quad rectQuad(float x, float y, float width, float height) {
    return {{{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}};
}

// A saved frame read back; pixel rows as in the file, row 0 at the top.
class Shot {
public:
    // A file that cannot be loaded or converted leaves the surface null. Callers must check ok()
    // first, as the other methods use the surface without a check.
    explicit Shot(const std::filesystem::path& file) {
        engine::SdlPtr<SDL_Surface> loaded(IMG_Load(file.c_str()));
        // The RGBA32 format has its bytes in the order r, g, b, a on every machine, which at()
        // relies on.
        if (loaded) pixels_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    bool ok() const { return pixels_ != nullptr; }
    int width() const { return pixels_->w; }
    int height() const { return pixels_->h; }
    Color4B at(int x, int y) const {
        // Rows are stepped by the pitch, since a surface row may be longer than 4 bytes times the
        // width.
        const auto* p = static_cast<const Uint8*>(pixels_->pixels) + y * pixels_->pitch + 4 * x;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    engine::SdlPtr<SDL_Surface> pixels_;
};

::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance = 2) {
    // Blending and scaling may round differently from the expected value, so each channel may be
    // off by the tolerance. Alpha is not compared.
    const auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
    // The unary plus in the message prints the channels as numbers; a plain 8-bit value would come
    // out as a character.
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
        return ::testing::AssertionFailure() << "got (" << +actual.r << "," << +actual.g << "," << +actual.b
                                             << ") expected (" << +expected.r << "," << +expected.g << ","
                                             << +expected.b << ")";
    return ::testing::AssertionSuccess();
}

// Source over destination, as blending with an opacity is defined.
Color4B over(Color4B source, int opacity, Color4B below) {
    // Red at 128 over white gives green and blue of 255 × 127 / 255 = 127 and keeps red at 255.
    // The products are computed as int, so they do not overflow before the division.
    const auto mix = [opacity](int s, int d) { return static_cast<Uint8>((s * opacity + d * (255 - opacity)) / 255); };
    return {mix(source.r, below.r), mix(source.g, below.g), mix(source.b, below.b), 255};
}

class SdlRendererTest : public sdltest::SdlTest {
protected:
    void SetUp() override {
        // The renderer belongs to the derived fixture, so it is destroyed before the metrics and
        // SDL in the base.
        renderer = engine::SdlRenderer::headless({windowWidth, windowHeight}, metrics);
        ASSERT_NE(renderer, nullptr);
        sdltest::writeSolidPicture(folder, "red dot.png", 8, 8, red);
        sdltest::writeSolidPicture(folder, "white card.png", 4, 4, white);
    }

    Shot shoot() {
        // Each call overwrites the same file, which is harmless because the Shot has loaded its
        // pixels by the time it is returned.
        const auto file = folder / "frame.png";
        EXPECT_TRUE(renderer->savePng(file.string()));
        return Shot(file);
    }

    // One frame drawn by draw, saved and read back.
    template <typename Draw>
    Shot frame(Draw draw, Size window = {windowWidth, windowHeight}) {
        renderer->beginFrame(window);
        draw(*renderer);
        // The picture is taken before endFrame(), while the frame is still open.
        Shot shot = shoot();
        renderer->endFrame();
        return shot;
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
};

TEST_F(SdlRendererTest, SavedFrameIsAPngOfTheWindowSize) {
    // Nothing is drawn, so the black pixel checked below is the cleared background.
    const Shot shot = frame([](engine::SdlRenderer&) {});
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.width(), windowWidth);
    EXPECT_EQ(shot.height(), windowHeight);
    EXPECT_TRUE(near(shot.at(10, 10), black));
    EXPECT_TRUE(errorLines(engine).empty());
}

TEST_F(SdlRendererTest, SavingWhereNoFileCanBeMadeFailsWithAnError) {
    renderer->beginFrame({windowWidth, windowHeight});
    // The parent folder does not exist, so the file cannot be created there.
    const std::string path = (folder / "no such folder" / "shot.png").string();
    EXPECT_FALSE(renderer->savePng(path));
    EXPECT_TRUE(oneErrorNaming(engine, path));
}

TEST_F(SdlRendererTest, BottomLeftInWindowPointsIsBottomLeftOfTheImage) {
    const Shot shot =
        frame([](engine::SdlRenderer& r) { r.drawPicture("red dot.png", rectQuad(0, 0, 16, 12), white); });
    ASSERT_TRUE(shot.ok());
    // A quad 12 points high at the bottom covers image rows 36 to 47, so row 35 is the first one
    // above it.
    const int bottom = windowHeight - 1;
    EXPECT_TRUE(near(shot.at(0, bottom), red));
    EXPECT_TRUE(near(shot.at(15, bottom - 11), red));
    EXPECT_TRUE(near(shot.at(16, bottom), black));      // just right of the quad
    EXPECT_TRUE(near(shot.at(0, bottom - 12), black));  // just above it
    EXPECT_TRUE(near(shot.at(0, 0), black));            // top-left stays clear
}

TEST_F(SdlRendererTest, PictureKeepsItsOrientationAndMirrorsWithTheQuad) {
    // Quarters: red top-left, green top-right, blue bottom-left, white bottom-right.
    sdltest::writePicture(folder, "quarters.png", 8, 8, [](int x, int y, int w, int h) {
        const bool top = y < h / 2;
        const bool left = x < w / 2;
        return top ? (left ? red : green) : (left ? blue : white);
    });
    const Quad upright = rectQuad(16, 8, 32, 32);
    // Swapping left and right corners while the picture's corners stay assigned by index turns the
    // picture about its vertical axis. The next quad swaps bottom and top in the same way.
    const Quad mirrored = {{upright.corner[1], upright.corner[0], upright.corner[3], upright.corner[2]}};
    const Quad upsideDown = {{upright.corner[3], upright.corner[2], upright.corner[1], upright.corner[0]}};
    struct Case {
        const char* name;
        Quad quad;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {"upright", upright, red, green, blue, white},
        {"mirrored", mirrored, green, red, white, blue},
        {"upside down", upsideDown, blue, white, red, green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shot shot = frame([&](engine::SdlRenderer& r) { r.drawPicture("quarters.png", c.quad, white); });
        ASSERT_TRUE(shot.ok());
        // The quad spans image columns 16..47 and rows 8..39.
        EXPECT_TRUE(near(shot.at(20, 12), c.topLeft));
        // The samples lie 4 pixels inside the quad's edges and well away from its middle, where
        // the colours meet and filtering could mix them.
        EXPECT_TRUE(near(shot.at(43, 12), c.topRight));
        EXPECT_TRUE(near(shot.at(20, 35), c.bottomLeft));
        EXPECT_TRUE(near(shot.at(43, 35), c.bottomRight));
    }
}

TEST_F(SdlRendererTest, RotatedQuadCoversADiamond) {
    // A 32-point square turned by 45 degrees about the window's centre.
    const float cx = windowWidth / 2.0f;
    const float cy = windowHeight / 2.0f;
    const float r = 16;
    const Quad diamond = {{{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}};
    const Shot shot = frame([&](engine::SdlRenderer& rr) { rr.drawPicture("red dot.png", diamond, white); });
    ASSERT_TRUE(shot.ok());
    const int icx = static_cast<int>(cx);
    // Turns the centre's height in points into an image row: 48 - 24 = 24. The point lists below
    // are symmetric enough that the direction of y does not matter.
    const int icy = windowHeight - static_cast<int>(cy);
    // A point is inside when |x| + |y| is below 16: (5, 5) gives 10 and (12, 0) gives 12, while
    // the (12, 12) tried further down gives 24.
    for (Point inside : {Point{0, 0}, Point{12, 0}, Point{-12, 0}, Point{0, 12}, Point{0, -12}, Point{5, 5}}) {
        SCOPED_TRACE(testing::Message() << "inside " << inside.x << "," << inside.y);
        EXPECT_TRUE(near(shot.at(icx + static_cast<int>(inside.x), icy + static_cast<int>(inside.y)), red));
    }
    // The corners of the diamond's bounding box, which an unrotated quad would fill.
    for (Point outside : {Point{-12, -12}, Point{12, -12}, Point{-12, 12}, Point{12, 12}}) {
        SCOPED_TRACE(testing::Message() << "outside " << outside.x << "," << outside.y);
        EXPECT_TRUE(near(shot.at(icx + static_cast<int>(outside.x), icy + static_cast<int>(outside.y)), black));
    }
}

TEST_F(SdlRendererTest, TintColoursAndOpacityBlends) {
    struct Case {
        const char* name;
        Color4B below;  // filled over the whole window first
        const char* picture;
        Color4B tint;
        Color4B expected;
    };
    // The tint multiplies the picture's colour and its alpha sets the opacity, so white tinted
    // green is pure green. A null picture stands for a plain fill, which must blend by the same
    // rule.
    const Case cases[] = {
        {"white tinted green", black, "white card.png", green, green},
        {"red at half opacity over white", white, "red dot.png", {255, 255, 255, 128}, over(red, 128, white)},
        {"white tinted blue at a quarter over red", red, "white card.png", {0, 0, 255, 64}, over(blue, 64, red)},
        {"fully transparent", green, "red dot.png", {255, 255, 255, 0}, green},
        {"fill at half opacity over green", green, nullptr, {0, 0, 255, 128}, over(blue, 128, green)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shot shot = frame([&](engine::SdlRenderer& r) {
            r.fillQuad(rectQuad(0, 0, windowWidth, windowHeight), c.below);
            if (c.picture) {
                r.drawPicture(c.picture, rectQuad(8, 8, 16, 16), c.tint);
            } else {
                r.fillQuad(rectQuad(8, 8, 16, 16), c.tint);
            }
        });
        ASSERT_TRUE(shot.ok());
        // The quad covers columns 8 to 23 and image rows 24 to 39, so (16, 32) is at its middle.
        // The second sample, in column 40, lies outside and must keep the background.
        EXPECT_TRUE(near(shot.at(16, windowHeight - 16), c.expected));
        EXPECT_TRUE(near(shot.at(40, 10), c.below));
    }
}

TEST_F(SdlRendererTest, WindowPointsScaleToTheOutputPixels) {
    // A window half the surface's size, as on a high-density display.
    const Shot shot = frame([](engine::SdlRenderer& r) { r.fillQuad(rectQuad(0, 0, 16, 12), blue); },
                            {windowWidth / 2.0f, windowHeight / 2.0f});
    ASSERT_TRUE(shot.ok());
    // The window is 32 by 24 points on 64 by 48 pixels, so each point is 2 pixels wide and high.
    // The fill of 16 by 12 points must cover columns 0 to 31 and rows 24 to 47.
    const int bottom = windowHeight - 1;
    EXPECT_TRUE(near(shot.at(31, bottom - 23), blue));
    EXPECT_TRUE(near(shot.at(33, bottom), black));
    EXPECT_TRUE(near(shot.at(0, bottom - 25), black));
}

TEST_F(SdlRendererTest, EachFrameStartsBlack) {
    // This frame's picture is not looked at; it only leaves white behind for the next frame to
    // clear.
    frame([](engine::SdlRenderer& r) { r.fillQuad(rectQuad(0, 0, windowWidth, windowHeight), white); });
    const Shot next = frame([](engine::SdlRenderer&) {});
    ASSERT_TRUE(next.ok());
    EXPECT_TRUE(near(next.at(windowWidth / 2, windowHeight / 2), black));
}

TEST_F(SdlRendererTest, DrawCallsAreCountedPerFrame) {
    frame([](engine::SdlRenderer& r) {
        r.drawPicture("red dot.png", rectQuad(0, 0, 8, 8), white);
        r.drawPicture("red dot.png", rectQuad(10, 0, 8, 8), white);
        r.fillQuad(rectQuad(20, 0, 8, 8), blue);
        r.drawPicture("not there.png", rectQuad(30, 0, 8, 8), white);  // draws nothing
    });
    // Two pictures and one fill make 3; the missing picture does not count. The number is read
    // after endFrame(), so ending a frame must keep it.
    EXPECT_EQ(renderer->drawCalls(), 3);
    frame([](engine::SdlRenderer& r) { r.fillQuad(rectQuad(20, 0, 8, 8), blue); });
    // The count starts afresh with each frame; otherwise this would be 4.
    EXPECT_EQ(renderer->drawCalls(), 1);
}

TEST_F(SdlRendererTest, UnreadablePictureDrawsNothingAndIsReportedOnce) {
    sdltest::writeFile(folder, "garbage.png", "no picture in here");
    // A sound header over missing pixels: the size is known, the pixels are not.
    const std::string headerOnly = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x08\0\0\0\x08", 24);
    sdltest::writeFile(folder, "cut short.png", headerOnly);
    for (const char* file : {"no such picture.png", "garbage.png", "cut short.png"}) {
        SCOPED_TRACE(file);
        engine.trace().clear();
        // Two frames ask for the same file, so the failure must be remembered from one frame to
        // the next to leave a single error line.
        for (int i = 0; i < 2; ++i) {
            const Shot shot =
                frame([&](engine::SdlRenderer& r) { r.drawPicture(file, rectQuad(0, 0, 64, 48), white); });
            ASSERT_TRUE(shot.ok());
            EXPECT_TRUE(near(shot.at(32, 24), black));
            EXPECT_EQ(renderer->drawCalls(), 0);
        }
        EXPECT_TRUE(oneErrorNaming(engine, file));
    }
}

class SdlTextDrawingTest : public SdlRendererTest {
protected:
    void SetUp() override {
        // The base SetUp must run too, as it makes the renderer.
        SdlRendererTest::SetUp();
        sdltest::copyFont(folder, font);
    }

    // The file under this name is a copy of the system font, so the tests rely on measured sizes
    // instead of fixed numbers.
    const std::string font = "fonts/Marker Felt.ttf";
};

TEST_F(SdlTextDrawingTest, TextIsDrawnInTheTintInsideItsQuad) {
    const std::string text = "Guilty";
    // The quad gets exactly the measured size, so the check below also shows that measuring and
    // drawing agree.
    const Size size = metrics.textSize(text, font, 20);
    ASSERT_GT(size.width, 0);
    const float left = 4;
    const float bottom = 10;
    const Shot shot = frame([&](engine::SdlRenderer& r) {
        r.drawText(text, font, 20, rectQuad(left, bottom, size.width, size.height), red);
    });
    ASSERT_TRUE(shot.ok());
    int inked = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const Color4B c = shot.at(x, y);
            // Untouched background is skipped. Smooth glyph edges are red blended into black, so
            // they vary in red alone and the other two channels must be exactly 0.
            if (c.r == 0 && c.g == 0 && c.b == 0) continue;
            ++inked;
            EXPECT_EQ(c.g, 0) << x << "," << y;
            EXPECT_EQ(c.b, 0) << x << "," << y;
            // This is the upper edge of row y in points. A row just inside the quad's bottom gives
            // 11 for a bottom of 10, which is why the lower bound is strict and the upper one is
            // not.
            const float pointY = windowHeight - y;
            EXPECT_TRUE(x >= left && x < left + size.width && pointY > bottom && pointY <= bottom + size.height)
                << "ink outside the quad at " << x << "," << y;
        }
    }
    // Guards against a pass with no text drawn, since the checks in the loop run only for inked
    // pixels.
    EXPECT_GT(inked, 20);
    EXPECT_TRUE(errorLines(engine).empty());
}

TEST_F(SdlTextDrawingTest, EmptyTextOrMissingFontDrawNothing) {
    const Shot shot = frame([&](engine::SdlRenderer& r) {
        r.drawText("", font, 20, rectQuad(0, 0, 64, 48), white);
        // A lone newline leaves no text to draw and counts as empty.
        r.drawText("\n", font, 20, rectQuad(0, 0, 64, 48), white);
        r.drawText("Alibi", "fonts/Gone.ttf", 20, rectQuad(0, 0, 64, 48), white);
        r.drawText("Alibi", "fonts/Gone.ttf", 20, rectQuad(0, 0, 64, 48), white);
    });
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(renderer->drawCalls(), 0);
    // Exactly one line for the font also means that the two empty texts wrote no error.
    EXPECT_TRUE(oneErrorNaming(engine, "fonts/Gone.ttf"));
}

TEST(SdlRendererStartTest, HeadlessRendererNeedsAPositiveSize) {
    engine::Engine engine;
    engine::SdlSystem sdl;
    sdltest::TempFolder folder;
    engine::SdlAssetMetrics metrics(folder.path());
    // One side of zero is enough to be refused with a null result and one error line.
    EXPECT_EQ(engine::SdlRenderer::headless({0, 48}, metrics), nullptr);
    EXPECT_EQ(errorLines(engine).size(), 1u);
}

}  // namespace
