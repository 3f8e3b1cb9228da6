/*
 * Moves a tree of nodes, one for each named bone, and hangs pictures on it. A bone must exist
 * before a slot or child bone names it, as an unknown name throws. Play records the pose of the
 * moment, and each Update blends from it towards the animation and writes the result to the nodes.
 */
#include "engine/rig.h"

#include <algorithm>

#include "engine/drawing/image.h"
#include "engine/engine.h"

namespace gorvik {
namespace {

constexpr float kBlendSeconds = 0.12f;

}  // namespace

Node& Rig::AddBone(const std::string& name, const std::string& parent, Vec2 restPosition) {
  Node& bone = (parent.empty() ? node() : *bones_.at(parent).node).AddChild();
  bone.SetAnchoredPosition(restPosition);
  bones_[name] = {&bone, restPosition};
  return bone;
}

void Rig::AddSlot(const std::string& bone, std::string part, const Rect& area) {
  const Place place{.anchoredPosition = area.Center(), .sizeDelta = area.Size()};
  auto& image = bones_.at(bone).node->AddChild(place).Add<Image>();
  image.touchRule = TouchRule::Ignore;
  slots_.push_back({&image, std::move(part)});
}

void Rig::AddAnimation(const std::string& name, Animation animation) {
  // A map keeps its entries in place as others are added, so playing_ stays valid.
  animations_[name] = std::move(animation);
}

void Rig::SetSkin(const std::string& skin) {
  if (skin == skin_) return;
  skin_ = skin;
  // This reaches the slots added so far, so add the slots before choosing the skin.
  for (const Slot& slot : slots_) slot.image->SetPicture(picturePrefix_ + "_" + skin + "_" + slot.part);
}

void Rig::Play(const std::string& animation) {
  const auto entry = animations_.find(animation);
  // An unknown name changes nothing. An animation that does not loop starts over when asked for
  // again.
  if (entry == animations_.end() || (playing_ == &entry->second && playing_->loops)) return;
  for (auto& [name, bone] : bones_) {
    // Read from the nodes themselves, so a blend that is cut short continues from where it had got
    // to, without a jump.
    bone.blendFrom = {bone.node->anchoredPosition() - bone.rest, bone.node->rotation(), bone.node->scale()};
  }
  animationName_ = animation;
  playing_ = &entry->second;
  time_ = 0;
}

void Rig::Update() {
  if (playing_ == nullptr) return;
  time_ += kFrameTime;
  // Whole loops are dropped, or hours of idling would wear away the precision of the time.
  if (playing_->loops && time_ > playing_->seconds + kBlendSeconds) time_ -= playing_->seconds;

  const float blend = std::min(1.0f, time_ / kBlendSeconds);
  for (const auto& [name, bone] : bones_) {
    const Pose pose = AnimatedPose(name);
    bone.node->SetAnchoredPosition(bone.rest + Lerp(bone.blendFrom.offset, pose.offset, blend));
    bone.node->SetRotation(Lerp(bone.blendFrom.angle, pose.angle, blend));
    bone.node->SetScale(Lerp(bone.blendFrom.scale, pose.scale, blend));
  }
}

Rig::Pose Rig::AnimatedPose(const std::string& bone) const {
  const auto track = std::ranges::find(playing_->tracks, bone, &Track::bone);
  // A bone that the animation does not mention gets the default pose and so blends back to rest.
  if (track == playing_->tracks.end()) return {};
  const float t = playing_->loops ? std::fmod(time_, playing_->seconds) : time_;
  return {{track->x(t), track->y(t)}, track->angle(t), {track->scaleX(t), track->scaleY(t)}};
}

}  // namespace gorvik
