#pragma once
// The object type behind engine::Json. Keys stay in insertion order (records write their
// fields in the order they are set, templates list their components as authored), and a hash
// index beside the entries keeps parsing and lookup linear in the number of keys: a plain
// ordered vector searched from the front made a 80k-key preferences file take half a minute.
// Small objects, by far the most common, skip the index and search their few entries directly.
//
// nlohmann's basic_json only reaches its object type through the members defined here; the
// vector operations that could add or move entries behind the index's back are deleted.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
struct IndexedObject : std::vector<std::pair<const Key, T>, Allocator> {
    static_assert(std::is_same_v<Key, std::string>, "keys are texts");
    using key_type = Key;
    using mapped_type = T;
    using Container = std::vector<std::pair<const Key, T>, Allocator>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using value_type = typename Container::value_type;
    using key_compare = std::equal_to<>;

    IndexedObject() noexcept(noexcept(Container())) : Container{} {}
    explicit IndexedObject(const Allocator& alloc) noexcept(noexcept(Container(alloc))) : Container{alloc} {}
    template <class It> IndexedObject(It first, It last, const Allocator& alloc = Allocator()) : Container{alloc} {
        insert(first, last);
    }
    IndexedObject(std::initializer_list<value_type> init, const Allocator& alloc = Allocator()) : Container{alloc} {
        insert(init.begin(), init.end());
    }

    template <class K> std::pair<iterator, bool> emplace(K&& key, T&& value) {
        const size_t at = PositionOf(View(key));
        if (at != NONE) return {this->begin() + static_cast<std::ptrdiff_t>(at), false};
        Container::emplace_back(std::forward<K>(key), std::forward<T>(value));
        Indexed(this->size() - 1);
        return {std::prev(this->end()), true};
    }

    template <class K> T& operator[](K&& key) { return emplace(std::forward<K>(key), T{}).first->second; }
    template <class K> const T& operator[](K&& key) const { return at(std::forward<K>(key)); }

    template <class K> T& at(const K& key) {
        const size_t i = PositionOf(View(key));
        if (i == NONE) throw std::out_of_range("key not found");
        return Container::operator[](i).second;
    }
    template <class K> const T& at(const K& key) const {
        const size_t i = PositionOf(View(key));
        if (i == NONE) throw std::out_of_range("key not found");
        return Container::operator[](i).second;
    }

    template <class K, std::enable_if_t<!std::is_convertible_v<K, const_iterator>, int> = 0>
    size_type erase(const K& key) {
        const size_t i = PositionOf(View(key));
        if (i == NONE) return 0;
        erase(this->begin() + static_cast<std::ptrdiff_t>(i));
        return 1;
    }
    iterator erase(iterator pos) { return erase(pos, std::next(pos)); }
    iterator erase(iterator first, iterator last) {
        if (first == last) return first;
        const auto removed = std::distance(first, last);
        const auto offset = std::distance(Container::begin(), first);
        // The entries' keys are const, so the tail is moved down by rebuilding each entry in place.
        for (auto it = first; std::next(it, removed) != Container::end(); ++it) {
            it->~value_type();
            new (&*it) value_type{std::move(*std::next(it, removed))};
        }
        Container::resize(this->size() - static_cast<size_type>(removed));
        Rebuild();
        return Container::begin() + offset;
    }

    template <class K> size_type count(const K& key) const { return PositionOf(View(key)) == NONE ? 0 : 1; }
    template <class K> bool contains(const K& key) const { return count(key) != 0; }
    template <class K> iterator find(const K& key) {
        const size_t i = PositionOf(View(key));
        return i == NONE ? this->end() : this->begin() + static_cast<std::ptrdiff_t>(i);
    }
    template <class K> const_iterator find(const K& key) const {
        const size_t i = PositionOf(View(key));
        return i == NONE ? this->end() : this->begin() + static_cast<std::ptrdiff_t>(i);
    }

    std::pair<iterator, bool> insert(value_type&& value) { return emplace(value.first, std::move(value.second)); }
    std::pair<iterator, bool> insert(const value_type& value) {
        const size_t at = PositionOf(View(value.first));
        if (at != NONE) return {this->begin() + static_cast<std::ptrdiff_t>(at), false};
        Container::push_back(value);
        Indexed(this->size() - 1);
        return {std::prev(this->end()), true};
    }
    template <class InputIt,
              std::enable_if_t<std::is_convertible_v<typename std::iterator_traits<InputIt>::iterator_category,
                                                     std::input_iterator_tag>,
                               int> = 0>
    void insert(InputIt first, InputIt last) {
        for (auto it = first; it != last; ++it) insert(*it);
    }

    void clear() noexcept {
        Container::clear();
        slots.clear();
    }
    void swap(IndexedObject& other) noexcept {
        Container::swap(other);
        slots.swap(other.slots);
    }

    // Would add or move entries without the index knowing.
    void push_back(const value_type&) = delete;
    void pop_back() = delete;
    void resize(size_type) = delete;
    template <class... A> void emplace_back(A&&...) = delete;
    template <class... A> void assign(A&&...) = delete;

private:
    static constexpr size_t NONE = static_cast<size_t>(-1);
    // Up to this many entries a straight search beats hashing.
    static constexpr size_t LINEAR_LIMIT = 8;

    static std::string_view View(std::string_view key) { return key; }
    static size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

    size_t PositionOf(std::string_view key) const {
        if (slots.empty()) {
            for (size_t i = 0; i < this->size(); ++i)
                if (Container::operator[](i).first == key) return i;
            return NONE;
        }
        const size_t mask = slots.size() - 1;
        for (size_t s = Hash(key) & mask; slots[s] != 0; s = (s + 1) & mask) {
            const size_t i = slots[s] - 1;
            if (Container::operator[](i).first == key) return i;
        }
        return NONE;
    }

    // Entry `i` was just appended.
    void Indexed(size_t i) {
        if (slots.empty()) {
            if (this->size() > LINEAR_LIMIT) Rebuild();
            return;
        }
        if (this->size() * 2 > slots.size()) {
            Rebuild();
            return;
        }
        Place(i);
    }
    void Place(size_t i) {
        const size_t mask = slots.size() - 1;
        size_t s = Hash(Container::operator[](i).first) & mask;
        while (slots[s] != 0) s = (s + 1) & mask;
        slots[s] = static_cast<std::uint32_t>(i + 1);
    }
    void Rebuild() {
        slots.clear();
        if (this->size() <= LINEAR_LIMIT) return;
        size_t capacity = 32;
        while (capacity < this->size() * 4) capacity *= 2;
        slots.assign(capacity, 0);
        for (size_t i = 0; i < this->size(); ++i) Place(i);
    }

    // Open addressing: entry position + 1, 0 for an empty slot.
    std::vector<std::uint32_t> slots;
};

} // namespace engine
