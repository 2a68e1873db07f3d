// All of the game's runtime records. Headers that only pass records on need just model/records/pointers.h.
#pragma once

#include "model/records/achievement.h"
#include "model/records/app_state.h"
#include "model/records/asset.h"
#include "model/records/bank_account.h"
#include "model/records/charity.h"
#include "model/records/country.h"
#include "model/records/education.h"
#include "model/records/event.h"
#include "model/records/job.h"
#include "model/records/list_rows.h"
#include "model/records/messages.h"
#include "model/records/player.h"
#include "model/records/quiz.h"
#include "model/records/server.h"
#include "model/records/tuning.h"
#include "model/records/tutorial.h"
