#pragma once

// Everything that a manager needs to drive its widgets.
#include "engine/animator.h"
#include "engine/drawing/image.h"
#include "engine/drawing/particles.h"
#include "engine/drawing/text.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_view.h"
