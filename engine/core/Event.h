#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

// Subscriber list. Subscribe returns a Connection that unsubscribes when it is
// destroyed, so a destroyed listener never hears the event again; keep it as
// a member of the listening component.
template <class... Args>
class Event {
    struct Slot {
        int id;
        std::function<void(Args...)> fn;
    };
    struct Core {
        std::vector<Slot> slots;
        int next = 1;
    };

public:
    class Connection {
    public:
        Connection() = default;
        Connection(std::weak_ptr<Core> c, int id) : core_(std::move(c)), id_(id) {}
        Connection(Connection&& o) noexcept : core_(std::move(o.core_)), id_(std::exchange(o.id_, 0)) {}
        Connection& operator=(Connection&& o) noexcept {
            if (this != &o) {
                Disconnect();
                core_ = std::move(o.core_);
                id_ = std::exchange(o.id_, 0);
            }
            return *this;
        }
        ~Connection() { Disconnect(); }
        void Disconnect() {
            if (auto c = core_.lock()) {
                auto& s = c->slots;
                s.erase(std::remove_if(s.begin(), s.end(), [&](auto& x) { return x.id == id_; }), s.end());
            }
            core_.reset();
            id_ = 0;
        }
        bool Connected() const { return !core_.expired() && id_ != 0; }

    private:
        std::weak_ptr<Core> core_;
        int id_ = 0;
    };

    [[nodiscard]] Connection Subscribe(std::function<void(Args...)> fn) {
        int id = core_->next++;
        core_->slots.push_back({id, std::move(fn)});
        return Connection(core_, id);
    }
    // Subscription that lasts as long as the event itself.
    void SubscribeForever(std::function<void(Args...)> fn) { core_->slots.push_back({core_->next++, std::move(fn)}); }
    void Invoke(Args... args) {
        // A copy, so listeners may unsubscribe or subscribe while it runs.
        auto slots = core_->slots;
        for (auto& s : slots) {
            bool still = std::any_of(core_->slots.begin(), core_->slots.end(), [&](auto& x) { return x.id == s.id; });
            if (still) s.fn(args...);
        }
    }
    size_t Count() const { return core_->slots.size(); }
    void Clear() { core_->slots.clear(); }

private:
    std::shared_ptr<Core> core_ = std::make_shared<Core>();
};

}  // namespace eng
