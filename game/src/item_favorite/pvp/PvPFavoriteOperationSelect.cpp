/*
 * Offers the actions for one PvP set: load, save, rename or close. The load, save and close
 * buttons change nothing themselves; each packs its action into a CloseParam, and the opener's
 * callback receives it once the popup has closed. Renaming stays inside the window: the text
 * input's delegate calls editingReturn, which commits the new name and locks the window until the
 * response. While that lock holds, closeUI refuses to close. The callback is used up on closing,
 * so setInfo has to supply a new one before the window is opened again.
 */
#include "item_favorite/pvp/PvPFavoriteOperationSelect.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/TextInput.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/ItemText.h"
#include "item/port/ItemNoticePort.h"
#include "item/pvp/PvPEquipmentSet.h"
#include "item_favorite/FavoriteName.h"
#include "item_favorite/FavoriteOperationNameEdit.h"
#include "item_favorite/FavoritePopUp.h"
#include "item_favorite/pvp/PvPFavoriteSetDisplay.h"

#include <initializer_list>

namespace jqv {
namespace {

constexpr std::uint32_t kSetAttributes = gui::kWindowAttribute_MenuContent |
                                         gui::kWindowAttribute_FeaturePage |
                                         gui::kWindowAttribute_ShowFrontHud;

} // namespace

void PvPFavoriteOperationSelect::createOrOpen(const engine::Rect& rect, const DataSetPtr& pDataSet,
                                              const SetPtr& pSet, const CloseCallback& callback)
{
    // Reuses the window on the stack. setInfo goes first, because openUI fills the name field and
    // the load button from the set.
    if (const auto pOpen = gui::WindowManager::searchWindow<PvPFavoriteOperationSelect>()) {
        pOpen->setInfo(pDataSet, pSet, callback);
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<PvPFavoriteOperationSelect>(nullptr, rect, pDataSet, pSet, callback);
}

PvPFavoriteOperationSelect* PvPFavoriteOperationSelect::create(const engine::Rect& rect,
                                                               const DataSetPtr& pDataSet, const SetPtr& pSet,
                                                               const CloseCallback& callback)
{
    auto* pWindow = new PvPFavoriteOperationSelect();
    return engine::finishCreate(pWindow, pWindow->init(rect, pDataSet, pSet, callback));
}

// The delegate's callback holds a plain pointer to this window, so the input must stop using it
// before the window goes. The input is null when init failed before finding it.
PvPFavoriteOperationSelect::~PvPFavoriteOperationSelect()
{
    if (m_pTextInput) {
        m_pTextInput->setDelegate(nullptr);
    }
}

bool PvPFavoriteOperationSelect::init(const engine::Rect& rect, const DataSetPtr& pDataSet,
                                      const SetPtr& pSet, const CloseCallback& callback)
{
    // A window without a set is refused here.
    if (!pSet || !MenuContentWindow::init(rect)) {
        return false;
    }
    // Clears the opaque flag and adds the listed ones, keeping the other attributes set by the
    // base class.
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
    m_buttonClose = m_pRoot->findChildComponentByName<gui::Button>("btnClose");
    m_buttonSave = m_pRoot->findChildComponentByName<gui::Button>("btnSave");
    m_buttonLoad = m_pRoot->findChildComponentByName<gui::Button>("btnLoad");
    m_buttonEdit = m_pRoot->findChildComponentByName<gui::Button>("btnEdit");
    m_pBase = m_pRoot->findChildComponentByName<gui::Component>("groupBase");
    m_pTextInput = m_pRoot->findChildComponentByName<gui::TextInput>("textInputName");
    // Captures this without owning it. That holds only because the destructor detaches the
    // delegate from the input.
    m_pDelegate = NameInputDelegate::create([this](gui::TextInput* pSender) { editingReturn(pSender); });
    // All parts are checked before the root is attached, so the later code can use them without
    // null checks.
    if (!m_buttonClose || !m_buttonSave || !m_buttonLoad || !m_buttonEdit || !m_pBase || !m_pTextInput ||
        !m_pDelegate) {
        return false;
    }
    addChildComponent(m_pRoot.get());
    m_pTextInput->setDelegate(m_pDelegate.get());
    setInfo(pDataSet, pSet, callback);
    openUI();
    return true;
}

void PvPFavoriteOperationSelect::setInfo(const DataSetPtr& pDataSet, const SetPtr& pSet,
                                         const CloseCallback& callback)
{
    m_pDataSet = pDataSet;
    m_pSet = pSet;
    m_callback = callback;
}

void PvPFavoriteOperationSelect::openUI()
{
    // Needed for a reused window, which onEndClosePopup has hidden.
    setVisible(true);
    favorite::popup::open(*m_pBase);
    m_pRoot->setVisible(true);
    updateDisplay();
}

void PvPFavoriteOperationSelect::updateDisplay()
{
    if (!m_pSet) {
        return;
    }
    m_pTextInput->setText(pvp_favorite::displayName(m_pSet->getData()));
    // An empty stored name marks a set that cannot be loaded. The test uses the stored name, not
    // the text in the field, which comes from displayName.
    favorite::popup::setActive(m_buttonLoad.get(), !m_pSet->getData().m_name.empty());
}

// Switches every control the player could use during a commit, including the name field and the
// close button.
void PvPFavoriteOperationSelect::setPartsActive(bool active)
{
    for (gui::Component* pPart : std::initializer_list<gui::Component*>{
             m_pTextInput, m_buttonEdit.get(), m_buttonClose.get(), m_buttonSave.get(), m_buttonLoad.get()}) {
        favorite::popup::setActive(pPart, active);
    }
}

void PvPFavoriteOperationSelect::lockRequest()
{
    setPartsActive(false);
    m_requesting = true;
}

void PvPFavoriteOperationSelect::unlockRequest()
{
    // This activates the load button whatever the name is, so updateDisplay has to follow, as it
    // does in onResponseCommitEquipment, to apply the rule for unnamed sets again.
    setPartsActive(true);
    m_requesting = false;
}

// Runs when the text input finishes editing. It cuts the name to the limit, shows the cut name in
// the field and commits it if it differs from the stored one.
void PvPFavoriteOperationSelect::editingReturn(gui::TextInput* pSender)
{
    if (pSender == nullptr || !m_pSet) {
        return;
    }
    const std::string limited =
        favorite::limitName(pSender->getText(), FavoriteOperationNameEdit::s_nameLimit);
    // The field is rewritten only when the limit changed the length. If "Arena team" is cut to
    // "Arena", the field shows "Arena"; if the stored name is already "Arena", the next check ends
    // without a commit.
    if (limited.size() != pSender->getText().size()) {
        pSender->setText(limited);
    }
    if (limited == m_pSet->getData().m_name || m_requesting) {
        return;
    }
    m_pSet->getData().m_name = limited;
    // Holds the window until the response, which uses its controls. The controls are locked only
    // when commit reports that it started, because otherwise no response would unlock them.
    const engine::RefPtr<PvPFavoriteOperationSelect> pSelf(this);
    if (m_pSet->commit([pSelf](const item::PvPEquipmentSetDataTable::EventArgs& args) {
            pSelf->onResponseCommitEquipment(args.m_succeeded);
        })) {
        lockRequest();
    }
}

void PvPFavoriteOperationSelect::onResponseCommitEquipment(bool /*succeeded*/)
{
    // A refused name is gone with the reload of the set: the field shows the stored one either way.
    unlockRequest();
    // Has to come after unlockRequest, which switches the load button on even for a set without a
    // name.
    updateDisplay();
}

void PvPFavoriteOperationSelect::closeUI(const CloseParam& param)
{
    // Covers the back key as well as the buttons, since all of them close through here. The
    // request is dropped, not postponed, so the player has to tap again after the response.
    if (m_requesting) {
        return;
    }
    // Does not keep the window alive while the popup closes. If it is destroyed before then, the
    // chosen action is not reported.
    const engine::WeakRef<PvPFavoriteOperationSelect> pWeak(this);
    favorite::popup::close(*m_pBase, [pWeak, param] {
        if (const engine::RefPtr<PvPFavoriteOperationSelect> pSelf = pWeak.lock()) {
            pSelf->onEndClosePopup(param);
        }
    });
}

void PvPFavoriteOperationSelect::onEndClosePopup(const CloseParam& param)
{
    // Hidden and sent to the back before the callback runs, so whatever the callback opens is not
    // covered or hidden afterwards, even if it reopens this window.
    setVisible(false);
    gui::WindowManager::bringToBack(cc_make_shared(this));
    // The member is cleared before the call, so a new callback installed through setInfo during it
    // is kept.
    const CloseCallback callback = std::move(m_callback);
    m_callback = nullptr;
    if (callback) {
        callback(param);
    }
}

void PvPFavoriteOperationSelect::onTapCloseButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The close, save and load buttons all pass true as the second value, so the receiver has to
    // tell them apart by the action.
    closeUI(CloseParam{kActionClose, true, m_pSet});
}

void PvPFavoriteOperationSelect::onTapSaveButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI(CloseParam{kActionSave, true, m_pSet});
}

