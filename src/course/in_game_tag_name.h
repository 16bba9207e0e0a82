#pragma once

namespace brisquel {

/// The tags by which the race's contact rules know a collider's object.
namespace InGameTagName {
inline constexpr char Start[] = "Start";
inline constexpr char End[] = "End";
inline constexpr char CarryBall[] = "CarryBall";
inline constexpr char Character[] = "Character";
inline constexpr char Item[] = "Item";
/// The ground: the navigation mesh is baked on it, and dropped snow lands on it.
inline constexpr char Field[] = "Field";
/// A coin that counts, in a hybrid race.
inline constexpr char Coin[] = "Coin";
inline constexpr char Gate[] = "Gate";
/// A coin that only sparkles when it is picked up.
inline constexpr char FieldCoin[] = "FieldCoin";
}  // namespace InGameTagName

}  // namespace brisquel
