/*
 * Lists the favourite equipment slots and leads from a chosen slot to saving the current equipment
 * there or loading what it holds. openUI rebuilds the records and takes a snapshot of the current
 * equipment in m_currentSet, which openSave uses later. A press on a record stores m_selectedSlot,
 * and the windows opened after that report back through callbackOperationSelectClose and
 * callbackContentClose. Closing passes m_job to the target given at creation.
 */
#include "item_favorite/FavoriteList.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/favorite/FavoriteEquipments.h"
#include "item_favorite/FavoriteListRecord.h"
#include "item_favorite/FavoriteOperation.h"
#include "item_favorite/FavoritePopUp.h"

#include <algorithm>

namespace jqv {
namespace {

constexpr std::uint32_t kSetAttributes = gui::kWindowAttribute_MenuContent |
                                         gui::kWindowAttribute_FeaturePage |
                                         gui::kWindowAttribute_ShowFrontHud;

} // namespace

// A null parameter does nothing. If the list already exists, only the job is taken over; the
// inventory, target and callback stay those of the first call.
void FavoriteList::createOrOpen(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam) {
        return;
    }
    if (const auto pOpen = gui::WindowManager::searchWindow<FavoriteList>()) {
        pOpen->m_job = pParam->job;
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<FavoriteList>(nullptr, pParam);
}

FavoriteList* FavoriteList::create(const std::shared_ptr<CreateParam>& pParam)
{
    auto* pWindow = new FavoriteList();
    // The null test comes first because init dereferences pParam without checking it.
    return engine::finishCreate(pWindow, pParam && pWindow->init(pParam));
}

// Also runs after a failed init, when the close button and the scroll list may still be null,
// hence the checks here and in clearList.
FavoriteList::~FavoriteList()
{
    clearList();
    if (m_pCloseButton) {
        m_pCloseButton->removeEventHandler(this, static_cast<EventAction>(&FavoriteList::callbackBtnClose),
                                           gui::kEvent_TouchUpInside);
    }
}

bool FavoriteList::init(const std::shared_ptr<CreateParam>& pParam)
{
    if (!MenuContentWindow::init(pParam->rect)) {
        return false;
    }
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  kSetAttributes);
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile, true);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "Failed to load [page window] file. %s", kLayoutFile);
        return false;
    }
    m_pCloseButton = m_pRoot->findChildComponentByName<gui::Button>("btnClose");
    m_pBase = m_pRoot->findChildComponentByName<gui::Component>("groupBase");
    m_pScrollList = m_pRoot->findChildComponentByName<gui::ScrollArea>("scrollList");
    if (!m_pCloseButton || !m_pBase || !m_pScrollList) {
        return false;
    }
    // These fields have to be set before openUI, which reads the inventory and the job for the
    // records and the snapshot.
    m_pInventory = pParam->inventory;
    m_pTarget = pParam->target;
    m_callback = pParam->callback;
    m_job = pParam->job;
    addChildComponent(m_pRoot.get());
    openUI();
    return true;
}

void FavoriteList::openUI()
{
    setVisible(true);
    favorite::popup::open(*m_pBase);
    m_pRoot->setVisible(true);
    setupList();
    // Starts from a blank set, so nothing of an earlier opening remains. Slot 0 marks it as the
    // current equipment, while the records begin at slot 1.
    m_currentSet = FavoriteSet();
    m_currentSet.slot = 0;
    m_currentSet.job = m_job;
    m_currentSet.setItem(m_pInventory);
}

// The handlers are removed while m_records still holds the records, since their buttons are
// reached through them.
void FavoriteList::clearList()
{
    const auto handler = static_cast<EventAction>(&FavoriteList::callbackBtnRecord);
    for (const auto& pRecord : m_records) {
        pRecord->getRecordButton()->removeEventHandler(this, handler, gui::kEvent_TouchUpInside);
    }
    m_records.clear();
    if (m_pScrollList) {
        m_pScrollList->removeAllChildComponents();
    }
}

void FavoriteList::setupList()
{
    clearList();
    unsigned int count = FavoriteEquipments::getMaxSize();
    if (count > kMaxFavoriteSlotCount) {
        log::push(log::Item, log::Warning, "[Favorite] %u slots listed as %u", count, kMaxFavoriteSlotCount);
        count = kMaxFavoriteSlotCount;
    }
    const auto handler = static_cast<EventAction>(&FavoriteList::callbackBtnRecord);
    // Slot 0 gets no record, so a maximum size of 5 lists slots 1 to 4, and a size of 0 or 1 lists
    // none.
    for (unsigned int slot = 1; slot < count; ++slot) {
        engine::RefPtr<FavoriteListRecord> pRecord =
            FavoriteListRecord::create(m_pScrollList, m_pInventory, slot);
        // A record that cannot be made is skipped, so an index in m_records need not match its
        // slot. This is why each button carries its slot number in a capsule.
        if (!pRecord) {
            continue;
        }
        pRecord->getRecordButton()->addEventHandler(this, handler, gui::kEvent_TouchUpInside,
                                                    CCCapsule<int>::create(static_cast<int>(slot)));
        m_records.push_back(pRecord);
    }
}

