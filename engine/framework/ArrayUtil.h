#pragma once
// Small helpers for the pointer lists the framework keeps (actors, components, worlds).
#include <algorithm>
#include <vector>

template <typename T>
bool ContainsItem(const std::vector<T>& Items, const T& Item)
{
    return std::find(Items.begin(), Items.end(), Item) != Items.end();
}

// Appends Item unless it is null or already there. True when appended.
template <typename T>
bool AddUniqueItem(std::vector<T>& Items, const T& Item)
{
    if (!Item || ContainsItem(Items, Item))
        return false;
    Items.push_back(Item);
    return true;
}
