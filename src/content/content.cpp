#include "content/content.h"

#include "content/figure/figure_templates.h"
#include "content/figure/portraits.h"
#include "content/popups/house_ads.h"
#include "content/popups/system_popups.h"
#include "content/scenes/loading_scene.h"

namespace brisquel {

void RegisterContent() {
    RegisterFigures();
    RegisterPortraits();
    RegisterSystemPopups();
    RegisterHouseAds();
    RegisterLoadingScene();
}

}  // namespace brisquel
