/*
 * Runs HTTP and local file transfers through libcurl without blocking the caller. Each request
 * owns a multi handle with a single easy handle, and moves forward only when polled. The body
 * grows as data arrives, while the status and error flag are settled at the end. A plain counter
 * shared by all transfers tells whether any is unfinished, so requests belong on one thread.
 */
#include "engine/io/http_request.h"

#include <cctype>

#include <curl/curl.h>
#include <fmt/format.h>

namespace brisquel {
namespace {

constexpr std::size_t MaxBodyBytes = std::size_t{128} << 20;
constexpr long MaxRedirects = 8;
constexpr int StatusOk = 200;

// Raised when a transfer is made and lowered once: when it ends, or on destruction if it has not
// ended.
int transfersUnderWay = 0;

// Returning fewer bytes than were offered makes libcurl abort, so a body over the limit ends as a
// network error, with the pieces before it still in place.
std::size_t AppendToBody(char* bytes, std::size_t size, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + size * count > MaxBodyBytes) return 0;
    body.append(bytes, size * count);
    return size * count;
}

// The fields a = "1 2" and b = "3" become `a=1%202&b=3`. Escaping the names and values keeps an
// `&` or `=` inside them from being read as a separator.
std::string EncodeForm(const FormFields& form) {
    std::string encoded;
    for (const auto& [name, value] : form) {
        if (!encoded.empty()) encoded += '&';
        encoded += EscapeUrlData(name) + '=' + EscapeUrlData(value);
    }
    return encoded;
}

}  // namespace

class HttpRequest::Transfer {
public:
    Transfer(const std::string& url, std::chrono::milliseconds timeout) : _isFile(url.starts_with("file:")) {
        // In a local path an escaped slash would become a real one. Without an address the transfer fails.
        if (!_isFile || url.find("%2F") == std::string::npos) SetOption(CURLOPT_URL, url.c_str());
        SetOption(CURLOPT_PROTOCOLS_STR, "http,https,file");
        // `file` is left out here, so a server's redirect can't lead to a local file.
        SetOption(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        SetOption(CURLOPT_FOLLOWLOCATION, 1L);
        SetOption(CURLOPT_MAXREDIRS, MaxRedirects);
        SetOption(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        SetOption(CURLOPT_NOSIGNAL, 1L);
        SetOption(CURLOPT_QUICK_EXIT, 1L);  // Cancelling must not wait for a name lookup.
        SetOption(CURLOPT_WRITEFUNCTION, AppendToBody);
        // libcurl keeps this address, so a `Transfer` must stay where it was made; moving an
        // `HttpRequest` moves only the pointer to it.
        SetOption(CURLOPT_WRITEDATA, &_response.body);
        // Nothing is sent yet: the first `Poll` starts the work, which leaves `Post` time to add
        // its form.
        curl_multi_add_handle(_multi.get(), _easy.get());
        ++transfersUnderWay;
    }

    ~Transfer() {
        // The easy handle must leave the multi handle before either is cleaned up. This also
        // cancels a transfer still running.
        curl_multi_remove_handle(_multi.get(), _easy.get());
        if (!_hasEnded) --transfersUnderWay;
    }

    // `curl_easy_setopt` is variadic and converts nothing, so numbers must be passed as `long`,
    // hence the `1L`.
    void SetOption(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }

    bool Poll() {
        if (_hasEnded) return true;
        int running = 0;
        const bool stepped = curl_multi_perform(_multi.get(), &running) == CURLM_OK;
        // The multi handle holds one transfer, so none running means this one is over.
        if (!stepped || running == 0) End();
        return _hasEnded;
    }

    const HttpResponse& Response() const { return _response; }

private:
    void End() {
        int queued = 0;
        const CURLMsg* outcome = curl_multi_info_read(_multi.get(), &queued);
        // No message, as when the step itself failed, counts as a network error. An HTTP status
        // such as 404 does not.
        _response.networkError = !outcome || outcome->data.result != CURLE_OK;

        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Files have no status code, so a successful read is given 200 and a failed one keeps
        // libcurl's 0.
        _response.status = _isFile && !_response.networkError ? StatusOk : static_cast<int>(status);
        _hasEnded = true;
        --transfersUnderWay;
    }

    // The easy handle comes first: making it initialises the library.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
    HttpResponse _response;
    bool _isFile;
    bool _hasEnded = false;
};

HttpRequest::HttpRequest(std::unique_ptr<Transfer> transfer) : _transfer(std::move(transfer)) {}
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest HttpRequest::Get(const std::string& url, std::chrono::milliseconds timeout) {
    return HttpRequest(std::make_unique<Transfer>(url, timeout));
}

HttpRequest HttpRequest::Post(const std::string& url, const FormFields& form, std::chrono::milliseconds timeout) {
    auto transfer = std::make_unique<Transfer>(url, timeout);
    // The encoded form is a temporary that is gone after this statement, so libcurl is told to
    // copy it. Setting it also turns the request into a POST.
    transfer->SetOption(CURLOPT_COPYPOSTFIELDS, EncodeForm(form).c_str());
    return HttpRequest(std::move(transfer));
}

bool HttpRequest::Poll() {
    return _transfer->Poll();
}

const HttpResponse& HttpRequest::Response() const {
    return _transfer->Response();
}

bool HttpRequest::AnyUnderWay() {
    return transfersUnderWay > 0;
}

std::string EscapeUrlData(std::string_view text) {
    constexpr std::string_view UnreservedMarks = "-._~";
    std::string escaped;
    for (const unsigned char byte : text) {
        // The bound keeps the locale from counting bytes above ASCII as letters. Each byte of a
        // UTF-8 character is escaped by itself: é becomes `%C3%A9`.
        const bool isAlphanumeric = byte < 0x80 && std::isalnum(byte);
        if (isAlphanumeric || UnreservedMarks.find(static_cast<char>(byte)) != std::string_view::npos) {
            escaped += static_cast<char>(byte);
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

std::string FileUrl(const std::filesystem::path& path) {
    std::string url = "file://";
    for (const auto& step : std::filesystem::absolute(path).relative_path()) url += '/' + EscapeUrlData(step.native());
    return url;
}

}  // namespace brisquel
