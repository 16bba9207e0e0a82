#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace brisquel {

class Text;

/// The normal mode's coins. It shows the number that it was last given.
class WalletPanel : public Component {
public:
    void Init(int coin) { SetCoin(coin); }
    void SetCoin(int coin);
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

private:
    friend struct PopupManagerBlueprint;

    Ref<Text> _coin;
};

/// Up to three treasure keys.
class KeyPanel : public Component {
public:
    void Init(int key);
    void ResetKey();
    void SetKey(int key);
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

private:
    friend struct PopupManagerBlueprint;

    std::vector<Ref<Object>> _keys;
};

}  // namespace brisquel
