/*
 * Registers the products with the store and turns each of its answers into work on the main loop.
 * The listener posts its calls to the mailbox, and the bridge's handlers of the same names run
 * when the mailbox is drained. A delivered purchase is checked against the ledger, credited as a
 * coin pack or as no-ads, recorded, and last confirmed at the store. Start has to come before
 * buying, because BuyProductID refuses until the ready answer has set storeController_.
 */
#include "economy/InAppsIntegration.h"

#include <algorithm>

#include "economy/PurchaseRewards.h"
#include "game/Game.h"
#include "platform/null/NullPurchaseService.h"
#include "progress/Configure.h"
#include "progress/StoredSettingKeys.h"
#include "telemetry/AnalyticsU.h"

namespace cc {

// The store's side: it runs on the store's thread and only posts the answers to the main loop.
// A purchase is always kept pending, so the store holds on to it until the main loop has
// credited it and completes it.
class InAppsIntegration::Listener : public PurchaseListener {
public:
    Listener(MainLoopMailbox::Sender post, InAppsIntegration* bridge) : post_(std::move(post)), bridge_(bridge) {}

    void OnInitialized(const std::vector<Product>& products) override {
        // The products are captured by copy, since the work may run after this call has returned
        // and the store's reference is gone.
        post_([b = bridge_, products] { b->OnInitialized(products); }, true);
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        post_([b = bridge_, reason] { b->OnInitializeFailed(reason); }, true);
    }
    PurchaseProcessingResult ProcessPurchase(const Product& product) override {
        post_([b = bridge_, product] { b->ProcessPurchase(product); }, true);
        return PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        post_([b = bridge_, product, reason] { b->OnPurchaseFailed(product, reason); }, true);
    }

private:
    // Posted work runs only while the mailbox, a member of the bridge, exists.
    MainLoopMailbox::Sender post_;
    InAppsIntegration* bridge_;
};

InAppsIntegration::InAppsIntegration(Game& game)
    : game_(game), service_(game.platform().purchases.get()), mailbox_(game), ledger_(game.files(), game.log()) {
    // After this service_ is never null, so the rest of the class calls it without a check.
    // fallback_ owns the substitute, while the platform's own service is only borrowed.
    if (!service_) {
        fallback_ = std::make_unique<NullPurchaseService>();
        service_ = fallback_.get();
    }
}

// The look task resumes inside this object and drains its mailbox, so it has to end before the
// members go.
InAppsIntegration::~InAppsIntegration() { game_.tasks.stop(lookTask_); }

Task InAppsIntegration::Look() {
    for (;;) {
        co_await Seconds(kLookSeconds);
        mailbox_.drain();
    }
}

void InAppsIntegration::Start() {
    // started_ is set before any answer has come and stays set after a failed start, so a second
    // call cannot register the products again or start another look task.
    if (started_ || storeController_ || service_->initialized()) return;
    started_ = true;
    lookTask_ = game_.tasks.start("InAppsIntegration.look", Look());
    const Configure& config = game_.configure();
    // Five slots are made whatever the configuration holds: a shorter InAppIDs leaves empty ones,
    // and entries past the fifth are ignored. The position matters, because ProcessPurchase
    // derives the pack number from it.
    kProductIDConsumables.assign(kPacks, std::string());
    for (int i = 0; i < kPacks && i < static_cast<int>(config.InAppIDs.size()); ++i)
        kProductIDConsumables[i] = config.InAppIDs[i];
    std::vector<ProductDefinition> products;
    auto add = [&](const std::string& id, ProductType type) {
        if (id.empty()) return;
        ProductDefinition d;
        d.id = id;
        d.type = type;
        d.storeIds.emplace(kAppleAppStore, id);
        d.storeIds.emplace(kGooglePlay, id);
        products.push_back(std::move(d));
    };
    for (const std::string& id : kProductIDConsumables) add(id, ProductType::Consumable);
    add(config.NoAdsID, ProductType::NonConsumable);
    // No watch every frame for this answer: a store without network may take the whole run to
    // start; the bridge's own look every half second brings it in.
    service_->initialize(std::make_shared<Listener>(mailbox_.sender(), this), std::move(products));
}

void InAppsIntegration::OnInitialized(const std::vector<Product>& products) {
    game_.log().write("In-app purchases ready: " + std::to_string(products.size()) + " products");
    storeController_ = true;
    localPrices.clear();
    for (const Product& p : products) localPrices.push_back(p.metadata.localizedPriceString);
}

void InAppsIntegration::OnInitializeFailed(InitializationFailureReason reason) {
    game_.log().write("In-app purchases failed to start: " + std::string(toString(reason)));
}

void InAppsIntegration::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        game_.log().write("Buy " + productId + ": the store is not ready");
        return;
    }
    const auto product = service_->product(productId);
    if (!product || !product->availableToPurchase) {
        game_.log().write("Buy " + productId + ": the store does not offer this product");
        return;
    }
    game_.log().write("Buying " + productId);
    // The mailbox is told to expect an answer before the purchase starts, because the store may
    // answer from its own thread before initiatePurchase returns.
    mailbox_.expect();
    service_->initiatePurchase(productId);
}

void InAppsIntegration::ProcessPurchase(const Product& product) {
    const std::string& id = product.definition.id;
    if (!product.transactionId.empty() && ledger_.credited(product.transactionId)) {
        // Delivered again (twice in a row, or again after a stop before completing): paid once.
        game_.log().write("Purchase " + id + " (" + product.transactionId + ") was credited already");
        service_->confirmPendingPurchase(product);
        return;
    }
    game_.log().write("Purchase " + id + " processed");
    const Configure& config = game_.configure();
    const auto pack = std::find(kProductIDConsumables.begin(), kProductIDConsumables.end(), id);
    // The empty test comes first because an unfilled slot is an empty string and would match an
    // empty identifier.
    if (!id.empty() && pack != kProductIDConsumables.end()) {
        // Packs are numbered from 1: the third identifier is found at index 2 and credits pack 3.
        PurchaseSucceded(game_, static_cast<int>(pack - kProductIDConsumables.begin()) + 1);
        if (AnalyticsU* a = game_.analyticsU()) a->TrackData("Purchase Coins_" + id + "  : Sucess");
    } else if (!id.empty() && id == config.NoAdsID) {
        game_.settings().setInt(keys::no_ads, 1);
        PurchaseNoAds(game_);
        if (AnalyticsU* a = game_.analyticsU()) a->TrackData("Purchase NoAds_" + id + "  : Sucess");
    } else {
        game_.log().write("Purchase " + id + " is not a product of this game; completed without credit");
    }
    // Recorded before confirming: if the run stops between the two, the store delivers the
    // purchase again and the ledger check above completes it without a second credit.
    ledger_.record(product.transactionId);
    service_->confirmPendingPurchase(product);
}

void InAppsIntegration::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    const std::string name(toString(reason));
    game_.log().write("Purchase " + product.definition.id + " failed: " + name);
    game_.dialogs().message("PURCHASE", "Status - FAILED\n" + name, "OK");
}

}  // namespace cc
