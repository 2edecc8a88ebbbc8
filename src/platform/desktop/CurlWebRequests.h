#pragma once
// Web requests on a desktop, with libcurl: one thread of the service's own runs every transfer
// at once (a curl multi handle) and calls each answer back there. Only https addresses are
// asked, and plain http only of this machine (127.0.0.1, localhost, ::1: local test servers);
// redirects may lead to https addresses only. Each request has a connect and a total time limit
// and a size limit; certificates are checked as curl checks them by default.

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/WebRequests.h"

namespace cc {

class CurlWebRequests : public WebRequests {
public:
    explicit CurlWebRequests(std::string userAgent = "CookieCascade");
    ~CurlWebRequests() override;  // ends what is under way without answers, then joins
    CurlWebRequests(const CurlWebRequests&) = delete;
    CurlWebRequests& operator=(const CurlWebRequests&) = delete;

    // An address that is not allowed is answered at once, before get returns.
    void get(const std::string& address, std::function<void(const WebResponse&)> done,
             WebRequestLimits limits = {}) override;

    // True when `address` may be asked; otherwise false and why.
    static bool allowed(const std::string& address, std::string& why);

    // False when curl could not be started (every request then fails at once).
    bool ok() const { return multi_ != nullptr; }

private:
    struct Request {
        std::string address;
        std::function<void(const WebResponse&)> done;
        WebRequestLimits limits;
    };
    struct Transfer;
    void run();
    void start(Request request);
    void finish(Transfer& transfer, int code);

    std::string userAgent_;
    void* multi_ = nullptr;  // CURLM*: curl stays out of this header
    std::mutex mutex_;
    std::deque<Request> incoming_;
    bool stopping_ = false;
    std::deque<std::unique_ptr<Transfer>> running_;  // the service's thread only
    std::thread thread_;  // last: starts once the fields above exist
};

}  // namespace cc
