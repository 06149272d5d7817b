// A record read whole from a JSON data file. Any failure, of the file or of a field, names the file first:
// "room_levels.json: CatsRoom.gifts[2].name ...".
#pragma once

#include "engine/io/files.hpp"
#include "engine/io/json.hpp"

#include <exception>
#include <filesystem>
#include <string>

namespace engine::io {

template <class T>
void ReadJsonFile(const std::filesystem::path& file, T& record) {
    try {
        FromJson(ReadFile(file), record);
    } catch (const std::exception& error) {
        throw JsonError(file.string() + ": " + error.what());
    }
}

}  // namespace engine::io
