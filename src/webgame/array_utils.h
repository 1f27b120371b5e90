#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pawkeep {

struct ArrayUtils {
    /// Draws `count` items out of `list`; `random()` answers a number in [0, 1). The list's last
    /// item is never drawn. A list of exactly `count` items is copied and left as it is.
    /// Throws `std::out_of_range` if the list is too short.
    template <class Item, class Random>
    static std::vector<Item> getRandomList(std::vector<Item>& list, std::size_t count,
                                           Random&& random) {
        if (list.size() < count) {
            throw std::out_of_range("不能超出范围");
        }
        if (list.size() == count) {
            return list;
        }
        std::vector<Item> drawn;
        while (drawn.size() < count) {
            const auto last = static_cast<double>(list.size() - 1);
            const auto item = list.begin() + static_cast<std::ptrdiff_t>(random() * last);
            drawn.push_back(std::move(*item));
            list.erase(item);
        }
        return drawn;
    }
};

} // namespace pawkeep
