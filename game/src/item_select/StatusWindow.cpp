/*
 * Fills a pager found under the parent with three pages: the status page with its avatar, the
 * command skills and the passive skills. Data moves in two steps: updateParams derives the job,
 * skills and avatar shape from the data set, and refresh passes the window to the panels and lists
 * to be shown. After setDataSet, both are needed in that order. Page switches and touches on the
 * content button redraw from the values already derived. The skill lists' callbacks keep the
 * window alive, so dettachHandlers must run before its owner lets go of it.
 */
#include "item_select/StatusWindow.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/Pager.h"
#include "gui/WindowFactory.h"
#include "item/EquipmentBuilder.h"
#include "item/ItemBoxType.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"
#include "item/port/EquipmentJobsPort.h"
#include "item_select/AllStatusPanelImpl.h"
#include "item_select/AvatarStatusPanelImpl.h"
#include "item_select/CommandSkillListImpl.h"
#include "item_select/PassiveSkillListImpl.h"
#include "item_select/avatar/EquipmentAvatarView.h"

namespace jqv {

namespace {

constexpr const char* kUnknownJob = "Unknown";

// The owned items of one working box, in its order.
EquipmentBuilder::ItemList itemsOf(const WorkingItemInventory& inventory, e_ItemBoxType type)
{
    std::vector<WorkingItemInventory::InfoPtr> infos;
    // The filter accepts every entry of the box; the loop below drops null entries and those
    // without an item.
    inventory.selectItems(infos, {type}, [](const WorkingItemInventory::InfoPtr& /*info*/) { return true; });
    EquipmentBuilder::ItemList items;
    for (const auto& pInfo : infos) {
        if (auto pItem = pInfo ? pInfo->getItemOne() : nullptr) {
            items.push_back(std::move(pItem));
        }
    }
    return items;
}

} // namespace

StatusWindow* StatusWindow::create(gui::Component* pParent,
                                   const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet)
{
    auto* pWindow = new StatusWindow();
    return engine::finishCreate(pWindow, pWindow->init(pParent, pDataSet));
}

StatusWindow::StatusWindow() = default;

StatusWindow::~StatusWindow()
{
    // The pager belongs to the parent's layout and may outlive the window, so its handler has to
    // come off here. Either pointer is null when creation stopped before finding that part.
    if (m_pStatusFrame) {
        JQV_GUI_REMOVE_EVENT_HANDLERS(StatusWindow::onPageSwitched, m_pStatusFrame.get(),
                                      gui::kEvent_PageSwitched);
    }
    if (m_pSwitchContent) {
        JQV_GUI_REMOVE_EVENT_HANDLERS(StatusWindow::onSwitchContent, m_pSwitchContent,
                                      gui::kEvent_TouchUpInside);
    }
    // The pages leave the parent's pager with the window, a half-built window's too.
    for (gui::Component* pPage : {m_pRoot.get(), m_commandSkillList ? m_commandSkillList->getRoot() : nullptr,
                                  m_passiveSkillList ? m_passiveSkillList->getRoot() : nullptr}) {
        // A page is null when creation failed before making it.
        if (pPage && m_pStatusFrame) {
            m_pStatusFrame->removePage(pPage);
        }
    }
}

bool StatusWindow::init(gui::Component* pParent, const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet)
{
    if (!pParent) {
        debug::logAssertFailure("It is necessary to set up a parent node.");
        return false;
    }
    if (!pDataSet) {
        debug::logAssertFailure("DataSet is nullptr.");
        return false;
    }
    m_pStatusFrame = pParent->findChildComponentByName<gui::Pager>("StatusFrame");
    if (!m_pStatusFrame) {
        log::push(log::Item, log::Error, "Failed to setup.");
        return false;
    }
    m_dataSet = pDataSet;
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "Failed to load view file. %s", kLayoutFile);
        return false;
    }
    // The first page added here; setupSkillLists adds the command and passive skills after it. The
    // billboards below follow the same order, since they are matched to pages by index.
    m_pStatusFrame->addPage(m_pRoot.get());
    // The order matters: the panels and avatar look for their parts in the root loaded above, and
    // registerHandlers later uses the content button and both lists without a null check.
    if (!setupPanels() || !setupAvatarView() || !setupSkillLists()) {
        return false;
    }
    for (const char* pName : {"StatusBillboard", "CommandSkillBillboard", "PassiveSkillBillboard"}) {
        // A billboard that is not found still takes its place in the list. Without
        // "CommandSkillBillboard", the passive one stays at index 2 and still matches the third
        // page.
        m_billboards.push_back(cc_make_shared(pParent->findChildComponentByName<gui::Component>(pName)));
    }
    registerHandlers();
    attachPageButtons(*pParent);
    return true;
}

