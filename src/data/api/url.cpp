/*
 * Builds the server's address and the paths of the master archives below it. The address ends in a
 * slash and the paths start without one, so the two join as they stand.
 */
#include "data/api/url.h"

#include <fmt/format.h>

#include "build_settings.h"
#include "engine/io/folders.h"
#include "engine/io/http_request.h"
#include "framework/constants.h"

namespace brisquel::URL {
namespace {

constexpr std::string_view PROJECT_NAME = "glimmer/";
/// The platform's code in the names of archives.
constexpr std::string_view OS = "and";

std::string chosenUrl;

std::string PathSegment(std::string_view text) {
    // Escaped once, these two would still be read as steps through the folders.
    if (text == ".") return "%252E";
    if (text == "..") return "%252E%252E";
    return EscapeUrlData(text);
}

std::string ArchivePath(std::string_view env, std::string_view name) {
    return fmt::format("{}master/{}/{}.json.encrypted.zip", PROJECT_NAME, PathSegment(env), PathSegment(name));
}

}  // namespace

std::string CloudFrontUrl() {
    // Chosen anew at each call, so a change through `SetCloudFrontUrl` counts from the next call
    // on.
    std::string url = chosenUrl.empty() ? std::string(BuildSettings::CdnUrl) : chosenUrl;
    if (url.empty()) url = FileUrl(Folders::Package() / "cdn");
    return url.ends_with('/') ? url : url + '/';
}

void SetCloudFrontUrl(std::string url) {
    chosenUrl = std::move(url);
}

std::string VersionMasterPath(std::string_view env) {
    return ArchivePath(env, "version");
}

std::string GameMasterPath(std::string_view env, std::string_view appVersion) {
    // For app version 1.2.0 the name is "1.2.0_and_game"; elsewhere the version is ignored.
    // `ArchivePath` escapes the finished name, version included.
    const bool isReleased = env == GlobalMasterEnv::Stg || env == GlobalMasterEnv::Prd;
    return ArchivePath(env, isReleased ? fmt::format("{}_{}_game", appVersion, OS) : "game");
}

}  // namespace brisquel::URL
