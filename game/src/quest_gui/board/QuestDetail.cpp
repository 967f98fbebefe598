/*
 * Builds and runs the window that shows one quest in detail. create runs init, which loads the
 * layout, collects its parts, fills them from the quest's master record and then opens the pop-up;
 * onEnter and onExit attach and detach the tap handlers and quest event listeners. m_questID, set
 * by setupInfo, selects the record the setup methods read. A retire request leaves through
 * startRetire and its answer comes back as a quest event; a matching success and a tap on the
 * close button both end in closeUI. Subclasses change the flow through the virtual methods called
 * along the way.
 */
#include "quest_gui/board/QuestDetail.h"

#include "base/object/CCMakeShared.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/LabelTTF.h"
#include "gui/Rect.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "network/quest/QuestRetireResponse.h"
#include "quest/QuestDisplay.h"
#include "quest/QuestHistoryManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestSrcOne.h"
#include "quest_gui/DifficultyGroup.h"
#include "quest_gui/QuestPopUp.h"
#include "quest_gui/QuestTexts.h"
#include "quest_gui/board/QuestAcceptRewardDetail.h"
#include "quest_gui/board/QuestBoardListItem.h"
#include "quest_gui/stamp/QuestAcceptStampWindow.h"
#include "system/localize/LocalizeText.h"

#include "engine/math/Color3B.h"

#include <utility>

