#pragma once
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/StoreFileSystem.h"

// A store that applies batches whole, as IndexedDB's transactions do. With
// holdBatches each batch waits for Finish (the transaction still running);
// otherwise it is applied and confirmed at once.
class BatchStoreStub : public eng::BatchStore {
public:
    BatchStoreStub() = default;
    explicit BatchStoreStub(std::map<std::string, eng::StoreFileSystem::Entry> applied)
        : applied_(std::move(applied)) {}

    bool holdBatches = false;
    // Batches sent, in order (also those applied).
    std::vector<std::vector<Change>> batches;

    void Commit(std::vector<Change> changes, Done done) override {
        batches.push_back(changes);
        waiting_.emplace_back(std::move(changes), std::move(done));
        if (!holdBatches) Finish(true);
    }
    // Ends the oldest waiting batch: applied when ok, dropped otherwise.
    void Finish(bool ok, const std::string& error = "") {
        if (waiting_.empty()) return;
        auto [changes, done] = std::move(waiting_.front());
        waiting_.pop_front();
        if (ok) Apply(changes);
        done(ok, error);
    }
    // A closed tab: the waiting batches never land.
    void DropWaiting() { waiting_.clear(); }
    std::size_t Waiting() const { return waiting_.size(); }

    std::map<std::string, eng::StoreFileSystem::Entry> Applied() const { return applied_; }

private:
    void Apply(const std::vector<Change>& changes) {
        for (auto& c : changes) {
            if (c.removed)
                applied_.erase(c.path);
            else
                applied_[c.path] = {c.folder, c.data};
        }
    }
    std::deque<std::pair<std::vector<Change>, Done>> waiting_;
    std::map<std::string, eng::StoreFileSystem::Entry> applied_;
};
