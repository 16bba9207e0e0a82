/*
 * Fetches master data as a zipped, scrambled document and hands it over parsed. A download passes
 * through unzipping, removal of the byte order mark, unscrambling and parsing; the mock client
 * reads plain JSON from the resources and joins at the parsing step. Both finish in Deliver, so a
 * document that can't be parsed ends in the failure callback, just like a failed transfer.
 */
#include "data/api/master_api_client.h"

#include <cctype>

#include <fmt/format.h>

#include "build_settings.h"
#include "data/api/scramble.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/zip_reader.h"
#include "framework/kd_resource.h"
#include "framework/kd_util.h"

namespace brisquel {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view MOCK_JSON_PATH = "Json/MasterData";

void Deliver(std::string_view json, const MasterDocument::Declarations& declarations, const OnMasterDocument& onSuccess,
             const BaseAPIClient::OnFail& onFail) {
    if (const std::optional<MasterDocument> document = MasterDocument::Parse(json, declarations)) {
        KDUtil::SafeCall(onSuccess, *document);
    } else {
        KDUtil::SafeCall(onFail);
    }
}

// The copy on disk is read by nothing. It is what remains to be looked at if an archive ever brings the game down.
std::optional<std::string> UnzipWithCopyOnDisk(std::string_view archive) {
    const std::filesystem::path copy = Folders::Temporary() / "data.zip";
    const bool isCopied = ReplaceFile(copy, archive);
    // Unzipped from memory, so a copy that could not be written does not matter. The size bound
    // keeps a huge entry from being unpacked whole.
    std::optional<std::string> entry = UnzipFirstEntry(archive, MasterAPIClient::MaxDocumentBytes);
    std::error_code ignored;
    // Stays behind only if the process dies while unzipping. An error in removing it is dropped,
    // as the data is already in hand.
    if (isCopied) std::filesystem::remove(copy, ignored);
    return entry;
}

}  // namespace

Task MasterAPIClient::Get(std::string url, MasterDocument::Declarations declarations, OnMasterDocument onSuccess,
                          OnFail onFail) const {
    // The failure callback is copied, not moved, since it is needed twice: here for a bad
    // document, and below for a failed transfer.
    auto unpack = [declarations = std::move(declarations), onSuccess, onFail](const std::string& body) {
        Deliver(GetUnzipData(body), declarations, onSuccess, onFail);
    };
    return BaseAPIClient::Get(std::move(url), std::move(unpack), onFail);
}

std::string MasterAPIClient::GetUnzipData(std::string_view archive) {
    // A failed unzip carries on as an empty text instead of reporting an error here; the callbacks
    // are left to Deliver.
    std::string entry = UnzipWithCopyOnDisk(archive).value_or("");
    // The mark has to go first, so that unscrambling starts at the first byte of the document
    // proper.
    if (entry.starts_with(ByteOrderMark)) entry.erase(0, ByteOrderMark.size());
    // A document may come near its bound, so it is unscrambled where it lies.
    if (!ScrambleInPlace(entry, BuildSettings::ScrambleMask)) return "";
    return entry;
}

void MasterDataMockClient::Get(std::string masterTypeName, const MasterDocument::Declarations& declarations,
                               const OnMasterDocument& onSuccess, const BaseAPIClient::OnFail& onFail) {
    // The file names are in lower case: "StageContent" is read from
    // "Json/MasterData/stagecontent.json". The cast to unsigned char is needed because tolower is
    // undefined for negative values.
    for (char& letter : masterTypeName) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto json = KDResource::LoadTextAsset(fmt::format("{}/{}.json", MOCK_JSON_PATH, masterTypeName));
    Deliver(json.value_or(""), declarations, onSuccess, onFail);
}

}  // namespace brisquel
