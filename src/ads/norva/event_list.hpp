// A class-wide list of handlers that any thread may add to or remove from: each change builds a new list and swaps
// it in with compare-and-swap, so raising the event reads one whole list without a lock.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Norvale::Ads {

template <class Arg>
class EventList {
public:
    using Handler = std::function<void(const Arg&)>;

    // Returns the id that removes this handler again.
    std::uint64_t Add(Handler _handler) {
        std::uint64_t id = next_id_.fetch_add(1) + 1;
        Change([&](List& list) { list.push_back({id, _handler}); });
        return id;
    }

    void Remove(std::uint64_t _id) {
        Change([&](List& list) { std::erase_if(list, [&](const Entry& entry) { return entry.id == _id; }); });
    }

    bool empty() const {
        auto list = handlers_.load();
        return !list || list->empty();
    }

    // Calls the handlers in the order they were added; one that throws stops the rest and the error goes on.
    void Raise(const Arg& _arg) const {
        auto list = handlers_.load();
        if (!list) return;
        for (const Entry& entry : *list)
            entry.handler(_arg);
    }

    void Clear() { handlers_.store(nullptr); }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <class Edit>
    void Change(Edit edit) {
        std::shared_ptr<const List> old = handlers_.load();
        std::shared_ptr<const List> changed;
        do {
            auto copy = old ? std::make_shared<List>(*old) : std::make_shared<List>();
            edit(*copy);
            changed = std::move(copy);
        } while (!handlers_.compare_exchange_weak(old, changed));
    }

    std::atomic<std::shared_ptr<const List>> handlers_;
    std::atomic<std::uint64_t> next_id_{0};
};

}  // namespace Norvale::Ads