void PvPFavoriteOperationSelect::onTapLoadButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    const OwnManager* pOwn = OwnManager::getInstance();
    // While the event flag stands, a set can be loaded only for the player's current job. A player
    // with job 3 choosing a set for job 5 gets the message, and the window stays open; a set for
    // job 3 goes through. Without the flag the jobs are not compared.
    if (m_pSet && pOwn && pOwn->isEventFlagStand(static_cast<e_EventFlagsType>(kNewContinentSealFlag)) &&
        pOwn->getPlayerParam().getJobID() != m_pSet->getData().m_jobID) {
        FeaturePorts::get<ItemNoticePort>().popUpMessage(
            item::getLocalizedText("equipment_texts", "favorite_texts.newcontinent_seal_warning"));
        return;
    }
    closeUI(CloseParam{kActionLoad, true, m_pSet});
}

void PvPFavoriteOperationSelect::onTapEditButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Only starts the editing; the result comes back through the delegate to editingReturn.
    m_pTextInput->open();
}

void PvPFavoriteOperationSelect::onEnter()
{
    // Handlers are added on entering and removed on leaving, so entering again does not register
    // them twice.
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(PvPFavoriteOperationSelect::onTapCloseButton, m_buttonClose.get(),
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(PvPFavoriteOperationSelect::onTapSaveButton, m_buttonSave.get(),
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(PvPFavoriteOperationSelect::onTapLoadButton, m_buttonLoad.get(),
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(PvPFavoriteOperationSelect::onTapEditButton, m_buttonEdit.get(),
                               gui::kEvent_TouchUpInside);
}

void PvPFavoriteOperationSelect::onExit()
{
    removeHandlers();
    MenuContentWindow::onExit();
}

void PvPFavoriteOperationSelect::removeHandlers()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(PvPFavoriteOperationSelect::onTapCloseButton, m_buttonClose.get(),
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(PvPFavoriteOperationSelect::onTapSaveButton, m_buttonSave.get(),
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(PvPFavoriteOperationSelect::onTapLoadButton, m_buttonLoad.get(),
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(PvPFavoriteOperationSelect::onTapEditButton, m_buttonEdit.get(),
                                  gui::kEvent_TouchUpInside);
}

void PvPFavoriteOperationSelect::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        // Back counts as the close button. The null arguments are fine, because that handler uses
        // neither of them.
        onTapCloseButton(nullptr, nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

} // namespace jqv
