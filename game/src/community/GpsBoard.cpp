/*
 * Runs a chain of asynchronous steps, from device fix to submission, bonus search and character
 * details, then draws the rows and the bonus image from m_characters. Each step has its own flag,
 * and the search and listing flags go up before recv() tests them, so the buttons stay locked
 * between those steps. openUI resets the state for a new opener, while finishOpening hands back
 * the ids found and lets closeUI animate the window away. Request callbacks hold a RefPtr to the
 * board, which keeps it alive until they are released.
 */
#include "community/GpsBoard.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "community/GpsBoardRecord.h"
#include "community_model/CommunityNumbers.h"
#include "gui/ActionFactory.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/Label.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/NotifyWindow.h"
#include "network/field/GpsSearchLocationBonus_Response.h"
#include "network/field/GpsSubmitCharLocation_Response.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/loop/Director.h"

#include "base/json11/Json.h"
#include "protocol/common/t_CUIDList.h"

#include <cstdio>

namespace jqv {

namespace {

constexpr const char* kLoadingMessageKey = "gpsBoardLoadingMessage";
constexpr float kEaseRate = 1.4f;

// Both bonus pops chain two of these, one that overshoots the final size and one that settles at
// 1.0.
engine::FiniteTimeAction* easedScale(float duration, float scaleX, float scaleY)
{
    return engine::Ease::create(engine::EaseKind::In, engine::ScaleTo::create(duration, scaleX, scaleY),
                                kEaseRate);
}

// The HUD singleton is asked only when it is initialized; otherwise the board covers the whole
// visible size from the origin.
engine::Rect boardRect()
{
    return DefaultFrontHUD::isInitialize()
               ? DefaultFrontHUD::getInstance()->getTargetRect()
               : engine::Rect(engine::Vec2(), MenuContentWindow::getVisibleSize());
}

} // namespace

bool GpsBoard::createOrOpen(const CreateParam& param)
{
    // A closed board is still on the window stack, so it is searched for first and reused; a
    // second one is created only when none is found.
    if (std::shared_ptr<GpsBoard> pOpen = gui::WindowManager::searchWindow<GpsBoard>()) {
        if (pOpen->openUI(param)) {
            gui::WindowManager::bringToFront(pOpen);
        }
        return true;
    }
    return gui::WindowManager::createWindow<GpsBoard>(nullptr, param);
}

GpsBoard* GpsBoard::create(const CreateParam& param)
{
    auto* pBoard = new GpsBoard();
    return engine::finishCreate(pBoard, pBoard->init(param));
}

GpsBoard::~GpsBoard()
{
    // The delayed loading message captures a raw `this`, so it must not stay scheduled once the
    // board is gone.
    engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
}

bool GpsBoard::init(const CreateParam& param)
{
    if (!MenuContentWindow::init(boardRect())) {
        return false;
    }
    // The quest screen below stays in view.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath);
    // openUI and the button handlers use the parts without null checks, so a single missing one
    // has to stop the setup here.
    if (!m_pRoot || !initComponent()) {
        log::push(log::Community, log::Error, "[ GpsBoard ] %s or one of its parts is missing", kLayoutPath);
        return false;
    }
    addChildComponent(m_pRoot.get());
    // Only init reads the row limit, so a reopened board keeps the value it was created with.
    m_maxRecord = readMaxRecord();
    openUI(param);
    return true;
}

bool GpsBoard::initComponent()
{
    gui::Component& root = *m_pRoot;
    m_pBackground = root.findChildComponentByName<gui::Button>("Background");
    m_pWindow = root.findChildComponentByName<gui::Image9Slice>("Window");
    m_pBtnClose = root.findChildComponentByName<gui::Button>("btnClose");
    m_pBtnSearch = root.findChildComponentByName<gui::Button>("btnSearch");
    m_pBtnFinish = root.findChildComponentByName<gui::Button>("btnFinish");
    m_pGroupPlayer = root.findChildComponentByName<gui::ScrollArea>("groupPlayer");
    m_pNumPlayerCount = root.findChildComponentByName<gui::BMFontLabelNumber>("numPlayerCount");
    m_pNumBonusCount = root.findChildComponentByName<gui::BMFontLabelNumber>("numBonusCount");
    m_pNumBonusMaxCount = root.findChildComponentByName<gui::BMFontLabelNumber>("numBonusMaxCount");
    m_pImageMan = root.findChildComponentByName<gui::Image>("imageMan");
    m_pImageBonus = root.findChildComponentByName<gui::Image>("imageBonus");
    m_pImageBonusMax = root.findChildComponentByName<gui::Image>("imageBonusMax");
    m_pImageNetworkMessage = root.findChildComponentByName<gui::Image9Slice>("imageNetworkMessage");
    m_pLabelNetworkMessage = root.findChildComponentByName<gui::Label>("labelNetworkMessage");
    return m_pBackground && m_pWindow && m_pBtnClose && m_pBtnSearch && m_pBtnFinish && m_pGroupPlayer &&
           m_pNumPlayerCount && m_pNumBonusCount && m_pNumBonusMaxCount && m_pImageMan && m_pImageBonus &&
           m_pImageBonusMax && m_pImageNetworkMessage && m_pLabelNetworkMessage;
}

// Clamps the table's number to 0 through kMaxGpsBoardRows: -3 gives 0, 20 stays 20 and 80 gives 50
// with a warning. refreshRows builds one row per unit, so this also bounds the work of each
// refresh.
int GpsBoard::readMaxRecord()
{
    const int asked = LocalizeText::get(kTextTable, "gps.max_record").int_value();
    if (asked < 0) {
        return 0;
    }
    if (asked > kMaxGpsBoardRows) {
        log::push(log::Community, log::Warning, "[ GpsBoard ] %d rows asked for, only %d are shown", asked,
                  kMaxGpsBoardRows);
        return kMaxGpsBoardRows;
    }
    return asked;
}

bool GpsBoard::openUI(const CreateParam& param)
{
    m_pWindow->setVisible(false);
    // A stacked board still holds the characters of its previous opening, and these would
    // otherwise be reported to the new opener.
    m_characters.clear();
    m_resultCallback = param.resultCallback;
    m_usedBonusCount = param.usedBonusCount;
    // Arms finishOpening again; without this a reopened board would neither answer nor close.
    m_isFinished = false;
    for (gui::Component* pPart :
         {static_cast<gui::Component*>(m_pGroupPlayer), static_cast<gui::Component*>(m_pImageMan),
          static_cast<gui::Component*>(m_pImageBonus), static_cast<gui::Component*>(m_pImageBonusMax),
          static_cast<gui::Component*>(m_pBtnFinish)}) {
        pPart->setVisible(false);
    }
    m_pBtnClose->setVisible(true);
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner("PopUpDown");
    if (engine::FiniteTimeAction* pOpen =
            pSpawner ? pSpawner->createBeginAction(kOpenSeconds, nullptr) : nullptr) {
        m_pWindow->setOpacity(0);
        m_pWindow->setScale(0.0f);
        m_pWindow->runAction(pOpen);
        // A step of zero applies the action's starting state now instead of on the next frame.
        pOpen->step(0.0f);
    }
    // The fade-out of an earlier close may still be running and would work against the new
    // fade-in.
    m_pBackground->stopAllActions();
    m_pBackground->setOpacity(0);
    m_pBackground->runAction(engine::FadeIn::create(kOpenSeconds));
    // The images start transparent because actBonusImage fades them in after the first result.
    for (gui::Image* pImage : {m_pImageMan, m_pImageBonus, m_pImageBonusMax}) {
        pImage->setOpacity(0);
    }
    return requestLocationGet();
}

bool GpsBoard::requestLocationGet()
{
    // One fix at a time: a second call while one is pending changes nothing and reports false.
    if (m_isLocating) {
        return false;
    }
    m_isLocating = true;
    setTouchEnabled(false);
    const engine::RefPtr<GpsBoard> pKept(this);
    GpsInfoController::RequestLocationInfo info;
    info.reason = GpsInfoController::kOperateReason;
    info.callback = [pKept](bool ok) { pKept->onLocationInfo(ok); };
    if (!GpsInfoController::requestLocation(info)) {
        return false;
    }
    // The message waits 0.2 seconds, and loadingMessage checks for a running request again, so a
    // chain that ends sooner never shows it.
    engine::Director::getInstance().getScheduler().scheduleOnce(
        [this](float elapsed) { loadingMessage(elapsed); }, this, kLoadingMessageDelay, kLoadingMessageKey);
    return true;
}

void GpsBoard::onLocationInfo(bool ok)
{
    m_isLocating = false;
    // Without a position there is nothing to submit, so the opener is answered with the ids held
    // so far. No cancel is needed, as the fix has already ended.
    if (!ok) {
        finishOpening(false);
        return;
    }
    requestSubmitCharLocation();
}

void GpsBoard::requestSubmitCharLocation()
{
    if (m_isSubmitting) {
        return;
    }
    const engine::RefPtr<GpsBoard> pKept(this);
    if (!GpsInfoController::requestSubmitCharLocation([pKept](GpsSubmitCharLocation_Response* pResponse) {
            pKept->recvGpsSubmitCharLocation(pResponse);
        })) {
        // A request that could not be sent brings no answer later, so the opening has to end here.
        showNotice("gps.request_submit_char_error");
        finishOpening(false);
        return;
    }
    setTouchEnabled(false);
    // Raised only after the request was accepted, so a refused one does not leave the board
    // counted as busy.
    m_isSubmitting = true;
}

void GpsBoard::recvGpsSubmitCharLocation(GpsSubmitCharLocation_Response* pResponse)
{
    m_isSubmitting = false;
    if (pResponse && pResponse->result.value == GmClProto::e_GmClLocationResults::E_GMCL_LOCATION_SUCCESS) {
        requestSearchLocationBonus();
    } else {
        showNotice("gps.recv_submit_error");
    }
    // On success m_isSearching is already set at this point, so recv() leaves the buttons locked.
    // After a failed submission no flag is left and recv() unlocks them for another search.
    recv();
}

void GpsBoard::requestSearchLocationBonus()
{
    if (m_isSearching) {
        return;
    }
    const engine::RefPtr<GpsBoard> pKept(this);
    if (!GpsInfoController::requestSearchLocationBonus(kBonusKind,
                                                       [pKept](GpsSearchLocationBonus_Response* pResponse) {
                                                           pKept->recvGpsSearchLocationBonus(pResponse);
                                                       })) {
        showNotice("gps.request_search_locationbonus");
        finishOpening(false);
        return;
    }
    setTouchEnabled(false);
    m_isSearching = true;
}

void GpsBoard::recvGpsSearchLocationBonus(GpsSearchLocationBonus_Response* pResponse)
{
    m_isSearching = false;
    if (pResponse &&
        pResponse->result.value == GmClProto::e_GmClLocationBonusResults::E_GMCL_LOCATION_BONUS_SUCCESS) {
        // Earlier results are dropped only once a new search succeeds. When a repeated search
        // fails before this point, the previous characters stay and are still the ones reported on
        // closing.
        m_characters.clear();
        // With nobody nearby there are no details to ask for, so the empty result is drawn at
        // once.
        if (pResponse->characters.empty()) {
            refresh();
        } else {
            // Set before the recv() at the end of this method, which would otherwise unlock the
            // buttons while the character details are still on their way.
            m_isListing = true;
            setTouchEnabled(false);
            GmClProto::t_CUIDList ids;
            for (const GmClProto::t_CUID& cuid : pResponse->characters) {
                ids.add(cuid);
            }
            const engine::RefPtr<GpsBoard> pKept(this);
            GpsInfoController::requestCharacterList(
                [pKept](int status, const std::string& body) { pKept->recvCharInfoList(status, body); }, ids);
        }
    } else {
        showNotice("gps.recv_searchlocation_error");
    }
    recv();
}

void GpsBoard::recvCharInfoList(int status, const std::string& body)
{
    m_isListing = false;
    // This is the last step of the chain, so the buttons are released before the rows are rebuilt;
    // the new rows are created after that call and are not touched by it.
    recv();
    std::string error;
    const json11::Json answer = json11::Json::parse(body, error);
    // Both conditions must hold before the answer is used: a status from 200 to 299 and a body
    // that parses. A 404 with valid JSON shows the notice but logs no parse error.
    if (status < 200 || status > 299 || !error.empty()) {
        showNotice("gps.char_list_info_error");
        if (!error.empty()) {
            log::push(log::Application, log::Error,
                      "[GpsInfoController][receiveMockSetting] Failed to parse json.\nerror:%s.",
                      error.c_str());
        }
    } else {
        m_characters.updateInfo(answer);
    }
    // Also reached after a failure. The characters were cleared when the search succeeded, so the
    // board then shows its rows without any of them.
    refresh();
}

void GpsBoard::recv()
{
    // Each answer handler clears its own flag and then calls this; only the one that leaves all
    // four flags down unlocks the board.
    if (isRequest()) {
        return;
    }
    setTouchEnabled(true);
    m_pImageNetworkMessage->runAction(engine::FadeOut::create(0.5f));
    m_pImageNetworkMessage->setVisible(false);
}

void GpsBoard::loadingMessage(float /*elapsed*/)
{
    if (!isRequest()) {
        return;
    }
    m_pImageNetworkMessage->setVisible(true);
    m_pImageNetworkMessage->setOpacity(0);
    m_pImageNetworkMessage->runAction(engine::FadeIn::create(0.3f));
    m_pLabelNetworkMessage->setText(LocalizeText::get(kTextTable, "gps.loading").string_value());
}

void GpsBoard::setTouchEnabled(bool enabled)
{
    // The close button is left out on purpose of the lock, so the player can leave while a request
    // is running.
    for (gui::Button* pButton : {m_pBtnSearch, m_pBtnFinish}) {
        pButton->setTouchEnabled(enabled);
        pButton->setEnabled(enabled);
    }
    for (const engine::RefPtr<GpsBoardRecord>& pRow : m_rows) {
        pRow->setTouchEnabled(enabled);
    }
}

// This and the two getters below pass the same kind, character total and spent count. They have to
// stay in step, or the image, the number and the visible button could disagree.
bool GpsBoard::isBonusMax() const
{
    return GpsInfoController::isBonusMax(kBonusKind, m_characters.getCharacterTotal(), m_usedBonusCount);
}

int GpsBoard::getBonusNum() const
{
    return GpsInfoController::getBonusNum(kBonusKind, m_characters.getCharacterTotal(), m_usedBonusCount);
}

GpsInfoController::BonusRate GpsBoard::getNextBonusRate() const
{
    return GpsInfoController::getNextBonusRate(kBonusKind, m_characters.getCharacterTotal(),
                                               m_usedBonusCount);
}

void GpsBoard::refresh()
{
    const int bonus = getBonusNum();
    // Exactly one of the two buttons shows: a bonus of 0 leaves close, a bonus of 2 leaves finish.
    // Both report the characters, but only close also cancels a pending fix.
    m_pBtnClose->setVisible(bonus < 1);
    m_pBtnFinish->setVisible(bonus > 0);
    m_pImageMan->setVisible(true);
    m_pImageBonusMax->setVisible(false);
    m_pImageBonus->setVisible(false);
    if (isBonusMax()) {
        m_pImageBonusMax->setVisible(true);
        m_pNumBonusMaxCount->setNumber(bonus, true);
    } else {
        m_pImageBonus->setVisible(true);
        const GpsInfoController::BonusRate next = getNextBonusRate();
        // The step is already counted from the characters found and the bonuses spent.
        m_pNumPlayerCount->setNumber(next.character, true);
        m_pNumBonusCount->setNumber(next.bonus, true);
    }
    actBonusImage();
    refreshRows();
}

void GpsBoard::refreshRows()
{
    m_pGroupPlayer->setVisible(true);
    // The old rows leave the scroll area before m_rows drops its references, so both hold the same
    // set again once the loop has run.
    m_pGroupPlayer->removeAllChildComponents();
    m_rows.clear();
    const std::vector<gpsweb::CharacterInfoOne>& entries = m_characters.getEntries();
    for (int index = 0; index < m_maxRecord; ++index) {
        GpsBoardRecord::CreateParam param;
        param.index = index;
        // The row count follows m_maxRecord, not the answer. With a limit of 5 and 3 entries, rows
        // 0 to 2 get a character and rows 3 and 4 keep the default one; with 8 entries the last 3
        // get no row.
        if (static_cast<std::size_t>(index) < entries.size()) {
            param.character = entries[static_cast<std::size_t>(index)];
        }
        engine::RefPtr<GpsBoardRecord> pRow = GpsBoardRecord::create(param);
        if (!pRow) {
            continue;
        }
        m_pGroupPlayer->addChildComponent(pRow.get());
        m_rows.push_back(pRow);
    }
    actStartList();
}

void GpsBoard::actBonusImage()
{
    // A search can be repeated while the last animation still runs, and two sets of actions would
    // fight over scale and opacity.
    for (gui::Image* pImage : {m_pImageMan, m_pImageBonusMax, m_pImageBonus}) {
        pImage->stopAllActions();
    }
    m_pImageMan->runAction(engine::FadeTo::create(0.05f, 255));
    gui::Image* pBonus = isBonusMax() ? m_pImageBonusMax : m_pImageBonus;
    pBonus->setScale(0.0f);
    pBonus->setOpacity(0);
    // After 0.05 seconds the image grows to 1.2 by 1.3 in 0.18 and settles in 0.08, fading in
    // meanwhile. actNumber therefore starts about 0.31 seconds in, when the image has its final
    // size.
    pBonus->runAction(engine::Sequence::create(
        {engine::Delay::create(0.05f),
         engine::Spawn::create(
             {engine::Sequence::create({easedScale(0.18f, 1.2f, 1.3f), easedScale(0.08f, 1.0f, 1.0f)}),
              engine::FadeIn::create(0.05f)}),
         engine::Call::create(engine::weakCallback(this, &GpsBoard::actNumber))}));
}

// Restarts from transparent and zero size on every call, then pops to 1.8 and back to 1.0 within
// 0.16 seconds.
void GpsBoard::actNumber()
{
    for (gui::BMFontLabelNumber* pNumber : {m_pNumPlayerCount, m_pNumBonusCount, m_pNumBonusMaxCount}) {
        pNumber->stopAllActions();
        pNumber->setOpacity(0);
        pNumber->setScale(0.0f);
        pNumber->runAction(engine::Spawn::create(
            {engine::Sequence::create({easedScale(0.12f, 1.8f, 1.8f), easedScale(0.04f, 1.0f, 1.0f)}),
             engine::FadeIn::create(0.05f)}));
    }
}

void GpsBoard::actStartList()
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconStageIn");
    int index = 0;
    for (const engine::RefPtr<GpsBoardRecord>& pRow : m_rows) {
        pRow->setOpacity(0);
        char delay[32];
        // The spawner takes its arguments as text. Each row waits 0.05 longer than the one before,
        // so index 3 passes "0.150000".
        std::snprintf(delay, sizeof delay, "%f", 0.05 * index);
        const gui::IActionSpawner::Arguments arguments{delay};
        if (engine::FiniteTimeAction* pAction =
                pSpawner ? pSpawner->createAction(0.2f, &arguments) : nullptr) {
            pRow->runAction(pAction);
        }
        ++index;
    }
}

