#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace brisquel {

class GachaResultCard;
class Image;
class Layout;
class Text;
class TrackingParticle;
class UiGroup;
class UiRect;

/// Shows what `GachaService` has last drawn and granted, as a treasure box that the player opens.
class GachaPanel : public Component {
public:
    static constexpr char CellTemplatePath[] = "Hybrid/UI/Prefabs/DummyResultCard";
    static constexpr char ClosedBoxSprite[] = "Hybrid/UI/Sprites/Treasure/Close";
    static constexpr char OpenBoxSprite[] = "Hybrid/UI/Sprites/Treasure/Open";

    void Initialize();
    void PlayGachaAnimation();
    /// For the Home tab, whose camera it puts back afterwards.
    Task WaitPlayGachaAnimation();

private:
    friend struct GachaBlueprint;

    void Reset();
    void SetCard();
    GachaResultCard& AddCard();
    Task PlayOpening();
    Task OpenBox();
    Task DealCards();
    Task WaitForTouch(const char* prompt);
    void Close();
    void SetTreasureShakeTween();

    Ref<UiGroup> _panelCanvasGroup;
    /// Its children are the placeholders that the cards fly to.
    Ref<Layout> _cardLayoutGroup;
    Ref<Object> _resultCardRoot;
    Ref<Image> _treasureImg;
    Ref<UiRect> _treasureTrn;
    Ref<UiRect> _treasureStart;
    Ref<UiRect> _treasureDest;
    float _treasureMoveTime = 0;
    /// Shown, with its text, only while a touch is awaited.
    Ref<Object> _prompt;
    Ref<Text> _promptText;
    Ref<TrackingParticle> _treasureBoxOpenParticle;

    /// In the order of their showing.
    std::vector<Ref<GachaResultCard>> _resultCards;
    Routine _opening;
    Tween _treasureShakeTween;
    Tween _fadeOut;
};

}  // namespace brisquel
