/*
 * Keeps a table of Java classes by full name and routes calls and messages through it. CallStatic
 * and NewObject look a class up with FindClass and pass the arguments to its virtual methods,
 * whose base versions throw JavaException. The table fills itself on first use, and access to it
 * goes through one mutex. Messages go the other way: SendMessage posts a closure to the main
 * thread, where Deliver finds the object by name and hands the text to its receivers.
 */
#include "platform/java/java_bridge.hpp"

#include "platform/java/package.hpp"

#include "engine/core/engine.hpp"
#include "engine/io/tasks.hpp"

namespace platform::java {
namespace {

struct Registry {
    std::mutex mutex;
    bool filled = false;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, ClassRef, std::less<>> classes;
};

Registry& Classes() {
    static Registry registry;
    return registry;
}

// Fills the registry with the package's classes the first time anyone looks. Called with the mutex held.
void FillOnce(Registry& registry) {
    if (registry.filled) return;
    registry.filled = true;
    // The mutex is not recursive, so PackageClasses and the constructors it runs must not call
    // FindClass, Install or the other registry functions.
    for (auto& [name, java_class] : PackageClasses())
        registry.classes.insert_or_assign(name, java_class);
}

class Proxy : public JavaObject {
public:
    Proxy(std::string interface_name, ProxyHandler handler)
        : JavaObject(std::move(interface_name)), handler_(std::move(handler)) {}
    // The handler gets every method name as it comes, so it must itself deal with names it does
    // not know; what it throws reaches the caller.
    Value Call(std::string_view method, const Args& args) override { return handler_(method, args); }

private:
    ProxyHandler handler_;
};

class ApplicationContext : public JavaObject {
public:
    ApplicationContext() : JavaObject("android.content.Context") {}
};

class Activity : public JavaObject {
public:
    Activity() : JavaObject(std::string(kPlayerActivityClass)) {}
    Value Call(std::string_view method, const Args& args) override {
        if (method == "getApplicationContext") return context_;
        return JavaObject::Call(method, args);
    }

private:
    // Made once per activity, so repeated calls to getApplicationContext give the same object.
    ObjectRef context_ = std::make_shared<ApplicationContext>();
};

class PlayerActivityClass : public JavaClass {
public:
    Value GetStatic(std::string_view field) override {
        if (field == "currentActivity") return activity_;
        return JavaClass::GetStatic(field);
    }

private:
    ObjectRef activity_ = std::make_shared<Activity>();
};

void Deliver(const std::string& object_name, const std::string& method, const std::string& text) {
    if (!engine::Engine::Exists()) return;
    // The name is resolved on delivery, not on sending, so an object created in between can still
    // receive the message.
    engine::Object* target = engine::Engine::Current().Find(object_name);
    if (!target) return;
    for (auto* receiver : target->GetComponents<MessageReceiver>())
        receiver->OnNativeMessage(method, text);
}
}  // namespace

std::vector<std::pair<std::string, ClassRef>> PlayerClasses() {
    return {{std::string(kPlayerActivityClass), std::make_shared<PlayerActivityClass>()}};
}

JavaObject::JavaObject(std::string class_name) : class_name_(std::move(class_name)) {}

Value JavaObject::Call(std::string_view method, const Args&) {
    throw JavaException("java.lang.NoSuchMethodError: " + class_name_ + "." + std::string(method));
}

void JavaObject::SetField(const std::string& name, Value value) {
    std::lock_guard lock(mutex_);
    fields_.insert_or_assign(name, std::move(value));
}

Value JavaObject::GetField(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto found = fields_.find(name);
    // An unset field is an error rather than a null value, so a class must set the defaults its
    // readers count on.
    if (found == fields_.end()) throw JavaException("java.lang.NoSuchFieldError: " + class_name_ + "." + name);
    return found->second;
}

Value JavaClass::CallStatic(std::string_view method, const Args&) {
    throw JavaException("java.lang.NoSuchMethodError: " + std::string(method));
}

Value JavaClass::GetStatic(std::string_view field) {
    throw JavaException("java.lang.NoSuchFieldError: " + std::string(field));
}

ObjectRef JavaClass::New(const Args&) {
    throw JavaException("java.lang.InstantiationException");
}

ClassRef FindClass(std::string_view name) {
    Registry& registry = Classes();
    std::lock_guard lock(registry.mutex);
    FillOnce(registry);
    auto found = registry.classes.find(name);
    // The caller gets a shared reference, so a class in use outlives its removal by Uninstall or
    // ResetPackage.
    return found == registry.classes.end() ? nullptr : found->second;
}

void Install(std::string name, ClassRef java_class) {
    Registry& registry = Classes();
    std::lock_guard lock(registry.mutex);
    // Filling comes first; otherwise the first lookup after this would fill the table and
    // overwrite the new class with the package's own.
    FillOnce(registry);
    registry.classes.insert_or_assign(std::move(name), std::move(java_class));
}

void Uninstall(std::string_view name) {
    Registry& registry = Classes();
    std::lock_guard lock(registry.mutex);
    // Without filling first, a later first lookup would bring the removed class back. Erasing goes
    // through the iterator because the key is only a string_view.
    FillOnce(registry);
    if (auto found = registry.classes.find(name); found != registry.classes.end()) registry.classes.erase(found);
}

void ResetPackage() {
    Registry& registry = Classes();
    std::lock_guard lock(registry.mutex);
    registry.classes.clear();
    // Clearing the flag makes FillOnce ask for the package's classes again, which also brings back
    // classes removed by Uninstall.
    registry.filled = false;
    FillOnce(registry);
}

Value CallStatic(std::string_view class_name, std::string_view method, const Args& args) {
    // FindClass has released the registry's mutex by the time the method runs, so a class may
    // itself look up other classes.
    ClassRef java_class = FindClass(class_name);
    if (!java_class) throw JavaException("java.lang.ClassNotFoundException: " + std::string(class_name));
    return java_class->CallStatic(method, args);
}

ObjectRef NewObject(std::string_view class_name, const Args& args) {
    ClassRef java_class = FindClass(class_name);
    if (!java_class) throw JavaException("java.lang.ClassNotFoundException: " + std::string(class_name));
    return java_class->New(args);
}

ObjectRef MakeProxy(std::string interface_name, ProxyHandler handler) {
    return std::make_shared<Proxy>(std::move(interface_name), std::move(handler));
}

void SendMessage(std::string object_name, std::string method, std::string text) {
    SendMessage(engine::io::MainThread::Here(), std::move(object_name), std::move(method), std::move(text));
}

void SendMessage(const engine::io::MainThread::Target& to, std::string object_name, std::string method,
                 std::string text) {
    // The strings move into the closure, because it runs after this call has returned.
    to.Post([object_name = std::move(object_name), method = std::move(method), text = std::move(text)] {
        Deliver(object_name, method, text);
    });
}

}  // namespace platform::java
