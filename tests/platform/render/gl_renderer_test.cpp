/*
 * Draws small scenes into an offscreen window of 100 by 100 pixels and reads single pixels back. A
 * test collects meshes and shapes in Frame through Add; Draw renders and then empties it, and At
 * reads the result. The renderer's statistics show what pixels can't, such as how many calls a
 * frame took or whether hidden meshes were skipped.
 */
#include "platform/render/gl_renderer.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/render/bitmap.h"
#include "platform/window/gl_window.h"
#include "support/fake_machine.h"

namespace boltyard {
namespace {

constexpr int kSide = 100;
constexpr Rect kWindow{{0, 0}, {kSide, kSide}};
constexpr Color kRed = Rgb(0xFF0000), kGreen = Rgb(0x00FF00), kBlue = Rgb(0x0000FF);

MATCHER_P(Shows, color, "") {
    const Vec3 expected = Vec3(color.R, color.G, color.B) * 255.f;
    *result_listener << "which is " << arg.r << " " << arg.g << " " << arg.b;
    // Leaves room for rounding in blending and shading.
    return glm::distance(arg, expected) < 5;
}

/// A square from -1 to 1 that faces a camera looking along +z.
MeshRef Square(Color paint, Vec3 normal = Vec3(0), bool isTranslucent = false) {
    Mesh mesh{.Indices = {0, 1, 2, 0, 2, 3}, .IsTranslucent = isTranslucent};
    // The corners run clockwise as the camera sees them, which makes this the front. The last
    // vector is the offset that a mesh's Blend brings in.
    for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
        mesh.Vertices.push_back({Vec3(corner, 0), normal, paint, 1, {0, 4, 0}});
    return std::make_shared<const Mesh>(std::move(mesh));
}

/// Shapes and meshes both count in pixels from the bottom left.
class GlRendererTest : public testing::Test {
protected:
    void SetUp() override {
        // The window brings the GL context, which must exist before the renderer makes its first
        // GL call.
        _window.emplace(GlWindow::Kind::Offscreen, glm::ivec2(kSide));
        Renderer.emplace(Files, Font);
        // The green corner shows which way up a picture is drawn and how far it is stretched.
        Files.Assets["art/flag.svg"] = R"(<svg viewBox="0 0 40 20"><rect width="40" height="20" fill="#F00"/>
            <rect width="5" height="5" fill="#0F0"/></svg>)";
        Files.Assets["art/broken.svg"] = "rubbish";
    }

    // The renderer must go while its context still exists. Left to the order of the members, the
    // window, declared last, would be destroyed first.
    void TearDown() override { Renderer.reset(); }

    // Unlike the shape, the clip counts from the top left: rows 0 to 70 of a clip are the pixels
    // from 30 up.
    void Add(decltype(FlatShape::Shape) shape, Rect clip = kWindow) {
        Frame.Shapes.push_back({std::move(shape), {.Origin = {0, kSide}}, clip});
    }
    void Add(MeshRef mesh, Vec3 position, Color tint = kWhite, Vec3 scale = Vec3(10)) {
        Frame.Meshes.push_back({std::move(mesh), Placement(position, kNoRotation, scale), tint});
    }

    /// Draws what was added, and begins an empty frame.
    void Draw() {
        Renderer->Draw(Frame);
        EXPECT_EQ(glGetError(), GL_NO_ERROR);
        Frame.Meshes.clear();
        Frame.Shapes.clear();
    }

    static Vec3 At(int x, int y) {
        Pixel pixel;
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return pixel;
    }

