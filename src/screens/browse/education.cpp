// Lists the degrees.
#include "screens/browse/education.h"

#include <algorithm>
#include <utility>

#include "app/main.h"
#include "gameplay/view_controller.h"
#include "kit/fa.h"
#include "kit/farsi_text.h"

namespace Korvel::GamePlay {

// Supplies the catalogue with degree categories as kinds and the degrees of one category as
// entries, cheapest first. Catalogue rows show the price and are marked from the player's records,
// finished or not. The player's own list shows the institution instead and holds finished degrees
// only.
Education::Education()
    : CatalogueView(Resources::FarsiText::Madarek, ViewType::EducationParent, ViewType::EducationChild) {}

std::vector<KeyValuePtr> Education::Kinds() const {
    return Game().GetAllEducationLevelCategories();
}

Education::RowModels Education::Entries(int kindId) const {
    // Fetched once, ahead of the loop, with no country given.
    const std::vector<EducationPtr> holdings = Game().GetAllPlayerEducations(std::nullopt);
    std::vector<EducationPtr> educations = Game().GetAllEducations(Game().PlayerCountryType(), kindId);
    // Ascending by price, and stable, so degrees of equal price keep the order in which the game
    // lists them.
    std::ranges::stable_sort(educations, {}, &DataObject::Education::Price);

    RowModels rows;
    for (const EducationPtr& education : educations) {
        RowModel& row = rows.emplace_back(
            OfferRow(education, education->EducationId, education->Name(), Fa::ToFaPriceInOneLine(education->Price)));
        for (const EducationPtr& holding : holdings) {
            // Matched by id because the offered degree and the player's record may be separate
            // objects.
            if (holding->EducationId == education->EducationId) Mark(row, *holding);
        }
    }
    return rows;
}

void Education::ShowChildLevel() {
    Views().ShowGamePlayEducationChilds();
}

void Education::OpenEntry(DataListViewItem& row) {
    Views().ShowEducationDetail(row);
}

void Education::FillMyList() {
    RowModels rows;
    for (const EducationPtr& degree : Game().GetAllPlayerEducations(Game().PlayerCountryType())) {
        // A degree still in progress has a record too, but does not belong among those earned.
        if (!degree->IsTake) continue;
        rows.push_back(
            OfferRow(degree, degree->EducationId, degree->Name(), Fa::ToFaString(degree->InstitutionName())));
    }
    MyDataListViewObject->Fill(std::move(rows));
}

}  // namespace Korvel::GamePlay
