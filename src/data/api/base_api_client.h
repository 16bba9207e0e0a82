#pragma once

#include "engine/core/task.h"
#include "engine/io/http_request.h"

namespace brisquel {

/// Web requests as tasks. Each ends in exactly one of its two callbacks, either of which may be empty.
/// Cancelling a task cancels its transfer.
class BaseAPIClient {
public:
    using OnSuccess = std::function<void(const std::string& body)>;
    using OnFail = std::function<void()>;

    static constexpr int MAX_RETRY_COUNT = 3;

    BaseAPIClient();
    explicit BaseAPIClient(std::chrono::milliseconds timeout) : _timeout(timeout) {}

    /// Adds a time stamp to the address.
    Task Get(std::string url, OnSuccess onSuccess, OnFail onFail) const;
    Task Post(std::string url, FormFields form, OnSuccess onSuccess, OnFail onFail) const;
    /// Up to `MAX_RETRY_COUNT` attempts in all, without a pause.
    Task GetWithRetry(std::string url, OnSuccess onSuccess, OnFail onFail) const;
    Task PostWithRetry(std::string url, FormFields form, OnSuccess onSuccess, OnFail onFail) const;

    /// Only status 200 with a body passes.
    static bool ValidateResponse(const HttpResponse& response);

private:
    using Send = std::function<HttpRequest()>;

    Send Getter(std::string url) const;
    Send Poster(std::string url, FormFields form) const;
    static Task Attempt(int attempts, Send send, OnSuccess onSuccess, OnFail onFail);

    std::chrono::milliseconds _timeout;
};

}  // namespace brisquel
