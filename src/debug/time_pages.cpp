/*
 * Shows the game clock and lets it be shifted. A press on plus or minus takes the present game
 * time, moves it by one unit, and stores the result as an offset from the device's clock, so time
 * runs on from the new point. Captions are worked out again every frame. `Units` and `PartsOf` are
 * read with the same index, so their orders must match.
 */
#include <fmt/format.h>

#include "debug/debug_pages.h"
#include "debug/debug_service.h"
#include "framework/kd_time_util.h"

namespace brisquel::DebugMenu {
namespace {

using namespace std::chrono;
using KDTimeUtil::DateTime;

/// One unit of the calendar: so many months, or so many seconds.
struct Unit {
    const char* label;
    months calendarStep;
    seconds clockStep;
};

// Years and months vary in length and so step through the calendar; a day and the units below it
// are fixed numbers of seconds. The step that a unit does not use stays zero.
constexpr std::array<Unit, 6> Units{{{"年: ", years(1), {}},
                                     {"月: ", months(1), {}},
                                     {"日: ", {}, days(1)},
                                     {"時: ", {}, hours(1)},
                                     {"分: ", {}, minutes(1)},
                                     {"秒: ", {}, seconds(1)}}};

DateTime Now() {
    return KDTimeUtil::GetDateTime(KDTimeUtil::GetNow());
}

/// In the order of `Units`.
std::array<std::int64_t, 6> PartsOf(DateTime time) {
    const year_month_day date(floor<days>(time));
    const hh_mm_ss clock(time - floor<days>(time));
    return {int{date.year()},      unsigned{date.month()},  unsigned{date.day()},
            clock.hours().count(), clock.minutes().count(), clock.seconds().count()};
}

/// A day that the new month lacks becomes its last.
DateTime Moved(DateTime time, const Unit& unit, int direction) {
    year_month_day date = year_month_day(floor<days>(time)) + unit.calendarStep * direction;
    // 31 January plus a month is 31 February, which is not a valid date and becomes the 28th or
    // 29th.
    if (!date.ok()) date = date.year() / date.month() / last;
    return local_days(date) + (time - floor<days>(time)) + unit.clockStep * direction;
}

void UpdateTime(DateTime time) {
    // Taking the current offset off gives the device's clock. If the game is at 1060 with an
    // offset of 60, the device is at 1000, and a target of 1120 stores 120.
    const std::int64_t deviceNow = KDTimeUtil::GetNow() - KDTimeUtil::DiffTimeFromServer();
    DebugService::SetManualDateTime(true, KDTimeUtil::GetUnixTime(time) - deviceNow);
}

void KeepTitled(DebugItem& item, const std::function<std::string()>& title, ColorEnum color = ColorEnum::White) {
    item.SetTitle(title(), color);
    // The colour is captured once, so it keeps the value given when the page was built, while the
    // text follows the clock.
    item.EveryFrame([&item, title, color] { item.SetTitle(title(), color); });
}

std::string ClockTitle() {
    const auto [year, month, day, hour, minute, second] = PartsOf(Now());
    return fmt::format("設定時刻: {:04}/{:02}/{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

}  // namespace

void Time::SetRoot(Object& root) {
    Menu::SetRoot(root);
    _manualTime->SetRoot(root);
}

void Time::Show() {
    DebugListView& list = CreateList();
    KeepTitled(list.AddItem(""), ClockTitle, DebugService::IsManualDateTime() ? ColorEnum::Green : ColorEnum::White);
    list.AddItem("サーバー時刻と同期", [] { DebugService::SetManualDateTime(false, 0); });
    // The action runs before this list closes, so the manual page's list is created while this one
    // still exists.
    list.AddItem("手動設定", [this] { _manualTime->Show(); });
}

void ManualTimeMenu::Show() {
    DebugListView& list = CreateList();
    for (std::size_t i = 0; i < Units.size(); ++i) {
        DebugItem& item =
            list.AddChangeValueItem("", [i](bool isPlus) { UpdateTime(Moved(Now(), Units[i], isPlus ? 1 : -1)); });
        KeepTitled(item, [i] { return Units[i].label + std::to_string(PartsOf(Now())[i]); });
    }
}

}  // namespace brisquel::DebugMenu
