// The saved-data store's file side: the file text, the save queue that writes it off the main thread, and the error
// reports. Only the store itself uses it.
#pragma once

#include "framework/persistence/saved_data.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Norvale::saved_data_files {

// The live entries (none before Init), shared by the store's sources.
struct StoreState {
    std::optional<SavedDataPairs> pairs;
};
StoreState& State();

// The text of the store without its padding.
std::string BuildText(const SavedDataPairs& _pairs);
// Spaces after a line feed up to SavedData::FILE_LENGTH characters (counted as UTF-16 units).
std::string Pad(std::string _text);

// Queues a save of `_text` into `_folder`: temporary file, check, then swap with the main file.
void SaveToFile(std::string _text, std::filesystem::path _folder);
void WaitIdle();
// The work of one queued save, done on the calling thread.
void WriteNow(const std::string& _text, const std::filesystem::path& _folder);
std::size_t Pending();

// Where reports go and which bundle id they carry; read on the main thread at Init.
void SetReportTarget(std::string _host, std::string _bundle_id);
// Counts against the limit and sends the report; any thread.
void SendError(std::string_view _message);
void ResetErrors();
int Errors();

// The entries of a file; throws with the parser's message when it does not read.
SavedDataPairs ReadFile(const std::filesystem::path& _path);

}  // namespace Norvale::saved_data_files
