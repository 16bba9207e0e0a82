/*
 * Builds a half circle of coloured sectors and swings an arrow across it. Update advances a phase,
 * from which the arrow's angle, the sector under it and the highlight all follow. A change of
 * sector is emitted to subscribers, and DetermineBonusRate freezes the swing and returns the
 * current multiplier.
 */
#include "screens/race/normal/bonus_roulette.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace brisquel {
namespace {

// 100 percent spans the half circle's 180 degrees.
constexpr float DegreesPerPercent = 1.8f;
// A whole swing is 360 degrees of phase, so the arrow takes one second each way.
constexpr float DegreesPerSecond = 180;
/// The labels stand at the cells' radius divided by this.
constexpr float LabelInset = 1.4f;
constexpr std::array SectorColors{Color::Hex(0x9E55E9), Color::Hex(0x00C1EA), Color::Hex(0xD72121),
                                  Color::Hex(0xA6EA00), Color::Hex(0x9E55E9)};

}  // namespace

void BonusRoulette::SetUpRoulette() {
    float endPercent = 0;
    for (std::size_t index = 0; index < _magnifyRateList.size(); ++index) {
        const ArrowRateValue& sector = _magnifyRateList[index];
        endPercent += sector._rate;
        const float radius = AddCell(index, endPercent);
        // The label goes to the middle of its sector: one 30 wide that ends at 50 percent gets 35.
        AddLabel(sector, endPercent - sector._rate / 2, radius);
    }
    _activeArrowMove = true;
}

// Every cell is filled from the left end; the narrower ones lie on top, and leave each just its own sector.
float BonusRoulette::AddCell(std::size_t index, float endPercent) {
    Image& cell = *Instantiate<Image>(_rateCellObj, {.parent = _cellParentTrn.Get()});
    cell.GetObject().SetSiblingIndex(0);
    cell.Rect().SetAnchoredPosition({0, 0});
    // There are five colours, and at() throws for a sixth sector.
    cell.SetColor(SectorColors.at(index));
    cell.SetFillAmount(endPercent / 100);

    ArrowRateValue& sector = _magnifyRateList[index];
    sector._cell = cell.GetObject();
    sector._cellOn = sector._cell->Find("On")->Get<Image>();
    sector._cellOn->SetFillAmount(endPercent / 100);
    return cell.Rect().Width() / 2;
}

void BonusRoulette::AddLabel(const ArrowRateValue& sector, float middlePercent, float cellRadius) {
    Text& label = *Instantiate<Text>(_textMagnificationObj, {.parent = &_bonusRouletteParentTrn->GetObject()});
    // Percent runs from the left, while the angle runs counterclockwise from the right. 35 percent
    // becomes 180 - 63 = 117 degrees, a little left of the top.
    const float angle = glm::radians(180 - DegreesPerPercent * middlePercent);
    const float radius = cellRadius / LabelInset;
    label.GetObject().SetLocalPosition(
        {radius * std::cos(angle), radius * std::sin(angle) - _bonusRouletteParentTrn->Height() / 2, 0});
    label.SetText(fmt::format("x{}", sector._magnifyRate));
}

int BonusRoulette::DetermineBonusRate() {
    // Sector and icon are settled from the same phase before the stop, so the arrow points at the
    // multiplier returned.
    UpdateBonusRate();
    UpdateArrowIcon();
    _activeArrowMove = false;
    return _magnifyRateList[_bonusRateIndex]._magnifyRate;
}

void BonusRoulette::Update() {
    if (!_activeArrowMove) return;
    _arrowRate = std::fmod(_arrowRate + Time::Delta() * DegreesPerSecond, 360.0f);
    UpdateBonusRate();
    UpdateArrowIcon();
}

void BonusRoulette::UpdateBonusRate() {
    const std::size_t index = SectorAt(ArrowDegrees() / DegreesPerPercent);
    // Stores the new index and leaves early if it is the old one, so subscribers hear of changes
    // of sector and not of each frame.
    if (index == std::exchange(_bonusRateIndex, index)) return;
    const ArrowRateValue& chosen = _magnifyRateList[index];
    _rateChanged.Emit(chosen._magnifyRate);
    for (const ArrowRateValue& sector : _magnifyRateList) sector._cellOn->GetObject().SetActive(&sector == &chosen);
}

void BonusRoulette::UpdateArrowIcon() {
    // Turns the icon from 90 at the left end, through 0 upright, to -90 at the right.
    _arrowTrn->SetLocalEulerAngles({0, 0, 90 - ArrowDegrees()});
}

float BonusRoulette::ArrowDegrees() const {
    // Folds the phase into a swing: 0 gives 180, 90 gives 90, 180 gives 0 and 270 gives 90 again.
    // From its initial 90 the arrow therefore first moves left.
    return std::abs(_arrowRate - 180);
}

std::size_t BonusRoulette::SectorAt(float percent) const {
    float endPercent = 0;
    for (std::size_t index = 0; index < _magnifyRateList.size(); ++index) {
        endPercent += _magnifyRateList[index]._rate;
        // A shared border belongs to the sector on its left. With widths 20 and 30, 20 percent is
        // sector 0 and 35 is sector 1.
        if (percent <= endPercent) return index;
    }
    return 0;
}

}  // namespace brisquel
