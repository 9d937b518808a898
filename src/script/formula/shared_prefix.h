#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace tavolin {

/// A sequence whose first items may be shared with other engines of the same script and can no longer change, and
/// whose later items are its own. Positions count through both parts. Writing a shared item first copies them all.
template <typename Item>
class SharedPrefix {
public:
    std::size_t size() const { return fSharedSize + fOwn.size(); }
    bool empty() const { return size() == 0; }

    const Item& operator[](std::size_t position) const {
        return position < fSharedSize ? fSharedItems[position] : fOwn[position - fSharedSize];
    }
    const Item& back() const { return (*this)[size() - 1]; }
    /// All items in one piece, where one of the parts is empty; nothing otherwise. A walk over many items then does
    /// not choose between the parts at each step.
    const Item* Contiguous() const { return fOwn.empty() ? fSharedItems : fSharedSize == 0 ? fOwn.data() : nullptr; }
    /// Only these give an item to change, so that reading never copies the shared ones.
    Item& Change(std::size_t position) {
        if (position < fSharedSize) Unshare();
        return fOwn[position - fSharedSize];
    }
    Item& ChangeLast() { return Change(size() - 1); }

    void push_back(Item item) { fOwn.push_back(std::move(item)); }
    template <typename... Arguments>
    Item& emplace_back(Arguments&&... arguments) {
        return fOwn.emplace_back(std::forward<Arguments>(arguments)...);
    }
    void reserve(std::size_t count) { fOwn.reserve(count > fSharedSize ? count - fSharedSize : 0); }
    void resize(std::size_t count) {
        if (count < fSharedSize) Unshare();
        fOwn.resize(count - fSharedSize);
    }

    /// The items from `begin` to `end`, which lie in one part: what is added at one time is never split.
    std::span<const Item> Span(std::size_t begin, std::size_t end) const {
        if (begin < fSharedSize && end > fSharedSize) return {};
        return begin < fSharedSize ? std::span(fSharedItems + begin, end - begin)
                                   : std::span(fOwn).subspan(begin - fSharedSize, end - begin);
    }
    /// The items from `begin` on, to be changed in place.
    std::span<Item> Own(std::size_t begin) {
        if (begin < fSharedSize) Unshare();
        return std::span(fOwn).subspan(begin - fSharedSize);
    }

    /// Makes all items shared, and gives them for other sequences to start with.
    std::shared_ptr<const std::vector<Item>> Share() {
        if (!fOwn.empty()) {
            Unshare();
            fOwn.shrink_to_fit();
            Start(std::make_shared<const std::vector<Item>>(std::exchange(fOwn, {})));
        } else if (!fShared) {
            Start(std::make_shared<const std::vector<Item>>());
        }
        return fShared;
    }
    /// Starts again from shared items, with none of its own.
    void Start(std::shared_ptr<const std::vector<Item>> shared) {
        fShared = std::move(shared);
        fSharedItems = fShared->data();
        fSharedSize = fShared->size();
        fOwn.clear();
    }

private:
    void Unshare() {
        if (!fShared) return;
        std::vector<Item> all(fShared->begin(), fShared->end());
        all.insert(all.end(), std::make_move_iterator(fOwn.begin()), std::make_move_iterator(fOwn.end()));
        fOwn = std::move(all);
        fShared.reset();
        fSharedItems = nullptr;
        fSharedSize = 0;
    }

    std::shared_ptr<const std::vector<Item>> fShared;
    const Item* fSharedItems = nullptr;
    std::size_t fSharedSize = 0;
    std::vector<Item> fOwn;
};

}  // namespace tavolin
