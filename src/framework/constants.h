#pragma once

#include <array>
#include <string_view>

#include <glm/vec2.hpp>

#include "build_settings.h"

// The names and numbers that stay the same in every release. What can be tuned lives in the master tables.
namespace brisquel {

namespace GlobalSceneName {
inline constexpr char Loading[] = "Loading";
inline constexpr char Home[] = "Home";
inline constexpr char InGame[] = "InGame";
inline constexpr char Skin[] = "Skin";
inline constexpr char HybridInGame[] = "HybridInGame";
inline constexpr char SpecialOffer[] = "SpecialOffer";
}  // namespace GlobalSceneName

namespace GlobalParameter {
inline constexpr int Fps = 60;
inline constexpr int TimeOutSeconds = 30;
inline constexpr glm::vec2 ScreenSize{640, 1136};
}  // namespace GlobalParameter

namespace GlobalWord {
inline constexpr auto& TENJIN_API_KEY = BuildSettings::AttributionKey;
inline constexpr char TENJIN_APP_START_COUNT_KEY[] = "AppStartCount";
/// An open end of a term in a master table.
inline constexpr char MasterNone[] = "none";
inline constexpr char FailDownloadMasterdataTitle[] = "Error";
inline constexpr char FailDownloadMasterdataWord[] = "Network is unstable...";
inline constexpr char UnreadableDatabaseTitle[] = "Error";
/// Followed by the path of the file.
inline constexpr char UnreadableDatabaseWord[] = "Your saved game can't be opened. It has been left as it is:";
inline constexpr char BusyDatabaseTitle[] = "Busy";
/// Followed by the path of the file.
inline constexpr char BusyDatabaseWord[] =
    "Your saved game is busy: another program is using it. Nothing is lost; close that program and start again:";
inline constexpr char ForceUpdateTitle[] = "Notice";
inline constexpr char ForceUpdateDesc[] = "Please update to the latest version from the store";
inline constexpr char ConfirmationOfTermsPopupDescription[] =
    "You can start playing if you agree to the following items.";
inline constexpr auto& TermsURL = BuildSettings::TermsUrl;
inline constexpr auto& PrivacyPolicyURL = BuildSettings::PrivacyPolicyUrl;
}  // namespace GlobalWord

/// Texts published on the message broker.
namespace GlobalEventName {
inline constexpr char GameOver[] = "GameOver";
inline constexpr char Clear[] = "Clear";
}  // namespace GlobalEventName

namespace GlobalMasterEnv {
/// The remote-configuration key that chooses the environment.
inline constexpr char Key[] = "masterEnv";
inline constexpr char Dev[] = "dev";
inline constexpr char Stg[] = "stg";
inline constexpr char Prd[] = "prd";
inline constexpr char TestA[] = "testA";
inline constexpr char TestB[] = "testB";
inline constexpr char TestC[] = "testC";
inline constexpr char TestD[] = "testD";
inline constexpr char TestE[] = "testE";
inline constexpr char TestF[] = "testF";
inline constexpr char TestG[] = "testG";
inline constexpr char TestH[] = "testH";
inline constexpr char TestI[] = "testI";
inline constexpr char TestJ[] = "testJ";
inline constexpr char TestK[] = "testK";
inline constexpr char TestL[] = "testL";
inline constexpr char TestM[] = "testM";
inline constexpr char TestN[] = "testN";
inline constexpr char TestO[] = "testO";
/// Follows an environment's name to mark the control group of a test.
inline constexpr char Ctrl[] = "Ctrl";
inline constexpr char Old[] = "old";
inline constexpr char New[] = "new";

/// Every environment that the server holds.
inline constexpr std::array<std::string_view, 18> All{Dev,   Stg,   Prd,   TestA, TestB, TestC, TestD, TestE, TestF,
                                                      TestG, TestH, TestI, TestJ, TestK, TestL, TestM, TestN, TestO};
}  // namespace GlobalMasterEnv

}  // namespace brisquel
