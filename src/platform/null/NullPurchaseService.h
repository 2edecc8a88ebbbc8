#pragma once
// A purchase service for headless runs: a device without a store. Initialising fails at once
// (on the caller's thread) with PurchasingUnavailable, as on a phone whose store app is missing,
// and nothing can be bought. It counts what it was asked so tests can look.

#include "platform/Purchases.h"

namespace cc {

class NullPurchaseService : public PurchaseService {
public:
    void initialize(std::shared_ptr<PurchaseListener> listener, std::vector<ProductDefinition> products) override {
        ++initializeCalls;
        registered = std::move(products);
        if (listener) listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    }
    bool initialized() const override { return false; }
    std::optional<Product> product(std::string_view) const override { return std::nullopt; }
    void initiatePurchase(std::string_view) override { ++purchasesAsked; }
    void confirmPendingPurchase(const Product&) override { ++confirms; }

    int initializeCalls = 0, purchasesAsked = 0, confirms = 0;
    std::vector<ProductDefinition> registered;
};

}  // namespace cc
