// Whole-file reads, writes and appends on worker threads, with the result handed to a callback on the main thread.
// Operations on one path run one after another in the order asked; different paths run side by side. A write
// replaces the file atomically, so a failed write leaves the old file. The object is placed in the first scene and
// kept across loads; a later copy removes itself.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/io/json.hpp"
#include "engine/io/tasks.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Norvale {

enum class FileTaskCode { NotCompleted = 0, Success = 1, FileNotFound = 2, Error = 3 };

class FileWrapper;

struct FileData {
    using OnFileSavedCallback = std::function<void(FileTaskCode _code)>;
    using OnFileReadCallback = std::function<void(FileTaskCode _code, const std::string& _text)>;

    std::string path;
    std::string contents;
    FileTaskCode code = FileTaskCode::NotCompleted;
    OnFileSavedCallback write_callback;
    OnFileReadCallback read_callback;

    FileData(std::string _path, std::string _contents, OnFileSavedCallback _callback)
        : path(std::move(_path)), contents(std::move(_contents)), write_callback(std::move(_callback)) {}
    FileData(std::string _path, OnFileReadCallback _callback)
        : path(std::move(_path)), read_callback(std::move(_callback)) {}
};

class FileWrapper : public engine::Component {
public:
    using OnFileSavedCallback = FileData::OnFileSavedCallback;
    using OnFileReadCallback = FileData::OnFileReadCallback;

    static FileWrapper* instance() { return instance_.get(); }

    void Awake() override;
    void OnDestroy() override;

    // The callback gets the text on Success and "" otherwise. An empty path answers FileNotFound at once.
    static void ReadFileAsync(std::string_view _path, OnFileReadCallback _callback);
    static void WriteFileAsync(std::string_view _path, std::string_view _contents, OnFileSavedCallback _callback = {});
    static void AppendFileAsync(std::string_view _path, std::string_view _contents, OnFileSavedCallback _callback = {});

    // The record as JSON, made on a worker and written; Error when it cannot be made.
    template <class T>
    static void Serialize(std::string_view _path, T _obj, OnFileSavedCallback _callback) {
        auto path = std::make_shared<std::string>(_path);
        auto done = std::make_shared<OnFileSavedCallback>(std::move(_callback));
        engine::io::Tasks::Run<std::optional<std::string>>(
            Owner(),
            [obj = std::move(_obj)]() -> std::optional<std::string> {
                try {
                    return engine::io::ToJson(obj);
                } catch (const std::exception&) {
                    return std::nullopt;
                }
            },
            [path, done](std::optional<std::string> json) {
                if (!json || json->empty()) return Report(*done, FileTaskCode::Error);
                WriteFileAsync(*path, *json, *done);
            });
    }

    // The file read and parsed on a worker; nothing when it is missing, unreadable or not such a record.
    template <class T>
    static void Deserialize(std::string_view _path, std::function<void(std::optional<T>)> _callback) {
        auto done = std::make_shared<std::function<void(std::optional<T>)>>(std::move(_callback));
        ReadFileAsync(_path, [done](FileTaskCode code, const std::string& text) {
            if (code != FileTaskCode::Success) {
                if (*done) (*done)(std::nullopt);
                return;
            }
            engine::io::Tasks::Run<std::optional<T>>(
                Owner(),
                [text]() -> std::optional<T> {
                    try {
                        return engine::io::FromJson<T>(text);
                    } catch (const std::exception&) {
                        return std::nullopt;
                    }
                },
                [done](std::optional<T> record) {
                    if (*done) (*done)(std::move(record));
                });
        });
    }

private:
    enum class Kind { Read, Write, Append };
    static void Request(Kind _kind, std::shared_ptr<FileData> _data);
    // On a worker: does the operation and records its code and text.
    static void Work(Kind _kind, FileData& _data);
    // The registered object's id: callbacks stop with it. Nothing when none is placed.
    static engine::Id Owner();
    static void Report(const OnFileSavedCallback& _callback, FileTaskCode _code);

    static inline engine::Ref<FileWrapper> instance_;
};

}  // namespace Norvale
