// The framework's door to the maker's native tools library: a key/value storage kept outside the game's saves and
// enciphered with Cryptography::AES, the device's app-set identifier, a query whether the package declares a text,
// and the hand-over of the production app id and platform name. One object carries it, kept across scene loads; its
// state is static. The library answers by messages to that object's name, which are matched to waiting requests.
#pragma once

#include "platform/java/java_bridge.hpp"

#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"
#include "engine/io/json.hpp"
#include "engine/io/tasks.hpp"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale {

namespace Tools::Utils {
inline constexpr std::string_view ANDROID_NATIVE_BRIDGE_CLASS = "com.norvale.tools.ToolsNativeBridge";
inline constexpr std::string_view EVENT_GET = "get";
inline constexpr std::string_view EVENT_SET = "set";
inline constexpr std::string_view EVENT_REMOVE = "remove";

// A message from the library: the event's name and its argument.
struct NorvaToolsEventData {
    std::optional<std::string> key;
    std::string value;
    static auto JsonFields() {
        return engine::io::Fields(engine::io::Field("key", &NorvaToolsEventData::key),
                                  engine::io::Field("value", &NorvaToolsEventData::value));
    }
};

// The argument of "receivedAsyncValue": which operation on which (enciphered) key, and the value read.
struct NorvaToolsAsyncData {
    std::string operation;
    std::string key;
    std::string value;
    static auto JsonFields() {
        return engine::io::Fields(engine::io::Field("operation", &NorvaToolsAsyncData::operation),
                                  engine::io::Field("key", &NorvaToolsAsyncData::key),
                                  engine::io::Field("value", &NorvaToolsAsyncData::value));
    }
};
}  // namespace Tools::Utils

class INorvaToolsNativeBridge {
public:
    virtual ~INorvaToolsNativeBridge() = default;
    virtual void Init(const std::string& event_object_name) = 0;
    virtual void SetDebugMode(bool enabled) = 0;
    virtual void SetValue(const std::string& key, const std::string& value) = 0;
    virtual std::string GetValue(const std::string& key, const std::string& default_value) = 0;
    virtual void RemoveValue(const std::string& key) = 0;
    virtual bool ContainsDataInPackage(const std::string& data) = 0;
    virtual void RequestDeviceId() = 0;
    virtual void SetProductionAppId(const std::string& production_app_id) = 0;
    virtual void SetPlatformName(const std::string& platform_name) = 0;
    virtual void GetValueAsync(const std::string& key, const std::string& default_value) = 0;
    virtual void SetValueAsync(const std::string& key, const std::string& value) = 0;
    virtual void RemoveValueAsync(const std::string& key) = 0;
    virtual std::string encryptAES256(const std::string& data) = 0;
    virtual std::string decryptAES256(const std::string& data) = 0;
};

// The phone's library, through the Java layer. Without the bridge object every call does nothing.
class NorvaToolsAndroid : public INorvaToolsNativeBridge {
public:
    void Init(const std::string& event_object_name) override;
    void SetDebugMode(bool enabled) override;
    void SetValue(const std::string& key, const std::string& value) override;
    std::string GetValue(const std::string& key, const std::string& default_value) override;
    void RemoveValue(const std::string& key) override;
    bool ContainsDataInPackage(const std::string& data) override;
    void RequestDeviceId() override;
    void SetProductionAppId(const std::string& production_app_id) override;
    void SetPlatformName(const std::string& platform_name) override;
    void GetValueAsync(const std::string& key, const std::string& default_value) override;
    void SetValueAsync(const std::string& key, const std::string& value) override;
    void RemoveValueAsync(const std::string& key) override;
    std::string encryptAES256(const std::string& data) override;
    std::string decryptAES256(const std::string& data) override;

    platform::java::ObjectRef activity;
    platform::java::ObjectRef context;
    platform::java::ObjectRef nativeBridge;

private:
    bool Ready() const { return nativeBridge && activity; }
    platform::java::Value Call(std::string_view method, const platform::java::Args& args);
};