bool StatusWindow::setupPanels()
{
    m_pSwitchContent = m_pRoot->findChildComponentByName<gui::Button>("SwitchContent");
    if (!m_pSwitchContent) {
        log::push(log::Item, log::Error, "Failed to setup.");
        return false;
    }
    m_avatarStatusPanel = cc_make_shared(AvatarStatusPanelImpl::create());
    m_allStatusPanel = cc_make_shared(AllStatusPanelImpl::create());
    if (!m_avatarStatusPanel || !m_allStatusPanel) {
        return false;
    }
    // The panels are children of the content button, whose touch switches between avatar and full
    // status.
    m_pSwitchContent->addChildComponent(m_avatarStatusPanel->getRoot());
    m_pSwitchContent->addChildComponent(m_avatarStatusPanel->getPvPRoot());
    m_pSwitchContent->addChildComponent(m_allStatusPanel->getRoot());
    return true;
}

bool StatusWindow::setupAvatarView()
{
    m_pAvatarBG = m_pRoot->findChildComponentByName<gui::Image>("AvatarBG");
    if (!m_pAvatarBG) {
        log::push(log::Item, log::Error, "Cound not find avatar content component.");
        return false;
    }
    m_avatarView = EquipmentAvatarView::create();
    m_avatarView->setRootComponent(cc_make_shared<gui::Component>(m_pAvatarBG));
    m_avatarView->setParent(m_pRoot.get());
    // A starting shape from the own character, until updateParams applies the data set's.
    if (OwnManager::isInitialized()) {
        m_avatarView->applyShape(OwnManager::getInstance()->getShapeInfo());
    }
    return true;
}

bool StatusWindow::setupSkillLists()
{
    m_commandSkillList = cc_make_shared(CommandSkillListImpl::create());
    m_passiveSkillList = cc_make_shared(PassiveSkillListImpl::create());
    if (!m_commandSkillList || !m_passiveSkillList) {
        return false;
    }
    m_pStatusFrame->addPage(m_commandSkillList->getRoot());
    m_pStatusFrame->addPage(m_passiveSkillList->getRoot());
    return true;
}

void StatusWindow::registerHandlers()
{
    JQV_GUI_ADD_EVENT_HANDLERS(StatusWindow::onPageSwitched, m_pStatusFrame.get(), gui::kEvent_PageSwitched);
    JQV_GUI_ADD_EVENT_HANDLERS(StatusWindow::onSwitchContent, m_pSwitchContent, gui::kEvent_TouchUpInside);
    // The lists hold the window until `dettachHandlers`.
    engine::RefPtr<StatusWindow> pSelf(this);
    // Each callback keeps its own counted reference, so the window holds the lists and the lists
    // hold the window. The destructor cannot run while either callback is set.
    m_commandSkillList->setDetailCallback([pSelf] { pSelf->onSelectCommandSkillDetail(); });
    m_passiveSkillList->setDetailCallback([pSelf] { pSelf->onSelectPassiveSkillDetail(); });
}

