/*
 * Fills the special offer screen once, when the presenter awakes: the price, the demo, then the
 * words of the three cells. The close button is wired after that and loads the home scene.
 */
#include "screens/outgame/special_offer/special_offer_screen.h"

#include "engine/nav/nav_mesh_surface.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/constants.h"
#include "framework/hybrid_const.h"
#include "framework/kd_audio_manager.h"
#include "framework/service.h"
#include "framework/ui_extensions.h"
#include "screens/outgame/special_offer/preview_character.h"
#include "services/non_consumable_purchase_service.h"
#include "services/word_service.h"

namespace brisquel {

void SpecialOfferView::Init() {
    const std::string price = Service::NonConsumablePurchase()->GetPriceString(PurchaseType::SpecialOffer);
    // An empty price shows as dots, which stay, since the price is read only in this call.
    _priceText->SetText(price.empty() ? "..." : price);
    SetupPreview();
    SetupCell();
}

void SpecialOfferView::SetupPreview() {
    // The racer's states look up their targets on this mesh, so it is baked before the presenter
    // is initialized.
    _navMeshSurface->Bake();
    _characterPresenter->Initialize();
}

void SpecialOfferView::SetupCell() {
    _jetpackCellText->SetText(Service::Word()->GetWord("special_offer_jetpack_cell"));
    _cardCellText->SetText(Service::Word()->GetWord("special_offer_card_cell"));
    _adCellText->SetText(Service::Word()->GetWord("special_offer_ad_cell"));
}

void SpecialOfferPresenter::Awake() {
    _view->Init();
    SetEvents();
}

void SpecialOfferPresenter::SetEvents() {
    ButtonExtension::OnClick(_view->CloseBtn(), *this, [] {
        GAM::I()->PlaySE(HybridSeName::Tap);
        Scenes::Load(GlobalSceneName::Home);
    });
}

}  // namespace brisquel
