#pragma once
// A small text-keyed map that keeps its keys in the order they were first added, so a record
// that holds one writes its entries back in the order it read or gained them.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace progress {

template <class V> class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    const V* Find(std::string_view key) const {
        auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == key; });
        return it == entries.end() ? nullptr : &it->second;
    }
    V* Find(std::string_view key) {
        return const_cast<V*>(static_cast<const OrderedMap&>(*this).Find(key));
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    V Get(std::string_view key, V fallback) const {
        const V* v = Find(key);
        return v ? *v : fallback;
    }
    // The entry for key, added at the end with a value-initialised V when absent.
    V& operator[](std::string_view key) {
        if (V* v = Find(key)) return *v;
        entries.emplace_back(std::string(key), V{});
        return entries.back().second;
    }
    void Set(std::string_view key, V value) { (*this)[key] = std::move(value); }
    void Erase(std::string_view key) {
        std::erase_if(entries, [&](const Entry& e) { return e.first == key; });
    }
    void Clear() { entries.clear(); }
    size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

} // namespace progress
