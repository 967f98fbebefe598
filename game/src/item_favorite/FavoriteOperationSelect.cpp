/*
 * Runs the window in which the player saves into, loads or closes one favourite set slot, and
 * renames the set stored there. A button handler passes its choice to the close callback and then
 * starts the closing motion, at whose end the window is hidden and sent to the back. A rename goes
 * from the text input through the delegate to editingReturn, which locks the controls and sends a
 * request; the matching answer stores the pending copy and unlocks them. A non-zero m_requestID
 * marks that wait, and closing is refused while it lasts. The slot must be set before the display
 * is updated.
 */
#include "item_favorite/FavoriteOperationSelect.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/TextInput.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/ItemText.h"
#include "item/favorite/FavoriteEquipments.h"
#include "item/port/ItemNoticePort.h"
#include "item_favorite/FavoriteName.h"
#include "item_favorite/FavoriteOperationNameEdit.h"
#include "item_favorite/FavoritePopUp.h"
#include "network/NetworkManager.h"
#include "network/item/StoreFavoriteSetName_Response.h"

namespace jqv {
namespace {

constexpr std::uint32_t kSetAttributes = gui::kWindowAttribute_MenuContent |
                                         gui::kWindowAttribute_FeaturePage |
                                         gui::kWindowAttribute_ShowFrontHud;

gui::Component* buildLayout(const std::string& path)
{
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    return gui::WindowFactory::getInstance()->createWindowFromFile(path, true);
}

} // namespace

void FavoriteOperationSelect::createOrOpen(const engine::Rect& rect,
                                           const std::shared_ptr<WorkingItemInventory>& pInventory,
                                           unsigned int slot, int job, const CloseCallback& callback)
{
    // A window found here is reused: it gets the new slot data before openUI, because openUI draws
    // the name and the load button from m_slot.
    if (const auto pOpen = gui::WindowManager::searchWindow<FavoriteOperationSelect>()) {
        pOpen->setInfo(pInventory, slot, job);
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<FavoriteOperationSelect>(nullptr, rect, pInventory, slot, job, callback);
}

FavoriteOperationSelect*
FavoriteOperationSelect::create(const engine::Rect& rect,
                                const std::shared_ptr<WorkingItemInventory>& pInventory, unsigned int slot,
                                int job, const CloseCallback& callback)
{
    auto* pWindow = new FavoriteOperationSelect();
    return engine::finishCreate(pWindow, pWindow->init(rect, pInventory, slot, job, callback));
}

FavoriteOperationSelect::~FavoriteOperationSelect()
{
    // The destructor body runs before m_pRoot is released, so the raw part pointers still point at
    // living parts here. After an init that failed early they are null, which both steps allow
    // for.
    setHandlers(false);
    if (m_pTextInput) {
        // The delegate's function holds a bare pointer to this window, so the input must not keep
        // the delegate past the window's life.
        m_pTextInput->setDelegate(nullptr);
    }
}

bool FavoriteOperationSelect::init(const engine::Rect& rect,
                                   const std::shared_ptr<WorkingItemInventory>& pInventory, unsigned int slot,
                                   int job, const CloseCallback& callback)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Takes the opaque bit out and adds the three set attributes; all other bits of the base
    // window stay as they were.
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  kSetAttributes);
    m_pRoot = buildLayout(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "Failed to load [page window] file. %s", kLayoutFile);
        return false;
    }
    // The parts are borrowed pointers into the tree that m_pRoot keeps alive. A single missing
    // part makes init fail, so later methods use them without a null check.
    m_pCloseButton = m_pRoot->findChildComponentByName<gui::Button>("btnClose");
    m_pSaveButton = m_pRoot->findChildComponentByName<gui::Button>("btnSave");
    m_pLoadButton = m_pRoot->findChildComponentByName<gui::Button>("btnLoad");
    m_pEditButton = m_pRoot->findChildComponentByName<gui::Button>("btnEdit");
    m_pBase = m_pRoot->findChildComponentByName<gui::Component>("groupBase");
    m_pTextInput = m_pRoot->findChildComponentByName<gui::TextInput>("textInputName");
    m_pDelegate = NameInputDelegate::create([this](gui::TextInput* pSender) { editingReturn(pSender); });
    if (!m_pCloseButton || !m_pSaveButton || !m_pLoadButton || !m_pEditButton || !m_pBase || !m_pTextInput ||
        !m_pDelegate) {
        return false;
    }
    m_pTextInput->setDelegate(m_pDelegate.get());
    m_callback = callback;
    // Must come before openUI, which reads m_slot; otherwise the window would first show slot 0.
    setInfo(pInventory, slot, job);
    addChildComponent(m_pRoot.get());
    openUI();
    return true;
}

