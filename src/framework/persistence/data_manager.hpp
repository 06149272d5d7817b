// The one-file-per-record store: a record is saved as JSON in Data/<type name>/<key>.data under the data folder, and
// a record never saved falls back to the packaged default <type name>/<key>.json in the assets folder. Files are
// replaced atomically; a file that cannot be read or decoded is logged, kept aside and treated as missing.
#pragma once

#include "engine/io/json.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

class DataManager {
public:
    static constexpr const char* DATA_LOCATION = "Data";
    static constexpr const char* EXTENSION = "data";
    static constexpr const char* JSON_EXTENSION = "json";

    // Writes the record under the key; false (and an error line) when the file could not be written, in which case
    // the previous file is untouched.
    template <class T>
    static bool SaveData(std::string_view _key, const T& _serializable) {
        return SaveText(TypeName<T>(), _key, engine::io::ToJson(_serializable));
    }

    // The saved record, else the packaged default, else nothing.
    template <class T>
    static std::optional<T> LoadData(std::string_view _key) {
        std::string type = TypeName<T>();
        std::optional<std::string> text = LoadSavedText(type, _key);
        if (!text) return LoadDefault<T>(type, _key);
        if (text->empty()) return std::nullopt;
        try {
            return engine::io::FromJson<T>(*text);
        } catch (const std::exception& error) {
            Damaged(type, _key, error.what());
            return LoadDefault<T>(type, _key);
        }
    }

    // The text of <assets>/<type>/<key>.json; nothing when there is no such file.
    static std::optional<std::string> TryLoadDefault(std::string_view _type, std::string_view _key);

    // Saved record files of the type (".data" files only).
    template <class T>
    static int GetEntriesCount() {
        return CountEntries(TypeName<T>());
    }

    // The record's type name: its class name without namespaces ("PetData").
    template <class T>
    static std::string TypeName() {
        return ShortTypeName(typeid(T));
    }
    static std::string ShortTypeName(const std::type_info& _type);

    static std::filesystem::path RecordPath(std::string_view _type, std::string_view _key);

private:
    static bool SaveText(const std::string& _type, std::string_view _key, const std::string& _json);
    // The saved record's text; nothing when there is no usable saved file.
    static std::optional<std::string> LoadSavedText(const std::string& _type, std::string_view _key);
    // Logs a saved record that does not read, keeps the file aside.
    static void Damaged(const std::string& _type, std::string_view _key, std::string_view _why);
    static int CountEntries(const std::string& _type);

    template <class T>
    static std::optional<T> LoadDefault(const std::string& _type, std::string_view _key) {
        std::optional<std::string> text = TryLoadDefault(_type, _key);
        if (!text || text->empty()) return std::nullopt;
        try {
            return engine::io::FromJson<T>(*text);
        } catch (const std::exception& error) {
            DefaultDamaged(_type, _key, error.what());
            return std::nullopt;
        }
    }
    static void DefaultDamaged(const std::string& _type, std::string_view _key, std::string_view _why);
};
