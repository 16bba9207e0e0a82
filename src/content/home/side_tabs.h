#pragma once

namespace brisquel {

class BaseScreenPresenter;
class Object;

// The three tabs beside the Home tab, and the templates that their rows and cards are made from.

BaseScreenPresenter& AddShopTab(Object& tabs);
/// Its preview's models and camera go into `scene`.
BaseScreenPresenter& AddUpgradeTab(Object& tabs, Object& scene);
BaseScreenPresenter& AddMissionTab(Object& tabs);

void RegisterShopTemplates();
void RegisterUpgradeTemplates();
void RegisterMissionSprites();

}  // namespace brisquel
