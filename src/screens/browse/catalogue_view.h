// The base of the two-level views: degrees, businesses, banks and residences.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gameplay/browse_view.h"

namespace Korvel::GamePlay {

class CatalogueView : public BrowseView {
public:
    Handle<DataListView> ChildDataListViewObject;

    void Init() override;

protected:
    CatalogueView(std::string title, ViewType parentLevel, ViewType childLevel)
        : title_(std::move(title)), parentLevel_(parentLevel), childLevel_(childLevel) {}

    virtual std::vector<KeyValuePtr> Kinds() const = 0;
    // The pictures of the kinds; those of the scene unless the country has its own.
    virtual KindPictures Pictures() const { return ParentPictures; }
    // What the player's country offers of a kind, marked with what the player holds.
    virtual RowModels Entries(int kindId) const = 0;
    virtual void ShowChildLevel() = 0;
    virtual void OpenEntry(DataListViewItem& row) = 0;

    void OpenKind(const DataObject::KeyValue& kind) override;

    // A shaped amount after a word that says what it is.
    static std::string Labelled(std::string_view label, std::int64_t amount);
    static std::string CapacityText(std::int64_t capacity) { return Labelled("ظرفیت", capacity); }

private:
    RowModels ParentRows() const final;
    std::vector<std::string> Trail(ViewType place) const final;

    std::string title_;
    ViewType parentLevel_;
    ViewType childLevel_;
    std::string selectedKindName_;
};

}  // namespace Korvel::GamePlay