// Platforms without the library: nothing is stored and nothing answers.
class NorvaToolsIOS : public INorvaToolsNativeBridge {
public:
    void Init(const std::string&) override {}
    void SetDebugMode(bool) override {}
    void SetValue(const std::string&, const std::string&) override {}
    std::string GetValue(const std::string&, const std::string& default_value) override { return default_value; }
    void RemoveValue(const std::string&) override {}
    bool ContainsDataInPackage(const std::string&) override { return false; }
    void RequestDeviceId() override {}
    void SetProductionAppId(const std::string&) override {}
    void SetPlatformName(const std::string&) override {}
    void GetValueAsync(const std::string&, const std::string&) override {}
    void SetValueAsync(const std::string&, const std::string&) override {}
    void RemoveValueAsync(const std::string&) override {}
    std::string encryptAES256(const std::string&) override { return {}; }
    std::string decryptAES256(const std::string&) override { return {}; }
};

class NorvaToolsDummy : public NorvaToolsIOS {
public:
    std::string GetValue(const std::string&, const std::string&) override { return {}; }
};

class NorvaTools : public engine::Component, public platform::java::MessageReceiver {
public:
    static constexpr std::string_view EVENT_ON_RECEIVED_DEVICE_APP_SET_ID = "receivedDeviceAppSetId";
    static constexpr std::string_view EVENT_ON_RECEIVED_VALUE_ASYNC = "receivedAsyncValue";
    // Real seconds an asynchronous operation waits for the library's reply before it gives up.
    static constexpr float ASYNC_REPLY_TIMEOUT = 10.0f;

    static inline std::unique_ptr<INorvaToolsNativeBridge> norvaTools;
    static inline bool isInitialized = false;
    static inline engine::Ref<NorvaTools> instance;
    static inline engine::Signal<const std::string&> onReceivedDeviceAppSetId;
    struct AsyncOperation;
    // Per plain key, the asynchronous operations in turn; the first is running.
    static inline std::map<std::string, std::deque<std::shared_ptr<AsyncOperation>>, std::less<>> pending_operations;
    static inline std::vector<Tools::Utils::NorvaToolsAsyncData> receivedAsyncValues;

    void Awake() override;
    void Start() override;
    // Moves every running asynchronous operation on, once a frame.
    void Update() override;
    void OnNativeMessage(std::string_view method, const std::string& text) override;

    void SetDebugMode(bool _enabled);
    void SetPlatformName(const std::string& _platform_name);
    void SetProductionAppId(const std::string& _app_id);
    void RemoveValue(const std::string& _key);
    bool ContainsDataInPackage(const std::string& _data);
    void RequestDeviceId();
    std::string EncryptAES256(const std::string& _data);
    std::string DecryptAES256(const std::string& _data);
    void OnReceiveNativeEvent(const std::string& _key_value_pair);

    // The enciphered shared storage.
    void SetValue(const std::string& _key, const std::string& _value);
    std::string GetValue(const std::string& _key, const std::string& _default_value);
    void GetValueAsync(const std::string& _key, std::function<void(const std::string&)> _callback,
                       const std::string& _default_value);
    void SetValueAsync(const std::string& _key, const std::string& _value, std::function<void(bool)> _callback = {});
    // The empty text, or `_default`, when the cipher fails.
    static engine::io::Task<std::string> EncryptAsync(const std::string& _text);
    static engine::io::Task<std::string> DecryptAsync(const std::string& _text, const std::string& _default);

    // Forgets every static (a fresh process). Tests.
    static void ResetForTests();

private:
    void Init();
    engine::Routine PassProductionAppId();
    // One step of the operation at the head of its key's queue; true once it has called back.
    bool Advance(AsyncOperation& operation);
    bool Enqueue(const std::string& key, std::shared_ptr<AsyncOperation> operation);
    std::optional<std::string> Claim(const std::string& enciphered_key, std::string_view operation);
};

}  // namespace Norvale
