/*
 * Splits an absolute URI into its parts and percent-encodes or decodes text. ParseUri takes the
 * scheme up to "://", then the authority up to the first "/", "?" or "#", then cuts the fragment
 * and the query off the end, and what is left is the path. The parts are stored still escaped, so
 * a caller that wants plain text passes them to Unescape.
 */
#include "engine/io/uri.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace engine::io {
namespace {
constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;
constexpr int kFtpPort = 21;
constexpr int kMaxPort = 65535;
constexpr std::string_view kHex = "0123456789ABCDEF";

bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool IsReserved(unsigned char c) {
    return std::string_view(":/?#[]@!$&'()*+,;=").find(char(c)) != std::string_view::npos;
}

template <class Keep>
std::string Escape(std::string_view text, Keep keep) {
    std::string escaped;
    // Taken as unsigned, since a negative char would spoil the shift and the table index below.
    for (unsigned char c : text) {
        if (keep(c)) {
            escaped += char(c);
        } else {
            escaped += '%';
            // High four bits first, then the low four: a space, 0x20, becomes "%20".
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0xF];
        }
    }
    return escaped;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}
}  // namespace

int Uri::effectivePort() const {
    if (port >= 0) return port;
    if (scheme == "http") return kHttpPort;
    if (scheme == "https") return kHttpsPort;
    if (scheme == "ftp") return kFtpPort;
    return -1;
}

std::string Uri::authority() const {
    // A copy without a port yields the scheme's usual one, so https on 443 gives the bare host and
    // on 8443 gives "host:8443". A scheme with no usual port yields -1, so any port it names is
    // shown.
    Uri usual = *this;
    usual.port = -1;
    if (port < 0 || port == usual.effectivePort()) return host;
    return fmt::format("{}:{}", host, port);
}

std::optional<Uri> ParseUri(std::string_view text) {
    Uri uri;
    auto colon = text.find("://");
    // A separator at position 0 leaves no scheme, and refusing it here keeps front() below from
    // reading an empty view.
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    std::string_view scheme = text.substr(0, colon);
    if (!std::isalpha(static_cast<unsigned char>(scheme.front()))) return std::nullopt;
    for (unsigned char c : scheme)
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
    uri.scheme = Lower(scheme);
    std::string_view rest = text.substr(colon + 3);
    auto authority_end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authority_end);
    rest = authority_end == std::string_view::npos ? std::string_view{} : rest.substr(authority_end);
    // The last "@" ends the user info, so "a@b@host" gives the user info "a@b" and the host
    // "host".
    if (auto at = authority.rfind('@'); at != std::string_view::npos) {
        uri.user_info = std::string(authority.substr(0, at));
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    std::string_view port;
    if (authority.starts_with('[')) {
        auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        // A bracketed IPv6 address keeps its brackets, and its own colons are not taken for a
        // port: "[::1]:8080" gives host "[::1]" and port 8080.
        host = authority.substr(0, close + 1);
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') return std::nullopt;
            port = authority.substr(close + 2);
        }
    } else if (auto last = authority.rfind(':'); last != std::string_view::npos) {
        host = authority.substr(0, last);
        port = authority.substr(last + 1);
    }
    if (host.empty()) return std::nullopt;
    uri.host = Lower(host);
    if (!port.empty()) {
        auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), uri.port);
        // from_chars stops at the first character that is not a digit, so "80x" fails the end
        // test, and a number too large for an int sets error.
        if (error != std::errc() || end != port.data() + port.size() || uri.port < 0 || uri.port > kMaxPort)
            return std::nullopt;
    }
    // The fragment is cut first because it may itself contain a "?": in "/p#a?b" the query stays
    // empty.
    auto fragment = rest.find('#');
    if (fragment != std::string_view::npos) {
        uri.fragment = std::string(rest.substr(fragment + 1));
        rest = rest.substr(0, fragment);
    }
    auto query = rest.find('?');
    if (query != std::string_view::npos) {
        uri.query = std::string(rest.substr(query + 1));
        rest = rest.substr(0, query);
    }
    uri.path = rest.empty() ? "/" : std::string(rest);
    for (unsigned char c : uri.host + uri.path + uri.query)
        if (c <= ' ' || c == 0x7F) return std::nullopt;
    return uri;
}

std::string EscapeDataString(std::string_view text) {
    return Escape(text, IsUnreserved);
}

std::string EscapeUriString(std::string_view text) {
    return Escape(text, [](unsigned char c) { return IsUnreserved(c) || IsReserved(c); });
}

std::string Unescape(std::string_view text, bool plus_is_space) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+' && plus_is_space) {
            plain += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // For "%41" this is 4 * 16 + 1 = 65, the letter "A"; the step below then skips the two
            // digits.
            plain += char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            plain += c;
        }
    }
    return plain;
}

std::string BuildQuery(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string query;
    for (const auto& [name, value] : pairs) {
        if (!query.empty()) query += '&';
        query += EscapeDataString(name) + "=" + EscapeDataString(value);
    }
    return query;
}

}  // namespace engine::io
