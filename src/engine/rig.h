#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ease.h"

namespace gorvik {

class Image;

// A character of pictures on a tree of bones. Bones and slots are drawn in the order in which they were added
// to their parent bone, so a limb added before the body's slot is behind the body.
class Rig : public Component {
 public:
  // How one bone departs from its rest pose, over the seconds of the animation.
  struct Track {
    std::string bone;
    Curve x = 0;
    Curve y = 0;
    Curve angle = 0;
    Curve scaleX = 1;
    Curve scaleY = 1;
  };

  struct Animation {
    float seconds = 1;
    bool loops = true;
    std::vector<Track> tracks;
  };

  // A slot shows the picture `<picturePrefix>_<skin>_<part>`.
  explicit Rig(std::string picturePrefix) : picturePrefix_(std::move(picturePrefix)) {}

  // An empty `parent` is the rig's own node.
  Node& AddBone(const std::string& name, const std::string& parent, Vec2 restPosition);
  // `area` is seen from the bone's joint.
  void AddSlot(const std::string& bone, std::string part, const Rect& area);
  void AddAnimation(const std::string& name, Animation animation);

  void SetSkin(const std::string& skin);
  const std::string& skin() const { return skin_; }
  // Blends over from the present pose. Asking for the loop that already plays leaves it running.
  void Play(const std::string& animation);
  const std::string& animation() const { return animationName_; }

  void Update() override;

 private:
  struct Pose {
    Vec2 offset;
    float angle = 0;
    Vec2 scale{1, 1};
  };

  struct Bone {
    Node* node;
    Vec2 rest;
    Pose blendFrom;
  };

  struct Slot {
    Image* image;
    std::string part;
  };

  Pose AnimatedPose(const std::string& bone) const;

  std::string picturePrefix_;
  std::string skin_;
  std::map<std::string, Bone> bones_;
  std::vector<Slot> slots_;
  std::map<std::string, Animation> animations_;
  std::string animationName_;
  const Animation* playing_ = nullptr;
  float time_ = 0;
};

}  // namespace gorvik
