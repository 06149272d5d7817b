// The tools library on the phone, reached through static methods of its bridge class.
#include "framework/native/norva_tools.hpp"

#include "engine/core/log.hpp"

namespace Norvale {
namespace {
using namespace platform::java;

std::string Text(const Value& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}
}  // namespace

Value NorvaToolsAndroid::Call(std::string_view method, const Args& args) {
    if (!Ready()) return {};
    try {
        return CallStatic(Tools::Utils::ANDROID_NATIVE_BRIDGE_CLASS, method, args);
    } catch (const JavaException& error) {
        engine::log::Error("NorvaTools: {} failed: {}", method, error.what());
        return {};
    }
}

void NorvaToolsAndroid::Init(const std::string& event_object_name) {
    if (!nativeBridge) {
        try {
            ClassRef player = FindClass(kPlayerActivityClass);
            if (!player) throw JavaException("no player activity");
            activity = std::get<ObjectRef>(player->GetStatic("currentActivity"));
            context = std::get<ObjectRef>(activity->Call("getApplicationContext", {}));
            nativeBridge =
                std::get<ObjectRef>(CallStatic(Tools::Utils::ANDROID_NATIVE_BRIDGE_CLASS, "getInstance", {activity}));
            CallStatic(Tools::Utils::ANDROID_NATIVE_BRIDGE_CLASS, "setEventObjectName", {event_object_name});
        } catch (const std::exception& error) {
            engine::log::Warning("NorvaTools: the native tools library is not available: {}", error.what());
            activity = nullptr;
            context = nullptr;
            nativeBridge = nullptr;
            return;
        }
    }
    Call("init", {activity, context});
}

void NorvaToolsAndroid::SetDebugMode(bool enabled) {
    Call("setDebugMode", {enabled});
}

void NorvaToolsAndroid::SetValue(const std::string& key, const std::string& value) {
    Call("setValue", {key, value});
}

std::string NorvaToolsAndroid::GetValue(const std::string& key, const std::string& default_value) {
    std::string value = Text(Call("getValue", {key, default_value}));
    return value.empty() ? default_value : value;
}

void NorvaToolsAndroid::RemoveValue(const std::string& key) {
    Call("removeValue", {key});
}

bool NorvaToolsAndroid::ContainsDataInPackage(const std::string& data) {
    Value answer = Call("containsDataInPackage", {data});
    const bool* contains = std::get_if<bool>(&answer);
    return contains && *contains;
}

void NorvaToolsAndroid::RequestDeviceId() {
    Call("requestDeviceId", {});
}

void NorvaToolsAndroid::SetProductionAppId(const std::string& production_app_id) {
    Call("setProductionAppId", {production_app_id});
}

void NorvaToolsAndroid::SetPlatformName(const std::string& platform_name) {
    Call("setPlatformName", {platform_name});
}

void NorvaToolsAndroid::GetValueAsync(const std::string& key, const std::string& default_value) {
    Call("getValueAsync", {key, default_value});
}

void NorvaToolsAndroid::SetValueAsync(const std::string& key, const std::string& value) {
    Call("setValueAsync", {key, value});
}

void NorvaToolsAndroid::RemoveValueAsync(const std::string& key) {
    Call("removeValueAsync", {key});
}

std::string NorvaToolsAndroid::encryptAES256(const std::string&) {
    return {};
}

std::string NorvaToolsAndroid::decryptAES256(const std::string&) {
    return {};
}

}  // namespace Norvale
