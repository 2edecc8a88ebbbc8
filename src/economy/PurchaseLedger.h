#pragma once
// PurchaseLedger: the store transactions already credited, kept in the data folder
// ("purchase-ledger.txt", one transaction id a line). A store may deliver a purchase twice, or
// again at the next start when the game stopped between crediting it and completing it; the
// ledger makes each transaction pay exactly once. It keeps the most recent entries only: a
// transaction completed long ago is never delivered again.

#include <deque>
#include <string>
#include <string_view>

namespace cc {

class FileStore;
class Log;

class PurchaseLedger {
public:
    static constexpr std::string_view kFile = "purchase-ledger.txt";
    static constexpr std::size_t kKept = 200;

    PurchaseLedger(FileStore& files, Log& log);

    bool credited(std::string_view transactionId) const;
    // Notes a credited transaction and writes the ledger; false when it could not be written
    // (it is still known for the rest of the run).
    bool record(std::string_view transactionId);

private:
    FileStore& files_;
    Log& log_;
    std::deque<std::string> ids_;
};

}  // namespace cc
