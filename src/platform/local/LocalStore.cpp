/*
 * Carries a purchase from request to completion: initiatePurchase checks it and opens the sheet,
 * answer waits out the server delay, pay records the payment, and deliverPurchase offers it to the
 * listener until confirmPendingPurchase removes it. Delays are engine tasks, while listener calls
 * go through thread_.deliver, which blocks until they return; that is why those lambdas may
 * capture locals by reference. pending_, owned_ and nextTransaction_ outlive a run: attach loads
 * them and saveState rewrites them together.
 */
#include "platform/local/LocalStore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "platform/local/LocalStoreSheet.h"

namespace cc {

using Json = nlohmann::json;

namespace {

// The parameters are taken by value so that the coroutine's frame holds its own copies while it is
// suspended. With zero or negative seconds it goes straight to `then`.
Task afterSeconds(double seconds, std::function<void()> then) {
    if (seconds > 0) co_await Seconds(seconds);
    then();
}

// Copies one field when it is present with a matching JSON type; otherwise `out` keeps its value,
// so a partial document leaves the other settings alone.
template <class T>
void take(const Json& doc, const char* key, T& out) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    // bool is an integral type too, so its branch has to come before the integral one.
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) out = it->get<std::string>();
    } else if constexpr (std::is_integral_v<T>) {
        // A number the field cannot hold (a hand-edited file) leaves the field as it was.
        using Limits = std::numeric_limits<T>;
        // The parser stores non-negative integers as unsigned, and is_number_integer is true for
        // those as well, so the unsigned test comes first. Comparing as uint64 keeps a value above
        // the signed 64-bit range from wrapping to a negative one.
        if (it->is_number_unsigned()) {
            if (it->get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max())) out = it->get<T>();
        } else if (it->is_number_integer()) {
            const auto v = it->get<std::int64_t>();
            if (v >= static_cast<std::int64_t>(Limits::min()) && v <= static_cast<std::int64_t>(Limits::max()))
                out = static_cast<T>(v);
        } else if (it->is_number_float()) {
            const double d = it->get<double>();
            // The cast drops the fraction, so the limits are widened by one and exclusive: for a
            // 32-bit int 2147483647.5 passes and becomes 2147483647, while 2147483648.0 is
            // refused.
            if (d > static_cast<double>(Limits::min()) - 1 && d < static_cast<double>(Limits::max()) + 1)
                out = static_cast<T>(d);
        }
    } else {
        if (it->is_number()) out = it->get<T>();
    }
}

}  // namespace

namespace {

void takeListing(const Json& doc, LocalStoreOptions& o) {
    take(doc, "store", o.storeName);
    if (auto it = doc.find("products"); it != doc.end() && it->is_object()) {
        for (const auto& [id, entry] : it->items()) {
            if (!entry.is_object()) continue;
            // operator[] adds a new product or finds a known one, so a later document merges field
            // by field: an entry with only a price of 1.99 keeps the title already listed.
            LocalStoreListing& listing = o.catalogue[id];
            take(entry, "title", listing.title);
            take(entry, "description", listing.description);
            take(entry, "price", listing.price);
        }
    }
}

}  // namespace

