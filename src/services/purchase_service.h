#pragma once

#include "data/master/iap_product.h"
#include "framework/enum_ext.h"
#include "sdk/store_sdk.h"

namespace brisquel {

enum class PurchaseType { None, NoAds, SpecialOffer };
template <>
inline constexpr std::array EnumNames<PurchaseType>{"None", "NoAds", "SpecialOffer"};

/// The prices that the platform's store has reported.
class Purchaser {
public:
    std::vector<StoreProduct> GetProducts() const;
    /// 0 and the empty text for a product that the store doesn't know.
    float GetPrice(std::string_view productId) const { return Find(productId).price; }
    std::string GetPriceString(std::string_view productId) const { return Find(productId).priceText; }

private:
    StoreProduct Find(std::string_view productId) const;
};

/// The catalogue of one-time products. What it doesn't hold gives null, 0 or the empty text.
class PurchaseService {
public:
    std::span<const IapProductDTO> IapProducts() const;
    const IapProductDTO* FetchIapProductEntity(int iapId) const;
    const IapProductDTO* FetchIapProductByProductId(std::string_view productId) const;
    const IapProductDTO* FetchIapProductByType(PurchaseType type) const;
    PurchaseType FetchTypeByIapProduct(const IapProductDTO& product) const;
    std::string FetchProductId(const IapProductDTO* product) const { return product ? product->ProductId : ""; }

    int GetAmount(int iapId) const;
    int GetMasterPrice(int iapId) const;
    float GetPrice(int iapId) const;
    float GetPrice(const IapProductDTO& product) const { return _purchaser.GetPrice(product.ProductId); }
    /// The store's own text, else the table's price in dollars.
    std::string GetPriceString(int iapId) const;
    std::string GetPriceString(const IapProductDTO& product) const;

private:
    Purchaser _purchaser;
};

}  // namespace brisquel