    FakeFiles Files;
    FreeTypeFont Font;
    std::optional<GlRenderer> Renderer;
    // Maps pixels 0 to 100 onto -1 to 1: 50 times 2/100, less 1, is 0, the middle.
    DrawList Frame{kWindow.Max, kBlack, Placement({-1, -1, 0}, kNoRotation, Vec3(2.f / kSide))};

private:
    std::optional<GlWindow> _window;
};

TEST_F(GlRendererTest, NearMeshesHideFarOnesAndTranslucentOnesHideNothing) {
    const MeshRef solid = Square(kWhite);
    const MeshRef veil = Square(kBlack.WithAlpha(0.5f), Vec3(0), true);
    // Smaller z is nearer. The veils come first in the list, yet must be blended over the solid
    // squares behind them; the third lies behind the red one and must not show.
    Add(veil, {50, 60, -9});
    Add(veil, {60, 60, -8});
    Add(veil, {40, 40, 0});
    Add(solid, {40, 40, -5}, kRed);
    Add(solid, {50, 50, 5}, kGreen, Vec3(30));
    Draw();
    EXPECT_THAT(At(40, 40), Shows(kRed));
    EXPECT_THAT(At(25, 25), Shows(kGreen));
    EXPECT_THAT(At(45, 60), Shows(Rgb(0x008000)));
    // Two veils overlap here, and each halves the green: 255, 128, 64.
    EXPECT_THAT(At(55, 60), Shows(Rgb(0x004000)));
    // Five squares in two calls, so they are drawn in batches.
    EXPECT_EQ(Renderer->Stats().DrawCalls, 2);
}

TEST_F(GlRendererTest, BackFacesAndMeshesOutOfViewAreNotDrawn) {
    const MeshRef square = Square(kRed);
    Add(square, {20, 20, 0}, kWhite, {-10, 10, -10});  // Turned about.
    // Mirroring reverses the order of the corners, but the square still faces the camera and must
    // not be taken for a back face.
    Add(square, {50, 20, 0}, kWhite, {-10, 10, 10});   // Mirrored.
    Add(square, {105, 20, 0});
    Add(square, {115, 50, 0});
    Add(square, {80, -20, 0});
    // The full offset of 4, scaled by 10, lifts the square 40 pixels, from -20 to 20. Judged by
    // its place without the blend, it would be dropped as out of view.
    Frame.Meshes.back().Blend = 1;
    Draw();
    EXPECT_THAT(At(20, 20), Shows(kBlack));
    for (int x : {50, 80, 98}) EXPECT_THAT(At(x, 20), Shows(kRed)) << x;
    // Two triangles each for four of the five squares: one was left out before drawing.
    EXPECT_EQ(Renderer->Stats().MeshTriangles, 8);
}

TEST_F(GlRendererTest, TopsKeepTheirColourAndSidesAreShaded) {
    constexpr Color kGrey = Rgb(0x808080);
    Add(Square(kGrey, kUp), {20, 50, 0}, kWhite, {10, 3, 1});
    Add(Square(kGrey, -kForward), {60, 50, 0});
    Draw();
    EXPECT_THAT(At(20, 50), Shows(kGrey));
    // The side drops from 128 to below 110, and its red drops further than its blue.
    EXPECT_LT(At(60, 50).r, 110);
    EXPECT_GT(At(60, 50).b, At(60, 50).r);
}

TEST_F(GlRendererTest, LetsGoOfAMeshThatNobodyHolds) {
    Add(Square(kRed), {50, 50, 0});
    // Taken before Draw, which empties the frame. After that only the renderer could still hold
    // the mesh, and the second, empty frame lets it drop it.
    const std::weak_ptr<const Mesh> mesh = Frame.Meshes.back().Shape;
    Draw();
    Draw();
    EXPECT_TRUE(mesh.expired());
}

TEST_F(GlRendererTest, BoxesAreRoundedStrokedAndClippedInOneCall) {
    // A radius of 99 is cut to half the side, 20, so the box becomes a ring 5 pixels thick.
    Add(BoxShape{{{0, 0}, {40, 40}}, 99, kRed, kRed, 5});
    Add(BoxShape{{{50, 0}, {100, 100}}, 10, kWhite, kBlack}, {{60, 0}, {80, 70}});
    Draw();
    EXPECT_THAT(At(2, 20), Shows(kRed));
    EXPECT_THAT(At(2, 2), Shows(kBlack));
    EXPECT_THAT(At(20, 20), Shows(kBlack));
    // The pixel's centre lies 19.8 from the middle of the ring, right at the outer radius of 20,
    // so it is partly covered.
    EXPECT_THAT(At(5, 6).r, testing::AllOf(testing::Gt(20), testing::Lt(235))) << "a smoothed edge";
    // The blend from white to black spans the whole box, not the clip: the centre of row 30 is
    // 30.5 of 100 up from the black end.
    for (int x : {60, 79}) EXPECT_THAT(At(x, 30), Shows(kBlack.Lighter(0.305f)));
    for (auto [x, y] : {std::pair{59, 50}, {80, 50}, {70, 29}}) EXPECT_THAT(At(x, y), Shows(kBlack));
    EXPECT_EQ(Renderer->Stats().DrawCalls, 1);
}

TEST_F(GlRendererTest, OnlyAnOpaqueBoxOverTheWholeWindowSkipsWhatLiesUnderIt) {
    const auto drawsMesh = [&](BoxShape cover, Rect clip = kWindow) {
        Add(Square(kRed), {50, 50, 0});
        Add(cover, clip);
        Draw();
        return Renderer->Stats().MeshTriangles > 0;
    };
    EXPECT_FALSE(drawsMesh({kWindow, 0, kBlue, kBlue}));
    EXPECT_THAT(At(0, 0), Shows(kBlue));
    // From here on, each cover leaves something visible: a transparent end, rounded corners, or a
    // clip one pixel short on every side.
    EXPECT_TRUE(drawsMesh({kWindow, 0, kBlue, kClear}));
    EXPECT_TRUE(drawsMesh({kWindow, 9, kBlue, kBlue}));
    EXPECT_TRUE(drawsMesh({kWindow, 0, kBlue, kBlue}, kWindow.Grown(-1)));
}

// The 40 by 20 flag has a green corner of 5 by 5. Contain scales it by 2.5 to rows 25 to 75, the
// corner reaching down to 62.5; Stretch makes the corner 12.5 wide and 25 high; Sliced keeps it at
// 5 by 5, as it lies within the border of 8.
TEST_F(GlRendererTest, PicturesFitTheirArea) {
    struct Case {
        PictureShape Picture;
        std::vector<std::pair<glm::ivec2, Color>> Pixels;
    };
    // A radial fill of 0.3 sweeps 108 degrees clockwise from the top: the point at 95,40 lies at
    // about 102 degrees and is filled, the one at 95,30 at about 113 and is not. Pure red turns to
    // a grey of 0.299 times 255, or 76, and half a tint over black leaves 128.
    const Case cases[] = {
        {{.Fit = PictureFit::Contain}, {{{5, 70}, kGreen}, {{5, 30}, kRed}, {{5, 80}, kBlack}}},
        {{.Fit = PictureFit::Stretch}, {{{9, 80}, kGreen}, {{99, 0}, kRed}}},
        {{.Fit = PictureFit::Sliced, .Border = 8}, {{{2, 97}, kGreen}, {{7, 97}, kRed}, {{2, 92}, kRed}}},
        {{.Fit = PictureFit::Stretch, .RadialFill = 0.3f},
         {{{55, 95}, kRed}, {{95, 40}, kRed}, {{95, 30}, kBlack}, {{45, 95}, kBlack}}},
        {{.IsGrey = true}, {{{50, 50}, Rgb(0x4C4C4C)}}},
        {{.Tint = kWhite.WithAlpha(0.5f)}, {{{50, 50}, Rgb(0x800000)}}},
    };
    for (const Case& test : cases) {
        PictureShape picture = test.Picture;
        picture.Name = "flag";
        picture.Area = kWindow;
        Add(picture);
        Draw();
        for (const auto& [at, color] : test.Pixels)
            EXPECT_THAT(At(at.x, at.y), Shows(color))
                << "case " << &test - cases << " at " << at.x << "," << at.y;
    }
}

TEST_F(GlRendererTest, AMissingOrBrokenPictureShowsNothing) {
    for (const char* name : {"", "absent", "broken"}) Add(PictureShape{name, kWindow});
    Draw();
    EXPECT_EQ(Renderer->Stats().Triangles, 0);
}

TEST_F(GlRendererTest, AGlyphStandsOnItsBaselineInsideItsOutline) {
    // The outline goes first, so that the letter itself covers its inner part.
    Add(GlyphShape{U'I', {20, 20}, 80, 6, kBlue});
    Add(GlyphShape{U'I', {20, 20}, 80, 0, kWhite});
    Draw();
    // Half the advance at size 80, the middle of the letter's stem.
    const int x = 20 + Font.Advance(U'I') * 40;
    const int top = 20 + Font.CapHeight() * 80;
    for (int y : {21, top - 2}) EXPECT_THAT(At(x, y), Shows(kWhite)) << y;
    // The outline reaches 6 pixels beyond the letter, here down to row 14.
    for (int y : {15, 18, top + 3}) EXPECT_THAT(At(x, y), Shows(kBlue)) << y;
    for (int y : {12, top + 8}) EXPECT_THAT(At(x, y), Shows(kBlack)) << y;
}

TEST_F(GlRendererTest, AFrameThatOverflowsTheAtlasIsStillRight) {
    constexpr int kPictures = 10;
    // Steps of 25 exceed the tolerance of the colour check, so a mixed-up picture is noticed; the
    // largest, 225, stays within the blue byte.
    const auto colorOf = [](int i) { return 0xFF0000u + i * 25; };
    for (int i = 0; i < kPictures; ++i)
        Files.Assets[fmt::format("art/{}.svg", i)] = fmt::format(
            R"(<svg width="9" height="9"><rect width="9" height="9" fill="#{:06X}"/></svg>)", colorOf(i));

    for (int frame = 0; frame < 6; ++frame) {
        for (int i = 0; i < kPictures; ++i) {
            const Rect column{{i * 10, 0}, {i * 10 + 10, 50}};
            // Each picture is 700 pixels wide and high, though only a strip of 10 shows, which is
            // what fills the atlas. As a clip the column covers the upper half, as a box the
            // lower.
            Add(PictureShape{std::to_string(i), kWindow.Grown(300)}, column);
            Add(BoxShape{column, 2, kGreen, kGreen});
        }
        Draw();
        for (int i = 0; i < kPictures; ++i) {
            EXPECT_THAT(At(i * 10 + 5, 75), Shows(Rgb(colorOf(i))));
            EXPECT_THAT(At(i * 10 + 5, 25), Shows(kGreen));
        }
    }
    EXPECT_EQ(Renderer->Stats().DrawCalls, 1) << "the atlas has grown to hold the frame";
}

TEST_F(GlRendererTest, SavesTheFrameUprightOrThrows) {
    // Fills the upper half, since the file's first pixel is its top left one: saved upside down,
    // it would be black.
    Add(BoxShape{{{0, 50}, {100, 100}}, 0, kRed, kRed});
    Draw();
    const std::string path = testing::TempDir() + fmt::format("boltyard_frame_{}.png", getpid());
    Renderer->SavePng(path);
    const SurfaceOwner saved(IMG_Load(path.c_str()));
    // Removed before the assertion, which would leave the test early. It also means that the path
    // used below has no folder.
    std::filesystem::remove(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(*static_cast<const Pixel*>(saved->pixels), Pixel(255, 0, 0, 255));
    EXPECT_THROW(Renderer->SavePng(path + "/no/folder.png"), std::runtime_error);
}

}  // namespace
}  // namespace boltyard
