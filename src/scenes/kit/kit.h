// The whole widget kit, for the builders of screens.
#pragma once

#include "scenes/kit/controls.h"
#include "scenes/kit/frames.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/node.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widgets.h"
