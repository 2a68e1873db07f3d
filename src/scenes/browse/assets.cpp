// The look of the assets view.
#include "gameplay/home/assets.h"

#include "scenes/browse/frame.h"
#include "scenes/shell.h"

namespace Korvel::Scenes {
namespace {

using GamePlay::Home::Assets;

// Sets the pictures before calling TopLevel, which reads the default one for its empty note. In
// the other order the note would be built without it. The totals are passed as the summary and so
// stand between the heading and the player's list.
Node Types(Assets& assets) {
    assets.ParentPictures =
        PicturesOf<AssetType>("emoji/shopping-bags", {
                                                         {AssetType::PersonalItems, "emoji/t-shirt"},
                                                         {AssetType::Motorcycle, "emoji/motorcycle"},
                                                         {AssetType::Car, "emoji/automobile"},
                                                         {AssetType::Estate, "emoji/houses"},
                                                     });
    const Node totals = Card({
        ValueLine("تعداد دارایی‌ها", assets.TotalAssetsCountTextMesh).Named("Count"),
        ValueLine("اوراق بهادار", assets.TotalAssetsPaperKorvelCountTextMesh).Named("PaperCash"),
        ValueLine("ارزش کل", assets.TotalAssetsPriceTextMesh, Styles::Money).Named("Worth"),
    });
    return TopLevel(
        assets,
        {.MyTitle = "دارایی‌های من",
         .NoneText = "هنوز چیزی نخریده‌ای.\nهر خرید سطحت را بالاتر می‌برد.",
         .Summary = {totals.Named("Totals")}});
}

// Estates have two levels of their own, kinds and then entries, stacked inside one panel. The
// stack and both lists start inactive, so two things must be switched on before anything shows:
// the panel itself and one of the two lists.
Node Estates(Assets& assets, GamePlay::ViewController& views) {
    assets.EstatePictures = PicturesOf<EsateType>("emoji/houses", {
                                                                      {EsateType::Maskooni, "emoji/house-with-garden"},
                                                                      {EsateType::Edari, "emoji/office-building"},
                                                                      {EsateType::Maghazeh, "emoji/convenience-store"},
                                                                      {EsateType::Kargah, "emoji/hammer-and-wrench"},
                                                                      {EsateType::Karkhaneh, "emoji/factory"},
                                                                  });
    return Stack({
                     EntryList("EstateKinds", assets.EstateParentDataListViewObject)
                         .Bind(views.GamePlayAssetsEstateParent),
                     EntryList("Estate", assets.EstateChildDataListViewObject, RowEnd::LevelPercent)
                         .Bind(views.GamePlayAssetsEstateChild),
                 })
        .Inactive();
}

}  // namespace

void AddAssets(Shell& shell) {
    const Node node("Assets");
    auto& assets = node.Add<Assets>();
    // Lets code that holds the shell's root reach this component.
    shell.Root.HomeAssetsObject = assets;

    auto& panels = shell.Views.AssetsViews;
    // The elements are built from left to right, so Types has set the pictures before BrowsePage
    // reads the default one for the title bar below. Only the first level starts active.
    Nodes levels{Types(assets).Bind(panels[AssetType::AssetTypes]),
                 Estates(assets, shell.Views).Bind(panels[AssetType::Estate])};
    // These three types need one list each. Estate is left out because Estates has already built
    // its panel with two lists. Each list fills its own entry in AssetsListObjects and its panel
    // goes under the same type in panels, so a type added here is found by the same key in both.
    for (const AssetType type : {AssetType::PersonalItems, AssetType::Motorcycle, AssetType::Car}) {
        const std::string name(EnumHelper::GetEnumName(type));
        levels.push_back(EntryList(name, assets.AssetsListObjects[type], RowEnd::LevelPercent).Bind(panels[type]));
    }
    shell.AddView(GamePlayViewType::Assets, node.Holds({BrowsePage(assets, levels)}));
}

}  // namespace Korvel::Scenes