void StatusWindow::attachPageButtons(gui::Component& parent)
{
    // The page buttons are optional: a missing frame or button does not fail the window.
    auto* pSwitchFrame = parent.findChildComponentByName<gui::Component>("PageSwitchFrame");
    if (!pSwitchFrame) {
        return;
    }
    if (auto* pLeft = pSwitchFrame->findChildComponentByName<gui::Button>("LeftButton")) {
        m_pStatusFrame->attachPrevButton(pLeft);
    }
    if (auto* pRight = pSwitchFrame->findChildComponentByName<gui::Button>("RightButton")) {
        m_pStatusFrame->attachNextButton(pRight);
    }
}

void StatusWindow::setDataSet(const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet)
{
    if (!pDataSet) {
        debug::logAssertFailure("DataSet is nullptr.");
        return;
    }
    // Stores the set and nothing more; the job, skills and avatar still come from the old one
    // until updateParams runs.
    m_dataSet = pDataSet;
}

void StatusWindow::updateParams()
{
    const std::optional<EquipmentJobRecord> job =
        FeaturePorts::get<EquipmentJobsPort>().findJob(m_dataSet->jobID);
    // A job the port does not know is shown as "Unknown" at level 0.
    m_jobName = job ? job->name : kUnknownJob;
    m_jobLevel = job ? static_cast<std::uint32_t>(job->level) : 0;
    // Cleared before the inventory check, so a data set without an inventory shows no skills
    // instead of those of the previous set.
    m_commandSkills.clear();
    m_passiveSkills.clear();
    if (m_dataSet->inventory) {
        EquipmentBuilder::ItemList items = itemsOf(*m_dataSet->inventory, ITEM_BOX_TYPE_WEAPON);
        EquipmentBuilder::ItemList protectors = itemsOf(*m_dataSet->inventory, ITEM_BOX_TYPE_PROTECTOR);
        // Weapons come before protectors in the list from which the skills are grouped.
        items.insert(items.end(), protectors.begin(), protectors.end());
        EquipmentBuilder::selectSkillsGroupByType(items, m_commandSkills, m_passiveSkills);
    }
    // Hands over the shape; the view itself is refreshed in refresh.
    m_avatarView->applyShape(m_dataSet->shapeInfo);
}

void StatusWindow::refresh()
{
    // Reads no data set: it shows what the last updateParams left, plus the current content mode
    // and page.
    m_avatarStatusPanel->refresh(*this);
    m_allStatusPanel->refresh(*this);
    m_avatarView->refresh();
    m_commandSkillList->refresh(*this);
    m_passiveSkillList->refresh(*this);
    refreshBillboards();
}

void StatusWindow::refreshBillboards()
{
    const unsigned page = m_pStatusFrame->getCurrentPageIndex();
    for (std::size_t at = 0; at < m_billboards.size(); ++at) {
        if (m_billboards[at]) {
            // Shows the billboard of the current page and hides the others: on page 1 index 1 is
            // visible while 0 and 2 are not. An index past the last billboard hides them all.
            m_billboards[at]->setVisible(at == page);
        }
    }
}

void StatusWindow::dettachHandlers()
{
    // Breaks the cycle made in registerHandlers. The lists may be missing in a half-built window,
    // hence the checks. The pager and button handlers stay until the destructor.
    if (m_commandSkillList) {
        m_commandSkillList->setDetailCallback(nullptr);
    }
    if (m_passiveSkillList) {
        m_passiveSkillList->setDetailCallback(nullptr);
    }
}

void StatusWindow::onPageSwitched(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Needed for the billboards to follow the page; the skills are not derived again.
    refresh();
}

void StatusWindow::onSwitchContent(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Two modes take turns: avatar to full status, and the next touch back to avatar.
    m_contentMode = m_contentMode == kContentAvatar ? kContentAllStatus : kContentAvatar;
    refresh();
}

void StatusWindow::onSelectCommandSkillDetail()
{
    // Passes the command skills of the last updateParams, which may be an empty list; without a
    // callback the touch does nothing.
    if (m_skillDetailCallback) {
        m_skillDetailCallback(m_commandSkills);
    }
}

void StatusWindow::onSelectPassiveSkillDetail()
{
    if (m_skillDetailCallback) {
        m_skillDetailCallback(m_passiveSkills);
    }
}

} // namespace jqv
