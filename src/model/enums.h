// All of the game's shared enumerations.
#pragma once

#include "model/enums/assets.h"
#include "model/enums/charities.h"
#include "model/enums/education.h"
#include "model/enums/games.h"
#include "model/enums/jobs.h"
#include "model/enums/places.h"
#include "model/enums/services.h"
#include "model/enums/tasks.h"
#include "model/enums/tutorial.h"
#include "model/enums/views.h"
