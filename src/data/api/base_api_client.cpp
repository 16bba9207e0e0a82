/*
 * Runs GET and POST requests as tasks, with one attempt or several. The public methods only pack
 * the request into a function that can send it again, and Attempt does the rest: send, wait,
 * check, then report once. The client holds nothing but its timeout, and the packed function has
 * its own copy of that, so a running task does not need the client.
 */
#include "data/api/base_api_client.h"

#include "framework/constants.h"
#include "framework/kd_text_util.h"
#include "framework/kd_util.h"

namespace brisquel {

BaseAPIClient::BaseAPIClient() : BaseAPIClient(std::chrono::seconds(GlobalParameter::TimeOutSeconds)) {}

Task BaseAPIClient::Get(std::string url, OnSuccess onSuccess, OnFail onFail) const {
    return Attempt(1, Getter(std::move(url)), std::move(onSuccess), std::move(onFail));
}

Task BaseAPIClient::Post(std::string url, FormFields form, OnSuccess onSuccess, OnFail onFail) const {
    return Attempt(1, Poster(std::move(url), std::move(form)), std::move(onSuccess), std::move(onFail));
}

Task BaseAPIClient::GetWithRetry(std::string url, OnSuccess onSuccess, OnFail onFail) const {
    return Attempt(MAX_RETRY_COUNT, Getter(std::move(url)), std::move(onSuccess), std::move(onFail));
}

Task BaseAPIClient::PostWithRetry(std::string url, FormFields form, OnSuccess onSuccess, OnFail onFail) const {
    return Attempt(MAX_RETRY_COUNT, Poster(std::move(url), std::move(form)), std::move(onSuccess), std::move(onFail));
}

bool BaseAPIClient::ValidateResponse(const HttpResponse& response) {
    return !response.networkError && response.status == 200 && !response.body.empty();
}

BaseAPIClient::Send BaseAPIClient::Getter(std::string url) const {
    // The time stamp is added inside the function, at each send, so a retry gets a newly stamped
    // address.
    return
        [url = std::move(url), timeout = _timeout] { return HttpRequest::Get(KDUtil::GetTimeStampUrl(url), timeout); };
}

BaseAPIClient::Send BaseAPIClient::Poster(std::string url, FormFields form) const {
    return [url = std::move(url), form = std::move(form), timeout = _timeout] {
        // The form is passed on without being moved from, because a retry sends it again.
        return HttpRequest::Post(url, form, timeout);
    };
}

// Everything is taken by value, so it lives in the coroutine for as long as the transfer does.
Task BaseAPIClient::Attempt(int attempts, Send send, OnSuccess onSuccess, OnFail onFail) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        HttpRequest request = send();
        co_await WaitUntil([&] { return request.Poll(); });
        // A timeout, another status and an empty body count alike as a failed attempt and use up
        // one of the tries.
        if (ValidateResponse(request.Response())) {
            KDUtil::SafeCall(onSuccess, request.Response().body);
            co_return;
        }
    }
    // Reached only when every attempt has failed; failures before the last go unreported.
    KDUtil::SafeCall(onFail);
}

}  // namespace brisquel
