#pragma once
#include <deque>
#include <string>

#include "engine/core/Event.h"

// A notice the player must read: a title, a message saying what happened and
// what to do, and a confirm button. Any folder may post one; the persistent
// background shows them one at a time, from the next frame on, over whatever
// scene is current.
struct Notice {
    std::string Title;
    std::string Message;
    // A notice is not queued twice for one cause while the first still waits.
    std::string Cause;
    // Shown at most once per run for its cause (a problem that lasts, such as
    // a file that cannot be read), rather than once per occurrence.
    bool OncePerRun = false;
};

class NoticeBoard {
public:
    // Queues the notice; false when one of its cause waits already or, for a
    // once-per-run cause, was posted before.
    static bool Post(Notice notice);
    static bool HasPending();
    // The oldest notice not yet shown; removes it from the queue.
    static Notice Take();
    // Raised by Post for each notice queued.
    static eng::Event<const Notice&>& Posted();
    // Empties the queue and forgets every cause (tests, a fresh start).
    static void Reset();
};
