#pragma once

#include <initializer_list>
#include <vector>

namespace gorvik {

// A list that is filled before main runs: a file adds its entries by defining a constant of this type.
template <class Entry>
class Registry {
 public:
  Registry(std::initializer_list<Entry> entries) { Entries().insert(Entries().end(), entries); }

  static const std::vector<Entry>& All() { return Entries(); }

 private:
  static std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
  }
};

}  // namespace gorvik
