// Absolute URIs taken apart, percent-escaping both ways, and query strings built from pairs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::io {

struct Uri {
    // Scheme and host in lower case; the rest as written (still escaped).
    std::string scheme;
    std::string user_info;
    std::string host;
    // -1 when the URI names none.
    int port = -1;
    // Starts with "/"; "/" when the URI has no path.
    std::string path;
    // Without the "?" and the "#".
    std::string query;
    std::string fragment;

    // The port, or the scheme's usual one (80, 443, 21), or -1.
    int effectivePort() const;
    // The host, with ":port" when a port other than the scheme's usual one is named.
    std::string authority() const;
};

// Nothing when the text is not an absolute URI with an authority ("scheme://host...").
std::optional<Uri> ParseUri(std::string_view text);

// Every byte but letters, digits and "-._~" percent-encoded: for one query value or path piece.
std::string EscapeDataString(std::string_view text);
// Bytes outside the URI character set percent-encoded; reserved characters such as "/?&=" stay.
std::string EscapeUriString(std::string_view text);
// "%XX" decoded, and "+" read as a space when `plus_is_space`; a "%" not followed by two hex digits stays.
std::string Unescape(std::string_view text, bool plus_is_space = true);
// "a=1&b=two%20words", each name and value escaped as data.
std::string BuildQuery(const std::vector<std::pair<std::string, std::string>>& pairs);

}  // namespace engine::io
