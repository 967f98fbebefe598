/*
 * Connects the filter, sort and sort direction buttons of a group to the list held by a workbench.
 * A tap on filter or sort opens the drop-down through DropDownListLayoutImpl, and the chosen entry
 * comes back by callback to be looked up by name and set on the workbench. The direction button
 * sets the sort mode directly. Data flows the other way in refresh, which reads the list's current
 * filter, sort and mode into the buttons. init must run before any other method, as it creates
 * m_pImpl.
 */
#include "sixth_sense/ui/layout/DropDownListLayout.h"

#include "sixth_sense/FilterFunction.h"
#include "sixth_sense/List.h"
#include "sixth_sense/SixthSense.h"
#include "sixth_sense/SixthSenseImpl.h"
#include "sixth_sense/SortFunction.h"
#include "sixth_sense/Workbench.h"
#include "sixth_sense/ui/layout/DropDownListLayoutImpl.h"

#include "gui/Button.h"
#include "gui/DropDownList.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/ToggleButton.h"

#include <string>

namespace jqv::sixth_sense {
namespace {

constexpr const char* kLess = "_less";
constexpr const char* kGreater = "_greater";

// Returns the first setting with exactly this name, or null. The pointer aims into the passed
// vector, so it is good only while that vector lives unchanged.
const ui_common::DropListSetting* findSetting(const std::vector<ui_common::DropListSetting>& settings,
                                              const std::string& name)
{
    for (const ui_common::DropListSetting& setting : settings) {
        if (setting.name == name) {
            return &setting;
        }
    }
    return nullptr;
}

// Writes both the normal and the highlighted label, so that the text does not change while the
// button is pressed. A missing button or label is skipped.
void setButtonText(gui::Button* pButton, const std::string& text)
{
    if (!pButton) {
        return;
    }
    for (gui::Label* pLabel : {pButton->getNormalLabel(), pButton->getHighlightedLabel()}) {
        if (pLabel) {
            pLabel->setText(text);
        }
    }
}

// The sort's own name: the entry's name cut at its direction.
std::string sortName(const std::string& name)
{
    std::string::size_type at = name.find(kLess);
    if (at == std::string::npos) {
        at = name.find(kGreater);
    }
    // For "level_less" the cut is at 5 and leaves "level". With neither suffix present, at is npos
    // and substr returns the whole name.
    return name.substr(0, at);
}

} // namespace

bool isLess(const ui_common::DropListSetting& setting)
{
    return setting.name.find(kLess) != std::string::npos;
}

bool isGreater(const ui_common::DropListSetting& setting)
{
    return setting.name.find(kGreater) != std::string::npos;
}

// Runs only once no drop-down entry's callback holds a reference to this layout any more, which is
// why the workbench has to be unset first.
DropDownListLayout::~DropDownListLayout()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(DropDownListLayout::onTapFilterButton, m_filterButton,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(DropDownListLayout::onTapSortButton, m_sortButton,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(DropDownListLayout::onTapSortChangeButton, m_sortChangeButton,
                                  gui::kEvent_TouchUpInside);
}

DropDownListLayout* DropDownListLayout::create(const std::shared_ptr<Workbench>& pWorkbench,
                                               gui::DropDownList* pList, gui::Group* pGroup)
{
    auto* pLayout = new DropDownListLayout();
    return engine::finishCreate(pLayout, pLayout->init(pWorkbench, pList, pGroup));
}

bool DropDownListLayout::init(const std::shared_ptr<Workbench>& pWorkbench, gui::DropDownList* pList,
                              gui::Group* pGroup)
{
    // Created before anything else and even without a group, because the tap handlers and
    // setWorkbench use it unchecked.
    m_pImpl = std::make_shared<DropDownListLayoutImpl>(engine::RefPtr<gui::DropDownList>(pList));
    m_pWorkbench = pWorkbench;
    if (pGroup) {
        // A button that is not found stays null, and so do all three without a group; refresh
        // copes with that.
        m_filterButton = pGroup->findChildComponentByName<gui::Button>("button_filter");
        m_sortButton = pGroup->findChildComponentByName<gui::Button>("button_sort");
        if (auto* pToggleFrame = pGroup->findChildComponentByName<gui::Group>("button_sort_change")) {
            m_sortChangeButton = gui::DropDownList::createSortToggleButton(pToggleFrame);
            pToggleFrame->setupAlign();
        }
        pGroup->setupAlign();
    }
    JQV_GUI_ADD_EVENT_HANDLERS(DropDownListLayout::onTapFilterButton, m_filterButton,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(DropDownListLayout::onTapSortButton, m_sortButton, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(DropDownListLayout::onTapSortChangeButton, m_sortChangeButton,
                               gui::kEvent_TouchUpInside);
    return true;
}

void DropDownListLayout::setWorkbench(const std::shared_ptr<Workbench>& pWorkbench)
{
    m_pWorkbench = pWorkbench;
    if (!m_pWorkbench) {
        // The entries' callbacks hold this layout: unbinding lets both go.
        m_pImpl->clear();
    }
}

void DropDownListLayout::refresh()
{
    if (!m_pWorkbench || !m_pWorkbench->getList()) {
        return;
    }
    const List& list = *m_pWorkbench->getList();
    // Without a filter or sort the name is empty, and the lookups below then decide the text.
    const std::string filterName = list.getFilter() ? list.getFilter()->getName() : std::string();
    const std::string sortBase = list.getSort() ? list.getSort()->getName() : std::string();
    const bool greater = list.getSortMode() == List::Mode::Greater;
    const ui_common::DropListSetting* pFilter = findSetting(ui_common::getFilterLabelSettings(), filterName);
    // Sort settings are stored once per direction, so the list's sort name needs the suffix of its
    // mode: "level" in Greater mode is looked up as "level_greater".
    const ui_common::DropListSetting* pSort =
        findSetting(ui_common::getSortLabelSettings(), sortBase + (greater ? kGreater : kLess));
    // A name without a setting is shown as it is; the sort button then shows the name without its
    // suffix.
    setButtonText(m_filterButton.get(), pFilter ? pFilter->selected : filterName);
    setButtonText(m_sortButton.get(), pSort ? pSort->selected : sortBase);
    // Selected means Greater, the same mapping onTapSortChangeButton reads back, so the two must
    // change together.
    if (m_sortChangeButton) {
        m_sortChangeButton->setSelected(greater);
    }
}

void DropDownListLayout::onTapFilterButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Before the list arrives there is nothing to choose for.
    if (!m_pWorkbench || !m_pWorkbench->getList()) {
        return;
    }
    const List& list = *m_pWorkbench->getList();
    // The callback may run long after this method returns, so it holds a counted reference instead
    // of a bare this.
    const engine::RefPtr<DropDownListLayout> pSelf(this);
    m_pImpl->open(list.getFilter() ? list.getFilter()->getName() : std::string(),
                  ui_common::getFilterLabelSettings(),
                  [pSelf](const ui_common::DropListSetting& setting) { pSelf->chooseFilter(setting); });
}

void DropDownListLayout::onTapSortButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (!m_pWorkbench || !m_pWorkbench->getList()) {
        return;
    }
    const List& list = *m_pWorkbench->getList();
    // Copied into the predicate below, so the entries are judged by the mode at the time of the
    // tap, even if it changes later.
    const bool greater = list.getSortMode() == List::Mode::Greater;
    const engine::RefPtr<DropDownListLayout> pSelf(this);
    m_pImpl->open(
        list.getSort() ? list.getSort()->getName() : std::string(), ui_common::getSortLabelSettings(),
        [greater](const ui_common::DropListSetting& setting) {
            // Only entries of the current direction pass, so each sort is offered once. An entry
            // with neither suffix in its name passes in neither mode.
            return greater ? isGreater(setting) : isLess(setting);
        },
        [pSelf](const ui_common::DropListSetting& setting) { pSelf->chooseSort(setting); });
}

void DropDownListLayout::onTapSortChangeButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (!m_pWorkbench || !m_pWorkbench->getList() || !m_sortChangeButton) {
        return;
    }
    // Only the mode changes here; the sort function chosen earlier stays in place.
    m_pWorkbench->setSortMode(m_sortChangeButton->isSelected() ? List::Mode::Greater : List::Mode::Less);
}

void DropDownListLayout::chooseFilter(const ui_common::DropListSetting& setting)
{
    const FilterFunctions& filters = getFilterFunctions();
    const auto found = filters.find(setting.name);
    // A setting whose name has no filter function is ignored, as is a choice made after the
    // workbench was unset.
    if (found != filters.end() && m_pWorkbench) {
        m_pWorkbench->setFilter(found->second());
    }
}

void DropDownListLayout::chooseSort(const ui_common::DropListSetting& setting)
{
    const SortFunctions& sorts = getSortFunctions();
    // Sort functions are keyed without a direction, so the suffix is cut first. It can be dropped
    // because the entries offered already match the list's mode, which setSort is not given.
    const auto found = sorts.find(sortName(setting.name));
    if (found != sorts.end() && m_pWorkbench) {
        m_pWorkbench->setSort(found->second());
    }
}

} // namespace jqv::sixth_sense
