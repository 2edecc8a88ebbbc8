/*
 * Runs web requests on one thread of its own around a curl multi handle. get() checks the address
 * on the caller's thread, queues the request in incoming_ under mutex_ and wakes the thread. run()
 * swaps that queue out, start() makes a Transfer of each request, and finish() turns curl's result
 * into a WebResponse for the asker. mutex_ guards only incoming_ and stopping_; running_ and its
 * transfers belong to the thread and need no lock. While the thread runs, curl_multi_wakeup is the
 * one multi call made from outside it.
 */
#include "platform/desktop/CurlWebRequests.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace cc {

namespace {

CURLM* multiOf(void* p) { return static_cast<CURLM*>(p); }

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Copies the part so that curl's own string can be freed here. A part the address lacks comes back
// empty, which matches no allowed scheme or local host.
std::string urlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string out = text;
    curl_free(text);
    return out;
}

// Never below 1, because curl takes 0 as "no limit" or "the default limit": 0.0004 s would round
// to 0 and becomes 1 ms.
long milliseconds(double seconds) { return std::max(1L, std::lround(seconds * 1000)); }

// Reads and checks an address; the parsed handle (for curl to use exactly that) or nullptr.
CURLU* parseAllowed(const std::string& address, std::string& why) {
    CURLU* url = curl_url();
    if (!url) {
        why = "Could not start a web request";
        return nullptr;
    }
    if (curl_url_set(url, CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) {
        curl_url_cleanup(url);
        why = "Not a web address: \"" + address + "\"";
        return nullptr;
    }
    const std::string scheme = lower(urlPart(url, CURLUPART_SCHEME));
    const std::string host = lower(urlPart(url, CURLUPART_HOST));
    // curl keeps the brackets of an IPv6 host, hence "[::1]". The whole host is compared, so a
    // longer name that merely starts with "localhost" is not local.
    const bool local = host == "127.0.0.1" || host == "localhost" || host == "[::1]";
    if (scheme == "https" || (scheme == "http" && local)) return url;
    curl_url_cleanup(url);
    why = scheme == "http" ? "Refused " + address + ": plain http only to this machine; use https"
                           : "Refused " + address + ": only https addresses are asked";
    return nullptr;
}

}  // namespace

// One request under way.
struct CurlWebRequests::Transfer {
    CURL* easy = nullptr;
    CURLU* url = nullptr;
    std::function<void(const WebResponse&)> done;
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    // The easy handle goes first, because it was told to use url and must not outlive it.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (url) curl_url_cleanup(url);
    }

    // curl hands over the answer piece by piece. With maxBytes 10 and 8 bytes held, a piece of 3
    // makes 11 and is refused whole; taking fewer bytes than offered makes curl fail the transfer
    // with a write error, so tooLarge keeps the real reason for finish().
    static std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        if (t->body.size() + n > t->maxBytes) {
            t->tooLarge = true;
            return 0;  // ends the transfer
        }
        t->body.append(data, n);
        return n;
    }
};

CurlWebRequests::CurlWebRequests(std::string userAgent) : userAgent_(std::move(userAgent)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);  // counted by curl: one per service
    multi_ = curl_multi_init();
    if (multi_) thread_ = std::thread([this] { run(); });
}

CurlWebRequests::~CurlWebRequests() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The flag is set before the wakeup, so the woken loop is sure to see it. The join comes
    // before the multi handle is cleaned up, as run() uses that handle until it returns.
    if (multi_) curl_multi_wakeup(multiOf(multi_));
    if (thread_.joinable()) thread_.join();
    if (multi_) curl_multi_cleanup(multiOf(multi_));
    curl_global_cleanup();
}

bool CurlWebRequests::allowed(const std::string& address, std::string& why) {
    CURLU* url = parseAllowed(address, why);
    if (!url) return false;
    curl_url_cleanup(url);
    return true;
}

