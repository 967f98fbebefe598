#pragma once

#include "sixth_sense/ui/ui_common.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv::gui {
class Button;
class Component;
class DropDownList;
class EventArgs;
class Group;
class ToggleButton;
} // namespace jqv::gui

namespace jqv::sixth_sense {

class DropDownListLayoutImpl;
class Workbench;

// true when the setting's name holds "_less", false otherwise.
bool isLess(const ui_common::DropListSetting& setting);
// true when the setting's name holds "_greater", false otherwise.
bool isGreater(const ui_common::DropListSetting& setting);

// The filter button, the sort button and the sort direction toggle of an item page, bound to a
// workbench: the buttons open the shared drop-down list of filter or sort labels, and a choice sets
// the workbench's filter or sort. Taps before the workbench has its list do nothing.
class DropDownListLayout : public engine::Ref {
public:
    static DropDownListLayout* create(const std::shared_ptr<Workbench>& pWorkbench, gui::DropDownList* pList,
                                      gui::Group* pGroup);

    // The workbench the buttons act on from now on; null unbinds and empties the list.
    void setWorkbench(const std::shared_ptr<Workbench>& pWorkbench);
    void refresh();
    void onTapFilterButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapSortButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapSortChangeButton(gui::Component* pSender, gui::EventArgs* pArgs);

    const std::shared_ptr<Workbench>& getWorkbench() const { return m_pWorkbench; }
    gui::Button* getFilterButton() const { return m_filterButton.get(); }
    gui::Button* getSortButton() const { return m_sortButton.get(); }
    gui::ToggleButton* getSortChangeButton() const { return m_sortChangeButton.get(); }
    DropDownListLayoutImpl* getImpl() const { return m_pImpl.get(); }

protected:
    DropDownListLayout() = default;
    ~DropDownListLayout() override;

private:
    bool init(const std::shared_ptr<Workbench>& pWorkbench, gui::DropDownList* pList, gui::Group* pGroup);
    void chooseFilter(const ui_common::DropListSetting& setting);
    void chooseSort(const ui_common::DropListSetting& setting);

    std::shared_ptr<DropDownListLayoutImpl> m_pImpl;
    std::shared_ptr<Workbench> m_pWorkbench;
    engine::RefPtr<gui::Button> m_filterButton;
    engine::RefPtr<gui::Button> m_sortButton;
    engine::RefPtr<gui::ToggleButton> m_sortChangeButton;
};

} // namespace jqv::sixth_sense
