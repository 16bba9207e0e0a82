/*
 * Joins two sources by product id: the table of one-time products and the store's own list. A
 * lookup by `iapId` finds the table's row first, and that row's `ProductId` then leads through
 * `Purchaser` to the store's price. Nothing is kept between calls, so a price shows what the store
 * reports at that moment.
 */
#include "services/purchase_service.h"

#include <fmt/format.h>

#include "data/db_model.h"
#include "framework/linq_ext.h"
#include "sdk/sdks.h"

namespace brisquel {

std::vector<StoreProduct> Purchaser::GetProducts() const {
    return Sdks::I().store->Products();
}

StoreProduct Purchaser::Find(std::string_view productId) const {
    const std::vector<StoreProduct> products = GetProducts();
    const StoreProduct* product = LinqExt::FirstOrNull(products, &StoreProduct::id, productId);
    // Gives a copy, because `products` is a local list and a pointer into it would dangle. An
    // empty id counts as unknown even if a product with an empty id is listed.
    return product && !productId.empty() ? *product : StoreProduct{};
}

std::span<const IapProductDTO> PurchaseService::IapProducts() const {
    return GD::M().Game.IapProduct.Values();
}

const IapProductDTO* PurchaseService::FetchIapProductEntity(int iapId) const {
    return LinqExt::FirstOrNull(IapProducts(), &IapProductDTO::IapId, iapId);
}

const IapProductDTO* PurchaseService::FetchIapProductByProductId(std::string_view productId) const {
    return LinqExt::FirstOrNull(IapProducts(), &IapProductDTO::ProductId, productId);
}

const IapProductDTO* PurchaseService::FetchIapProductByType(PurchaseType type) const {
    // The table holds the type as text, so the spelling in `EnumNames` must match it: `NoAds`
    // looks for "NoAds".
    return LinqExt::FirstOrNull(IapProducts(), &IapProductDTO::Type, EnumExt::Name(type));
}

PurchaseType PurchaseService::FetchTypeByIapProduct(const IapProductDTO& product) const {
    // A spelling that the enum lacks becomes `None`.
    return EnumExt::FromName<PurchaseType>(product.Type).value_or(PurchaseType::None);
}

int PurchaseService::GetAmount(int iapId) const {
    const IapProductDTO* product = FetchIapProductEntity(iapId);
    return product ? product->Amount : 0;
}

int PurchaseService::GetMasterPrice(int iapId) const {
    const IapProductDTO* product = FetchIapProductEntity(iapId);
    return product ? product->PriceDebug : 0;
}

float PurchaseService::GetPrice(int iapId) const {
    const IapProductDTO* product = FetchIapProductEntity(iapId);
    return product ? GetPrice(*product) : 0;
}

std::string PurchaseService::GetPriceString(int iapId) const {
    const IapProductDTO* product = FetchIapProductEntity(iapId);
    return product ? GetPriceString(*product) : "";
}

std::string PurchaseService::GetPriceString(const IapProductDTO& product) const {
    const std::string storeText = _purchaser.GetPriceString(product.ProductId);
    // With no text from the store, a `PriceDebug` of 5 reads "$5".
    return storeText.empty() ? fmt::format("${}", product.PriceDebug) : storeText;
}

}  // namespace brisquel
