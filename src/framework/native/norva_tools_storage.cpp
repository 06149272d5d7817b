// The enciphered shared storage: direct calls, and asynchronous ones that encipher on worker tasks, wait for the
// library's reply message and keep the operations on one key strictly in turn, each checked once a frame. An operation
// that gets no reply in time gives up with the caller's default (or false), so that the next one on its key can run.
#include "framework/core/time_utils.hpp"
#include "framework/native/aes.hpp"
#include "framework/native/norva_tools.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

#include <algorithm>

namespace Norvale {
namespace {
void NoReply(std::string_view operation) {
    engine::log::Warning("NorvaTools: no reply to an asynchronous {} within {} s", operation,
                         NorvaTools::ASYNC_REPLY_TIMEOUT);
}
}  // namespace

// An asynchronous read or write: enciphering, then waiting for the library's reply, then (reads) deciphering.
struct NorvaTools::AsyncOperation {
    enum class Stage { Start, Enciphering, AwaitingReply, AfterReply, Deciphering, AfterDecipher };
    bool write = false;
    std::string key;
    std::string value;
    std::string default_value;
    std::function<void(const std::string&)> read_callback;
    std::function<void(bool)> write_callback;
    Stage stage = Stage::Start;
    std::string enciphered_key;
    engine::io::Task<std::string> key_task;
    engine::io::Task<std::string> value_task;
    float waited = 0;
    std::string result;
};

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
    auto operation = std::make_shared<AsyncOperation>();
    operation->key = _key;
    operation->default_value = _default_value;
    operation->read_callback = _callback;
    if (!Enqueue(_key, std::move(operation)) && _callback) _callback(_default_value);
}

void NorvaTools::SetValueAsync(const std::string& _key, const std::string& _value,
                               std::function<void(bool)> _callback) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->write = true;
    operation->key = _key;
    operation->value = _value;
    operation->write_callback = _callback;
    if (!Enqueue(_key, std::move(operation)) && _callback) _callback(false);
}

bool NorvaTools::Enqueue(const std::string& key, std::shared_ptr<AsyncOperation> operation) {
    if (!isInitialized || !norvaTools || instance.get() != this) return false;
    auto& queue = pending_operations[key];
    queue.push_back(std::move(operation));
    // The head starts at once; the others wait their turn.
    if (queue.size() == 1) Advance(*queue.front());
    return true;
}

void NorvaTools::Update() {
    if (instance.get() != this) return;
    // Operations that finish start the next one on their key, which then takes its first step in a later frame.
    std::vector<std::shared_ptr<AsyncOperation>> heads;
    for (auto& [key, queue] : pending_operations)
        heads.push_back(queue.front());
    for (auto& head : heads) {
        if (!Advance(*head)) continue;
        auto queue = pending_operations.find(head->key);
        if (queue == pending_operations.end()) continue;
        queue->second.pop_front();
        if (queue->second.empty())
            pending_operations.erase(queue);
        else
            Advance(*queue->second.front());
    }
}

bool NorvaTools::Advance(AsyncOperation& op) {
    using Stage = AsyncOperation::Stage;
    const std::string_view kind = op.write ? Tools::Utils::EVENT_SET : Tools::Utils::EVENT_GET;
    switch (op.stage) {
        case Stage::Start:
            op.key_task = EncryptAsync(op.key);
            if (op.write) op.value_task = EncryptAsync(op.value);
            op.stage = Stage::Enciphering;
            return false;
        case Stage::Enciphering: {
            if (!op.key_task.done() || (op.write && !op.value_task.done())) return false;
            op.enciphered_key = op.key_task.result();
            std::string enciphered_value = op.write ? op.value_task.result() : std::string();
            if (op.enciphered_key.empty() || (op.write && enciphered_value.empty())) {
                // Nothing goes to the library in place of a text that could not be enciphered.
                engine::log::Error("NorvaTools: an asynchronous {} was not sent, the cipher failed", kind);
                break;
            }
            if (op.write)
                norvaTools->SetValueAsync(op.enciphered_key, enciphered_value);
            else
                norvaTools->GetValueAsync(op.enciphered_key, op.default_value);
            op.stage = Stage::AwaitingReply;
            [[fallthrough]];
        }
        case Stage::AwaitingReply: {
            auto reply = Claim(op.enciphered_key, kind);
            if (!reply) {
                if (op.waited >= ASYNC_REPLY_TIMEOUT) {
                    NoReply(kind);
                    break;
                }
                op.waited += float(Utils::TimeUtils::capped_unscaled_delta_time());
                return false;
            }
            op.result = *reply;
            op.stage = Stage::AfterReply;
            return false;
        }
        case Stage::AfterReply:
            if (op.write) {
                if (op.write_callback) engine::Engine::Current().Guard(id(), [&] { op.write_callback(true); });
                return true;
            }
            op.value_task = DecryptAsync(op.result, op.default_value);
            op.stage = Stage::Deciphering;
            return false;
        case Stage::Deciphering:
            if (!op.value_task.done()) return false;
            op.result = op.value_task.result();
            op.stage = Stage::AfterDecipher;
            return false;
        case Stage::AfterDecipher:
            if (op.read_callback) engine::Engine::Current().Guard(id(), [&] { op.read_callback(op.result); });
            return true;
    }
    // Given up: a write reports false, a read gives the caller's default.
    if (op.write) {
        if (op.write_callback) engine::Engine::Current().Guard(id(), [&] { op.write_callback(false); });
    } else if (op.read_callback) {
        engine::Engine::Current().Guard(id(), [&] { op.read_callback(op.default_value); });
    }
    return true;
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

}  // namespace Norvale
