/*
 * Encode wraps a text in the bytes of a stream holding one string, and Decode walks the same
 * layout and gives nothing at the first mismatch. Both rely on the small helpers for bytes and
 * 32-bit integers; the reading helpers share a cursor that moves only on success, so the fields
 * must be taken in stream order. KeepAside works apart from them, on the file system alone.
 */
#include "framework/persistence/record_file.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <system_error>

namespace Norvale::RecordFile {
namespace {
constexpr std::uint8_t kSerializedStreamHeader = 0x00;
constexpr std::uint8_t kBinaryObjectString = 0x06;
constexpr std::uint8_t kMessageEnd = 0x0B;
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kHeaderId = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr std::int32_t kStringId = 1;
constexpr unsigned kLengthBits = 7;
constexpr std::uint8_t kLengthMore = 0x80;
constexpr std::uint8_t kLengthMask = 0x7F;
constexpr int kMaxLengthBytes = 5;
constexpr int kMaxAsideNumber = 1000;

// Writes the lowest byte first whatever the machine's own order: 1 becomes 01 00 00 00, and -1
// becomes FF FF FF FF.
void PutInt32(std::string& out, std::int32_t value) {
    auto bits = std::uint32_t(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(char((bits >> shift) & 0xFF));
}

// Reads from `bytes` at `at`, moving it on; false when the bytes run out.
bool GetInt32(std::string_view bytes, std::size_t& at, std::int32_t& value) {
    // The subtraction cannot wrap, since the readers never move `at` past the end. On failure `at`
    // and `value` stay as they were.
    if (bytes.size() - at < 4) return false;
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= std::uint32_t(std::uint8_t(bytes[at + i])) << (8 * i);
    at += 4;
    value = std::int32_t(bits);
    return true;
}

bool GetByte(std::string_view bytes, std::size_t& at, std::uint8_t& value) {
    if (at >= bytes.size()) return false;
    value = std::uint8_t(bytes[at++]);
    return true;
}
}  // namespace

std::string Encode(std::string_view _text) {
    std::string out;
    // The framing takes at most 28 bytes (17 of header, 5 before the length, up to 5 of length, 1
    // at the end), so one allocation is enough.
    out.reserve(_text.size() + 32);
    out.push_back(char(kSerializedStreamHeader));
    PutInt32(out, kRootId);
    PutInt32(out, kHeaderId);
    PutInt32(out, kMajorVersion);
    PutInt32(out, kMinorVersion);
    out.push_back(char(kBinaryObjectString));
    PutInt32(out, kStringId);
    auto length = std::uint32_t(_text.size());
    // Seven bits go into each byte, lowest first, with the top bit set while more follow: 300 is
    // written as AC 02. A length below 128, zero included, skips the loop and takes one byte.
    while (length >= kLengthMore) {
        out.push_back(char((length & kLengthMask) | kLengthMore));
        length >>= kLengthBits;
    }
    out.push_back(char(length));
    out.append(_text);
    out.push_back(char(kMessageEnd));
    return out;
}

std::optional<std::string> Decode(std::string_view _bytes) {
    std::size_t at = 0;
    std::uint8_t type = 0;
    std::int32_t root = 0;
    std::int32_t header = 0;
    std::int32_t major = 0;
    std::int32_t minor = 0;
    if (!GetByte(_bytes, at, type) || type != kSerializedStreamHeader) return std::nullopt;
    // The header id is read only to step over it. The root id may be any number, as long as the
    // string object carries the same one.
    if (!GetInt32(_bytes, at, root) || !GetInt32(_bytes, at, header) || !GetInt32(_bytes, at, major) ||
        !GetInt32(_bytes, at, minor) || major != kMajorVersion || minor != kMinorVersion)
        return std::nullopt;
    std::int32_t id = 0;
    if (!GetByte(_bytes, at, type) || type != kBinaryObjectString || !GetInt32(_bytes, at, id) || id != root)
        return std::nullopt;
    std::uint64_t length = 0;
    for (int i = 0;; ++i) {
        std::uint8_t part = 0;
        // A sixth length byte is refused. Five bytes can carry 35 bits, which is why the length is
        // gathered in 64.
        if (i == kMaxLengthBytes || !GetByte(_bytes, at, part)) return std::nullopt;
        length |= std::uint64_t(part & kLengthMask) << (kLengthBits * i);
        if (!(part & kLengthMore)) break;
    }
    // Checked before the copy because substr would quietly shorten the text when the length claims
    // more than is left.
    if (_bytes.size() - at < length) return std::nullopt;
    std::string text(_bytes.substr(at, length));
    at += length;
    // Bytes after the end mark fail the decode as well.
    if (!GetByte(_bytes, at, type) || type != kMessageEnd || at != _bytes.size()) return std::nullopt;
    return text;
}

std::filesystem::path KeepAside(const std::filesystem::path& _path) {
    for (int number = 1; number <= kMaxAsideNumber; ++number) {
        std::string suffix = number == 1 ? ".damaged" : fmt::format(".damaged-{}", number);
        std::filesystem::path aside = _path;
        aside += suffix;
        std::error_code error;
        if (std::filesystem::exists(aside, error)) continue;
        // A failed rename ends the search with an empty path; only a name already taken leads on
        // to the next number, up to 1000.
        std::filesystem::rename(_path, aside, error);
        return error ? std::filesystem::path() : aside;
    }
    return {};
}

}  // namespace Norvale::RecordFile
