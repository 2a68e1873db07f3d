// Fills the lists of the assets view.
#include "gameplay/home/assets.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/main.h"
#include "gameplay/view_controller.h"
#include "kit/fa.h"
#include "kit/farsi_text.h"

namespace Korvel::GamePlay::Home {
namespace {

// Builds the rows of the assets view from two sources, the catalogue of the player's country and
// the player's own holdings. A chosen type leads to its items, but estates go through their kinds
// first, so ShowAssetChild opens the second level and OpenEstateType the third. Both store the
// choice, since Trail names the path from it. GetAssetItems sorts, locks and marks what OnOffer
// finds, while FillMyList starts from the holdings and looks each one up in the catalogue.
std::vector<AssetPtr> OnOffer(AssetType type, std::optional<int> estateTypeId) {
    const CountryType country = Game().PlayerCountryType();
    // Each getter returns pointers to its own kind of asset, and a vector of those does not
    // convert to a vector of AssetPtr, so the elements are converted one by one.
    const auto asAssets = [](const auto& list) { return std::vector<AssetPtr>(list.begin(), list.end()); };
    switch (type) {
        case AssetType::PersonalItems:
            return asAssets(Game().GetAllPersonalItems(country));
        case AssetType::Motorcycle:
            return asAssets(Game().GetAllMotorcycles(country));
        case AssetType::Car:
            return asAssets(Game().GetAllCars(country));
        case AssetType::Estate: {
            // Residences have a view of their own.
            std::vector<EstatePtr> estates = Game().GetAllEstates(country, estateTypeId);
            std::erase_if(estates, [](const EstatePtr& estate) { return estate->IsResidential; });
            return asAssets(estates);
        }
        // A type without a catalogue, such as AssetTypes, gives an empty list rather than an
        // error.
        default:
            return {};
    }
}

// The first cast that fits decides the name, and an asset that is neither a personal item nor a
// vehicle falls back to its full name.
std::string OfferedName(const AssetPtr& asset) {
    if (const auto item = As<DataObject::PlayerPersonalItem>(asset)) return item->MediumName();
    if (const auto vehicle = As<DataObject::VehicleBase>(asset)) return vehicle->MediumName();
    return asset->FullName();
}

// Without the maker.
std::string OwnedName(const AssetPtr& asset) {
    if (const auto item = As<DataObject::PlayerPersonalItem>(asset)) return item->Title;
    if (const auto vehicle = As<DataObject::VehicleBase>(asset)) return vehicle->Name;
    return asset->FullName();
}

}  // namespace

void Assets::Init() {
    BrowseView::Init();
    EstateParentDataListViewObject->OnRowSelected.Subscribe(this, &Assets::OpenEstateType);
    EstateChildDataListViewObject->OnRowSelected.Subscribe(
        this, [](DataListViewItem& row) { Views().ShowEstateDetailDialog(row); });
    for (const auto& [type, list] : AssetsListObjects) {
        // The handler keeps its own copy of the type, because it runs long after the loop has
        // ended.
        list->OnRowSelected.Subscribe(this,
                                      [type = type](DataListViewItem& row) { Views().ShowAssetsDetail(type, row); });
    }
}

Assets::RowModels Assets::ParentRows() const {
    RowModels rows;
    for (const AssetType type : EnumHelper::GetEnums<AssetType>()) {
        // This value stands for no single type, so it gets no row.
        if (type == AssetType::AssetTypes) continue;
        const auto kind = std::make_shared<DataObject::KeyValue>();
        // The id carries the enum's number, which OpenKind casts back to an AssetType.
        kind->Id = static_cast<int>(type);
        kind->Name = EnumHelper::GetEnumDescription(type);
        rows.push_back(KindRow(kind, ParentPictures));
    }
    return rows;
}

void Assets::ShowAssetChild(AssetType type) {
    // Stored before the view changes, so a trail built during the change already names the new
    // type.
    selectedPlayerAssetType_ = type;
    if (type == AssetType::Estate) {
        Views().ShowGamePlayAllAssetsEstateParent();
        // KindRows also receives a way to get the items of one kind by its id, so a kind with id 3
        // is looked up as GetAssetItems(Estate, 3).
        EstateParentDataListViewObject->Fill(KindRows(Game().GetAllEstateTypes(), EstatePictures,
                                                      [](int id) { return GetAssetItems(AssetType::Estate, id); }));
    } else {
        Views().ShowGamePlayAllAssets(type);
        // The lookup throws for a type that has no list, so each type offered besides estates
        // needs its entry in the map.
        AssetsListObjects.at(type)->Fill(GetAssetItems(type));
    }
    // Announced last, so that listeners find the list already filled.
    Hub().SelectAssetType(type);
}

void Assets::OpenEstateType(const DataListViewItem& row) {
    // Copied rather than referred to, because Trail needs the name later, independently of the
    // row.
    selectedEsateType_ = *row.Source<DataObject::KeyValue>();
    Views().ShowGamePlayAllAssetsEstateChild();
    EstateChildDataListViewObject->Fill(GetAssetItems(AssetType::Estate, selectedEsateType_.Id));
}

Assets::RowModels Assets::GetAssetItems(AssetType type, std::optional<int> estateTypeId) {
    const std::vector<AssetPtr> holdings = Game().GetAllPlayerAssets(Game().PlayerCountryType());
    std::vector<AssetPtr> assets = OnOffer(type, estateTypeId);
    // Compares the level first and the price second: (2, 500), (1, 900), (1, 300) becomes (1,
    // 300), (1, 900), (2, 500). Assets equal in both keep their catalogue order.
    std::ranges::stable_sort(assets, {}, [](const AssetPtr& asset) { return std::pair(asset->Level, asset->Price); });

    RowModels rows;
    for (const AssetPtr& asset : assets) {
        // The reference holds only until the next row is added, so it must not be kept beyond this
        // pass of the loop.
        RowModel& row =
            rows.emplace_back(OfferRow(asset, asset->Id, OfferedName(asset), Fa::ToFaPriceInOneLine(asset->Price)));
        row.LevelPercent = Game().GetLevelPercentBaseOnPlayerLevel(asset->Price);
        // An asset of the player's own level is open: at level 3, an asset of level 3 is unlocked
        // and one of level 4 is locked. The percentage above comes from the price and does not
        // affect this.
        row.IsLevelPercentLocked = Game().Player.Level < asset->Level;
        for (const AssetPtr& holding : holdings) {
            // The type is compared along with the id, so a car does not mark a motorcycle with the
            // same number. Holdings that are not taken reach Mark too, unlike in FillMyList.
            if (holding->Id == asset->Id && holding->AssetType == type) Mark(row, *holding);
        }
    }
    return rows;
}

void Assets::FillMyList() {
    RowModels rows;
    for (const AssetPtr& holding : Game().GetAllPlayerAssets(Game().PlayerCountryType())) {
        // A holding that is not taken, or that the catalogue does not know, gives null and is left
        // out of both the list and the count.
        const AssetPtr asset = holding->IsTake ? Game().GetAssetById(holding->AssetType, holding->Id) : nullptr;
        if (asset) rows.push_back(OfferRow(asset, asset->Id, OwnedName(asset), Fa::ToFaPriceInOneLine(asset->Price)));
    }
    // Read the size before the rows are moved into the list below.
    TotalAssetsCountTextMesh->SetText(std::to_string(rows.size()));
    TotalAssetsPaperKorvelCountTextMesh->SetText(std::to_string(Game().Player.PaperKorvelCount));
    // The total is the player's own figure rather than a sum of these rows, so skipping a row does
    // not change it.
    TotalAssetsPriceTextMesh->SetText(Fa::ToFaPriceInOneLine(Game().Player.CurrentCountryTotalAssetsPrice()));
    MyDataListViewObject->Fill(std::move(rows));
}

std::vector<std::string> Assets::Trail(ViewType place) const {
    using namespace Resources::FarsiText;
    switch (place) {
        case ViewType::AssetsType:
            return {AnvaeDaraiee};
        case ViewType::AssetsChilds:
            // The last part depends on the type chosen last: estates use the fixed title that also
            // heads the third level, and other types use their description.
            return {AnvaeDaraiee, selectedPlayerAssetType_ == AssetType::Estate
                                      ? std::string(AnvaeMelk)
                                      : EnumHelper::GetEnumDescription(selectedPlayerAssetType_)};
        case ViewType::AssetsEstateChilds:
            return {AnvaeDaraiee, AnvaeMelk, selectedEsateType_.Name};
        default:
            return {};
    }
}

}  // namespace Korvel::GamePlay::Home
