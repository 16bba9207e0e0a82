#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What of an address may reach the device's opener. Addresses come from downloaded tables, so the content server
/// could otherwise have a mail client attach a local file or copy in someone else.
namespace brisquel::OpenableUrl {

/// The address as it may be opened, or nothing when it holds a blank or a control character. A mail link opens only
/// with one recipient at the most, and of its query only the subject and the body stay.
std::optional<std::string> Of(std::string_view url);

/// A mail address percent-encoded for a mail link, or nothing when it holds '?', '&', a blank or a control character,
/// any of which could add to the link.
std::optional<std::string> MailAddress(std::string_view address);

}  // namespace brisquel::OpenableUrl
