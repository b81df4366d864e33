// The file system of the browser build: the saves and the settings in
// IndexedDB, read whole before main runs (liuyan_store.js) and kept in
// memory; every flush sends the changes as one transaction.
#include <emscripten/emscripten.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/platform/StoreFileSystem.h"

// clang-format off
// 0 ready, 1 refused (another tab holds the saves), 2 unavailable.
EM_JS(int, liuyan_store_state, (), {
    const s = Module['liuyanStore'];
    if (!s) return 2;
    if (s.state === 'ready') return 0;
    return s.state === 'refused' ? 1 : 2;
});
EM_JS(int, liuyan_store_error, (char* buf, int cap), {
    const s = Module['liuyanStore'];
    const text = (s && s.error) || (s && s.lastError) || 'the save database did not open';
    stringToUTF8(text, buf, cap);
    return lengthBytesUTF8(text);
});
EM_JS(int, liuyan_store_last_error, (char* buf, int cap), {
    const s = Module['liuyanStore'];
    const text = (s && s.lastError) || 'the save transaction failed';
    stringToUTF8(text, buf, cap);
    return lengthBytesUTF8(text);
});
EM_JS(int, liuyan_store_entry_count, (), {
    const s = Module['liuyanStore'];
    return s && s.entries ? s.entries.length : 0;
});
EM_JS(int, liuyan_store_entry_path, (int i, char* buf, int cap), {
    const path = Module['liuyanStore'].entries[i][0];
    stringToUTF8(path, buf, cap);
    return lengthBytesUTF8(path);
});
// -1 for a folder; an entry that is not ours reads as an empty file (damage,
// which the loader keeps aside and restores).
EM_JS(int, liuyan_store_entry_size, (int i), {
    const v = Module['liuyanStore'].entries[i][1];
    if (v && v.folder === true) return -1;
    return v && v.data instanceof Uint8Array ? v.data.length : 0;
});
EM_JS(void, liuyan_store_entry_data, (int i, unsigned char* buf), {
    const v = Module['liuyanStore'].entries[i][1];
    if (v && v.data instanceof Uint8Array) HEAPU8.set(v.data, buf);
});
EM_JS(void, liuyan_store_entries_taken, (), { Module['liuyanStore'].entries = []; });
EM_JS(void, liuyan_store_stage, (const char* path, int removed, int folder, const unsigned char* data, int size), {
    if (!Module['liuyanStaged']) Module['liuyanStaged'] = [];
    Module['liuyanStaged'].push({path: UTF8ToString(path), removed: removed !== 0, folder: folder !== 0,
                                 data: HEAPU8.slice(data, data + size)});
});
EM_JS(void, liuyan_store_send, (int id), {
    const batch = Module['liuyanStaged'] || [];
    Module['liuyanStaged'] = [];
    Module['liuyanStore'].commit(batch, function(ok) { Module['_liuyan_store_done'](id, ok ? 1 : 0); });
});
// clang-format on

namespace {

std::string ReadText(int (*get)(char*, int)) {
    std::string text(256, '\0');
    int n = get(text.data(), static_cast<int>(text.size()));
    if (n >= static_cast<int>(text.size())) {
        text.assign(static_cast<std::size_t>(n) + 1, '\0');
        n = get(text.data(), static_cast<int>(text.size()));
    }
    text.resize(static_cast<std::size_t>(n));
    return text;
}

class IndexedDbStore : public eng::BatchStore {
public:
    void Commit(std::vector<Change> changes, Done done) override {
        const int id = nextId_++;
        waiting_[id] = std::move(done);
        for (auto& c : changes)
            liuyan_store_stage(c.path.c_str(), c.removed ? 1 : 0, c.folder ? 1 : 0,
                               reinterpret_cast<const unsigned char*>(c.data.data()), static_cast<int>(c.data.size()));
        liuyan_store_send(id);
    }
    void Finished(int id, bool ok) {
        auto it = waiting_.find(id);
        if (it == waiting_.end()) return;
        Done done = std::move(it->second);
        waiting_.erase(it);
        done(ok, ok ? std::string() : ReadText(liuyan_store_last_error));
    }

private:
    int nextId_ = 1;
    std::map<int, Done> waiting_;
};

std::shared_ptr<IndexedDbStore>& Store() {
    static std::shared_ptr<IndexedDbStore> store;
    return store;
}

std::shared_ptr<eng::StoreFileSystem> Open() {
    const int state = liuyan_store_state();
    if (state == 1) return eng::StoreFileSystem::Unavailable("another tab of the game holds the saves");
    if (state != 0) return eng::StoreFileSystem::Unavailable(ReadText(liuyan_store_error));
    std::map<std::string, eng::StoreFileSystem::Entry> entries;
    const int count = liuyan_store_entry_count();
    for (int i = 0; i < count; ++i) {
        std::string path(1024, '\0');
        int n = liuyan_store_entry_path(i, path.data(), static_cast<int>(path.size()));
        if (n <= 0 || n >= static_cast<int>(path.size())) continue;
        path.resize(static_cast<std::size_t>(n));
        eng::StoreFileSystem::Entry e;
        const int size = liuyan_store_entry_size(i);
        e.folder = size < 0;
        if (size > 0) {
            e.data.assign(static_cast<std::size_t>(size), '\0');
            liuyan_store_entry_data(i, reinterpret_cast<unsigned char*>(e.data.data()));
        }
        entries[path] = std::move(e);
    }
    liuyan_store_entries_taken();
    Store() = std::make_shared<IndexedDbStore>();
    auto fs = std::make_shared<eng::StoreFileSystem>(std::move(entries), Store());
    // A change no flush follows (a removed journal) goes once the frame is done.
    std::weak_ptr<eng::StoreFileSystem> weak = fs;
    static std::weak_ptr<eng::StoreFileSystem> target;
    static bool scheduled = false;
    target = weak;
    fs->SetChangeListener([] {
        if (scheduled) return;
        scheduled = true;
        emscripten_async_call(
            [](void*) {
                scheduled = false;
                if (auto fs = target.lock()) fs->Flush();
            },
            nullptr, 0);
    });
    return fs;
}

std::shared_ptr<eng::StoreFileSystem>& Browser() {
    static std::shared_ptr<eng::StoreFileSystem> fs = Open();
    return fs;
}

}  // namespace

extern "C" {

// A batch's transaction ended (liuyan_store.js).
EMSCRIPTEN_KEEPALIVE void liuyan_store_done(int id, int ok) {
    if (auto& store = Store()) store->Finished(id, ok != 0);
}

// 1: everything written is in IndexedDB; 2: a batch failed and nothing is on
// its way; 0: a batch is on its way.
EMSCRIPTEN_KEEPALIVE int liuyan_store_settled() {
    auto& fs = Browser();
    if (!fs->Available()) return 2;
    if (fs->Settled()) return 1;
    if (!fs->InFlight() && !fs->LastError().empty()) return 2;
    // Changes waiting for the end of the frame count as on their way.
    return 0;
}
}

namespace eng {

std::shared_ptr<FileSystem> FileSystem::Real() { return Browser(); }

}  // namespace eng
