/*
 * Draws small worlds into an offscreen window and checks the colours that come out at chosen world
 * points. The fixture owns the window, a root object and a camera ten units in front of the
 * origin; tests hang unlit squares or effects under the root and then sample. Sampling draws the
 * world anew, so a change to an object, material or camera shows in the next sample without
 * further steps. Things that move or fade also need simulated time to pass between samples.
 */
#include "engine/render/renderer.h"

#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/ribbon.h"
#include "engine/render/screen.h"
#include "engine/render/shatter.h"
#include "engine/render/thumbnail.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace brisquel {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Black{0, 0, 0};
constexpr Color Clear{0, 0, 0, 0};

// Measures the distance over all four channels, so alpha counts too. The limit of 0.03 is about
// seven steps of an 8-bit channel, which absorbs rounding.
auto Is(Color expected) {
    return testing::Truly([expected](Color color) {
        const Color off = color - expected;
        return glm::length(Vec4(off.r, off.g, off.b, off.a)) < 0.03f;
    });
}

/// A unit square that faces -z. Being a static, it outlives every test's context.
MeshPtr Square() {
    const Vec3 normal = -Axis::Forward;
    // Seen from -z the corners run clockwise from the top left, and v grows downwards, so the
    // first row of a texture lies at the top.
    static const MeshPtr square = MakeMesh({{{{-0.5f, 0.5f, 0}, normal, {0, 0}},
                                             {{0.5f, 0.5f, 0}, normal, {1, 0}},
                                             {{0.5f, -0.5f, 0}, normal, {1, 1}},
                                             {{-0.5f, -0.5f, 0}, normal, {0, 1}}},
                                            {0, 1, 2, 0, 2, 3}});
    return square;
}

Object& AddSquare(Object& parent, Vec3 position, Material material, float size = 1) {
    Object& object = parent.AddChild("Square", position);
    object.SetLocalScale(size);
    // The squares share one mesh and differ only in material and transform, which lets the
    // batching test expect a single draw call.
    object.Add<MeshRenderer>(Square(), std::move(material));
    return object;
}

Material Flat(Color color) {
    return {.tint = color, .isLit = false, .blend = color.a < 1 ? Blend::Transparent : Blend::Opaque};
}

class RendererTest : public EngineTest {
protected:
    RendererTest() { camera.background = Black; }
    // The screen size is static and outlasts the fixture, so it is put back for whichever test
    // comes next.
    ~RendererTest() override { Screen::SetSize({Screen::ReferenceWidth, Screen::ReferenceHeight}); }

    /// Draws, and gives the colour where that point of the world appears.
    Color ColorAt(Vec3 point) {
        DrawWorld();
        // The viewport counts y from the bottom and the captured picture from the top, hence the
        // flip. On 180 by 320 the world's origin lands at (90, 160), which is row 320 - 1 - 160 =
        // 159.
        const Pixels pixel = Vec2(camera.WorldToViewport(point)) * Vec2(Screen::Size());
        return window->Capture().At(pixel.x, Screen::Size().y - 1 - pixel.y).ToColor();
    }

    // Optional so that a test can replace it: emplace destroys the old window before it makes the
    // new one. It is declared ahead of the objects, so it exists before them and goes after them.
    std::optional<Window> window{std::in_place, WindowSettings{.size = Pixels(180, 320), .isOffscreen = true}};
    Object& root = Object::Create("Root");
    Camera& camera = root.AddChild("Camera", {0, 0, -10}).Add<Camera>();
};

