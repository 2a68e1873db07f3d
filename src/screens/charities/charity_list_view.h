// The good-grade dialog's list of charities.
#pragma once

#include <vector>

#include "engine/shapes.h"
#include "engine/text_mesh.h"
#include "model/records/list_rows.h"
#include "ui/data_list_view_base.h"

namespace Korvel::GamePlay {

// A charity, with how much paper cash and how many accountants and degrees a support takes.
class CharityListViewRow final : public BehaviourBase {
public:
    Signal<CharityPtr> OnRowTouched;

    Handle<Engine::Sprite> IconSpriteRenderer;
    Handle<Engine::TextMesh> NameTextMesh;
    Handle<Engine::TextMesh> PaperKorvelValueTextMesh;
    Handle<Engine::TextMesh> AccountantsValueTextMesh;
    Handle<Engine::TextMesh> EducationsValueTextMesh;

    void Fill(const DataObject::CharityListViewItem& item);
    // Called by its list for a tap.
    void Touched2D(Engine::TouchArea& collider, Engine::TouchPhase touchPhase, Engine::Vec2 touchPosition) override;

private:
    CharityPtr charity_;
};

class CharityListView final : public DataListViewBase {
public:
    Signal<CharityPtr> OnRowTouched;
    Handle<CharityListViewRow> TemplateCharityListViewRow;

    // Rebuilds all rows.
    void Fill(const std::vector<DataObject::CharityListViewItem>& items);
    const std::vector<Handle<CharityListViewRow>>& CharityListViewRows() const { return charityListViewRows_; }

private:
    std::vector<Handle<CharityListViewRow>> charityListViewRows_;
};

}  // namespace Korvel::GamePlay