void FavoriteOperationSelect::setInfo(const std::shared_ptr<WorkingItemInventory>& pInventory,
                                      unsigned int slot, int job)
{
    m_pInventory = pInventory;
    m_slot = slot;
    m_job = job;
}

void FavoriteOperationSelect::openUI()
{
    setVisible(true);
    favorite::popup::open(*m_pBase);
    m_pRoot->setVisible(true);
    updateDisplay();
}

void FavoriteOperationSelect::updateDisplay()
{
    const FavoriteSet& set = FavoriteEquipments::getSet(m_slot);
    // An empty slot has no stored name to show, so a name generated from the slot number stands
    // in, and there is nothing to load.
    m_pTextInput->setText(set.empty() ? FavoriteEquipments::createSetName(m_slot) : set.name);
    favorite::popup::setActive(m_pLoadButton, !set.empty());
}

void FavoriteOperationSelect::setLocked(bool locked)
{
    // The list names its element type because the parts are of different classes and share only
    // the Component base.
    for (gui::Component* pPart : std::initializer_list<gui::Component*>{
             m_pTextInput, m_pEditButton, m_pCloseButton, m_pSaveButton, m_pLoadButton}) {
        favorite::popup::setActive(pPart, !locked);
    }
}

// Works in three steps: cut the text, decide whether a rename is needed, then lock and send. The
// new name reaches the stored set only when the answer arrives.
void FavoriteOperationSelect::editingReturn(gui::TextInput* pSender)
{
    if (pSender == nullptr) {
        return;
    }
    const std::string limited =
        favorite::limitName(pSender->getText(), FavoriteOperationNameEdit::s_nameLimit);
    // Sizes are in bytes, and a difference means that the text was cut. Ten ASCII letters come
    // back as 8, so 8 != 10 and the field is rewritten; a name within the limit leaves the field
    // alone.
    if (limited.size() != pSender->getText().size()) {
        pSender->setText(limited);
    }
    // A copy of the whole set, so that storing it later changes the name and keeps the other
    // fields.
    FavoriteSet renamed = FavoriteEquipments::getSet(m_slot);
    // An unchanged name, a rename still waiting for its answer or a missing client ends here with
    // nothing sent or locked.
    if (limited == renamed.name || isRequesting() || NetworkManager::getGmCl() == nullptr) {
        return;
    }
    renamed.name = limited;
    m_pendingSet = renamed;
    setLocked(true);
    // Gives the request an id to match its answer against; from here isRequesting holds the window
    // open.
    m_requestID.reset();
    // The answer handler owns a reference, so the window outlives the wait even if its other
    // owners let it go.
    const engine::RefPtr<FavoriteOperationSelect> pSelf(this);
    if (!FavoriteEquipments::requestGmClStoreFavoriteSetName(
            m_requestID.getValue(), m_slot, limited,
            FavoriteEquipments::answeredAs<StoreFavoriteSetName_Response>(
                [pSelf](StoreFavoriteSetName_Response& answer) {
                    pSelf->disposeStoreFavoriteSetName_Response(answer);
                }))) {
        // No answer follows a request that could not be sent, so the wait is undone at once.
        // Otherwise the parts would stay locked and closeUI would keep refusing.
        m_requestID = ItemRequestID();
        setLocked(false);
        updateDisplay();
    }
}