TEST_F(RendererTest, ShowsFrontsWithXToTheRightAndSurvivesANewContext) {
    AddSquare(root, {2, 3, 0}, Flat(Red));
    AddSquare(root, {-2, 3, 0}, Flat(Green)).SetLocalScale({-1, 1, 1});
    // Turned by 180 degrees, this square shows its back and must stay invisible, while the
    // mirrored one above must still show its front.
    AddSquare(root, {0, 0, 0}, Flat(Red)).SetEulerAngles({0, 180, 0});
    EXPECT_GT(camera.WorldToViewport({2, 3, 0}).x, 0.5f);
    // Each pass samples first and swaps the window afterwards, so the centre is checked at 180 by
    // 320 and at one pixel, and the colours below at 90 by 200.
    for (const Pixels& size : {Pixels(1, 1), Pixels(90, 200)}) {
        EXPECT_THAT(ColorAt({}), Is(Black));
        window.emplace(WindowSettings{.size = size, .isOffscreen = true});
    }
    EXPECT_THAT(ColorAt({2, 3, 0}), Is(Red));
    EXPECT_THAT(ColorAt({-2, 3, 0}), Is(Green));
}

TEST_F(RendererTest, BatchesWhatIsAlikeAndLeavesOutWhatCannotBeSeen) {
    // An empty world may cost draws of its own, so its counts are taken first and subtracted
    // below.
    DrawWorld();
    const gl::DrawStats empty = gl::Stats();
    // Ten squares that differ in tint and depth should still join into one call of 10 * 2 = 20
    // triangles. The three added after them are out of view, of zero size, or on a masked layer,
    // and add nothing.
    for (float i = 0; i < 10; ++i) AddSquare(root, {0, 0, i}, Flat({i / 10, 0, 0}));
    AddSquare(root, {50, 0, 0}, Flat(Red));
    AddSquare(root, {}, Flat(Red), 0);
    AddSquare(root, {}, Flat(Red)).SetLayer(3);
    camera.layerMask = ~LayerBit(3);
    // A shadow pass would add calls and triangles of its own to the counts.
    for (MeshRenderer* renderer : MeshRenderer::AllLive()) renderer->SetCastsShadow(false);
    DrawWorld();
    EXPECT_EQ(gl::Stats().drawCalls - empty.drawCalls, 1);
    EXPECT_EQ(gl::Stats().triangles - empty.triangles, 20);
}

TEST_F(RendererTest, BlendsFromFarToNear) {
    // The near square is added first, so drawing in order of creation would fail. Far to near,
    // green over black gives (0, 0.5, 0), and red over that gives (0.5, 0.25, 0); the other way
    // round it would be (0.25, 0.5, 0).
    AddSquare(root, {0, 0, -1}, Flat(Red.WithAlpha(0.5f)));
    AddSquare(root, {0, 0, 1}, Flat(Green.WithAlpha(0.5f)));
    EXPECT_THAT(ColorAt({}), Is({0.5f, 0.25f, 0}));
}

TEST_F(RendererTest, AShadowFallsAwayFromTheSunAndIsBlue) {
    const Vec3 towardsSun = Lighting().direction;
    AddSquare(root, {}, {}, 100).SetEulerAngles({90, 0, 0});
    // Moved from the origin straight towards the sun, the square casts its shadow back onto the
    // origin. Both squares lie level, so the shadow keeps its unit size and the point at x = 2
    // stays lit.
    AddSquare(root, towardsSun * 3.0f, {}).SetEulerAngles({90, 0, 0});
    camera.GetObject().SetPosition({0, 10, -10});
    camera.GetObject().LookAt({});
    const Color shade = ColorAt({});
    EXPECT_LT(shade.r, ColorAt({2, 0, 0}).r - 0.15f);
    EXPECT_GT(shade.b, shade.r + 0.15f);
}

