#pragma once

#include <string>
#include <string_view>

/// Where the master archives lie on the content-delivery server.
namespace brisquel::URL {

/// The server's address, ending in a slash: the one set here, else the build's, else the packaged `cdn/` folder.
std::string CloudFrontUrl();
/// An empty address restores the default.
void SetCloudFrontUrl(std::string url);

/// Paths below the server's address. Environment and app version come from outside, and stay one segment each.
std::string VersionMasterPath(std::string_view env);
/// Staging and production keep an archive for each released app version; the other environments keep one.
std::string GameMasterPath(std::string_view env, std::string_view appVersion);

}  // namespace brisquel::URL
