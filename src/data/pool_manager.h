#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/component.h"

namespace gorvik {

// Queues of inactive objects by key, so that trash, effects and list rows are reused. The pool outlives the
// scenes, but its templates refer to theirs, so it starts empty in each.
class PoolManager : public Component {
 public:
  // Fills a fresh, inactive node.
  using Factory = std::function<void(Node&)>;

  static inline PoolManager* inst = nullptr;

  ~PoolManager() override;
  void OnCreate() override;

  void Register(const std::string& key, Factory factory);

  // An inactive object for the caller to parent, place and switch on. T is Node or one of its components.
  template <class T = Node>
  T& GetPoolItem(const std::string& key) {
    if constexpr (std::is_same_v<T, Node>) {
      return Take(key);
    } else {
      return Take(key).Get<T>();
    }
  }

  // Switches the object off and queues it. Returning one that is already waiting does nothing.
  void ReturnPoolObject(const std::string& key, Node& object);

  // Creates the theme's trash in bulk over the next frames, once per theme.
  void PoolStageObject(int themeIndex);

  static std::string TrashKey(int trashId) { return "Trash_" + std::to_string(trashId); }

  bool poolCompleate = false;

 private:
  struct Pool {
    Factory factory;
    std::deque<Node*> queue;
    int created = 0;
  };

  Node& Take(const std::string& key);
  void Grow(Pool& pool);
  Sequence PoolTrash(std::vector<int> trashIds);
  void Clear();

  std::map<std::string, Pool> pools_;
  std::unordered_set<const Node*> waiting_;
  // By theme index: the pre-pooling that has been started.
  std::map<int, SequenceHandle> stages_;
};

}  // namespace gorvik