TEST_F(RendererTest, TexturesFromCamerasAndThumbnailsAreUprightOnAClearGround) {
    const Template model = [](Object& object) {
        AddSquare(object, {0, 1, 0}, Flat(Red));
        AddSquare(object, {0, -1, 0}, Flat(Green));
    };
    Instantiate(model).SetLayer(1);
    // The main camera must not see the model itself, only the poster that shows its picture;
    // otherwise the model's own squares could pass for the texture.
    camera.layerMask = LayerBit(0);
    Camera& preview = root.AddChild("Preview", {0, 0, -3}).Add<Camera>();
    preview.layerMask = LayerBit(1);
    preview.background = Clear;
    preview.target = std::make_shared<RenderTexture>(Pixels(64));
    camera.background = Color{0, 0, 1};

    // A reference to the live material, so that setting the texture in the loop changes the poster
    // already in the scene.
    Material& poster =
        AddSquare(root, {}, {.isLit = false, .blend = Blend::Transparent}, 6).Get<MeshRenderer>()->GetMaterial();
    const ThumbnailDef head{.viewAngles = {}};
    const TexturePtr thumbnail = Texture::FromPainter(head.size, [&] { return PaintThumbnail(model, head); });
    for (const TexturePtr& texture : {TexturePtr(preview.target), thumbnail}) {
        poster.texture = texture;
        // The poster is 6 high, so 1.8 is 0.6 of the way from its middle to its edge, within the
        // red square. The model is empty between -0.5 and 0.5, so the poster's middle must let the
        // blue background through.
        EXPECT_THAT(ColorAt({0, 1.8f, 0}), Is(Red));
        EXPECT_THAT(ColorAt({0, -1.8f, 0}), Is(Green));
        EXPECT_THAT(ColorAt({}), Is(*camera.background));
    }
}

TEST_F(RendererTest, ARibbonLiesOnlyWhereItsObjectWentWhileDrawingAndFades) {
    Ribbon& ribbon = root.AddChild("Runner", {0, -5, 0}).Add<Ribbon>(RibbonDef{.lifetime = 3});
    const auto climb = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            ribbon.GetObject().Translate({0, 0.1f, 0});
            // A frame runs after each step of 0.1, so the ribbon meets the path as small moves and
            // not as one leap.
            RunFrames(1);
        }
    };
    climb(20);
    ribbon.SetDrawing(false);
    climb(20);
    ribbon.SetDrawing(true);
    climb(10);
    // So far the object drew from -5 to -3, moved unseen to -1 and drew again up to 0. This leap
    // to 5 within one frame must not be bridged, which is why y = 3 stays black.
    ribbon.GetObject().Translate({0, 5, 0});
    climb(2);

    EXPECT_THAT(ColorAt({0, -4, 0}), Is({}));
    EXPECT_THAT(ColorAt({0, -2, 0}), Is(Black));
    EXPECT_THAT(ColorAt({0, -0.3f, 0}), Is({}));
    EXPECT_THAT(ColorAt({0, 3, 0}), Is(Black));
    RunSeconds(3);
    EXPECT_THAT(ColorAt({0, -4, 0}), Is(Black));
}

TEST_F(RendererTest, AShatteredMeshGivesWayToPiecesThatClearThemselvesAway) {
    Object& square = AddSquare(root, {}, Flat(Red), 3);
    // Taken before the shattering and with the square included, so the pieces must be gone again
    // for the count to match at the end.
    const int objectCount = Scenes::ObjectCount();
    Shatter(square, {.seconds = 1});
    EXPECT_THAT(ColorAt({0.5f, 0, 0}), Is(Red));
    RunSeconds(1.1f);
    EXPECT_THAT(ColorAt({0.5f, 0, 0}), Is(Black));
    EXPECT_EQ(Scenes::ObjectCount(), objectCount);
}

TEST_F(RendererTest, TheSeaCoversTheSkyBelowTheHorizonAndMoves) {
    // With a background colour set, the sky would not show; an empty one leaves the ground to it.
    camera.background.reset();
    root.Add<Sky>(SkyDef{.zenith = Green, .horizon = Green, .stars = Green});
    // The sky is pure green and the sea has no green in it, so a green value of exactly 0 proves
    // that no sky shows through. Movement can then be read from red alone.
    root.AddChild("Sea", {0, -3, 0}).Add<Sea>(SeaDef{.deep = Black, .shallow = Red, .crest = Clear, .speed = 5});
    EXPECT_THAT(ColorAt({0, 3, 0}), Is(Green));
    const Color before = ColorAt({0, -3, 0});
    EXPECT_EQ(before.g, 0);
    RunSeconds(1);
    EXPECT_NE(ColorAt({0, -3, 0}).r, before.r);
}

}  // namespace
}  // namespace brisquel
