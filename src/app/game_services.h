// Joins the facade to the real stores, the sound and the ads.
#pragma once

#include "model/facade/data_object_controller.h"

namespace Korvel {

FacadeServices GameServices();

}  // namespace Korvel
