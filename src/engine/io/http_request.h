#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brisquel {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
    /// No connection, a cut one, a time-out or a body beyond all reason.
    bool networkError = false;
    /// The final status, after redirects. A `file://` address that could be read answers 200.
    int status = 0;
    std::string body;
};

/// One transfer that never blocks: whoever waits for it calls `Poll` each frame. Destroying it cancels it.
class HttpRequest {
public:
    static HttpRequest Get(const std::string& url, std::chrono::milliseconds timeout);
    static HttpRequest Post(const std::string& url, const FormFields& form, std::chrono::milliseconds timeout);
    HttpRequest(HttpRequest&&) noexcept;
    ~HttpRequest();

    /// Moves the transfer on; true once it has ended, well or badly.
    bool Poll();
    /// Complete once `Poll` has returned true.
    const HttpResponse& Response() const;

    /// Whether any request of the process has yet to end.
    static bool AnyUnderWay();

private:
    class Transfer;
    explicit HttpRequest(std::unique_ptr<Transfer> transfer);

    std::unique_ptr<Transfer> _transfer;
};

/// Percent-encodes every byte but letters, digits and `-._~`.
std::string EscapeUrlData(std::string_view text);

/// The `file://` address of a local path.
std::string FileUrl(const std::filesystem::path& path);

}  // namespace brisquel
