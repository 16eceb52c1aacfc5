#pragma once

#include <functional>
#include <vector>

namespace engine {

/// Keeps returned items for reuse, last in, first out. `Item` is usually a `Ref`. It does not notice an
/// item that is returned twice.
template <class Item>
class ObjectPool {
public:
    struct Settings {
        std::function<Item()> create;
        std::function<void(const Item&)> onTake;
        std::function<void(const Item&)> onReturn;
        std::function<void(const Item&)> onDiscard;  ///< For an item returned to a full pool.
        int capacity = 10;                           ///< Room reserved at the start.
        int maxSize = 10000;                         ///< The most items kept.
    };

    ObjectPool() = default;
    explicit ObjectPool(Settings settings) : settings(std::move(settings)) {
        spare.reserve(this->settings.capacity);
    }

    Item Take() {
        if (spare.empty()) spare.push_back(settings.create());
        Item item = std::move(spare.back());
        spare.pop_back();
        if (settings.onTake) settings.onTake(item);
        return item;
    }

    void Return(Item item) {
        if (settings.onReturn) settings.onReturn(item);
        if (SpareCount() < settings.maxSize) {
            spare.push_back(std::move(item));
        } else if (settings.onDiscard) {
            settings.onDiscard(item);
        }
    }

    int SpareCount() const { return static_cast<int>(spare.size()); }

private:
    Settings settings;
    std::vector<Item> spare;
};

}  // namespace engine
