/*
 * Runs one blocking libcurl transfer and sorts its outcome into a body or an error text. While the
 * transfer runs, libcurl hands each piece of the answer to a callback that gathers it in a sink on
 * the caller's stack and stops once the size limit would be passed. Afterwards the sink's flag,
 * the curl code and the HTTP status are checked in that order.
 */
#include <curl/curl.h>

#include "platform/local/TextFetch.h"

namespace cc {

namespace {
struct Sink {
    std::string body;
    std::size_t max;
    bool tooLarge = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t n = size * count;
    // An answer of exactly max bytes still fits: with max 10 and 8 held, a piece of 2 is kept and
    // a piece of 3 ends the transfer.
    if (sink->body.size() + n > sink->max) {
        sink->tooLarge = true;
        return 0;  // ends the transfer
    }
    sink->body.append(data, n);
    return n;
}
}  // namespace

TextFetchResult fetchText(const std::string& address, long timeoutSeconds, std::size_t maxBytes) {
    TextFetchResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "Could not start a web request";
        return result;
    }
    Sink sink{{}, maxBytes};
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    // Keeps libcurl from using signals for its timeouts, which matters when this runs on a worker
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    // The status belongs to the handle, so it is read before cleanup.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // Checked before the curl code, because the callback's 0 also makes the transfer fail with a
    // general write error that would hide the real reason.
    if (sink.tooLarge) {
        result.error = "The answer is larger than " + std::to_string(maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        result.error = curl_easy_strerror(code);
    } else if (status < 200 || status >= 300) {
        result.error = "HTTP status " + std::to_string(status);
    } else {
        result.ok = true;
        result.body = std::move(sink.body);
    }
    return result;
}

}  // namespace cc
