/*
 * Looks up the name of a master row by id and switches on the backdrop object stored under it;
 * nothing here switches one off, so backdrops chosen in succession stay on together.
 */
#include "course/backdrop.h"

#include "data/db_model.h"
#include "data/master/bg.h"
#include "data/master/hybrid_bg.h"
#include "engine/scene/object.h"

namespace brisquel {

void Backdrop::CreateBg(int bgId) {
    constexpr std::array NormalNames{"Sky", "Night", "BlueSea", "GreenSea"};
    const BgDTO* row = GD::M().Game.Bg.FindById(bgId);
    // The list limits what a `bg` row can show: "Magma" is a key of `_choices`, yet a row of that
    // name is ignored here.
    if (row && std::ranges::count(NormalNames, row->Name) > 0) Show(row->Name);
}

void Backdrop::CreateHybridBg(int bgId) {
    if (const HybridBgDTO* row = GD::M().Game.HybridBg.FindById(bgId)) Show(row->Name);
}

void Backdrop::Show(std::string_view name) {
    if (const auto found = _choices.find(name); found != _choices.end()) found->second->SetActive(true);
}

}  // namespace brisquel
