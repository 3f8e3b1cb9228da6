#include "engine/widgets/line_connector.h"

#include <utility>

namespace gorvik {

void LineConnector::Start() {
  if (object2->localPosition().x < object1->localPosition().x) std::swap(object1, object2);
  Follow();
}

void LineConnector::Follow() const {
  if (!object1->activeInHierarchy() || !object2->activeInHierarchy()) return;
  const Vec2 from = object1->localPosition();
  const Vec2 to = object2->localPosition();
  const Vec2 span = to - from;
  node().SetLocalPosition((from + to) / 2);
  node().SetSize({span.Length(), kThickness});
  // A line has no way round: ends that swap sides give the same angle. Ends that meet have none, so the
  // line keeps the one it had.
  if (span == Vec2{}) return;
  float degrees = AngleOf(span);
  if (degrees > 90) degrees -= 180;
  if (degrees <= -90) degrees += 180;
  node().SetRotation(degrees);
}

}  // namespace gorvik
