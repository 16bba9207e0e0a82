#pragma once

#include <string>
#include <string_view>

namespace brisquel {

/// What the screens of the hybrid mode show alike: the resource paths of their pictures, and their bars.
namespace HybridDisplay {

/// `iconPath` is that of a character's or an item's row.
std::string CardArt(std::string_view iconPath);
/// The same, cut for a card's window.
std::string MaskedCardArt(std::string_view iconPath);
std::string AvatarPicture(int number);
std::string NpcPicture(int number);
std::string LeagueIcon(int leagueId);
std::string Flag(int countryId);

/// What a locked card says: the player level, after `levelWord`, or the stage, whichever the game progresses by.
std::string UnlockCondition(std::string_view levelWord, int userLevel, int stage);

/// From 0 to 1; a bar that needs nothing is full.
float Progress(int have, int need);

}  // namespace HybridDisplay

}  // namespace brisquel
