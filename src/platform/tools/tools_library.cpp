/*
 * Answers the Java-style static calls made on kToolsBridgeClass from one shared Library object.
 * ToolsBridgeClass picks the operation by method name: plain calls work at once on the calling
 * thread, while the asynchronous ones queue a job on the worker, which does the storage work and
 * sends its answer through Reply. The storage is read from its file on first use and written back
 * whole after a change. The helpers lock the mutex themselves, so they must not be called with it
 * held; LoadOnce, Persist and FindEntry are the exceptions and expect it held.
 */
#include "platform/tools/tools_library.hpp"

#include "platform/java/java_bridge.hpp"
#include "platform/java/package.hpp"

#include "engine/core/log.hpp"
#include "engine/io/crypto.hpp"
#include "engine/io/files.hpp"
#include "engine/io/json.hpp"
#include "engine/io/tasks.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>

namespace platform::tools {
namespace {
using namespace platform::java;

constexpr std::size_t kAppSetIdBytes = 16;

// What the game's package declares in its manifest.
const std::vector<std::string_view> kDeclaredInPackage = {
    "android.permission.INTERNET",
    "android.permission.ACCESS_NETWORK_STATE",
    "com.google.android.gms.permission.AD_ID",
};

struct Entry {
    std::string key;
    std::string value;
    static auto JsonFields() {
        return engine::io::Fields(engine::io::Field("key", &Entry::key), engine::io::Field("value", &Entry::value));
    }
};

// The whole file as one document: storing a value also rewrites the identifier, and the other way
// round, so the storage must be loaded before either is changed.
struct StorageFile {
    std::string app_set_id;
    std::vector<Entry> values;
    static auto JsonFields() {
        return engine::io::Fields(engine::io::Field("app_set_id", &StorageFile::app_set_id),
                                  engine::io::Field("values", &StorageFile::values));
    }
};

// The outer envelope of a message to the event object: the key says what kind of answer it is, the
// value carries the answer.
struct EventData {
    std::string key;
    std::string value;
    static auto JsonFields() {
        return engine::io::Fields(engine::io::Field("key", &EventData::key),
                                  engine::io::Field("value", &EventData::value));
    }
};

// The answer to an asynchronous storage call. It is turned into JSON and put as text in
// EventData's value, so the receiver has to parse twice: first the envelope, then its value.
struct AsyncData {
    std::string operation;
    std::string key;
    std::string value;
    static auto JsonFields() {
        return engine::io::Fields(engine::io::Field("operation", &AsyncData::operation),
                                  engine::io::Field("key", &AsyncData::key),
                                  engine::io::Field("value", &AsyncData::value));
    }
};

// The mutex guards the fields except the worker, which is used without it. The storage means
// something only after LoadOnce has run.
struct Library {
    std::mutex mutex;
    bool loaded = false;
    StorageFile storage;
    std::string event_object;
    std::string production_app_id;
    std::string platform_name;
    bool debug = false;
    bool silent = false;
    // Where replies are delivered: the engine of the last call from the main thread.
    engine::io::MainThread::Target target;
    engine::io::SerialQueue worker;
};

Library& State() {
    static Library library;
    return library;
}

std::filesystem::path StoragePath() {
    return engine::io::DataFolder() / kStorageFile;
}

// Called with the mutex held. A damaged file is kept aside and the storage starts empty.
void LoadOnce(Library& library) {
    if (library.loaded) return;
    // Set before the read, so a missing or damaged file is not tried again on each call; only
    // Restart clears it.
    library.loaded = true;
    library.storage = {};
    auto text = engine::io::TryReadFile(StoragePath());
    if (!text) return;
    try {
        engine::io::FromJson(*text, library.storage);
    } catch (const engine::io::JsonError& error) {
        auto aside = StoragePath();
        aside += ".damaged";
        engine::log::Error("ToolsNativeBridge: the shared storage cannot be read ({}); kept aside as {}", error.what(),
                           aside.filename().string());
        // The error_code form keeps a failed rename from throwing, so loading goes on with an
        // empty storage either way.
        std::error_code ignored;
        std::filesystem::rename(StoragePath(), aside, ignored);
        // Clears whatever the failed parse may already have filled in.
        library.storage = {};
    }
}

// Called with the mutex held, so that the storage cannot change while it is turned into text.
// After a failed write the values stay in memory and go out with the next write that succeeds.
void Persist(const Library& library) {
    try {
        engine::io::AtomicWrite(StoragePath(), engine::io::ToJson(library.storage));
    } catch (const engine::io::IoError& error) {
        engine::log::Error("ToolsNativeBridge: the shared storage was not written: {}", error.what());
    }
}

// The pointer leads into the vector, so it holds only while the mutex is held and no entry is
// added or removed. Null means the key is absent.
Entry* FindEntry(Library& library, std::string_view key) {
    auto& values = library.storage.values;
    auto found = std::find_if(values.begin(), values.end(), [&](const Entry& e) { return e.key == key; });
    return found == values.end() ? nullptr : &*found;
}

std::string Get(std::string_view key, std::string fallback) {
    Library& library = State();
    std::lock_guard lock(library.mutex);
    LoadOnce(library);
    Entry* entry = FindEntry(library, key);
    return entry ? entry->value : std::move(fallback);
}

void Set(std::string key, std::string value) {
    Library& library = State();
    std::lock_guard lock(library.mutex);
    LoadOnce(library);
    // Replacing the value in place keeps one entry per key and leaves the order of the keys as it
    // was.
    if (Entry* entry = FindEntry(library, key))
        entry->value = std::move(value);
    else
        library.storage.values.push_back({std::move(key), std::move(value)});
    Persist(library);
}

void Remove(std::string_view key) {
    Library& library = State();
    std::lock_guard lock(library.mutex);
    LoadOnce(library);
    auto& values = library.storage.values;
    auto before = values.size();
    std::erase_if(values, [&](const Entry& e) { return e.key == key; });
    // Removing an absent key changes nothing, so the file is not written.
    if (values.size() != before) Persist(library);
}

// Makes the identifier on first request and saves it with the storage, so later runs give the same
// one. The mutex is held from the check to the write, so two first requests at once cannot make
// two different identifiers.
std::string AppSetId() {
    Library& library = State();
    std::lock_guard lock(library.mutex);
    LoadOnce(library);
    if (library.storage.app_set_id.empty()) {
        auto bytes = engine::io::RandomBytes(kAppSetIdBytes);
        std::string hex;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // Dashes go before bytes 4, 6, 8 and 10, which groups the 32 hex digits as 8-4-4-4-12,
            // 36 characters in all.
            if (i == 4 || i == 6 || i == 8 || i == 10) hex += '-';
            hex += fmt::format("{:02x}", bytes[i]);
        }
        library.storage.app_set_id = hex;
        Persist(library);
    }
    return library.storage.app_set_id;
}

// Copies the receiver's name and target under the lock and sends after releasing it, so the mutex
// is not held during delivery.
void Reply(std::string key, std::string value) {
    std::string name;
    engine::io::MainThread::Target target;
    {
        Library& library = State();
        std::lock_guard lock(library.mutex);
        name = library.event_object;
        target = library.target;
    }
    // Until setEventObjectName has been called there is nobody to answer, and the reply is
    // dropped.
    if (name.empty()) return;
    SendMessage(target, std::move(name), std::string(kEventMethod),
                engine::io::ToJson(EventData{std::move(key), value}));
}

// Storage work of the asynchronous calls runs on the library's own worker, one job after another; the answer comes
// as a message.
void Async(std::string operation, std::string key, std::function<std::string()> work) {
    Library& library = State();
    {
        std::lock_guard lock(library.mutex);
        // Checked when the call is made, not when the job runs: a silent call does no storage work
        // at all, while a job queued earlier still answers.
        if (library.silent) return;
    }
    library.worker.Enqueue([operation = std::move(operation), key = std::move(key), work = std::move(work)] {
        // The work runs without the mutex because it calls Get, Set or Remove, which lock it
        // themselves.
        AsyncData reply{operation, key, work()};
        Reply("receivedAsyncValue", engine::io::ToJson(reply));
    });
}

// The member pointer lets one locked assignment serve each of the text fields.
void Remember(std::string Library::*field, std::string value) {
    Library& library = State();
    std::lock_guard lock(library.mutex);
    library.*field = std::move(value);
}

void DebugLine(std::string_view what) {
    Library& library = State();
    bool debug = false;
    {
        std::lock_guard lock(library.mutex);
        // The flag is copied so that logging happens outside the lock.
        debug = library.debug;
    }
    if (debug) engine::log::Info("ToolsNativeBridge: {}", what);
}

class ToolsBridgeObject : public JavaObject {
public:
    ToolsBridgeObject() : JavaObject(std::string(kToolsBridgeClass)) {}
};

class ToolsBridgeClass : public JavaClass {
public:
    Value CallStatic(std::string_view method, const Args& args) override {
        {
            // Recorded before the method is looked at, so a job queued further down already finds
            // where to send its reply.
            auto target = engine::io::MainThread::Here();
            std::lock_guard lock(State().mutex);
            State().target = target;
        }
        if (method == "getInstance") {
            // The argument is read but its value is not used; callers all get the same bridge
            // object.
            Arg<ObjectRef>(args, 0);
            return instance_;
        }
        if (method == "setEventObjectName") {
            Remember(&Library::event_object, Arg<std::string>(args, 0));
            return {};
        }
        if (method == "init") {
            Arg<ObjectRef>(args, 0);
            Arg<ObjectRef>(args, 1);
            DebugLine("initialised");
            return {};
        }
        if (method == "setDebugMode") {
            bool enabled = Arg<bool>(args, 0);
            std::lock_guard lock(State().mutex);
            State().debug = enabled;
            return {};
        }
        if (method == "setValue") {
            Set(Arg<std::string>(args, 0), Arg<std::string>(args, 1));
            DebugLine("value stored");
            return {};
        }
        if (method == "getValue") return Get(Arg<std::string>(args, 0), Arg<std::string>(args, 1));
        if (method == "removeValue") {
            Remove(Arg<std::string>(args, 0));
            DebugLine("value removed");
            return {};
        }
        if (method == "containsDataInPackage") {
            std::string data = Arg<std::string>(args, 0);
            return std::find(kDeclaredInPackage.begin(), kDeclaredInPackage.end(), data) != kDeclaredInPackage.end();
        }
        if (method == "requestDeviceId") {
            auto& library = State();
            // The first request may read and write the storage file, so it is left to the worker.
            library.worker.Enqueue([] { Reply("receivedDeviceAppSetId", AppSetId()); });
            return {};
        }
        if (method == "setProductionAppId") {
            Remember(&Library::production_app_id, Arg<std::string>(args, 0));
            DebugLine("production app id received");
            return {};
        }
        if (method == "setPlatformName") {
            Remember(&Library::platform_name, Arg<std::string>(args, 0));
            return {};
        }
        if (method == "getValueAsync") {
            std::string key = Arg<std::string>(args, 0);
            std::string fallback = Arg<std::string>(args, 1);
            // The texts are captured by value because the job runs after this call, and its
            // arguments, may be gone.
            Async("get", key, [key, fallback] { return Get(key, fallback); });
            return {};
        }
        if (method == "setValueAsync") {
            std::string key = Arg<std::string>(args, 0);
            std::string value = Arg<std::string>(args, 1);
            Async("set", key, [key, value] {
                Set(key, value);
                // The answer to a set repeats the stored value; the answer to a remove carries an
                // empty one.
                return value;
            });
            return {};
        }
        if (method == "removeValueAsync") {
            std::string key = Arg<std::string>(args, 0);
            Async("remove", key, [key] {
                Remove(key);
                return std::string();
            });
            return {};
        }
        // Method names not handled above are left to the base class.
        return JavaClass::CallStatic(method, args);
    }

private:
    ObjectRef instance_ = std::make_shared<ToolsBridgeObject>();
};
}  // namespace

