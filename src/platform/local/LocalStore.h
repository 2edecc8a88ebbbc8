#pragma once
// A stand-in for the phone's in-app purchase store, behaving toward the game as the real one
// does. It knows the products listed in its catalogue (the store console's listing of this app:
// titles and prices, shown in the catalogue's currency), starts after a delay and only with
// network access, and asks the player to confirm each purchase on a store sheet drawn in the
// game's own window (LocalStoreSheet). Cancelling fails the purchase with UserCancelled; it can
// also be set to fail every purchase with a given reason. A confirmed purchase is paid: it is
// written to a file in the data folder before the game hears of it, and delivered again at every
// start until the game completes it. Every listener call comes on the store's own thread; delays
// run on the game clock, so headless runs see the same order of events as the window.
//
// Settings: the options it is made with; when they list no products, the listing of the packaged
// catalogue "config/TestStore"; then the data folder's "test-store.json" for the person testing
// (other prices, a currency, "failWith": "PaymentDeclined", "deliveries": 2 to receive every
// purchase twice, ...).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "platform/Platform.h"
#include "platform/Purchases.h"
#include "platform/local/SdkThread.h"

namespace cc {

class Engine;
class FileStore;
class Device;

struct LocalStoreListing {
    std::string title;
    std::string description;
    double price = 0;
};

struct LocalStoreOptions {
    double initializeDelaySeconds = 0.3;  // the store's start-up
    double retrySeconds = 5;              // without network the start is tried again this often
    double answerDelaySeconds = 0.5;      // from the player's answer to the result (the store's server)
    bool needsNetwork = true;
    bool failInitialize = false;          // the store does not know this app (AppNotKnown)
    std::optional<PurchaseFailureReason> failWith;  // every confirmed purchase fails with this reason
    int deliveries = 1;                   // how often each purchase is delivered (2: a duplicate)
    double autoAnswerSeconds = -1;        // the sheet answers by itself after this long; < 0 never
    bool autoAnswerConfirms = true;
    std::string storeName = "Test Store";
    std::string currencyCode = "USD", currencySymbol = "$", decimalSeparator = ".";
    bool symbolAfter = false;             // "0,99 €" rather than "$0.99"
    std::map<std::string, LocalStoreListing, std::less<>> catalogue;  // by the game's identifier
    std::string sheetTemplate = "Prefabs/Store/StoreSheet";
    std::string pendingFile = "test-store-purchases.json";
    std::string overridesFile = "test-store.json";
    std::string catalogueResource = "config/TestStore";

    // Applies an overrides document (any of the fields below by name, "currency" and
    // "products"); false (and `error` set) when it is not one.
    bool apply(const std::string& json, std::string& error);
    // Applies only the listing of a catalogue document: the store's name and its "products".
    bool applyListing(const std::string& json, std::string& error);
    // The price as the store shows it in its currency ("$0.99", "0,99 €").
    std::string priceText(double price) const;
};

class LocalStore : public PurchaseService {
public:
    LocalStore(FileStore& files, Device& device, LocalStoreOptions options = {});
    ~LocalStore() override;

    // Gives the store the engine it shows its sheet with and times its work by; reads the
    // catalogue and the tester's overrides. Until then it cannot start.
    void attach(Engine& engine);

    void initialize(std::shared_ptr<PurchaseListener> listener, std::vector<ProductDefinition> products) override;
    bool initialized() const override { return initialized_; }
    std::optional<Product> product(std::string_view id) const override;
    void initiatePurchase(std::string_view id) override;
    void confirmPendingPurchase(const Product& product) override;

    // Main loop only: for tests and the developer.
    LocalStoreOptions& options() { return options_; }
    // The sheet on screen, if one is.
    GameObject* sheet() const { return sheet_.get(); }
    // Purchases paid and not yet completed, oldest first (transaction ids).
    std::vector<std::string> pendingTransactions() const;

    struct Paid {
        std::string productId, transactionId;
    };

private:
    void tryStart();
    void finishStart();
    void answer(const std::string& productId, bool confirmed);
    void pay(const std::string& productId);
    void deliverPurchase(const Paid& paid);
    void fail(const std::string& productId, PurchaseFailureReason reason);
    void after(double seconds, const char* name, std::function<void()> then);
    const Product* find(std::string_view id) const;
    void loadState();
    bool saveState();

    FileStore& files_;
    Device& device_;
    LocalStoreOptions options_;
    Engine* engine_ = nullptr;
    std::shared_ptr<PurchaseListener> listener_;
    std::vector<ProductDefinition> definitions_;
    std::vector<Product> products_;
    bool starting_ = false, initialized_ = false, buying_ = false;
    std::vector<Paid> pending_;
    std::vector<std::string> owned_;  // non-consumables bought
    long long nextTransaction_ = 1;
    ObjectRef sheet_;
    SdkThread thread_;  // last: joined first, while everything it may touch still exists
};

// Puts a local store into a platform (its files and device must be set) and has it attached to
// the engine when the Game is made. Returns the store, for the caller to steer.
LocalStore* installLocalStore(Platform& platform, LocalStoreOptions options = {});

}  // namespace cc
