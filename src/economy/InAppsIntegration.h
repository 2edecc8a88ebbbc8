#pragma once
// InAppsIntegration: the purchase bridge (game.purchases()), kept for the whole run. It
// registers the five coin packs (consumable) and the no-ads product (non-consumable) with the
// store under both store names, starts purchases by identifier, and handles the store's answers:
// the localized prices once initialised, a purchase to process (a coin pack credited with
// PurchaseSucceded, no-ads with PurchaseNoAds, then completed), a purchase failed (the native
// "PURCHASE" message with the reason).
//
// The store calls back on its own thread; the handlers only hand the work to the main loop
// through the mailbox, which is watched every frame while a purchase the player started is
// under way and looked at every half second otherwise: a store also speaks unasked (its start,
// a purchase paid in an earlier run delivered again, a purchase approved later). Every purchase is kept pending at the store until the main loop has
// credited it, and each transaction is credited once (PurchaseLedger), however often it comes.

#include <memory>
#include <string>
#include <vector>

#include "ads/MainLoopMailbox.h"
#include "engine/Task.h"
#include "engine/TaskScheduler.h"
#include "economy/PurchaseLedger.h"
#include "platform/Purchases.h"

namespace cc {

class Game;

class InAppsIntegration {
public:
    explicit InAppsIntegration(Game& game);
    ~InAppsIntegration();
    InAppsIntegration(const InAppsIntegration&) = delete;
    InAppsIntegration& operator=(const InAppsIntegration&) = delete;

    // The creation steps: unless the store is started already, the product list is built from
    // `InAppIDs` (five entries) and `NoAdsID` and the store is initialised. Once per run.
    void Start();

    // The store has answered that it is ready.
    bool IsInitialized() const { return storeController_; }
    // Starts buying a product; nothing but a log line when the store is not ready or does not
    // offer it.
    void BuyProductID(const std::string& productId);

    // The five coin-pack identifiers copied from InAppIDs (room for exactly five).
    std::vector<std::string> kProductIDConsumables;
    // The store's localized price of every registered product, in registration order (packs 1
    // to 5, then no-ads); empty until the store is ready.
    std::vector<std::string> localPrices;

    // The store's answers, on the main loop.
    void OnInitialized(const std::vector<Product>& products);
    void OnInitializeFailed(InitializationFailureReason reason);
    void ProcessPurchase(const Product& product);
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason);

    MainLoopMailbox& mailbox() { return mailbox_; }
    PurchaseService& service() { return *service_; }

    static constexpr int kPacks = 5;
    static constexpr double kLookSeconds = 0.5;

private:
    class Listener;
    Task Look();

    Game& game_;
    std::unique_ptr<PurchaseService> fallback_;  // a platform made without a store gets none
    PurchaseService* service_;
    MainLoopMailbox mailbox_;
    PurchaseLedger ledger_;
    bool started_ = false;
    bool storeController_ = false;
    TaskId lookTask_ = 0;
};

}  // namespace cc
