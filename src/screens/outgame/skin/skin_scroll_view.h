#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "screens/outgame/skin/skin_cell.h"

namespace brisquel {

class PagedScrollView;

/// What one page of the wardrobe shows.
struct SkinData {
    static constexpr int SkinsPerPage = 6;

    std::vector<const SkinDTO*> SkinList;
    SkinAction OnClick;
};

/// One page of thumbnails.
class SkinList : public Component {
public:
    void UpdateContent(const SkinData& data);
    /// In pages to the right of the middle of the view. A page that is out of sight is switched off.
    void UpdatePosition(float position);

private:
    friend struct SkinSceneBlueprint;

    std::vector<Ref<SkinCell>> _skinCells;
};

/// The pages of the wardrobe, with a dot for each.
class SkinScrollView : public Component {
public:
    void UpdateData(const std::vector<SkinData>& pages);
    /// Jumps there without animation.
    void SelectCell(int page);
    void UpdateSelection(int page);

private:
    friend struct SkinSceneBlueprint;

    void Start() override;
    void PlacePages();

    Ref<PagedScrollView> _scroller;
    /// The templates of a page and of a dot.
    Template _cellPrefab;
    Template _skinIndex;
    Ref<Object> _pageGroup;

    std::vector<Ref<SkinList>> _pages;
    std::vector<Ref<Graphic>> _pageList;
};

}  // namespace brisquel
