#pragma once

#include "data/api/base_api_client.h"
#include "data/api/master_document.h"

namespace brisquel {

using OnMasterDocument = std::function<void(const MasterDocument&)>;

/// Fetches a master archive: a zip whose first entry is a scrambled master document.
class MasterAPIClient : public BaseAPIClient {
public:
    static constexpr std::size_t MaxDocumentBytes = std::size_t{64} << 20;

    using BaseAPIClient::BaseAPIClient;

    /// A response that is no master archive fails like a request that got none. Only the declared tables are read.
    Task Get(std::string url, MasterDocument::Declarations declarations, OnMasterDocument onSuccess,
             OnFail onFail) const;
    /// The unscrambled document; empty when the bytes hold none.
    static std::string GetUnzipData(std::string_view archive);
};

/// Reads a plain master document from the package in place of the network: "BuildIn/Json/MasterData/game.json".
class MasterDataMockClient {
public:
    static void Get(std::string masterTypeName, const MasterDocument::Declarations& declarations,
                    const OnMasterDocument& onSuccess, const BaseAPIClient::OnFail& onFail);
};

}  // namespace brisquel