// Refreshes the existing records in place, so their button handlers stay registered, unlike with
// setupList.
void FavoriteList::updateList()
{
    for (const auto& pRecord : m_records) {
        pRecord->updateDisplay();
    }
}

void FavoriteList::callbackBtnRecord(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    const auto* pSlot = pArgs ? dynamic_cast<CCCapsule<int>*>(pArgs->pData) : nullptr;
    // A negative value is turned away before the cast, which would make it a huge slot number.
    if (pSlot == nullptr || pSlot->getValue() < 0) {
        return;
    }
    m_selectedSlot = static_cast<unsigned int>(pSlot->getValue());
    const FavoriteSet& set = FavoriteEquipments::getSet(m_selectedSlot);
    // An empty slot has nothing to load, so it goes straight to saving; a filled one first asks
    // what to do.
    if (set.empty()) {
        openSave();
        return;
    }
    FavoriteOperationSelect::createOrOpen(
        getLayoutRect(), m_pInventory, m_selectedSlot, set.job,
        engine::weakCallback(this, &FavoriteList::callbackOperationSelectClose));
}

// The refresh does not depend on the action: the records may need updating even if neither save
// nor load follows.
void FavoriteList::callbackOperationSelectClose(const FavoriteOperationSelect::CloseParam& param)
{
    if (param.refresh) {
        updateList();
    }
    if (param.action == FavoriteOperationSelect::kActionSave) {
        openSave();
    } else if (param.action == FavoriteOperationSelect::kActionLoad) {
        openLoad();
    }
}

void FavoriteList::openSave()
{
    // Works on a copy, so the slot's name does not end up in m_currentSet. Saving over a filled
    // slot this way starts with the name it already has.
    FavoriteSet set = m_currentSet;
    set.name = FavoriteEquipments::getSet(m_selectedSlot).name;
    openOperation(FavoriteOperation::kSave, set);
}

void FavoriteList::openLoad()
{
    openOperation(FavoriteOperation::kLoad, FavoriteEquipments::getSet(m_selectedSlot));
}

void FavoriteList::openOperation(int type, const FavoriteSet& set)
{
    FavoriteOperation::createOrOpen(std::make_shared<FavoriteOperation::CreateParam>(
        getLayoutRect(), static_cast<FavoriteOperation::OperationType>(type), m_pInventory, m_selectedSlot,
        set, cc_make_shared(static_cast<engine::Ref*>(this)),
        static_cast<FavoriteOperation::Callback>(&FavoriteList::callbackContentClose)));
}

// Does nothing unless the operation was applied. A save keeps the list open and refreshes it; a
// load takes over the job of the loaded slot and closes the list. m_job must be set before
// closeUI, which passes it to the target.
void FavoriteList::callbackContentClose(engine::Ref* pObject)
{
    const auto* pParam = dynamic_cast<CCCapsule<FavoriteOperation::CloseParam>*>(pObject);
    if (pParam == nullptr || !pParam->getValue().applied) {
        return;
    }
    if (pParam->getValue().type == FavoriteOperation::kSave) {
        updateList();
        return;
    }
    m_job = FavoriteEquipments::getSet(pParam->getValue().slot).job;
    closeUI();
}

// The target is told at once, while the closing motion has only begun; hiding waits for
// callbackPopupCloseEnd. The close button and the back key come through here too, so the target
// also gets the job when nothing was loaded.
void FavoriteList::closeUI()
{
    favorite::popup::close(*m_pBase, engine::weakCallback(this, &FavoriteList::callbackPopupCloseEnd));
    if (m_pTarget && m_callback) {
        engine::Ref* pTarget = m_pTarget.get();
        (pTarget->*m_callback)(CCCapsule<int>::create(m_job));
    }
}

void FavoriteList::callbackPopupCloseEnd()
{
    setVisible(false);
    gui::WindowManager::bringToBack(cc_make_shared(this));
}

void FavoriteList::callbackBtnClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void FavoriteList::onEnter()
{
    MenuContentWindow::onEnter();
    // Removing the handler first leaves a single registration even if onEnter runs twice in a row;
    // otherwise one press would close the list twice.
    m_pCloseButton->removeEventHandler(this, static_cast<EventAction>(&FavoriteList::callbackBtnClose),
                                       gui::kEvent_TouchUpInside);
    m_pCloseButton->addEventHandler(this, static_cast<EventAction>(&FavoriteList::callbackBtnClose),
                                    gui::kEvent_TouchUpInside, nullptr);
}

void FavoriteList::onExit()
{
    m_pCloseButton->removeEventHandler(this, static_cast<EventAction>(&FavoriteList::callbackBtnClose),
                                       gui::kEvent_TouchUpInside);
    // Drops the records together with their handlers; the next openUI builds them again.
    clearList();
    MenuContentWindow::onExit();
}

void FavoriteList::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        closeUI();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

} // namespace jqv
