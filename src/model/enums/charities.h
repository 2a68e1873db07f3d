// Charities and their causes.
#pragma once

#include "model/enums/define_enum.h"

namespace Korvel {
// clang-format off

// The charities.
KORVEL_ENUM(CharityName,
    (Mahak, 0, "مؤسسه خیریه محک")
    (Kahrizak, 10, "مؤسسه خیریه کهریزک")
    (IranUtism, 20, "انجمن خیریه اوتیسم ایران")
    (IranSPCA, 30, "انجمن حمایت از حیوانات ایران"))

// The cause of a charity.
KORVEL_ENUM(CharityType,
    (KoodakanSaratan, 0, "کودکان مبتلا به سرطان")
    (MaloolinVaSalmandan, 10, "معلولین و سالمندان")
    (Utism, 20, "اوتیسم")
    (Heivanat, 30, "حیوانات"))

// The tabs of the charity detail.
KORVEL_ENUM(CharityDetailTabType,
    (Info, 0)
    (Cost, 1)
    (Accountant, 2)
    (Education, 3))

// clang-format on
}  // namespace Korvel
