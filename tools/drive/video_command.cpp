/*
 * Lets a command choose how a video ends, and a monkey trick choose at random; both go through one
 * map of words and set the outcome on the app's house ads.
 */
#include <fmt/format.h>

#include "command_table.h"
#include "sdk/desktop/desktop_ads.h"

namespace brisquel::drive {
namespace {

const std::map<std::string, VideoOutcome> Outcomes{{"watch", VideoOutcome::Watch},
                                                   {"close", VideoOutcome::Close},
                                                   {"fail", VideoOutcome::Fail},
                                                   {"none", VideoOutcome::None}};

}  // namespace

void AddVideoCommand(CommandTable& table, Driver& driver) {
    table.commands["videos"] = [&](Arguments& arguments) {
        const std::string word = arguments.Word();
        if (!Outcomes.contains(word)) throw Failure(fmt::format("a video can't end in '{}'", word));
        driver.GetApp().HouseAds().SetVideoOutcome(Outcomes.at(word));
    };
    table.monkeyTricks.emplace_back([&] {
        // A map's iterator can't jump, so `std::next` steps from the first entry by the drawn
        // number.
        const auto outcome = std::next(Outcomes.begin(), driver.Chance().Range(0, static_cast<int>(Outcomes.size())));
        driver.GetApp().HouseAds().SetVideoOutcome(outcome->second);
    });
}

}  // namespace brisquel::drive
