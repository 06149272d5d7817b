// Events with owned subscriptions: a handler whose owner has been destroyed is skipped and dropped, and a handler that
// throws is reported like any other failed callback while the rest still run. A handler may destroy the signal itself
// (a button destroyed at once from its own click): the emit then stops there.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct Connection {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal& other) : entries_(other.entries_), last_id_(other.last_id_) {}
    Signal& operator=(const Signal& other) {
        entries_ = other.entries_;
        last_id_ = other.last_id_;
        return *this;
    }
    ~Signal() { *alive_ = false; }

    // `owner` may be empty for handlers that live as long as the signal.
    Connection Connect(Id owner, Handler handler) {
        Connection connection{++last_id_};
        entries_.push_back({connection.id, owner, bool(owner), std::move(handler)});
        return connection;
    }
    Connection Connect(Handler handler) { return Connect(Id{}, std::move(handler)); }
    template <class T>
    Connection Connect(const Ref<T>& owner, Handler handler) {
        return Connect(owner.id(), std::move(handler));
    }

    void Disconnect(Connection connection) {
        for (auto& entry : entries_)
            if (entry.id == connection.id) entry.handler = nullptr;
    }
    void DisconnectAll() {
        for (auto& entry : entries_)
            entry.handler = nullptr;
    }
    void DisconnectOwner(Id owner) {
        for (auto& entry : entries_)
            if (entry.owner == owner) entry.handler = nullptr;
    }

    void Emit(Args... args) {
        std::shared_ptr<bool> alive = alive_;
        std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!Live(entries_[i])) continue;
            Handler handler = entries_[i].handler;
            Id owner = entries_[i].owner;
            try {
                handler(args...);
            } catch (const std::exception& error) {
                ReportCallbackError(owner, error.what());
            }
            if (!*alive) return;
        }
        Prune();
    }
    void operator()(Args... args) { Emit(args...); }

    bool empty() const {
        return std::none_of(entries_.begin(), entries_.end(), [this](const Entry& e) { return Live(e); });
    }

private:
    struct Entry {
        std::uint64_t id;
        Id owner;
        bool owned;
        Handler handler;
    };

    bool Live(const Entry& entry) const {
        return entry.handler && (!entry.owned || handles::Resolve(entry.owner) != nullptr);
    }

    void Prune() {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [this](const Entry& e) { return !Live(e); }),
                       entries_.end());
    }

    std::vector<Entry> entries_;
    std::uint64_t last_id_ = 0;
    // Shared with every emit in progress, so that each can tell when the signal went away under it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
