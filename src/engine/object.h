#pragma once

#include <memory>
#include <string>
#include <utility>

namespace gorvik {

// Something that can be pointed at weakly, and that knows which field of which owner holds it.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Records that `owner.field` holds this object. Builders call it through BIND.
  void HeldBy(const Object& owner, std::string field);
  bool IsHeld() const { return holder_ != nullptr; }
  // "BottomMenuManager.bottomMenuButtons[1].myBtn", or the class name when no field holds the object.
  std::string Path() const;

  // A flag that outlives the object and turns false with it.
  std::shared_ptr<const bool> LifeSign() const;

  // Wraps a callback that is handed to something longer-lived: it does nothing once this object is gone.
  template <class Callback>
  auto Guard(Callback callback) const {
    return [alive = LifeSign(), callback = std::move(callback)](auto&&... arguments) mutable {
      if (*alive) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }

 private:
  struct Holder;

  mutable std::shared_ptr<bool> alive_;
  std::shared_ptr<const Holder> holder_;
};

// A pointer that turns null when its object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : object_(object), alive_(object ? object->LifeSign() : nullptr) {}

  T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace gorvik
