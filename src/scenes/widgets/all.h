// The whole widget set, for the builders of screens.
#pragma once

#include "scenes/widgets/controls.h"
#include "scenes/widgets/displays.h"
#include "scenes/widgets/frames.h"
#include "scenes/widgets/lists.h"
#include "scenes/widgets/motions.h"
#include "scenes/widgets/node.h"
#include "scenes/widgets/theme.h"