bool LocalStoreOptions::applyListing(const std::string& json, std::string& error) {
    // With exceptions turned off, bad syntax gives a discarded value, which is not an object
    // either, so both cases end in the same error with nothing changed.
    const Json doc = Json::parse(json, nullptr, false);
    if (!doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    takeListing(doc, *this);
    return true;
}

// `error` must be empty on entry, since the result is read from it at the end. An unknown failure
// reason gives false although the other settings of the document are still applied.
bool LocalStoreOptions::apply(const std::string& json, std::string& error) {
    const Json doc = Json::parse(json, nullptr, false);
    if (!doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    takeListing(doc, *this);
    take(doc, "initializeDelaySeconds", initializeDelaySeconds);
    take(doc, "answerDelaySeconds", answerDelaySeconds);
    take(doc, "needsNetwork", needsNetwork);
    take(doc, "failInitialize", failInitialize);
    take(doc, "deliveries", deliveries);
    take(doc, "autoAnswerSeconds", autoAnswerSeconds);
    take(doc, "autoAnswerConfirms", autoAnswerConfirms);
    if (auto it = doc.find("failWith"); it != doc.end()) {
        // null or empty text clears a reason set earlier, so confirmed purchases go through to
        // payment again.
        if (it->is_null() || (it->is_string() && it->get<std::string>().empty())) {
            failWith.reset();
        } else if (it->is_string()) {
            failWith = purchaseFailureReasonNamed(it->get<std::string>());
            if (!failWith) error = "unknown failure reason " + it->get<std::string>();
        }
    }
    if (auto it = doc.find("currency"); it != doc.end() && it->is_object()) {
        take(*it, "code", currencyCode);
        take(*it, "symbol", currencySymbol);
        take(*it, "decimalSeparator", decimalSeparator);
        take(*it, "symbolAfter", symbolAfter);
    }
    return error.empty();
}

// Formats with two decimals, then swaps the point and places the symbol: 0.99 with a comma as
// separator and "€" after the number goes from "0.99" to "0,99" to "0,99 €". A negative price
// shows as zero.
std::string LocalStoreOptions::priceText(double price) const {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.2f", std::max(0.0, price));
    std::string number = digits;
    if (const auto dot = number.find('.'); dot != std::string::npos) number.replace(dot, 1, decimalSeparator);
    return symbolAfter ? number + " " + currencySymbol : currencySymbol + number;
}

LocalStore::LocalStore(FileStore& files, Device& device, LocalStoreOptions options)
    : files_(files), device_(device), options_(std::move(options)) {}

LocalStore::~LocalStore() = default;

void LocalStore::attach(Engine& engine) {
    engine_ = &engine;
    std::string error;
    if (options_.catalogue.empty() && engine.resources.exists(ResourceKind::Text, options_.catalogueResource)) {
        if (auto text = engine.resources.text(options_.catalogueResource); text && !options_.applyListing(*text, error))
            engine.log().write("LocalStore: " + options_.catalogueResource + ": " + error);
    }
    if (auto text = files_.read(options_.overridesFile)) {
        // apply reports failure through a non-empty error, so a message left by the catalogue
        // would make good overrides look bad.
        error.clear();
        if (!options_.apply(*text, error)) engine.log().write("LocalStore: " + options_.overridesFile + ": " + error);
        else engine.log().write("LocalStore: settings from " + options_.overridesFile);
    }
    loadState();
}

void LocalStore::after(double seconds, const char* name, std::function<void()> then) {
    if (engine_) engine_->tasks.start(name, afterSeconds(seconds, std::move(then)));
}

void LocalStore::initialize(std::shared_ptr<PurchaseListener> listener, std::vector<ProductDefinition> products) {
    if (starting_ || initialized_) return;  // once per run
    listener_ = std::move(listener);
    definitions_ = std::move(products);
    starting_ = true;
    if (!engine_) return;  // started once the engine is attached: the store has no screen yet
    after(options_.initializeDelaySeconds, "LocalStore.initialize", [this] { tryStart(); });
}

void LocalStore::tryStart() {
    // The listener hears nothing while the network is away. With the default delays the checks
    // come at about 0.3, 5.3 and 10.3 seconds.
    if (options_.needsNetwork && !device_.networkReachable()) {
        // A phone's store keeps trying in the background until it can reach its server.
        after(options_.retrySeconds, "LocalStore.initialize", [this] { tryStart(); });
        return;
    }
    finishStart();
}

void LocalStore::finishStart() {
    starting_ = false;
    auto listener = listener_;
    if (options_.failInitialize) {
        thread_.deliver([&] { listener->OnInitializeFailed(InitializationFailureReason::AppNotKnown); });
        return;
    }
    products_.clear();
    for (const ProductDefinition& def : definitions_) {
        auto it = options_.catalogue.find(def.id);
        if (it == options_.catalogue.end()) continue;  // not listed in the store: unknown to it
        Product p;
        p.definition = def;
        p.metadata.localizedTitle = it->second.title.empty() ? def.id : it->second.title;
        p.metadata.localizedDescription = it->second.description;
        p.metadata.localizedPrice = it->second.price;
        p.metadata.localizedPriceString = options_.priceText(it->second.price);
        p.metadata.isoCurrencyCode = options_.currencyCode;
        p.availableToPurchase = true;
        products_.push_back(std::move(p));
    }
    if (products_.empty()) {
        thread_.deliver([&] { listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable); });
        return;
    }
    // Set before the listener is told, so a purchase it starts from inside OnInitialized is not
    // refused for a store that has not started.
    initialized_ = true;
    const std::vector<Product> copy = products_;
    thread_.deliver([&] { listener->OnInitialized(copy); });
    // What was paid and never completed comes again, as a real store does at every start.
    const std::vector<Paid> unfinished = pending_;
    // The loop runs over a copy because a completed delivery erases its entry from pending_, which
    // would invalidate the iteration.
    for (const Paid& paid : unfinished) deliverPurchase(paid);
}

const Product* LocalStore::find(std::string_view id) const {
    for (const Product& p : products_)
        if (p.definition.id == id) return &p;
    return nullptr;
}

std::optional<Product> LocalStore::product(std::string_view id) const {
    if (const Product* p = find(id)) return *p;
    return std::nullopt;
}

void LocalStore::fail(const std::string& productId, PurchaseFailureReason reason) {
    Product p;
    if (const Product* known = find(productId)) p = *known;
    else p.definition.id = productId;
    auto listener = listener_;
    if (listener) thread_.deliver([&] { listener->OnPurchaseFailed(p, reason); });
}

// The first check that fails decides the reason: asking for an owned item while another purchase
// is open reports ExistingPurchasePending, not DuplicateTransaction. The refusals leave buying_ as
// it was.
void LocalStore::initiatePurchase(std::string_view idView) {
    const std::string id(idView);
    if (!initialized_) return fail(id, PurchaseFailureReason::PurchasingUnavailable);
    const Product* p = find(id);
    if (!p || !p->availableToPurchase) return fail(id, PurchaseFailureReason::ProductUnavailable);
    if (buying_) return fail(id, PurchaseFailureReason::ExistingPurchasePending);
    if (p->definition.type == ProductType::NonConsumable && std::count(owned_.begin(), owned_.end(), id))
        return fail(id, PurchaseFailureReason::DuplicateTransaction);
    if (options_.needsNetwork && !device_.networkReachable())
        return fail(id, PurchaseFailureReason::PurchasingUnavailable);
    GameObject* root = engine_ ? engine_->instantiate(options_.sheetTemplate, nullptr, false) : nullptr;
    if (!root) return fail(id, PurchaseFailureReason::PurchasingUnavailable);
    // Set only once the sheet exists; if it were set earlier, a sheet that could not be made would
    // block later purchases for good.
    buying_ = true;
    root->setSpace(Space::Canvas);
    root->sortingLayer = 1000;             // over every screen and popup of the game
    engine_->world.setPersistent(*root);  // a scene change behind the sheet does not end it
    sheet_ = ObjectRef(root);
    LocalStoreSheet::Setup setup{options_.storeName, p->metadata.localizedTitle, p->metadata.localizedPriceString,
                                 options_.autoAnswerSeconds, options_.autoAnswerConfirms};
    auto& sheet = root->add<LocalStoreSheet>(std::move(setup));
    sheet.onAnswer = [this, id](bool confirmed) { answer(id, confirmed); };
}

void LocalStore::answer(const std::string& productId, bool confirmed) {
    // The store's server answers a moment later, whatever the player chose.
    after(options_.answerDelaySeconds, "LocalStore.answer", [this, productId, confirmed] {
        // Cleared before the outcome is reported, so a listener that starts the next purchase from
        // its callback is not turned away as pending.
        buying_ = false;
        if (!confirmed) return fail(productId, PurchaseFailureReason::UserCancelled);
        if (options_.failWith) return fail(productId, *options_.failWith);
        pay(productId);
    });
}

void LocalStore::pay(const std::string& productId) {
    // The id joins the clock's ticks and a saved counter: ticks 1000 and counter 3 give
    // "LTS.1000.3", and the counter moves to 4. The counter keeps two purchases within one tick
    // apart.
    Paid paid{productId, "LTS." + std::to_string(engine_->calendar().nowTicks()) + "." + std::to_string(nextTransaction_++)};
    pending_.push_back(paid);
    // A non-consumable counts as owned from payment on, even before the game completes it, so
    // buying it again is refused.
    if (const Product* p = find(productId); p && p->definition.type == ProductType::NonConsumable)
        owned_.push_back(productId);
    // Paid means kept: the record is on disk before the game hears of it.
    if (!saveState() && engine_) engine_->log().write("LocalStore: could not keep the purchase " + paid.transactionId);
    deliverPurchase(paid);
}

void LocalStore::deliverPurchase(const Paid& paid) {
    const Product* known = find(paid.productId);
    if (!known) return;  // no longer listed: kept until the store lists it again
    Product p = *known;
    p.transactionId = paid.transactionId;
    p.receipt = "{\"Store\":\"" + options_.storeName + "\",\"TransactionID\":\"" + paid.transactionId + "\"}";
    auto listener = listener_;
    bool complete = false;
    // Counts below 1 still deliver once. The call stands left of || so that it runs in each round;
    // with 2 deliveries, Complete from either one completes the purchase.
    for (int i = 0; i < std::max(1, options_.deliveries); ++i)
        thread_.deliver([&] { complete = listener->ProcessPurchase(p) == PurchaseProcessingResult::Complete || complete; });
    if (complete) confirmPendingPurchase(p);
}

// Matches on the transaction, not the product, so of two unfinished purchases of one consumable
// only the given one goes. An id that is not pending changes nothing and writes nothing.
void LocalStore::confirmPendingPurchase(const Product& product) {
    const auto before = pending_.size();
    std::erase_if(pending_, [&](const Paid& p) { return p.transactionId == product.transactionId; });
    if (pending_.size() != before) saveState();
}

std::vector<std::string> LocalStore::pendingTransactions() const {
    std::vector<std::string> out;
    for (const Paid& p : pending_) out.push_back(p.transactionId);
    return out;
}

void LocalStore::loadState() {
    const auto text = files_.read(options_.pendingFile);
    if (!text) return;
    const Json doc = Json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        if (engine_) engine_->log().write("LocalStore: " + options_.pendingFile + " is damaged; no purchase is pending");
        return;
    }
    take(doc, "next", nextTransaction_);
    pending_.clear();
    owned_.clear();
    // The null default makes a missing key fail the string test, so a malformed entry is skipped
    // and the others are kept.
    if (auto it = doc.find("pending"); it != doc.end() && it->is_array())
        for (const Json& e : *it)
            if (e.is_object() && e.value("product", Json()).is_string() && e.value("transaction", Json()).is_string())
                pending_.push_back({e["product"].get<std::string>(), e["transaction"].get<std::string>()});
    if (auto it = doc.find("owned"); it != doc.end() && it->is_array())
        for (const Json& e : *it)
            if (e.is_string()) owned_.push_back(e.get<std::string>());
}

bool LocalStore::saveState() {
    Json doc = Json::object();
    doc["next"] = nextTransaction_;
    doc["pending"] = Json::array();
    for (const Paid& p : pending_) doc["pending"].push_back({{"product", p.productId}, {"transaction", p.transactionId}});
    doc["owned"] = owned_;
    return files_.write(options_.pendingFile, doc.dump(1));
}

// The platform owns the store; the returned pointer must not be used once platform.purchases is
// replaced or destroyed.
LocalStore* installLocalStore(Platform& platform, LocalStoreOptions options) {
    auto store = std::make_unique<LocalStore>(*platform.files, *platform.device, std::move(options));
    LocalStore* raw = store.get();
    platform.purchases = std::move(store);
    platform.engineAttach.push_back([raw](Engine& engine) { raw->attach(engine); });
    return raw;
}

}  // namespace cc
