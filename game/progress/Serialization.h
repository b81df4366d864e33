#pragma once
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "game/progress/RecordIO.h"

// Wrapper records that carry a list, or a dictionary, as a record of their own.
template <class... T>
class Serialization;

template <class T>
class Serialization<T> {
public:
    Serialization() = default;
    explicit Serialization(std::vector<T> list) : target(std::move(list)) {}

    const std::vector<T>& ToList() const { return target; }

    void Fields(RecordIO& io) { io("target", target); }

private:
    std::vector<T> target;
};

template <class TKey, class TValue>
class Serialization<TKey, TValue> {
public:
    Serialization() = default;
    explicit Serialization(std::map<TKey, TValue> dictionary) : target(std::move(dictionary)) {}

    const std::map<TKey, TValue>& ToDictionary() const { return target; }

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (auto& [k, v] : target) {
            keys.push_back(k);
            values.push_back(v);
        }
    }
    // Pairs up to the shorter of the two lists; a repeated key keeps its first value.
    void OnAfterDeserialize() {
        target.clear();
        size_t n = std::min(keys.size(), values.size());
        for (size_t i = 0; i < n; ++i) target.emplace(keys[i], values[i]);
    }

    void Fields(RecordIO& io) {
        if (!io.Reading()) OnBeforeSerialize();
        io("keys", keys)("values", values);
        if (io.Reading()) OnAfterDeserialize();
    }

private:
    std::vector<TKey> keys;
    std::vector<TValue> values;
    std::map<TKey, TValue> target;
};
