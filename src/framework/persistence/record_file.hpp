// The bytes of a saved record: the record's JSON text as one string record of the MS-NRBF binary format (header,
// string object, message end), and the place where a file that cannot be read is kept for later inspection.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Norvale::RecordFile {

// The whole file for this text.
std::string Encode(std::string_view _text);
// The text of the root string object; nothing when the bytes are not such a stream.
std::optional<std::string> Decode(std::string_view _bytes);

// Renames a damaged file to "<name>.damaged" (or "<name>.damaged-2" and so on, never replacing an earlier one), so
// that the next save writes a fresh file beside it. Returns where it went; empty when it could not be moved.
std::filesystem::path KeepAside(const std::filesystem::path& _path);

}  // namespace Norvale::RecordFile
