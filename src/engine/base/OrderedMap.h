/*
 * Keeps the entries in a list, in insertion order, and beside it a sorted index from each key to
 * its place in the list. Lookups go through the index and enumeration through the list. Adding,
 * erasing and clearing must change both together, or the index would lead to entries that are
 * gone.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>

/// A dictionary that enumerates in insertion order, with the interface of the standard maps.
/// References to an entry stay valid until that entry is erased.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = std::list<value_type>::iterator;
    using const_iterator = std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial)
    {
        // The first of several entries with the same key wins, since try_emplace leaves an
        // existing one alone.
        for (const auto& [key, value] : initial)
            try_emplace(key, value);
    }
    OrderedMap(const OrderedMap& other)
    {
        // The index is built anew: copied iterators would still point into the other map's list.
        for (const auto& [key, value] : other)
            try_emplace(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // Taking the argument by value serves copying and moving alike, and any copy is finished
    // before this map changes. Swapping lists keeps their iterators valid, so each index still
    // fits its list.
    OrderedMap& operator=(OrderedMap other) noexcept
    {
        entries.swap(other.entries);
        positions.swap(other.positions);
        return *this;
    }
    ~OrderedMap() = default;

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    bool contains(const auto& key) const { return positions.contains(key); }
    iterator find(const auto& key)
    {
        const auto found = positions.find(key);
        return found == positions.end() ? end() : found->second;
    }
    const_iterator find(const auto& key) const
    {
        const auto found = positions.find(key);
        return found == positions.end() ? end() : const_iterator(found->second);
    }

    /// The value under the key, or null.
    Value* Find(const auto& key)
    {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    const Value* Find(const auto& key) const
    {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    // Returns a copy, and unlike operator[] adds nothing when the key is absent.
    Value ValueOr(const auto& key, Value fallback = {}) const
    {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    // Throws std::out_of_range for an unknown key.
    Value& at(const Key& key) { return positions.at(key)->second; }
    const Value& at(const Key& key) const { return positions.at(key)->second; }
    // An absent key is appended with a value-initialized Value, such as 0 for an int.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Arguments>
    std::pair<iterator, bool> try_emplace(const Key& key, Arguments&&... arguments)
    {
        // An existing entry keeps its value and its place, and the arguments are left untouched.
        if (const auto found = find(key); found != end())
            return {found, false};
        const auto added =
            entries.emplace(end(), key, Value(std::forward<Arguments>(arguments)...));
        positions.emplace(key, added);
        return {added, true};
    }

    iterator erase(const_iterator position)
    {
        // The index goes first, because the key is read from the entry that the next line
        // destroys. The position must not be end().
        positions.erase(position->first);
        return entries.erase(position);
    }
    std::size_t erase(const Key& key)
    {
        const auto found = find(key);
        if (found == end())
            return 0;
        // Works from the entry's own key, so `key` may even refer to the entry being erased.
        erase(found);
        return 1;
    }
    void clear()
    {
        positions.clear();
        entries.clear();
    }

    /// Equal maps hold the same entries in the same order.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    // A list because its iterators and references survive insertions and the erasing of other
    // entries; those of a vector would not.
    std::list<value_type> entries;
    // std::less<> allows lookups by any type comparable with Key, such as a std::string_view for a
    // std::string, without building a Key.
    std::map<Key, iterator, std::less<>> positions;
};
