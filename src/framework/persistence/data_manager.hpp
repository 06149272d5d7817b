// The one-file-per-record store: a record is saved as JSON in Data/<type name>/<key>.data under the data folder, and
// a record never saved falls back to the packaged default <type name>/<key>.json in the assets folder. Files are
// replaced atomically, and a save keeps the good record it replaces as <key>.previous. A saved file that cannot be
// read, or that holds none of its record's fields, is logged and kept aside, and its previous copy stands in for it;
// only without a good previous copy does the packaged default.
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
    static constexpr const char* PREVIOUS_EXTENSION = "previous";
    // The passing name of a previous copy while it is put in place, hidden as files being written are.
    static constexpr const char* LINK_SUFFIX = ".tmp-link";

    // Writes the record under the key; false (and an error line) when the file could not be written, in which case
    // the previous file is untouched.
    template <class T>
    static bool SaveData(std::string_view _key, const T& _serializable) {
        std::string type = TypeName<T>();
        KeepPreviousCopy(type, _key, [](std::string_view _text) { return Readable<T>(_text); });
        return SaveText(type, _key, engine::io::ToJson(_serializable));
    }

    // The saved record; when it is damaged, the one it replaced; else the packaged default; else nothing. A record
    // that lacks some of its fields, as one written by an older version of the game, reads with their defaults.
    template <class T>
    static std::optional<T> LoadData(std::string_view _key) {
        std::string type = TypeName<T>();
        SavedText saved = LoadSavedText(type, _key);
        if (!saved.present) return LoadDefault<T>(type, _key);
        std::string why;
        if (saved.text) {
            if (std::optional<T> record = Read<T>(*saved.text, why)) return record;
            Damaged(type, _key, why);
        }
        if (std::optional<std::string> previous = LoadPreviousText(type, _key)) {
            if (std::optional<T> record = Read<T>(*previous, why)) {
                Restored(type, _key);
                return record;
            }
            PreviousDamaged(type, _key, why);
        }
        return LoadDefault<T>(type, _key);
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

    // How many record saves have failed to write since the program started: a caller compares the count before and
    // after its saves to know whether they all landed.
    static int FailedSaves();

    // Where a record's previous good copy is kept.
    static std::filesystem::path PreviousPath(std::string_view _type, std::string_view _key);

private:
    struct SavedText {
        // Whether a saved file exists at all.
        bool present = false;
        // Its record's text; nothing when the file does not read (it has been kept aside).
        std::optional<std::string> text;
    };
    using Check = bool (*)(std::string_view);

    // The record in the text; nothing, with the reason, when it does not decode or holds none of its fields.
    template <class T>
    static std::optional<T> Read(std::string_view _text, std::string& _why) {
        T record{};
        try {
            if (engine::io::ReadRecord(_text, record) > 0) return record;
            _why = "it holds none of the record's fields";
        } catch (const std::exception& error) {
            _why = error.what();
        }
        return std::nullopt;
    }
    template <class T>
    static bool Readable(std::string_view _text) {
        std::string why;
        return Read<T>(_text, why).has_value();
    }

    static bool SaveText(const std::string& _type, std::string_view _key, const std::string& _json);
    // Before a save replaces the record's file, keeps that file as the previous copy when it is a good record.
    static void KeepPreviousCopy(const std::string& _type, std::string_view _key, Check _readable);
    static SavedText LoadSavedText(const std::string& _type, std::string_view _key);
    // The previous copy's record text; nothing when there is none or it does not decode.
    static std::optional<std::string> LoadPreviousText(const std::string& _type, std::string_view _key);
    // Logs a saved record that does not read, keeps the file aside.
    static void Damaged(const std::string& _type, std::string_view _key, std::string_view _why);
    static void Restored(const std::string& _type, std::string_view _key);
    static void PreviousDamaged(const std::string& _type, std::string_view _key, std::string_view _why);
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