std::vector<PackageEntry> ToolsClasses() {
    return {{std::string(kToolsBridgeClass), std::make_shared<ToolsBridgeClass>()}};
}

// Unlike Get, this tells an absent key, which gives nullopt, from one stored with an empty value.
std::optional<std::string> StoredValue(std::string_view key) {
    Library& library = State();
    std::lock_guard lock(library.mutex);
    LoadOnce(library);
    Entry* entry = FindEntry(library, key);
    if (!entry) return std::nullopt;
    return entry->value;
}

std::vector<std::string> StoredKeys() {
    Library& library = State();
    std::lock_guard lock(library.mutex);
    LoadOnce(library);
    std::vector<std::string> keys;
    for (auto& entry : library.storage.values)
        keys.push_back(entry.key);
    return keys;
}

std::string ProductionAppId() {
    std::lock_guard lock(State().mutex);
    return State().production_app_id;
}

std::string PlatformName() {
    std::lock_guard lock(State().mutex);
    return State().platform_name;
}

bool DebugMode() {
    std::lock_guard lock(State().mutex);
    return State().debug;
}

void Restart() {
    Library& library = State();
    library.worker.Enqueue([] {});
    // The wait comes before the lock: queued jobs take the mutex themselves, so waiting for them
    // while holding it could go on for ever.
    engine::io::Tasks::WaitIdle();
    std::lock_guard lock(library.mutex);
    library.loaded = false;
    library.storage = {};
    library.event_object.clear();
    library.production_app_id.clear();
    library.platform_name.clear();
    library.debug = false;
    library.silent = false;
}

void SetSilent(bool silent) {
    std::lock_guard lock(State().mutex);
    State().silent = silent;
}

}  // namespace platform::tools
