#pragma once

namespace brisquel {

class BonusRoulette;
class ClearPanel;
class GameOverPanel;
class Object;

/// The panels that end a normal race. Both start switched off.
struct ResultPanelsBlueprint {
    static ClearPanel& BuildClear(Object& canvas);
    static GameOverPanel& BuildGameOver(Object& canvas);

private:
    static BonusRoulette& AddRoulette(Object& parent, float bottom);
};

}  // namespace brisquel
