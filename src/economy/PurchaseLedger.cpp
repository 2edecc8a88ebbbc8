/*
 * Holds the credited transaction ids in memory, oldest first, and mirrors them to a text file. The
 * file is read once, at construction, and rewritten whole for each new id; credited() answers from
 * memory alone.
 */
#include "economy/PurchaseLedger.h"

#include <algorithm>

#include "platform/FileStore.h"
#include "platform/Log.h"

namespace cc {

PurchaseLedger::PurchaseLedger(FileStore& files, Log& log) : files_(files), log_(log) {
    const auto text = files_.read(kFile);
    if (!text) return;
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        // Blank lines are skipped and a last line without a newline still counts: "a\n\nb" gives a
        // and b.
        if (end > start) ids_.emplace_back(text->substr(start, end - start));
        start = end + 1;
    }
    while (ids_.size() > kKept) ids_.pop_front();
}

bool PurchaseLedger::credited(std::string_view transactionId) const {
    return std::find(ids_.begin(), ids_.end(), transactionId) != ids_.end();
}

bool PurchaseLedger::record(std::string_view transactionId) {
    // An empty or known id counts as success and leaves the file untouched.
    if (transactionId.empty() || credited(transactionId)) return true;
    ids_.emplace_back(transactionId);
    while (ids_.size() > kKept) ids_.pop_front();
    std::string all;
    for (const std::string& id : ids_) all += id + "\n";
    if (files_.write(kFile, all)) return true;
    log_.write("Purchase ledger: could not write " + std::string(kFile) + "; transaction " + std::string(transactionId) +
               " is known for this run only");
    return false;
}

}  // namespace cc