void GpsBoard::onCloseButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    finishOpening(true);
}

void GpsBoard::onSearchButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Repeats the whole chain for the same opener: the callback and the spent count stay as openUI
    // set them.
    requestLocationGet();
}

void GpsBoard::onFinishButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    finishOpening(false);
}

void GpsBoard::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key acts as the close button does; other keys, and a null event, go to the base
    // class.
    if (!pInfo || pInfo->key != KeypadEventDispatcher::kKeyBack) {
        MenuContentWindow::onKeypadClicked(pInfo);
        return;
    }
    finishOpening(true);
}

void GpsBoard::finishOpening(bool cancelFix)
{
    if (m_isFinished) {
        return;
    }
    // Set first: the cancelled fix answers this board at once.
    m_isFinished = true;
    if (cancelFix) {
        GpsInfoController::cancelRequestLocation(GpsInfoController::kOperateReason);
    }
    if (m_resultCallback) {
        // The local copy keeps the function alive while it runs, even if it leads to openUI, which
        // overwrites m_resultCallback.
        const auto callback = m_resultCallback;
        callback(m_characters.getCharacterUIDs());
    }
    closeUI();
}

void GpsBoard::closeUI()
{
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner("PopUpDown");
    const gui::IEventActionSpawner::Arguments arguments{"0.8f"};
    engine::FiniteTimeAction* pEnd =
        pSpawner ? pSpawner->createEndAction(kCloseSeconds, &arguments) : nullptr;
    engine::FiniteTimeAction* pClose =
        pEnd ? gui::ActionFactory::addEndCallback(
                   pEnd, engine::Call::create(engine::weakCallback(this, &GpsBoard::onClosed)))
             : nullptr;
    if (pClose) {
        m_pWindow->runAction(pClose);
        pClose->step(0.0f);
    } else {
        // Without a closing animation no end callback would come, so the board is moved to the
        // back directly.
        onClosed();
    }
    m_pBackground->runAction(engine::FadeOut::create(kCloseSeconds));
}

void GpsBoard::onClosed()
{
    // The board is only moved, not destroyed, so its parts and its text-table limit serve the next
    // opening.
    gui::WindowManager::bringToBack(cc_make_shared(this));
}

void GpsBoard::onEnter()
{
    MenuContentWindow::onEnter();
    // Handlers live only while the board is entered; onExit removes the same three, so entering
    // again does not register them twice.
    JQV_GUI_ADD_EVENT_HANDLERS(GpsBoard::onCloseButton, m_pBtnClose, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(GpsBoard::onSearchButton, m_pBtnSearch, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(GpsBoard::onFinishButton, m_pBtnFinish, gui::kEvent_TouchUpInside);
}

void GpsBoard::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(GpsBoard::onCloseButton, m_pBtnClose, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(GpsBoard::onSearchButton, m_pBtnSearch, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(GpsBoard::onFinishButton, m_pBtnFinish, gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

void GpsBoard::showNotice(const char* key)
{
    NotifyWindow::PopUpMessage(LocalizeText::get(kTextTable, key).string_value(), NotifyWindow::Parameter(),
                               nullptr);
}

} // namespace jqv
