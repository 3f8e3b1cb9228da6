#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <type_traits>

namespace gorvik {

class Node;

// Queues of inactive objects by key, so that trash, effects and list rows are reused. Templates refer to
// their scene, so the pool starts empty in every scene.
class PoolManager {
 public:
  // Fills a fresh, inactive node.
  using Factory = std::function<void(Node&)>;

  static PoolManager* inst;

  void Register(const std::string& key, Factory factory);

  // An inactive object for the caller to parent, place and switch on. T is Node or one of its components.
  template <class T = Node>
  T& GetPoolItem(const std::string& key);

  // Switches the object off and queues it. Returning one that is already waiting does nothing.
  void ReturnPoolObject(const std::string& key, Node& object);

  // Creates the theme's trash in bulk over the next frames, once per theme.
  void PoolStageObject(int themeIndex);

  static std::string TrashKey(int trashId) { return "Trash_" + std::to_string(trashId); }

  bool poolCompleate = false;
};

}  // namespace gorvik
