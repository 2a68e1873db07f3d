// The assets view: what can be bought, by type, and what the player owns.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "gameplay/browse_view.h"

namespace Korvel::GamePlay::Home {

// Estates have one level more than the other types: their own kinds.
class Assets final : public BrowseView {
public:
    // One list for each type but estates.
    std::map<AssetType, Handle<DataListView>> AssetsListObjects;
    Handle<DataListView> EstateParentDataListViewObject;
    Handle<DataListView> EstateChildDataListViewObject;
    KindPictures EstatePictures;
    Handle<Engine::TextMesh> TotalAssetsCountTextMesh;
    Handle<Engine::TextMesh> TotalAssetsPaperKorvelCountTextMesh;
    Handle<Engine::TextMesh> TotalAssetsPriceTextMesh;

    void Init() override;
    // Opens the level below the list of types.
    void ShowAssetChild(AssetType type);
    // What is on offer of a type, by level and then by price.
    static RowModels GetAssetItems(AssetType type, std::optional<int> estateTypeId = {});

private:
    RowModels ParentRows() const override;
    void OpenKind(const DataObject::KeyValue& kind) override { ShowAssetChild(static_cast<AssetType>(kind.Id)); }
    void FillMyList() override;
    std::vector<std::string> Trail(ViewType place) const override;
    void OpenEstateType(const DataListViewItem& row);

    AssetType selectedPlayerAssetType_ = AssetType::AssetTypes;
    DataObject::KeyValue selectedEsateType_;
};

}  // namespace Korvel::GamePlay::Home
