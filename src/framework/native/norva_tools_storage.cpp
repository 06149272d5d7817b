// The enciphered shared storage: direct calls, and asynchronous ones that encipher on worker tasks, wait for the
// library's reply message and keep the operations on one key strictly in turn. An operation that gets no reply in
// time gives up with the caller's default (or false), so that the next one on its key can run.
#include "framework/native/aes.hpp"
#include "framework/native/framework_links.hpp"
#include "framework/native/norva_tools.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

#include <algorithm>

namespace Norvale {
namespace {
bool Done(const engine::io::Task<std::string>& task) {
    return task.done();
}
}  // namespace

void NorvaTools::SetValue(const std::string& _key, const std::string& _value) {
    std::string key;
    std::string value;
    try {
        key = Cryptography::AES::Encrypt(_key);
        value = Cryptography::AES::Encrypt(_value);
    } catch (const std::exception& error) {
        engine::log::Error("NorvaTools: a value was not stored, the cipher failed: {}", error.what());
        return;
    }
    norvaTools->SetValue(key, value);
}

std::string NorvaTools::GetValue(const std::string& _key, const std::string& _default_value) {
    try {
        return Cryptography::AES::Decrypt(norvaTools->GetValue(Cryptography::AES::Encrypt(_key), _default_value));
    } catch (const std::exception&) {
        return _default_value;
    }
}

engine::io::Task<std::string> NorvaTools::EncryptAsync(const std::string& _text) {
    return engine::io::Tasks::Start<std::string>([_text]() -> std::string {
        try {
            return Cryptography::AES::Encrypt(_text);
        } catch (const std::exception&) {
            return {};
        }
    });
}

engine::io::Task<std::string> NorvaTools::DecryptAsync(const std::string& _text, const std::string& _default) {
    return engine::io::Tasks::Start<std::string>([_text, _default]() -> std::string {
        try {
            return Cryptography::AES::Decrypt(_text);
        } catch (const std::exception&) {
            return _default;
        }
    });
}

void NorvaTools::GetValueAsync(const std::string& _key, std::function<void(const std::string&)> _callback,
                               const std::string& _default_value) {
    bool queued = Enqueue(
        _key, [this, _key, _callback, _default_value] { return GetOperation(_key, _callback, _default_value); });
    if (!queued && _callback) _callback(_default_value);
}

void NorvaTools::SetValueAsync(const std::string& _key, const std::string& _value,
                               std::function<void(bool)> _callback) {
    bool queued = Enqueue(_key, [this, _key, _value, _callback] { return SetOperation(_key, _value, _callback); });
    if (!queued && _callback) _callback(false);
}

bool NorvaTools::Enqueue(const std::string& key, std::function<engine::Routine()> operation) {
    if (!isInitialized || !norvaTools || instance.get() != this) return false;
    auto [queue, fresh] = pending_operations.try_emplace(key);
    queue->second.push_back(std::move(operation));
    if (fresh) StartRoutine(queue->second.front()());
    return true;
}

void NorvaTools::EndOperation(const std::string& key) {
    auto queue = pending_operations.find(key);
    if (queue == pending_operations.end()) return;
    queue->second.pop_front();
    if (queue->second.empty()) {
        pending_operations.erase(queue);
        return;
    }
    StartRoutine(queue->second.front()());
}

std::optional<std::string> NorvaTools::Claim(const std::string& enciphered_key, std::string_view operation) {
    auto found = std::find_if(receivedAsyncValues.begin(), receivedAsyncValues.end(), [&](const auto& reply) {
        return reply.key == enciphered_key && reply.operation == operation;
    });
    if (found == receivedAsyncValues.end()) return std::nullopt;
    std::string value = found->value;
    receivedAsyncValues.erase(found);
    return value;
}

engine::Routine NorvaTools::AwaitReply(std::string enciphered_key, std::string_view operation,
                                       std::shared_ptr<std::optional<std::string>> reply) {
    float waited = 0;
    while (!(*reply = Claim(enciphered_key, operation))) {
        if (waited >= ASYNC_REPLY_TIMEOUT) {
            engine::log::Warning("NorvaTools: no reply to an asynchronous {} within {} s", operation,
                                 ASYNC_REPLY_TIMEOUT);
            co_return;
        }
        co_await engine::NextFrame();
        waited += CappedUnscaledDeltaTime();
    }
    co_await engine::NextFrame();
}

engine::Routine NorvaTools::GetOperation(std::string key, std::function<void(const std::string&)> callback,
                                         std::string default_value) {
    auto answer = [&](const std::string& value) {
        if (callback) engine::Engine::Current().Guard(id(), [&] { callback(value); });
        EndOperation(key);
    };
    auto key_task = EncryptAsync(key);
    co_await engine::Until([key_task] { return Done(key_task); });
    std::string enciphered_key = key_task.result();
    if (enciphered_key.empty()) {
        engine::log::Error("NorvaTools: an asynchronous read was not sent, the cipher failed");
        answer(default_value);
        co_return;
    }
    norvaTools->GetValueAsync(enciphered_key, default_value);
    auto reply = std::make_shared<std::optional<std::string>>();
    co_await AwaitReply(enciphered_key, Tools::Utils::EVENT_GET, reply);
    if (!*reply) {
        answer(default_value);
        co_return;
    }
    auto value_task = DecryptAsync(**reply, default_value);
    co_await engine::Until([value_task] { return Done(value_task); });
    co_await engine::NextFrame();
    answer(value_task.result());
}

engine::Routine NorvaTools::SetOperation(std::string key, std::string value, std::function<void(bool)> callback) {
    auto answer = [&](bool stored) {
        if (callback) engine::Engine::Current().Guard(id(), [&] { callback(stored); });
        EndOperation(key);
    };
    auto key_task = EncryptAsync(key);
    auto value_task = EncryptAsync(value);
    co_await engine::Until([key_task, value_task] { return Done(key_task) && Done(value_task); });
    std::string enciphered_key = key_task.result();
    std::string enciphered_value = value_task.result();
    if (enciphered_key.empty() || enciphered_value.empty()) {
        engine::log::Error("NorvaTools: an asynchronous write was not sent, the cipher failed");
        answer(false);
        co_return;
    }
    norvaTools->SetValueAsync(enciphered_key, enciphered_value);
    auto reply = std::make_shared<std::optional<std::string>>();
    co_await AwaitReply(enciphered_key, Tools::Utils::EVENT_SET, reply);
    answer(reply->has_value());
}

}  // namespace Norvale