void FavoriteOperationSelect::disposeStoreFavoriteSetName_Response(
    const StoreFavoriteSetName_Response& answer)
{
    // Only the answer to the current request counts: with id 7 pending, an answer carrying 6
    // changes nothing, and neither does one that arrives when nothing is pending.
    if (!isRequesting() || answer.requestId != m_requestID.getValue()) {
        return;
    }
    if (answer.status.value == GmClProto::fav_result::OK) {
        FavoriteEquipments::setSet(m_pendingSet);
    }
    // Unlocking turns on every part, the load button too, so updateDisplay has to follow to turn
    // that one off again for an empty slot. After a failed rename it also puts the stored name
    // back in the field.
    setLocked(false);
    m_requestID = ItemRequestID();
    updateDisplay();
}

void FavoriteOperationSelect::report(int action)
{
    // Calling an empty std::function would throw, so a window made without a callback just closes.
    // The refresh flag is true for each action.
    if (m_callback) {
        m_callback(CloseParam{action, true});
    }
}

void FavoriteOperationSelect::closeUI()
{
    if (isRequesting()) {
        return;
    }
    // The end of the motion is bound weakly, so it does not keep the window alive.
    favorite::popup::close(*m_pBase,
                           engine::weakCallback(this, &FavoriteOperationSelect::callbackPopupCloseEnd));
}

void FavoriteOperationSelect::callbackPopupCloseEnd()
{
    setVisible(false);
    gui::WindowManager::bringToBack(cc_make_shared(this));
}

void FavoriteOperationSelect::onSelectCloseButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // A close refused while the rename is pending reports nothing either.
    if (isRequesting()) {
        return;
    }
    // The choice is reported before the closing motion starts, so the callback runs while this
    // window is still on screen.
    report(kActionClose);
    closeUI();
}

void FavoriteOperationSelect::onSelectSaveButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    report(kActionSave);
    closeUI();
}

void FavoriteOperationSelect::onSelectLoadButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    const OwnManager* pOwn = OwnManager::getInstance();
    // With the flag set, a player of job 3 cannot load a set of job 5: the message appears,
    // nothing is reported and the window stays open. A set of the player's own job passes, and
    // without an OwnManager the test is skipped.
    if (pOwn && pOwn->isEventFlagStand(static_cast<e_EventFlagsType>(kNewContinentSealFlag)) &&
        pOwn->getPlayerParam().getJobID() != FavoriteEquipments::getSet(m_slot).job) {
        FeaturePorts::get<ItemNoticePort>().popUpMessage(
            item::getLocalizedText("equipment_texts", "favorite_texts.newcontinent_seal_warning"));
        return;
    }
    report(kActionLoad);
    closeUI();
}

void FavoriteOperationSelect::onSelectEditButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The edited text comes back through the delegate to editingReturn.
    m_pTextInput->open();
}

void FavoriteOperationSelect::onEnter()
{
    MenuContentWindow::onEnter();
    setHandlers(true);
}

void FavoriteOperationSelect::onExit()
{
    setHandlers(false);
    MenuContentWindow::onExit();
}

// Arms or disarms the four buttons from one table, so a handler is removed with the same target,
// action and event it was added with.
void FavoriteOperationSelect::setHandlers(bool armed)
{
    const std::pair<gui::Button*, EventAction> handlers[] = {
        {m_pCloseButton, static_cast<EventAction>(&FavoriteOperationSelect::onSelectCloseButton)},
        {m_pSaveButton, static_cast<EventAction>(&FavoriteOperationSelect::onSelectSaveButton)},
        {m_pLoadButton, static_cast<EventAction>(&FavoriteOperationSelect::onSelectLoadButton)},
        {m_pEditButton, static_cast<EventAction>(&FavoriteOperationSelect::onSelectEditButton)}};
    for (const auto& [pButton, action] : handlers) {
        // Buttons are null when the destructor runs after an init that failed before finding them.
        if (pButton == nullptr) {
            continue;
        }
        // Removing first keeps a button at one registration even when the window is armed twice in
        // a row.
        pButton->removeEventHandler(this, action, gui::kEvent_TouchUpInside);
        if (armed) {
            pButton->addEventHandler(this, action, gui::kEvent_TouchUpInside, nullptr);
        }
    }
}

void FavoriteOperationSelect::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        // The back key takes the path of the close button, so it too is refused while a rename is
        // pending.
        onSelectCloseButton(nullptr, nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

} // namespace jqv
