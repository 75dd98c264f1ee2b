#pragma once

#include <string>

/// Small services of the machine that the application runs on.
namespace engine::Device {

/// The two-letter code of the user's language, "en" if none is set.
std::string Language();
/// What stands between the thousands of a number in the user's locale; a comma if it names none.
std::string GroupSeparator();
/// The kind of machine, for a support mail: "Linux x86_64".
std::string Model();

std::string Clipboard();
void SetClipboard(const std::string& text);

/// Hands an http, https or mailto address to the desktop, never through a shell. Any other is refused and logged.
/// Without a window nothing is opened. Returns whether the address was accepted.
bool OpenUrl(const std::string& url);
/// The address that OpenUrl last accepted.
const std::string& LastOpenedUrl();
/// Percent-encodes a text for use inside an address.
std::string EscapeUrl(const std::string& text);

}  // namespace engine::Device