namespace jqv {

namespace {

using quest::questText;

// The master data writes line breaks as a backslash and an n.
std::string replaceEscapedNewLines(std::string text)
{
    // The search goes on one past the replaced spot, because two characters have become one: a,
    // backslash, n, b shrinks from four characters to three, and the next search starts at index
    // 2, the b.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

} // namespace

QuestDetail* QuestDetail::create(const engine::Rect& rect, const std::shared_ptr<ViewInfo>& pViewInfo)
{
    auto* pWindow = new QuestDetail();
    // init runs on the finished object and not in the constructor, so the virtual calls inside it
    // reach a subclass's overrides.
    return engine::finishCreate(pWindow, pWindow->init(rect, pViewInfo));
}

// Defined here, where the gui types that the header only forward declares are complete.
QuestDetail::~QuestDetail() = default;

bool QuestDetail::init(const engine::Rect& rect, const std::shared_ptr<ViewInfo>& pViewInfo)
{
    // The null check comes first because the quest ID is read from pViewInfo further down.
    if (!pViewInfo || !MenuContentWindow::init(rect)) {
        return false;
    }
    m_rect = rect;
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(getRootComponentFilePath());
    // The parts must be found before setupInfo runs, since the setup methods dereference them
    // without a check.
    if (!m_pRoot || !initCompnent()) {
        return false;
    }
    addChildComponent(m_pRoot.get());
    applyToTransformFromAnchorRecursive();
    if (!setupInfo(pViewInfo->getQuestID())) {
        return false;
    }
    // Opening comes last, so a failed init never starts the pop-up.
    openUI();
    return true;
}

bool QuestDetail::initCompnent()
{
    m_pBtnRewardDetail = findPart<gui::Button>("btnRewardDetail");
    m_pGroupContents = findPart<gui::Group>("groupContents");
    m_pGroupDetail = findPart<gui::Group>("groupDetail");
    m_pGroupFailure = findPart<gui::Group>("groupFailure");
    m_pGroupClearText = findPart<gui::Group>("groupClearText");
    m_pGroupQuestBanner = findPart<gui::Group>("groupQuestBanner");
    m_pGroupDifficulty = findPart<gui::Group>("groupDifficulty");
    m_pBtnNo = findPart<gui::Button>("btnNo");
    m_pBtnBG = findPart<gui::Button>("btnBG");
    m_pLabelTips = findPart<gui::Label>("labelTips");
    m_pLabelClearNum = findPart<gui::Label>("labelClearNum");
    // One missing part is enough to fail init, which lets the rest of the class use these pointers
    // unchecked.
    return m_pBtnRewardDetail && m_pGroupContents && m_pGroupDetail && m_pGroupFailure && m_pGroupClearText &&
           m_pGroupQuestBanner && m_pGroupDifficulty && m_pBtnNo && m_pBtnBG && m_pLabelTips &&
           m_pLabelClearNum;
}

bool QuestDetail::setupInfo(int questID)
{
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(questID);
    if (!pSrc) {
        return false;
    }
    // The ID is stored only once its record is known to exist. The helpers below look the record
    // up again by m_questID and use it without a null check, so they must not run before this
    // point.
    m_questID = questID;
    setupClearNum();
    setupBanner();
    const QuestOne* pActive = QuestManager::getInstance().getActiveQuestOne();
    if (pActive && pActive->isStateProgress()) {
        // While the active quest is in progress, its own progress lines take the place of the
        // master record's achieve texts. The handler ignores its argument, so it can be called
        // directly with null.
        recvQuestProgressUpdate(nullptr);
    } else {
        fillLabels(*m_pGroupClearText, pSrc->getAchieve());
    }
    fillLabels(*m_pGroupFailure, pSrc->getFailure());
    setupTips();
    setupDifficulty();
    setupView();
    return true;
}

void QuestDetail::setupClearNum()
{
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    // The count comes from the player's history, the limit from the master record.
    m_pLabelClearNum->setText(quest::clearCountText(
        QuestHistoryManager::getInstance().getHistoryClearCnt(m_questID), pSrc->getClearCntUpperLimit()));
}

void QuestDetail::setupBanner()
{
    QuestBoardListItem::CreateInfo info;
    info.questID = m_questID;
    info.touchEnabled = false;
    // A second setupInfo reuses the existing banner and only refreshes its data, so the group
    // never holds two. A banner that can't be created is left out without failing the window.
    if (m_pBanner) {
        m_pBanner->updateInfo(info);
        return;
    }
    m_pBanner = cc_make_shared(QuestBoardListItem::create(info));
    if (!m_pBanner) {
        return;
    }
    m_pBanner->setAddInfoView(false);
    m_pBanner->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pGroupQuestBanner->addChildComponent(m_pBanner.get());
}

// Replaces the group's content with one label per text. Empty texts and labels that could not be
// created are skipped, so {"a", "", "b"} gives two labels, and an empty list leaves the group
// empty.
void QuestDetail::fillLabels(gui::Group& group, const std::vector<std::string>& texts)
{
    group.removeAllChildComponents();
    for (const std::string& text : texts) {
        if (text.empty()) {
            continue;
        }
        if (gui::LabelTTF* pLabel = createLabel(text)) {
            group.addChildComponent(pLabel);
        }
    }
}

void QuestDetail::setupTips()
{
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    const std::string tips = replaceEscapedNewLines(pSrc->getDetailExplain());
    // An empty explanation leaves the label's present text as it is.
    if (!tips.empty()) {
        m_pLabelTips->setText(tips);
    }
}

void QuestDetail::setupDifficulty()
{
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    // The old stars go before the difficulty is checked, so a quest that shows none doesn't keep
    // those of an earlier setup.
    m_pGroupDifficulty->removeAllChildComponents();
    if (!quest::isDifficultyView(pSrc->getDifficulty())) {
        return;
    }
    if (gui::Group* pStars = quest::createDifficultyGroup(pSrc->getDifficulty())) {
        m_pGroupDifficulty->addChildComponent(pStars);
    }
}

gui::LabelTTF* QuestDetail::createLabel(const std::string& text)
{
    gui::LabelTTF* pLabel = gui::LabelTTF::create(text, "", kLabelFontSize);
    if (pLabel) {
        pLabel->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        pLabel->setFontFillColor(engine::Color3B(0, 0, 0));
    }
    return pLabel;
}

void QuestDetail::setupView()
{
    // Only the left side is changed; the other sides keep their values from the layout. A subclass
    // that overrides this without calling it, as QuestDetailAccepted does, keeps the layout's left
    // side too.
    gui::Rect anchorRect = m_pBtnNo->getAnchorRect();
    anchorRect.left = 0.0f;
    m_pBtnNo->setAnchorRect(anchorRect);
}

// Visibility and input change together. An override should call this one first and then add its
// own buttons, because openUI, startRetire and the closing path all rely on this single switch.
void QuestDetail::enableComponent(bool on)
{
    m_pRoot->setVisible(on);
    for (gui::Button* pButton : {m_pBtnBG.get(), m_pBtnNo.get()}) {
        pButton->setEnabled(on);
        pButton->setTouchEnabled(on);
    }
}

void QuestDetail::openUI()
{
    if (quest::runPopUpOpen(*m_pGroupDetail, nullptr, nullptr)) {
        enableComponent(true);
    }
}

// The callback is given as a pointer to a virtual method, so a subclass's callbackPopUpClose runs
// even though QuestDetail is named here.
void QuestDetail::closeUI()
{
    // Without the toolkit's closing the window still goes.
    if (!quest::runPopUpClose(*m_pGroupDetail, nullptr,
                              engine::weakCallback(this, &QuestDetail::callbackPopUpClose))) {
        callbackPopUpClose();
    }
}

void QuestDetail::callbackPopUpClose()
{
    enableComponent(false);
    // Windows are closed by type, so each subclass has to override this method and name itself.
    gui::WindowManager::executeCloseWindow<QuestDetail>();
}

void QuestDetail::recvQuestProgressUpdate(engine::Ref* /*pObject*/)
{
    // Clearing first, outside the condition, leaves the group empty when no quest is active.
    m_pGroupClearText->removeAllChildComponents();
    if (const QuestOne* pActive = QuestManager::getInstance().getActiveQuestOne()) {
        fillLabels(*m_pGroupClearText, pActive->getProgressTelop());
    }
}

bool QuestDetail::startRetire()
{
    // The flag is raised before sending and stays up until onTapErrorClose lowers it. It is not
    // lowered after a successful retire, since the window closes then.
    m_isRetirePending = true;
    enableComponent(false);
    if (!QuestManager::getInstance().sendQuestRetire()) {
        // The content is still hidden here; it returns when the error is closed.
        showRetireError();
        return false;
    }
    // This fallback restores the content just as closing the error does. It captures a bare this,
    // which is why onExit cancels the wait.
    m_retireAnswer.sent([this] { onTapErrorClose(NotifyWindow::kButtonAction_Close); });
    return true;
}

void QuestDetail::recvQuestRetire_Response(engine::Ref* pObject)
{
    const auto* pAnswer = dynamic_cast<const QuestRetireResponse*>(pObject);
    if (!pAnswer) {
        return;
    }
    // Ends the wait for any retire response, whether it reports success or failure, so the
    // fallback isn't left to run on top of the handling below.
    m_retireAnswer.answered();
    const GmClProto::t_QuestUID& active = QuestManager::getInstance().getActiveQuestUID();
    // Success needs a nonzero result and both halves of the quest's UID to match the active one. A
    // result of 0, or a UID that differs in just one half, leads to the error.
    if (pAnswer->result != 0 && pAnswer->uid.high == active.high && pAnswer->uid.low == active.low) {
        closeUI();
        return;
    }
    showRetireError();
}

void QuestDetail::showRetireError()
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = NotifyWindow::kButtonType_None;
    NotifyWindow::PopUpMessage(questText("quest_retire_error.failure"), parameter,
                               engine::weakCallback(this, &QuestDetail::onTapErrorClose));
}

// The common way back from a failed retire: the flag drops, so another attempt can start, and the
// content is shown again. The action is ignored because every way of closing means the same.
void QuestDetail::onTapErrorClose(NotifyWindow::NotifyWindowButtonAction /*action*/)
{
    m_isRetirePending = false;
    enableComponent(true);
}

void QuestDetail::onTapClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void QuestDetail::onTapRewardDetail(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    if (!pSrc) {
        return;
    }
    // Stamp rewards have a window of their own, which needs only the quest ID; other rewards open
    // in the general detail window, placed in this window's rectangle.
    if (pSrc->isStampReward()) {
        QuestAcceptStampWindow::createOrOpen(m_questID);
        return;
    }
    auto pParam = std::make_shared<QuestAcceptRewardDetail::CreateParam>();
    pParam->rect = m_rect;
    pParam->questID = m_questID;
    QuestAcceptRewardDetail::createOrOpen(pParam);
}

void QuestDetail::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key is used up here and follows the same path as btnNo. Other keys, and a null
    // pInfo, go to the base class.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        onTapClose(m_pBtnNo.get(), nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void QuestDetail::onEnter()
{
    MenuContentWindow::onEnter();
    // The listeners go in onExit, before the window can go.
    QuestManager::event[kQuestEventRetire].addEventListener(
        this, [this](engine::Ref* pObject) { recvQuestRetire_Response(pObject); });
    QuestManager::event[kQuestEventProgressUpdate].addEventListener(
        this, [this](engine::Ref* pObject) { recvQuestProgressUpdate(pObject); });
    JQV_GUI_ADD_EVENT_HANDLERS(QuestDetail::onTapClose, m_pBtnNo, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(QuestDetail::onTapRewardDetail, m_pBtnRewardDetail, gui::kEvent_TouchUpInside);
}

void QuestDetail::onExit()
{
    // The listeners and the waiting fallback hold a bare this, so both must be gone before the
    // window is destroyed. Each handler added in onEnter needs its removal here.
    m_retireAnswer.cancel();
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestDetail::onTapClose, m_pBtnNo, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestDetail::onTapRewardDetail, m_pBtnRewardDetail,
                                  gui::kEvent_TouchUpInside);
    QuestManager::event[kQuestEventRetire].removeEventListener(this);
    QuestManager::event[kQuestEventProgressUpdate].removeEventListener(this);
    // The stamp window opened from onTapRewardDetail doesn't outlive this one.
    gui::WindowManager::executeCloseWindow<QuestAcceptStampWindow>();
    MenuContentWindow::onExit();
}

} // namespace jqv
