#include "platform/openable_url.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/utf8.h"

namespace brisquel::OpenableUrl {
namespace {

constexpr std::string_view MailScheme = "mailto:";
/// Besides letters and digits; '@' is left as it is so that the address stays readable.
constexpr std::string_view PlainAddressMarks = "-._~@";

bool IsBlankOrControl(char32_t code) {
    const bool isControl = code <= ' ' || (code >= 0x7F && code <= 0x9F);
    const bool isBlank = code == 0xA0 || code == 0x1680 || (code >= 0x2000 && code <= 0x200A) || code == 0x2028 ||
                         code == 0x2029 || code == 0x202F || code == 0x205F || code == 0x3000;
    // A byte that is not UTF-8 might be a control in another encoding.
    return isControl || isBlank || code == ReplacementMark;
}

bool HasBlankOrControl(std::string_view text) {
    return std::ranges::any_of(DecodeUtf8(text), IsBlankOrControl);
}

bool IsSameIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

/// Of the header fields, only "subject" and "body" fill in a mail without adding a recipient or a file.
bool IsPlainMailField(std::string_view field) {
    const std::string_view name = field.substr(0, field.find('='));
    return IsSameIgnoringCase(name, "subject") || IsSameIgnoringCase(name, "body");
}

/// A mail program splits its recipients at ',' and ';', written or percent-encoded, so a link with none of those names
/// one at the most. One that names none, as when a table leaves the address out, opens a mail for the player to
/// address.
bool NamesOneAtMost(std::string_view recipients) {
    for (std::size_t at = 0; at < recipients.size(); ++at) {
        if (recipients[at] == ',' || recipients[at] == ';') return false;
        const std::string_view escaped = recipients.substr(at, 3);
        if (IsSameIgnoringCase(escaped, "%2c") || IsSameIgnoringCase(escaped, "%3b")) return false;
    }
    return true;
}

std::optional<std::string> PlainMailLink(std::string_view url) {
    const std::size_t queryAt = url.find('?');
    if (!NamesOneAtMost(url.substr(MailScheme.size(), queryAt - MailScheme.size()))) return std::nullopt;
    // The scheme is kept as written: whether the device opens it is the device's rule.
    std::string link(url.substr(0, queryAt));
    bool hasQuery = false;
    for (std::size_t at = queryAt; at != std::string_view::npos;) {
        const std::size_t end = url.find('&', at + 1);
        const std::string_view field = url.substr(at + 1, end - at - 1);
        at = end;
        if (!IsPlainMailField(field)) continue;
        link += hasQuery ? '&' : '?';
        link += field;
        hasQuery = true;
    }
    return link;
}

}  // namespace

std::optional<std::string> Of(std::string_view url) {
    if (HasBlankOrControl(url)) return std::nullopt;
    const bool isMail =
        url.size() >= MailScheme.size() && IsSameIgnoringCase(url.substr(0, MailScheme.size()), MailScheme);
    return isMail ? PlainMailLink(url) : std::string(url);
}

std::optional<std::string> MailAddress(std::string_view address) {
    if (HasBlankOrControl(address) || address.find_first_of("?&") != std::string_view::npos) return std::nullopt;
    std::string escaped;
    for (const unsigned char byte : address) {
        const bool isPlain = (byte < 0x80 && std::isalnum(byte)) ||
                             PlainAddressMarks.find(static_cast<char>(byte)) != std::string_view::npos;
        escaped += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace brisquel::OpenableUrl