void CurlWebRequests::get(const std::string& address, std::function<void(const WebResponse&)> done,
                          WebRequestLimits limits) {
    std::string why;
    if (!multi_) why = "Could not start a web request";
    else if (CURLU* url = parseAllowed(address, why)) curl_url_cleanup(url);
    if (!why.empty()) {
        WebResponse refused;
        refused.error = why;
        if (done) done(refused);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back({address, std::move(done), limits});
    }
    // Not lost when the thread is busy: curl remembers a wakeup, and the next poll returns
    // immediately.
    curl_multi_wakeup(multiOf(multi_));
}

// Runs on the service's thread. Until the transfer is in running_, the local unique_ptr owns it,
// so each early return frees its handles after answering.
void CurlWebRequests::start(Request r) {
    auto t = std::make_unique<Transfer>();
    std::string why;
    t->url = parseAllowed(r.address, why);
    t->easy = curl_easy_init();
    t->done = std::move(r.done);
    t->maxBytes = r.limits.maxBytes;
    if (!t->url || !t->easy) {
        WebResponse failed;
        failed.error = why.empty() ? "Could not start a web request" : why;
        if (t->done) t->done(failed);
        return;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_CURLU, t->url);  // exactly the address that was checked
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets never pass through parseAllowed, so curl has to hold them to https itself.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(r.limits.connectSeconds));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, milliseconds(r.limits.totalSeconds));
    // Lets curl give up early when the server announces too large a size; an answer of unannounced
    // length is caught by collect().
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.limits.maxBytes));
    // Keeps curl from using signals for its timeouts, which would be unsafe in a program with
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");  // local servers directly
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, userAgent_.c_str());
    // curl keeps the addresses of this buffer and of the Transfer. They stay valid when the
    // unique_ptr moves into running_, since the object itself does not move.
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    if (curl_multi_add_handle(multiOf(multi_), e) != CURLM_OK) {
        WebResponse failed;
        failed.error = "Could not start a web request";
        if (t->done) t->done(failed);
        return;
    }
    running_.push_back(std::move(t));
}

// Size comes first, because a transfer stopped by collect() also carries a curl error that would
// hide the reason. The body is passed on only for a complete answer, with a good status or a bad
// one; a broken transfer gives its error and whatever status had arrived, so a status of 200 alone
// does not mean success.
void CurlWebRequests::finish(Transfer& t, int code) {
    WebResponse r;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    const auto result = static_cast<CURLcode>(code);
    if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        r.error = "The answer is larger than " + std::to_string(t.maxBytes) + " bytes";
    } else if (result != CURLE_OK) {
        r.error = t.error[0] ? std::string(t.error) : std::string(curl_easy_strerror(result));
    } else if (r.status < 200 || r.status >= 300) {
        r.error = "HTTP status " + std::to_string(r.status);
        r.body = std::move(t.body);
    } else {
        r.ok = true;
        r.body = std::move(t.body);
    }
    if (t.done) t.done(r);
}

void CurlWebRequests::run() {
    CURLM* multi = multiOf(multi_);
    for (;;) {
        std::deque<Request> arrived;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            // Taken out under the lock but started after it is released: start() may call an asker
            // back, and an asker that calls get() there would otherwise block on mutex_.
            arrived.swap(incoming_);
        }
        for (Request& r : arrived) start(std::move(r));
        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
            if (m->msg != CURLMSG_DONE) continue;
            CURL* easy = m->easy_handle;
            const CURLcode result = m->data.result;
            // Removing the handle invalidates the message m, which is why the handle and the
            // result were copied out first.
            curl_multi_remove_handle(multi, easy);
            auto it = std::find_if(running_.begin(), running_.end(), [easy](const auto& t) { return t->easy == easy; });
            if (it == running_.end()) continue;
            // Out of running_ before the asker is called, and freed at the end of this pass.
            std::unique_ptr<Transfer> t = std::move(*it);
            running_.erase(it);
            finish(*t, result);
        }
        // Sleeps until a socket is ready, a curl timeout is near or 1000 ms have passed.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);  // a wakeup from get() or the destructor ends it early
    }
    // Going away: what is under way ends here, unanswered (its askers are gone before us).
    for (auto& t : running_) curl_multi_remove_handle(multi, t->easy);
    running_.clear();
}

}  // namespace cc
