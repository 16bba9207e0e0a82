/*
 * Draws interface and world together into an offscreen window and checks the captured pixels. A
 * picture takes several steps in a fixed order: the interface is painted first, which yields the
 * area that its opaque shapes will hide; the world is then drawn without that area, and the
 * interface goes on top. Colours are sampled by offset from the middle of the canvas. A blue
 * backdrop fills the canvas, so a bare spot shows as blue.
 */
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/paint/font.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace brisquel {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

class DrawingTest : public UiTest {
protected:
    DrawingTest() { canvas.Add<RoundedRect>(RoundedRectDef{.color = Blue}); }

    static RoundedRect& AddPlate(Object& parent, const RectDef& rect, Color color, float radius = 0) {
        return UiRect::AddChild(parent, "Plate", rect)
            .Add<RoundedRect>(RoundedRectDef{.color = color, .radius = radius});
    }

    void Draw() {
        // The frame settles layout before anything is painted. Painting has to come before the
        // world, or the hidden area would be that of the previous picture.
        RunFrames(1);
        renderer.Paint();
        DrawWorld(renderer.Hidden());
        renderer.Draw();
        picture = window.Capture();
    }

    /// Red, green and blue at an offset from the middle of the canvas.
    Vec3 At(Vec2 offset) const {
        // Turns canvas units into pixels. The window is wider in shape than the canvas, so the
        // play area starts some way in from the left; y is flipped because the picture counts rows
        // from the top.
        const Pixels pixel = (middle + offset) * Screen::PixelsPerUnit();
        const Color color = picture.At(Screen::PlayArea().origin.x + pixel.x, picture.size.y - 1 - pixel.y).ToColor();
        return {color.r, color.g, color.b};
    }

    // An odd scale, at which nothing falls on whole pixels.
    Window window{{.size = Pixels(500, 701), .isOffscreen = true}};
    // Declared after the window, so it is made when a context exists and is gone before the window
    // is.
    CanvasRenderer renderer;
    Bitmap picture;
};

TEST_F(DrawingTest, OpaqueAndBlendedShapesKeepTheirOrderWithoutSeams) {
    AddPlate(canvas, RectDef::Centered({400, 400}), Green.WithAlpha(0.5f));
    Object& card = AddPlate(canvas, RectDef::Centered({301, 301}), Red, 60).GetObject();
    // Red on red: these inner plates must leave no trace. Their scaled and turned edges would show
    // as a thin line if the soft rim let blue or green through.
    AddPlate(card, RectDef::Centered({133, 133}), Red, 30).GetObject().SetLocalScale(1.07f);
    AddPlate(card, RectDef::Centered({90, 90}), Red, 10).GetObject().Rotate({0, 0, 30});
    Draw();

    // The opaque backdrop covers the whole canvas, so the world can be left out everywhere in the
    // play area.
    EXPECT_EQ(renderer.Hidden().size, Screen::PlayArea().size);
    EXPECT_THAT(At({319, 0}), IsNear({0, 0, 1}));
    // The card's corner arc has its centre at 90.5 and a radius of 60. This point is 54.5 further
    // on both axes, about 77 away, so it is off the card and shows half green over blue.
    EXPECT_THAT(At({145, 145}), IsNear({0, 0.5f, 0.5f}, 0.01f));
    // At (125, 125) the distance to the arc's centre is about 49, so the whole square tested lies
    // within the card.
    for (float y = -125; y <= 125; ++y) {
        for (float x = -125; x <= 125; ++x) ASSERT_THAT(At({x, y}), IsNear({1, 0, 0}, 0.01f)) << x << ", " << y;
    }
}

TEST_F(DrawingTest, MasksGroupsAndFillsReachThePicture) {
    // Only the upper half of the sprite is painted; in SVG y runs downwards.
    const auto sprite = Sprite::FromSvg("<svg width='8' height='8'><path d='M0 0H8V4H0Z' fill='#f00'/></svg>");
    Object& frame = UiRect::AddChild(canvas, "Frame", RectDef::Centered({200, 400}));
    frame.Add<Mask>();
    frame.Add<UiGroup>(0.5f);
    auto& image = UiRect::AddChild(frame, "Image", RectDef::Centered({400, 400})).Add<Image>();
    image.SetSprite(&*sprite);
    image.SetFillMethod(FillMethod::Circle);
    image.SetFillAmount(0.7f);
    Draw();

    EXPECT_THAT(At({50, 50}), IsNear({0.5f, 0, 0.5f}, 0.01f));
    // Each point is bare for its own reason: the lower half of the sprite is empty, the 252
    // degrees of the fill do not reach the upper left, and x = 150 is outside the mask, which ends
    // at 100.
    for (const Vec2& bare : {Vec2(50, -50), Vec2(-50, 50), Vec2(150, 50)}) EXPECT_THAT(At(bare), IsNear({0, 0, 1}));
}

TEST_F(DrawingTest, TheWorldIsLeftOutOnlyWhereAnOpaquePlateWillBe) {
    canvas.Get<RoundedRect>()->SetEnabled(false);
    Camera& camera = Object::Create("Camera").Add<Camera>();
    camera.background = Blue;
    Draw();
    // Makes sure the old picture really is blue, since the check below depends on it.
    ASSERT_THAT(At({0, 0}), IsNear({0, 0, 1}));

    // What is not drawn again would still be blue.
    camera.background = Red;
    // These sizes end between pixels. The area left out must be rounded inwards, or a rim would be
    // neither drawn by the world nor fully covered by the plate.
    AddPlate(canvas, RectDef::Centered({201.3f, 150.7f}), Green);
    AddPlate(canvas, RectDef::Centered({90, 300}), Green.WithAlpha(0.5f));
    Draw();
    const PixelRect hidden = renderer.Hidden();
    // Without this, a renderer that never left anything out would pass.
    EXPECT_GT(hidden.size.x * hidden.size.y, 0);
    const PixelRect area = Screen::PlayArea();
    for (int y = 0; y < area.size.y; ++y) {
        for (int x = area.origin.x; x < area.origin.x + area.size.x; ++x)
            ASSERT_EQ(picture.At(x, y).b, 0) << x << ", " << y;
    }
    EXPECT_THAT(At({0, 0}), IsNear({0, 1, 0}));
    // Above the opaque plate, which ends at 75, only the translucent one covers the point. The red
    // world shines through, so a translucent plate must not count as hiding it.
    EXPECT_THAT(At({0, 140}), IsNear({0.5f, 0.5f, 0}, 0.01f));
}

TEST_F(DrawingTest, TextIsCentredWithinItsOutlineAndSurvivesAScreenOfOnePixel) {
    UiRect::AddChild(canvas, "Label").Add<Text>("I", TextStyle{.size = 200, .outline = 0.2f, .outlineColor = Green});
    Draw();
    EXPECT_THAT(At({0, 0}), IsNear({1, 1, 1}));
    // The rim is hit at equal distances above and below, so the letter is centred to within the
    // width of its outline.
    for (const Vec2& rim : {Vec2(0, 95), Vec2(0, -95), Vec2(-40, 0)}) EXPECT_THAT(At(rim), IsNear({0, 1, 0}));

    AddPlate(canvas, RectDef::Centered({100, 100}), Red, 20);
    // Nothing is checked after this; it is enough that rounded shapes and text get through a draw
    // at this size.
    Screen::SetSize({1, 1});
    Draw();
}

TEST_F(DrawingTest, AnEmojiThatTheTypefaceLacksIsDrawnAndNotBoxed) {
    const auto ink = [](char32_t code) { return Font::Rasterize(code, 40).bitmap; };
    // Compares size and then each channel of each pixel, so one differing pixel is enough to tell
    // a real glyph from the box.
    const auto isSame = [](const Bitmap& a, const Bitmap& b) {
        return a.size == b.size && std::ranges::equal(a.pixels, b.pixels, [](const auto& p, const auto& q) {
                   return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
               });
    };
    // Neither face has the party face, so it shows the box.
    const Bitmap box = ink(0x1F973);
    EXPECT_FALSE(Font::Has(0x1F973));
    for (const char32_t emoji : {U'😀', U'❤', U'⛄', U'🐧'}) {
        EXPECT_TRUE(Font::Has(emoji));
        // Shown as a number, because a char32_t cannot be written to a narrow stream in C++20.
        EXPECT_FALSE(isSame(ink(emoji), box)) << static_cast<std::uint32_t>(emoji);
    }
}

}  // namespace
}  // namespace brisquel
