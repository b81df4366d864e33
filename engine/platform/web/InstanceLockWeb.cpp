// One tab per save folder: the Web Lock liuyan_store.js takes before main
// runs. The browser lets go of it when the tab closes, however it closes.
#include <emscripten/emscripten.h>

#include "engine/platform/InstanceLock.h"

// clang-format off
// 0 held by this tab, 1 held by another, 2 no Web Locks in this browser.
EM_JS(int, liuyan_store_lock_state, (), {
    const s = Module['liuyanStore'];
    if (!s) return 2;
    if (s.lock === 'held') return 0;
    return s.lock === 'refused' ? 1 : 2;
});
EM_JS(void, liuyan_store_unlock, (), {
    const s = Module['liuyanStore'];
    if (s && s.release) {
        s.release();
        s.release = null;
        s.lock = 'none';
    }
});
// clang-format on

namespace eng {

InstanceLock::~InstanceLock() { Release(); }

InstanceLock& InstanceLock::Process() {
    static InstanceLock lock;
    return lock;
}

InstanceLock::Result InstanceLock::Acquire(const std::filesystem::path&) {
    Release();
    error_.clear();
    switch (liuyan_store_lock_state()) {
        case 0:
            fd_ = 0;
            return Result::Taken;
        case 1:
            return Result::HeldElsewhere;
        default:
            error_ = "this browser has no Web Locks";
            return Result::Failed;
    }
}

// The one Web Lock covers every folder of the page's store.
InstanceLock::Result InstanceLock::MoveTo(const std::filesystem::path& folder) {
    return fd_ >= 0 ? Result::Taken : Acquire(folder);
}

void InstanceLock::Release() {
    if (fd_ < 0) return;
    liuyan_store_unlock();
    fd_ = -1;
}

}  // namespace eng
