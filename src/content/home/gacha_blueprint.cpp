/*
 * Builds the opening of a card pack: a manager on an active root, and below it the hidden panel
 * with box, prompt and result cards. The cards themselves are not built with the panel but
 * registered as templates, one for a drawn card and one for an empty cell of the same size. Cells
 * go through a grid that works out the places, while cards have a root of their own beside it.
 * Both lie under one node, whose scale follows the size of the grid.
 */
#include "content/home/gacha_blueprint.h"

#include <algorithm>

#include "content/kit/ui_card.h"
#include "content/kit/ui_motion.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "screens/outgame/gacha/gacha_manager.h"
#include "screens/outgame/gacha/gacha_panel.h"
#include "screens/outgame/gacha/gacha_result_card.h"

namespace brisquel {

using namespace Palette;

struct GachaBlueprint {
    static constexpr float CardWidth = 176;
    static inline const Vec2 CellSize{CardWidth, 268};
    /// Between the title and the prompt.
    static inline const Vec2 SpreadRoom{568, 820};
    // A lone card of 176 x 268 would fit 3.06 times into the room, so this limit is what decides
    // its size.
    static constexpr float MostZoom = 2;

    static void BuildCard(Object& root) {
        root.Add<UiRect>(RectDef::Centered(CellSize));
        auto& result = root.Add<GachaResultCard>();
        const Ui::Card card = Ui::CardFace(root, "Card", RectDef::TopBar(CardWidth * Ui::CardAspect));
        result._frame = Ui::FaceOf(card.frame);
        result._itemColor = Ui::ItemCardColor;
        result._thumbnail = card.art;
        result._nameText = card.name;
        result._plusCountText = Ui::Label(root, "Plus", "", RectDef::At(Anchor::TopRight, {-36, -22}, {84, 56}),
                                          {.size = 44, .color = Gold});

        const Ui::CardCount count = Ui::CardCountBar(root, "Count", RectDef::BottomBar(34, {.left = 8}));
        result._cardProgress = count.fill;
        result._cardCountText = count.text;
    }

    /// The cards are shown as large as their number allows.
    static void AddSpread(GachaPanel& panel, Object& root) {
        Object& spread = Ui::Node(root, "Spread", RectDef::Centered(SpreadRoom, {0, -20}));
        // Starts with no size and grows with its cells in both directions. That makes its size the
        // measure for the zoom below.
        panel._cardLayoutGroup =
            Ui::Node(spread, "Cells", RectDef::Centered({}))
                .Add<Layout>(
                    LayoutDef{.flow = LayoutFlow::Grid, .spacing = {24, 20}, .fitsWidth = true, .fitsHeight = true});
        // Has no layout, so the grid does not arrange what is put here and a card is free to move.
        // It still shares the scale of the cells, being below the same node.
        panel._resultCardRoot = Ui::Node(spread, "Cards");
        UiRect& cells = panel._cardLayoutGroup->Rect();
        cells.Resized().Subscribe(spread, [&spread, &cells] {
            // Three by three cells with their spacing measure 576 x 844, which gives 0.986 and
            // 0.972; the smaller one wins, so both directions fit. The lower bound of one cell
            // keeps an empty grid from dividing by zero.
            const Vec2 zoom = SpreadRoom / glm::max(cells.Size(), CellSize);
            spread.SetLocalScale(std::min({zoom.x, zoom.y, MostZoom}));
        });
    }

    static void AddBox(GachaPanel& panel, Object& root) {
        // Start and destination are mere points without a size. The way between them is 1120 long,
        // from far below the middle to just above it.
        panel._treasureStart = UiRect::Of(Ui::Node(root, "BoxStart", RectDef::Centered({}, {0, -1100})));
        panel._treasureDest = UiRect::Of(Ui::Node(root, "BoxDest", RectDef::Centered({}, {0, 20})));
        panel._treasureImg = Ui::Icon(root, "Box", GachaPanel::ClosedBoxSprite, RectDef::Centered(Vec2(420)));
        panel._treasureTrn = panel._treasureImg->Rect();
        panel._treasureMoveTime = 0.4f;
    }

    static void AddPrompt(GachaPanel& panel, Object& root) {
        // The button is what gets switched on and off, and the text goes with it as its child.
        // Only the text pulses, so the area to touch keeps its size.
        panel._prompt = Ui::Node(root, "TouchBtn").Add<Button>().GetObject();
        panel._promptText =
            Ui::Label(*panel._prompt, "Prompt", "", RectDef::Centered({560, 64}, {0, -496}), {.size = 40});
        Ui::Pulse(panel._promptText->GetObject());
        panel._prompt->SetActive(false);
    }

    static GachaPanel& Build(Object& parent) {
        Object& root = Ui::Backdrop(parent, "GachaPanel", Color::Hex(0x2A1B6E), Color::Hex(0x6E4BE0));
        auto& panel = root.Add<GachaPanel>();
        panel._panelCanvasGroup = root.Add<UiGroup>();
        Ui::Rays(root, "Rays", RectDef::Centered(Vec2(820)), Pink.WithAlpha(0.6f));
        Ui::Ribbon(root, "Card Pack", {0, 480});
        AddSpread(panel, root);
        AddBox(panel, root);
        AddPrompt(panel, root);
        root.SetActive(false);
        return panel;
    }
};

void RegisterGachaTemplates() {
    Templates::Register(GachaResultCard::TemplatePath, GachaBlueprint::BuildCard);
    // Nothing but a rectangle. It has to keep the size of the drawn card, or the grid would
    // reserve the wrong room for it.
    Templates::Register(GachaPanel::CellTemplatePath,
                        [](Object& root) { root.Add<UiRect>(RectDef::Centered(GachaBlueprint::CellSize)); });
}

void AddGachaOpening(Object& overlay) {
    Object& root = Ui::Node(overlay, "Gacha");
    // The panel is complete before the manager is added, since it is built as the argument.
    root.Add<GachaManager>(GachaBlueprint::Build(root));
}

}  // namespace brisquel
