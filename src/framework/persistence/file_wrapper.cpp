#include "framework/persistence/file_wrapper.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/io/files.hpp"

#include <filesystem>
#include <map>
#include <mutex>

namespace Norvale {
namespace {
// One queue per path while it has operations; the entry goes when its last operation has finished.
struct PathQueues {
    struct Entry {
        engine::io::SerialQueue queue;
        std::size_t operations = 0;
    };
    std::mutex mutex;
    std::map<std::string, Entry, std::less<>> paths;
};

PathQueues& Pending() {
    static PathQueues pending;
    return pending;
}

}  // namespace

void FileWrapper::Awake() {
    if (instance_) {
        engine::Engine::Current().DestroyImmediate(object());
        return;
    }
    instance_ = engine::Ref<FileWrapper>(this);
    engine::Engine::Current().DontDestroyOnLoad(object());
}

void FileWrapper::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

engine::Id FileWrapper::Owner() {
    return instance_ ? instance_->id() : engine::Id{};
}

void FileWrapper::Report(const OnFileSavedCallback& _callback, FileTaskCode _code) {
    if (_callback) _callback(_code);
}

void FileWrapper::ReadFileAsync(std::string_view _path, OnFileReadCallback _callback) {
    if (_path.empty()) {
        if (_callback) _callback(FileTaskCode::FileNotFound, "");
        return;
    }
    Request(Kind::Read, std::make_shared<FileData>(std::string(_path), std::move(_callback)));
}

void FileWrapper::WriteFileAsync(std::string_view _path, std::string_view _contents, OnFileSavedCallback _callback) {
    if (_path.empty()) return Report(_callback, FileTaskCode::FileNotFound);
    Request(Kind::Write, std::make_shared<FileData>(std::string(_path), std::string(_contents), std::move(_callback)));
}

void FileWrapper::AppendFileAsync(std::string_view _path, std::string_view _contents, OnFileSavedCallback _callback) {
    if (_path.empty()) return Report(_callback, FileTaskCode::FileNotFound);
    Request(Kind::Append, std::make_shared<FileData>(std::string(_path), std::string(_contents), std::move(_callback)));
}

void FileWrapper::Work(Kind _kind, FileData& data) {
    namespace io = engine::io;
    try {
        if (_kind == Kind::Read) {
            if (!io::Exists(data.path)) {
                data.contents = "File not found";
                data.code = FileTaskCode::FileNotFound;
                return;
            }
            if (std::filesystem::is_directory(data.path)) throw io::IoError(data.path + ": is a folder");
            data.contents = io::ReadFile(data.path);
        } else if (_kind == Kind::Write) {
            io::AtomicWrite(data.path, data.contents);
        } else {
            io::AppendFile(data.path, data.contents);
        }
        data.code = FileTaskCode::Success;
    } catch (const std::exception& error) {
        data.contents = error.what();
        data.code = FileTaskCode::Error;
    }
}

void FileWrapper::Request(Kind _kind, std::shared_ptr<FileData> _data) {
    engine::io::SerialQueue queue;
    {
        PathQueues& pending = Pending();
        std::lock_guard lock(pending.mutex);
        auto& entry = pending.paths[_data->path];
        ++entry.operations;
        queue = entry.queue;
    }
    auto deliver = [_data] {
        if (_data->read_callback)
            _data->read_callback(_data->code, _data->code == FileTaskCode::Success ? _data->contents : std::string());
        else if (_data->write_callback)
            _data->write_callback(_data->code);
    };
    // The callback is posted before the path's entry can go, so callbacks of one path arrive in request order.
    auto job = [_kind, _data, deliver = std::move(deliver), target = engine::io::MainThread::Here(), owner = Owner()] {
        Work(_kind, *_data);
        target.Post(deliver, owner);
        PathQueues& pending = Pending();
        std::lock_guard lock(pending.mutex);
        auto found = pending.paths.find(_data->path);
        if (found != pending.paths.end() && --found->second.operations == 0) pending.paths.erase(found);
    };
    queue.Enqueue(std::move(job));
}

}  // namespace Norvale
