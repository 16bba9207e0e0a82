#pragma once

#include <string>
#include <vector>

namespace brisquel {

struct StoreProduct {
    std::string id;
    /// In the player's currency, as the store writes it.
    std::string priceText;
    float price = 0;
};

/// The platform's in-app store, as far as prices go.
class StoreSdk {
public:
    virtual ~StoreSdk() = default;

    /// Empty until the store has reported.
    virtual std::vector<StoreProduct> Products() const = 0;
};

}  // namespace brisquel
