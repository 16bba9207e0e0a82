/*
 * Shows coins as a number and keys as icons lit from the front.
 */
#include "screens/outgame/status/status_panels.h"

#include "engine/ui/text.h"

namespace brisquel {

void WalletPanel::SetCoin(int coin) {
    _coin->SetText(std::to_string(coin));
}

void KeyPanel::Init(int key) {
    ResetKey();
    SetKey(key);
}

void KeyPanel::ResetKey() {
    for (const Ref<Object>& icon : _keys) icon->SetActive(false);
}

// Only lights icons, so a lower count needs ResetKey first; keys beyond the icons are ignored.
void KeyPanel::SetKey(int key) {
    for (int i = 0; i < key && i < std::ssize(_keys); ++i) _keys[i]->SetActive(true);
}

}  // namespace brisquel
