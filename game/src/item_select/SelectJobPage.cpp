/*
 * Builds the job page from a layout and fills it from one job's record and abilities. Creation
 * stores the data set, finds the parts and attaches the page to its parent; a later refresh looks
 * up the data set's job and passes the result to the job panel and the ability list. Swapping the
 * data set changes nothing on screen until refresh runs again. A touch on an ability's detail goes
 * from the list through the page to the callback its owner has set.
 */
#include "item_select/SelectJobPage.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "character/OwnManager.h"
#include "gui/Button.h"
#include "gui/ScrollArea.h"
#include "gui/WindowFactory.h"
#include "item/port/EquipmentJobsPort.h"
#include "item_select/JobMainPanel.h"

namespace jqv {

namespace {

// The own character's live values stand in for the dictionary's while it plays the job.
EquipmentJobRecord withOwnValues(EquipmentJobRecord record)
{
    // Works on its own copy of the record, so the job dictionary keeps its values. The own manager
    // must exist, which refresh checks before calling.
    const PlayerParam& own = OwnManager::getInstance()->getPlayerParam();
    record.level = static_cast<int>(own.getLevel());
    record.experience = static_cast<int>(own.getExp());
    record.nextExperience = static_cast<int>(own.getNextExp());
    record.baseStatus = common::gmcl::BasicStatus(own.getPersonalStatus());
    return record;
}

} // namespace

SelectJobPage* SelectJobPage::create(gui::Component* pParent, const engine::Size& size,
                                     const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet)
{
    auto* pPage = new SelectJobPage();
    return engine::finishCreate(pPage, pPage->init(pParent, size, pDataSet));
}

SelectJobPage::~SelectJobPage()
{
    // The root is still null when creation failed before the layout loaded.
    if (m_pRoot) {
        m_pRoot->removeFromParent();
    }
}

bool SelectJobPage::init(gui::Component* pParent, const engine::Size& size,
                         const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet)
{
    if (!pParent) {
        debug::logAssertFailure("It is necessary to set up a parent node.");
        return false;
    }
    if (!pDataSet) {
        debug::logAssertFailure("DataSet is null pointer.");
        return false;
    }
    m_pDataSet = pDataSet;
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "Failed to load [page window] file. %s", kLayoutFile);
        return false;
    }
    // The list takes the height left after the reserved part: a page 1136 high gives it 1136 - 680
    // = 456, with its width unchanged.
    if (auto* pScroll = m_pRoot->findChildComponentByName<gui::ScrollArea>("ListScroll")) {
        pScroll->setGroupContentSize(
            engine::Size(pScroll->getContentSize().width, size.height - kReservedHeight));
    }
    m_pMainPanel = std::make_shared<JobMainPanel>();
    // A panel that fails to set up does not fail the page; the job change lock is then not
    // applied.
    if (m_pMainPanel->init(m_pRoot->findChildComponentByName<gui::Component>("JobMainPanel"))) {
        // Without an own manager there is no flag to read, and the job counts as not locked.
        const bool locked =
            OwnManager::isInitialized() && OwnManager::getInstance()->isEventFlagStand(kJobChangeLockedFlag);
        m_pMainPanel->getChangeJobButton()->setEnabled(!locked);
        m_pMainPanel->getChangeJobButton()->setTouchEnabled(!locked);
    }
    m_pAbilityArea = m_pRoot->findChildComponentByName<gui::ScrollArea>("AbilityList");
    m_pAbilityList = FeaturePorts::get<EquipmentJobsPort>().createAbilityList(m_pAbilityArea, kAbilityRows);
    // The list is optional: when the port returns none, the page is still created and refresh
    // skips the abilities.
    if (m_pAbilityList) {
        // The list lives no longer than the page that owns it.
        m_pAbilityList->abilityDetailCallBack = [this] { onSelectJobAbiltyDetail(); };
    }
    m_pShowJobAbilityButton = m_pRoot->findChildComponentByName<gui::Button>("ShowJobAbilityButton");
    if (!m_pShowJobAbilityButton) {
        log::push(log::Item, log::Error, "[SelectJobPage][ERROR] can't find component from %s", kLayoutFile);
        return false;
    }
    // Attached last, so a page that failed on a missing part was not added to the parent.
    pParent->addChildComponent(m_pRoot.get());
    return true;
}

void SelectJobPage::refresh()
{
    const int job = m_pDataSet->jobID;
    const std::optional<EquipmentJobRecord> record = FeaturePorts::get<EquipmentJobsPort>().findJob(job);
    if (m_pMainPanel) {
        // For an unknown job the panel keeps the values of its last update, yet is still refreshed
        // below.
        if (record) {
            const bool current =
                OwnManager::isInitialized() && OwnManager::getInstance()->getPlayerParam().getJobID() == job;
            m_pMainPanel->updateStatus(current ? withOwnValues(*record) : *record);
        }
        m_pMainPanel->refresh();
    }
    if (m_pAbilityList) {
        // A job without a record shows its abilities at level 0.
        m_pAbilityList->setupDisplayAbilities(job, record ? record->level : 0);
        m_pAbilityList->refresh();
    }
}

gui::Button* SelectJobPage::getChangeJobButton() const
{
    // Null without a panel, so callers check the result.
    return m_pMainPanel ? m_pMainPanel->getChangeJobButton() : nullptr;
}

void SelectJobPage::setTouchEnabled(bool enabled)
{
    if (gui::Button* pButton = getChangeJobButton()) {
        pButton->setTouchEnabled(enabled);
    }
    if (m_pShowJobAbilityButton) {
        m_pShowJobAbilityButton->setTouchEnabled(enabled);
    }
}

void SelectJobPage::onSelectJobAbiltyDetail()
{
    if (m_detailCallback) {
        m_detailCallback();
    }
}

} // namespace jqv
