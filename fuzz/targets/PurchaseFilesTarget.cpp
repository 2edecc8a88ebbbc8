// The local store's files in the data folder, each given the same input: the purchases paid and
// not yet completed ("test-store-purchases.json"), the tester's overrides ("test-store.json"),
// and the ledger of credited transactions ("purchase-ledger.txt"). A damaged file must cost
// nothing worse than a log line.

#include <memory>

#include "FuzzHarness.h"
#include "FuzzTargets.h"
#include "economy/PurchaseLedger.h"
#include "engine/Engine.h"
#include "platform/local/LocalStore.h"

namespace cc::fuzz {

namespace {

constexpr std::string_view kTarget = "purchase_files";

struct Harness {
    std::unique_ptr<Engine> engine;
    LocalStoreOptions options;  // with the packaged catalogue read once, not at every input
    Harness() {
        EngineOptions engineOptions;
        engineOptions.resources = sourceTree();
        engine = std::make_unique<Engine>(quietPlatform(), std::move(engineOptions));
        std::string error;
        if (auto catalogue = engine->resources.text(options.catalogueResource)) options.applyListing(*catalogue, error);
    }
};

Harness& harness() {
    static Harness h;  // one per process: libFuzzer calls the target millions of times
    return h;
}

}  // namespace

int fuzzPurchaseFiles(const std::uint8_t* data, std::size_t size) {
    Harness& h = harness();
    Engine& engine = *h.engine;
    const std::string_view input = text(data, size);
    MemoryFileStore files;
    files.write(h.options.pendingFile, input);
    files.write(h.options.overridesFile, input);
    files.write(PurchaseLedger::kFile, input);
    NullDevice device;
    {
        LocalStore store(files, device, h.options);
        store.attach(engine);
        store.pendingTransactions();
        for (const auto& [id, listing] : h.options.catalogue) store.product(id);
    }

    PurchaseLedger ledger(files, engine.log());
    ledger.credited("T-1");
    ledger.record("T-1");
    check(ledger.credited("T-1"), kTarget, "a recorded transaction is not known as credited");
    return 0;
}

}  // namespace cc::fuzz
