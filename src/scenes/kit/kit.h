#pragma once

// The shared look. A page builder includes this, makes its page of these pieces and binds them to its
// manager.
#include "data/text.h"
#include "engine/bind.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pages.h"
#include "scenes/kit/surfaces.h"
#include "scenes/kit/widgets.h"
