// The phone's Java layer as native code sees it: classes found by their full name, static and instance methods
// called with a list of values, objects with fields, interface proxies whose methods land in native code, and text
// messages that a library sends back to a named scene object. On the desktop the classes are the stand-ins of the
// libraries the game ships with; a message is delivered on the main thread at the start of a later frame.
#pragma once

#include "engine/io/tasks.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::java {

class JavaObject;
using ObjectRef = std::shared_ptr<JavaObject>;
// null, boolean, long, double, String or an object.
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, ObjectRef>;
using Args = std::vector<Value>;

// What the Java side throws: a missing class or method, arguments of the wrong kind, or a failure inside.
class JavaException : public std::runtime_error {
public:
    explicit JavaException(const std::string& what) : std::runtime_error(what) {}
};

// An instance. Fields are plain values; methods are answered by subclasses.
class JavaObject {
public:
    explicit JavaObject(std::string class_name);
    virtual ~JavaObject() = default;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    const std::string& className() const { return class_name_; }
    // Throws JavaException for a method the object does not have.
    virtual Value Call(std::string_view method, const Args& args);
    // Thread-safe.
    void SetField(const std::string& name, Value value);
    Value GetField(const std::string& name) const;

private:
    std::string class_name_;
    mutable std::mutex mutex_;
    std::map<std::string, Value, std::less<>> fields_;
};

// The static side of a class.
class JavaClass {
public:
    virtual ~JavaClass() = default;
    virtual Value CallStatic(std::string_view method, const Args& args);
    virtual Value GetStatic(std::string_view field);
    // A new instance; the default constructor unless the class takes arguments.
    virtual ObjectRef New(const Args& args);
};
using ClassRef = std::shared_ptr<JavaClass>;

// The class of that full name, or null when the package does not contain it. Thread-safe.
ClassRef FindClass(std::string_view name);
// Adds or replaces a class (the stand-ins install themselves; tests add their own).
void Install(std::string name, ClassRef java_class);
// Removes a class, as on a device whose package lacks that library.
void Uninstall(std::string_view name);
// Back to the classes the game's package ships with.
void ResetPackage();

// Shorthands that throw JavaException when the class is missing.
Value CallStatic(std::string_view class_name, std::string_view method, const Args& args = {});
ObjectRef NewObject(std::string_view class_name, const Args& args = {});

// An object implementing a Java interface whose every method call goes to `handler`.
using ProxyHandler = std::function<Value(std::string_view method, const Args& args)>;
ObjectRef MakeProxy(std::string interface_name, ProxyHandler handler);

// The argument at `index` as a T; throws JavaException when it is missing or of another kind.
template <class T>
T Arg(const Args& args, std::size_t index) {
    if (index >= args.size()) throw JavaException("missing argument " + std::to_string(index));
    if constexpr (std::is_same_v<T, std::string>) {
        // A Java String may be null.
        if (std::holds_alternative<std::monostate>(args[index])) return {};
    }
    if (const T* value = std::get_if<T>(&args[index])) return *value;
    throw JavaException("argument " + std::to_string(index) + " has the wrong type");
}

// A scene component that takes messages from native libraries addressed to its object's name.
class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    virtual void OnNativeMessage(std::string_view method, const std::string& text) = 0;
};

// Any thread. Delivered on the main thread at the start of the next frame to every receiver on the active object
// of that name; a message for a name no object carries is dropped, as the device drops it.
void SendMessage(std::string object_name, std::string method, std::string text);
// The same for a library thread: delivered by the engine that `to` names (taken on the main thread earlier).
void SendMessage(const engine::io::MainThread::Target& to, std::string object_name, std::string method,
                 std::string text);

// The engine's player activity, whose static field "currentActivity" is the running activity.
inline constexpr std::string_view kPlayerActivityClass = "com.norvale.player.PlayerActivity";

}  // namespace platform::java
