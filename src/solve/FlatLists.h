// Lists of whole numbers for the keys 0..n-1, held in one array. The composer builds a solver
// for every change it tries, and a vector per cell, line and room made that construction, and
// its allocations, most of the work.
#pragma once

#include <span>
#include <vector>

namespace kabefuda::solve {

struct FlatLists {
  std::vector<int> Start;  // list k is Items[Start[k] .. Start[k + 1])
  std::vector<int> Items;

  std::span<const int> operator[](int k) const {
    return {Items.data() + Start[k], static_cast<size_t>(Start[k + 1] - Start[k])};
  }
  int Count() const { return static_cast<int>(Start.size()) - 1; }

  // The lists of keys 0..keys-1 from entries 0..entries-1: entry i adds item(i) to the list of
  // key(i); each list keeps the order of its entries.
  template <typename Key, typename Item>
  static FlatLists Group(int keys, int entries, Key key, Item item) {
    FlatLists lists;
    lists.Start.assign(keys + 1, 0);
    for (int i = 0; i < entries; ++i) ++lists.Start[key(i) + 1];
    for (int k = 0; k < keys; ++k) lists.Start[k + 1] += lists.Start[k];
    lists.Items.resize(entries);
    std::vector<int> next(lists.Start.begin(), lists.Start.end() - 1);
    for (int i = 0; i < entries; ++i) lists.Items[next[key(i)]++] = item(i);
    return lists;
  }
};

}  // namespace kabefuda::solve
