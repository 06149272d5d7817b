#include "framework/native/norva_tools.hpp"

#include "framework/config/app_config.hpp"
#include "framework/core/time_utils.hpp"
#include "framework/debug_service/sdk_debug.hpp"
#include "framework/native/aes.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace Norvale {
namespace {
using Utils::Debug::SDKDebug;
constexpr SDKDebug::ServiceName kServiceName = SDKDebug::ServiceName::NorvaTools;
}  // namespace

void NorvaTools::Awake() {
    if (!instance) {
        norvaTools = std::make_unique<NorvaToolsAndroid>();
        instance = engine::Ref<NorvaTools>(*this);
        Init();
        engine::Engine::Current().DontDestroyOnLoad(object());
        return;
    }
    if (&instance->object() != &object()) engine::Destroy(object());
}

void NorvaTools::Init() {
    if (isInitialized) return;
    receivedAsyncValues.clear();
    norvaTools->Init(object().name());
    std::string platform = Utils::PlatformUtils::GetCurrentPlatformName();
    norvaTools->SetPlatformName(platform.empty() ? "android" : platform);
    StartRoutine(PassProductionAppId());
    isInitialized = true;
}

engine::Routine NorvaTools::PassProductionAppId() {
    while (AppConfig::state != AppConfig::STATE_LOADED)
        co_await engine::NextFrame();
    try {
        norvaTools->SetProductionAppId(AppConfig::production_app_id);
    } catch (const std::exception& error) {
        engine::log::Warning("NorvaTools: the production app id was not passed: {}", error.what());
    }
}

void NorvaTools::Start() {
    SDKDebug::InitDebugService(kServiceName);
    if (SDKDebug::IsServiceInTestMode(kServiceName)) SetDebugMode(true);
}

void NorvaTools::OnNativeMessage(std::string_view method, const std::string& text) {
    if (method == "OnReceiveNativeEvent") OnReceiveNativeEvent(text);
}

void NorvaTools::OnReceiveNativeEvent(const std::string& _key_value_pair) {
    if (_key_value_pair.empty()) return;
    Tools::Utils::NorvaToolsEventData event;
    try {
        engine::io::FromJson(_key_value_pair, event);
    } catch (const engine::io::JsonError& error) {
        // Outside input: a message that is not an event is dropped.
        engine::log::Warning("NorvaTools: a native message that is not an event was dropped: {}", error.what());
        return;
    }
    if (!event.key) return;
    const std::string& key = *event.key;
    if (key == EVENT_ON_RECEIVED_DEVICE_APP_SET_ID) {
        onReceivedDeviceAppSetId.Emit(event.value);
        return;
    }
    if (key == EVENT_ON_RECEIVED_VALUE_ASYNC) {
        try {
            receivedAsyncValues.push_back(engine::io::FromJson<Tools::Utils::NorvaToolsAsyncData>(event.value));
        } catch (const engine::io::JsonError&) {
            engine::log::Error("Failed invoking '{}' event. Too few event arguments provided.", key);
        }
        return;
    }
    engine::log::Warning("Event not registered. Received Key = {}, Values = {}.", key, event.value);
}

void NorvaTools::SetDebugMode(bool _enabled) {
    norvaTools->SetDebugMode(_enabled);
}

void NorvaTools::SetPlatformName(const std::string& _platform_name) {
    norvaTools->SetPlatformName(_platform_name);
}

void NorvaTools::SetProductionAppId(const std::string& _app_id) {
    norvaTools->SetProductionAppId(_app_id);
}

void NorvaTools::RemoveValue(const std::string& _key) {
    // Values are stored under the enciphered key, so that is the key to remove.
    try {
        norvaTools->RemoveValue(Cryptography::AES::Encrypt(_key));
    } catch (const std::exception& error) {
        engine::log::Error("NorvaTools: a value could not be removed: {}", error.what());
    }
}

bool NorvaTools::ContainsDataInPackage(const std::string& _data) {
    return norvaTools->ContainsDataInPackage(_data);
}

void NorvaTools::RequestDeviceId() {
    norvaTools->RequestDeviceId();
}

std::string NorvaTools::EncryptAES256(const std::string& _data) {
    return norvaTools->encryptAES256(_data);
}

std::string NorvaTools::DecryptAES256(const std::string& _data) {
    return norvaTools->decryptAES256(_data);
}

void NorvaTools::ResetForTests() {
    norvaTools.reset();
    isInitialized = false;
    instance = {};
    onReceivedDeviceAppSetId.DisconnectAll();
    pending_operations.clear();
    receivedAsyncValues.clear();
}

}  // namespace Norvale
