#pragma once
// The in-app purchase service of the phone's store (Google Play, the Apple App Store). The game
// registers its products once, under each store's name, and hears back through a listener:
// initialised (with the products and their localized prices) or failed; a purchase to process
// (a paid product, possibly one paid in an earlier run and never completed); a purchase failed
// with a reason. A purchase the game keeps pending is delivered again, at every start, until the
// game completes it (`confirmPendingPurchase`), so a crash between paying and crediting loses
// nothing. The same purchase may be delivered more than once: its transaction id tells.
//
// Listener calls may come on any thread, the store's own included, and inside the call that
// caused them. A handler must not block and must not touch the game: it hands the work over to
// the main loop.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cc {

enum class ProductType { Consumable, NonConsumable };

// Why a purchase did not happen (the names are shown to the player in the failure message).
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

constexpr std::string_view toString(PurchaseFailureReason r) {
    switch (r) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

constexpr std::string_view toString(InitializationFailureReason r) {
    switch (r) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

// The reason of a name ("UserCancelled"); nullopt for a name that is none.
inline std::optional<PurchaseFailureReason> purchaseFailureReasonNamed(std::string_view name) {
    for (int i = 0; i <= static_cast<int>(PurchaseFailureReason::Unknown); ++i) {
        const auto r = static_cast<PurchaseFailureReason>(i);
        if (toString(r) == name) return r;
    }
    return std::nullopt;
}

// The store names a product is registered under.
inline constexpr std::string_view kAppleAppStore = "AppleAppStore";
inline constexpr std::string_view kGooglePlay = "GooglePlay";

// A product as the game registers it: its own identifier, its kind, and its identifier in each
// store (store name -> identifier there).
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::map<std::string, std::string, std::less<>> storeIds;
};

// What the store says about a product, in the player's language and currency.
struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPriceString;  // "$0.99", "0,99 €"
    double localizedPrice = 0;
    std::string isoCurrencyCode;  // "USD"
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    // Set on a purchase being processed: unique per purchase, the same on every delivery of it.
    std::string transactionId;
    std::string receipt;
};

// What the game answers to a purchase to process.
enum class PurchaseProcessingResult {
    Complete,  // done: the store forgets the purchase
    Pending,   // the game completes it later with confirmPendingPurchase
};

class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;
    // The store is ready; `products` are the registered ones the store knows, in registration order.
    virtual void OnInitialized(const std::vector<Product>& products) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class PurchaseService {
public:
    virtual ~PurchaseService() = default;
    // Starts the store once with the game's products. The listener is kept for the whole run.
    virtual void initialize(std::shared_ptr<PurchaseListener> listener, std::vector<ProductDefinition> products) = 0;
    virtual bool initialized() const = 0;
    // A product the store knows, by the game's identifier (after initialisation).
    virtual std::optional<Product> product(std::string_view id) const = 0;
    // Starts buying a product: later ProcessPurchase, or OnPurchaseFailed with the reason.
    virtual void initiatePurchase(std::string_view id) = 0;
    // Completes a purchase the game kept pending; the store stops delivering it.
    virtual void confirmPendingPurchase(const Product& product) = 0;
};

}  // namespace cc
