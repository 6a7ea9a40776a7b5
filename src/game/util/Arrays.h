#pragma once

#include <algorithm>
#include <vector>

namespace zumlet {

struct Arrays {
    template <typename T, typename List>
    static bool findValueIn(const T& value, const List& list) {
        return std::find(std::begin(list), std::end(list), value) != std::end(list);
    }

    /// Removes the first equal element only.
    template <typename T, typename Element>
    static std::vector<Element>& removeValueFrom(const T& value, std::vector<Element>& list) {
        if (const auto found = std::find(list.begin(), list.end(), value); found != list.end()) list.erase(found);
        return list;
    }

    /// Each element of `listA`, once for every equal element of `listB`.
    template <typename T>
    static std::vector<T> findCommon(const std::vector<T>& listA, const std::vector<T>& listB) {
        std::vector<T> common;
        for (const T& element : listA) common.insert(common.end(), std::ranges::count(listB, element), element);
        return common;
    }

    /// Shrinks each run of equal neighbours to one element.
    template <typename T>
    static std::vector<T>& removeDuplicated(std::vector<T>& list) {
        list.erase(std::unique(list.begin(), list.end()), list.end());
        return list;
    }
};

}  // namespace zumlet
