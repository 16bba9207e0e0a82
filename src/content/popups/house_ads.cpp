/*
 * Builds the adverts that the desktop back-end shows, two banners and a full-screen video, and
 * registers a build function for each under the path by which DesktopAds knows it. Registering
 * builds nothing; a function runs on the root it is given when its template is used. The banners
 * share their ground and the AD mark, and the video adds a HouseVideo component with the controls
 * it drives.
 */
#include "content/popups/house_ads.h"

#include "content/kit/ui_controls.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "sdk/desktop/desktop_ads.h"
#include "sdk/desktop/house_video.h"

namespace brisquel {
namespace {

using namespace Palette;

// The skin's name is also the last part of the sprite's path: "Cat" loads
// "BuildIn/Sprites/Skin/Cat". It must match the sprite exactly.
Object& AddSkin(Object& parent, const std::string& skin, const RectDef& rect) {
    return Ui::Icon(parent, skin, "BuildIn/Sprites/Skin/" + skin, rect).GetObject();
}

// The inset is given as positive distances from the top left corner. Its y is negated because y
// grows upwards.
void AddAdMark(Object& ad, Vec2 inset) {
    Object& mark = Ui::Plate(ad, "AdMark", RectDef::Docked(Anchor::TopLeft, {inset.x, -inset.y}, {48, 30}),
                             Navy.WithAlpha(0.6f), 8)
                       .GetObject();
    Ui::Label(mark, "Text", "AD", RectDef::Stretched(), {.size = 22, .isOutlined = false});
}

// Puts the canvas on the root but returns the ground, so that the callers' pictures and texts are
// placed relative to the advert and not to the screen.
Object& AddBannerGround(Object& root, const RectDef& rect, float radius) {
    root.Add<Canvas>(Ui::Order::Banner);
    Object& ground = Ui::Node(root, "Ad", rect);
    ground.Add<RoundedRect>(RoundedRectDef{.radius = radius, .top = Purple, .bottom = Blue});
    AddAdMark(ground, Vec2(8));
    return ground;
}

void BuildBottomBanner(Object& root) {
    Object& ad = AddBannerGround(root, RectDef::BottomBar(Ui::BannerHeight), 0);
    AddSkin(ad, "Penguin", RectDef::At(Anchor::Left, {104, 0}, Vec2(92)));
    AddSkin(ad, "Viking", RectDef::At(Anchor::Right, {-72, 0}, Vec2(92)));
    Ui::Label(ad, "Slogan", "Who will you roll as next?", RectDef::Stretched({150, 120, 0, 0}), {.size = 28});
}

void BuildRectangle(Object& root) {
    Object& ad = AddBannerGround(root, RectDef::Docked(Anchor::Bottom, {0, 8}, Ui::RectangleAdSize), 16);
    Ui::Rays(ad, "Rays", RectDef::Centered(Vec2(200), {0, 20}));
    AddSkin(ad, "Dino", RectDef::Centered(Vec2(170), {0, 22}));
    Ui::Label(ad, "Slogan", "Collect them all!", RectDef::BottomBar(56, {12, 12, 0, 6}), {.size = 28});
}

void AddParade(Object& screen) {
    constexpr float HopSeconds = 0.3f;
    float place = -1;
    for (const char* skin : {"Cat", "Santa", "Robot"}) {
        Object& figure = AddSkin(screen, skin, RectDef::Centered(Vec2(place == 0 ? 360 : 280), {place * 190, -60}));
        // Each hop goes up in 0.3 seconds and back down in another 0.3. Unscaled time keeps the
        // figures moving while the game's time is stopped.
        Tweens::LocalMoveBy(figure, {0, 70, 0}, HopSeconds)
            .SetDelay((place + 1) * 0.15f)
            .SetLoops(LoopForever, LoopType::Yoyo)
            .SetUnscaled();
        ++place;
    }
}

}  // namespace

struct HouseAdsBlueprint {
    static void BuildVideo(Object& root) {
        root.Add<Canvas>(Ui::Order::Video);
        Object& screen = Ui::Backdrop(root, "Screen", Purple, Blue);
        Ui::Rays(screen, "Rays", RectDef::Centered(Vec2(640), {0, -30}));
        AddParade(screen);
        Ui::Label(screen, "Slogan", "Dress up and roll!", RectDef::Centered({580, 80}, {0, 290}),
                  {.size = 56, .color = Gold});
        Ui::Label(screen, "Promise", "Your reward is on its way", RectDef::Docked(Anchor::Bottom, {0, 150}, {580, 50}));
        // Set further in than on the banners, since the clock takes the top left corner.
        AddAdMark(screen, {128, 52});

        HouseVideo& video = root.Add<HouseVideo>();
        const Vec2 corner(Ui::TouchSize);
        Object& clock = Ui::Plate(screen, "Clock", RectDef::Docked(Anchor::TopLeft, {Ui::Margin, -Ui::Margin}, corner),
                                  Navy, Ui::Pill)
                            .GetObject();
        video._countDown = Ui::Label(clock, "CountDown", "3", RectDef::Stretched(), {.size = 44});
        video._progress = Ui::Bar(screen, "Progress", RectDef::Docked(Anchor::Bottom, {0, 96}, {520, 36}), Amber);
        // The bar starts empty, to match a countdown that has not begun.
        video._progress->SetFillAmount(0);
        video._closeVideoBtn =
            Ui::PushButton(screen, "CloseVideoBtn", RectDef::Docked(Anchor::TopRight, Vec2(-Ui::Margin), corner),
                           {.icon = "Icon/Close", .color = Red});
    }
};

// Has to run before the first advert is requested, as the paths lead to no template until then.
void RegisterHouseAds() {
    Templates::Register(DesktopAds::BottomBannerPath, BuildBottomBanner);
    Templates::Register(DesktopAds::RectanglePath, BuildRectangle);
    Templates::Register(DesktopAds::VideoPath, HouseAdsBlueprint::BuildVideo);
}

}  // namespace brisquel
