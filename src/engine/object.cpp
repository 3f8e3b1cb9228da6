/*
 * Gives objects a life flag and a readable path. HeldBy links an object weakly to its owner, and
 * Path follows those links upwards to an object without a living holder, whose class name starts
 * the text.
 */
#include "engine/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace gorvik {
namespace {

std::string ClassName(const Object& object) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : "";
  // Without a colon, npos + 1 wraps to 0 and the whole name is kept.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace

struct Object::Holder {
  Ref<const Object> owner;
  std::string field;
};

Object::~Object() {
  // The flag exists only once LifeSign() has been asked for.
  if (alive_) *alive_ = false;
}

void Object::HeldBy(const Object& owner, std::string field) {
  // The first holder names the object, and a back reference must not make a path without end.
  if (holder_ && holder_->owner) return;
  for (const Object* above = &owner; above != nullptr;) {
    if (above == this) return;
    above = above->holder_ ? above->holder_->owner.get() : nullptr;
  }
  holder_ = std::make_shared<Holder>(Holder{&owner, std::move(field)});
}

std::string Object::Path() const {
  if (!holder_ || !holder_->owner) return ClassName(*this);
  return holder_->owner->Path() + "." + holder_->field;
}

std::shared_ptr<const bool> Object::LifeSign() const {
  if (!alive_) alive_ = std::make_shared<bool>(true);
  return alive_;
}

}  // namespace gorvik
