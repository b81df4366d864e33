/*
 * Keeps a first-in, first-out queue of notices in one static state, along with the causes already
 * used up by once-per-run notices. Post filters, queues and then raises the event.
 */
#include "game/common/NoticeBoard.h"

#include <algorithm>
#include <set>

namespace {

struct BoardState {
    std::deque<Notice> pending;
    std::set<std::string> once;
    eng::Event<const Notice&> posted;
};
BoardState& State() {
    static BoardState s;
    return s;
}

}  // namespace

bool NoticeBoard::Post(Notice notice) {
    auto& s = State();
    // A notice without a cause skips both checks, even with OncePerRun set.
    if (!notice.Cause.empty()) {
        bool waiting =
            std::any_of(s.pending.begin(), s.pending.end(), [&](const Notice& n) { return n.Cause == notice.Cause; });
        if (waiting) return false;
        // The insert both tests and records the cause, so a repeat is refused even after the first
        // notice was taken.
        if (notice.OncePerRun && !s.once.insert(notice.Cause).second) return false;
    }
    s.pending.push_back(std::move(notice));
    s.posted.Invoke(s.pending.back());
    return true;
}

bool NoticeBoard::HasPending() { return !State().pending.empty(); }

Notice NoticeBoard::Take() {
    auto& s = State();
    if (s.pending.empty()) return {};
    Notice n = std::move(s.pending.front());
    s.pending.pop_front();
    return n;
}

eng::Event<const Notice&>& NoticeBoard::Posted() { return State().posted; }

// Listeners of the posted event stay registered.
void NoticeBoard::Reset() {
    State().pending.clear();
    State().once.clear();
}
