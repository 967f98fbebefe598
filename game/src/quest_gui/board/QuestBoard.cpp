/*
 * Builds and runs the window that lists the issued quests of one chapter and carries a tapped row
 * through to room selection. Construction loads the layout, fills the title, background and row
 * data, then starts the music and the title slide, whose end brings in the rows. The scroller and
 * the board share one row container, bound on entering and released on leaving. A tap stores the
 * quest ID, and the later callbacks from the mercenary and accept windows read that stored ID.
 * Quest events refill the list or report a refused accept, and leaving restores the earlier music.
 */
#include "quest_gui/board/QuestBoard.h"

#include "base/object/CCMakeShared.h"
#include "field_window/mercenary/MercenarySelect.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Rect.h"
#include "gui/Scroller.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/QuestDetailViewInfo.h"
#include "network/quest/QuestAcceptResponse.h"
#include "quest/QuestIssueChapterOne.h"
#include "quest/QuestIssueManager.h"
#include "quest/QuestIssueOne.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcChapterOne.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestSrcOne.h"
#include "quest/QuestStrings.h"
#include "quest_gui/QuestPicture.h"
#include "quest_gui/board/QuestAccept.h"
#include "quest_gui/board/QuestAcceptRewardDetail.h"
#include "quest_gui/board/QuestChapter.h"
#include "quest_gui/roomselect/QuestRoomSelect.h"
#include "sprite/Sprite.h"
#include "system/sound/SoundManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/WeakRef.h"

#include <cstdio>
#include <memory>
#include <string>

namespace jqv {

namespace {

constexpr float kMusicFadeSeconds = 0.5f;
// Tested as a mask against result_bit: 3 & 2 gives 2, so the accept passed, while 1 & 2 gives 0
// and the refusal message is shown.
constexpr int kResultBitPassed = 2;
constexpr int kRequestKindOwn = 1;

const char* titlePicture(std::int32_t kind)
{
    return kind == 2 ? "gui/common_base/title_base03.png" : "gui/common_base/title_base01.png";
}

} // namespace

QuestBoard* QuestBoard::create(const engine::Rect& rect, const std::shared_ptr<OpenInfo>& pOpenInfo)
{
    auto* pBoard = new QuestBoard();
    return engine::finishCreate(pBoard, pBoard->init(rect, pOpenInfo));
}

QuestBoard::~QuestBoard() = default;

bool QuestBoard::init(const engine::Rect& rect, const std::shared_ptr<OpenInfo>& pOpenInfo)
{
    if (!pOpenInfo || !MenuContentWindow::init(rect)) {
        return false;
    }
    // Taken before openUI can switch to the chapter's music, because onExit goes back to this ID.
    m_bgmID = SoundManager::getCurrentPlayingBGM();
    setAttributes(getAttributes() | static_cast<std::uint32_t>(gui::kWindowAttribute_FeaturePage));
    m_pRowData = std::make_shared<RowData>();
    // Kept because the mercenary, accept and room windows opened later are given the same
    // rectangle.
    m_rect = rect;
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot || !initComponent()) {
        return false;
    }
    updateInfo(pOpenInfo->getKind(), pOpenInfo->getChapterID());
    addChildComponent(m_pRoot.get());
    // setupQuestList has already applied the anchors, but before the root was a child of the
    // board, so they are applied again for the whole tree.
    applyToTransformFromAnchorRecursive();
    openUI();
    return true;
}

// Looks up the parts by the names the layout gives them, "groupTile" included, so a renamed part
// makes init fail instead of leaving a null pointer for later methods.
bool QuestBoard::initComponent()
{
    gui::Component& root = *m_pRoot;
    m_pImageBG = root.findChildComponentByName<gui::Image>("imageBG");
    m_pGroupTitle = root.findChildComponentByName<gui::Group>("groupTile");
    m_pImageTitleNormal = root.findChildComponentByName<gui::Image>("imageTitleNormal");
    m_pChapterNumber = root.findChildComponentByName<gui::BMFontLabelNumber>("bmFontChapterNumber");
    m_pLabelChapterName = root.findChildComponentByName<gui::Label>("labelChapterName");
    m_pImageTitleBannerBG = root.findChildComponentByName<gui::Image>("imageTitleBannerBG");
    m_pImageTitleBanner = root.findChildComponentByName<gui::Image>("imageTitleBanner");
    m_pBtnReturn = root.findChildComponentByName<gui::Button>("btnReturn");
    m_pScroller = root.findChildComponentByName<gui::Scroller>("scrollerList");
    if (!m_pImageBG || !m_pGroupTitle || !m_pImageTitleNormal || !m_pChapterNumber || !m_pLabelChapterName ||
        !m_pImageTitleBannerBG || !m_pImageTitleBanner || !m_pBtnReturn || !m_pScroller) {
        return false;
    }
    // These are the layout's own measures, read before a banner can resize the title.
    // setupQuestList computes from them each time, so repeated refreshes don't add up.
    m_titleHeight = m_pGroupTitle->getContentSize().height;
    m_listTop = m_pScroller->getAnchorRect().top;
    m_listHeight = m_pScroller->getContentSize().height;
    return true;
}

// The title goes first because setupQuestList reads the title group's height to place the list
// below it.
void QuestBoard::updateInfo(std::int32_t kind, std::int32_t chapterID)
{
    m_kind = kind;
    m_chapterID = chapterID;
    setupTitle();
    setupBG();
    setupQuestList();
}

void QuestBoard::setupTitle()
{
    const std::shared_ptr<QuestIssueChapterOne> pChapter =
        QuestIssueManager::getInstance().getIssueChapterByID(m_chapterID);
    const std::shared_ptr<QuestSrcChapterOne> pSrc =
        QuestSrcManager::getInstance().getSrcChapterOne(m_chapterID);
    if (!pChapter || !pSrc) {
        return;
    }
    const bool banner = !pSrc->getBannerImageID().empty();
    m_pImageTitleNormal->setVisible(!banner);
    m_pImageTitleBannerBG->setVisible(banner);
    if (banner) {
        if (Sprite* pSprite = Sprite::create(pSrc->getBannerImagePath())) {
            m_pImageTitleBanner->setSprite(pSprite);
        }
        // Taking the banner's size can make the title group taller than in the layout, and
        // setupQuestList moves the list by that difference.
        m_pGroupTitle->setContentSize(m_pImageTitleBannerBG->getContentSize());
    } else {
        // The number is set before the name is measured, since its width is taken from the room
        // for the name.
        setupNumber();
        m_pLabelChapterName->setText(pSrc->getName());
        m_pLabelChapterName->setVisible(true);
        if (auto* pGroup = dynamic_cast<gui::Group*>(m_pLabelChapterName->getParentComponent())) {
            pGroup->setupAlign();
        }
        // For kind 0 with a number 50 wide, 330 - 50 leaves 280, so a name 400 wide is scaled by
        // 0.7. Other kinds hide the number and give the name the full 330. The test for a width
        // above 0 guards the division.
        const float allowed = kNameWidth - (m_kind == 0 ? m_pChapterNumber->getContentSize().width : 0.0f);
        const float width = m_pLabelChapterName->getContentSize().width;
        m_pLabelChapterName->setScale(width > allowed && width > 0.0f ? allowed / width : 1.0f);
        if (Sprite* pSprite = Sprite::create(titlePicture(m_kind))) {
            m_pImageTitleNormal->setSprite(pSprite);
        }
        m_pGroupTitle->setContentSize(m_pImageTitleNormal->getContentSize());
    }
    m_pGroupTitle->setupAlign();
}

void QuestBoard::setupNumber()
{
    m_pChapterNumber->setVisible(m_kind == 0);
    if (m_kind != 0) {
        return;
    }
    if (const std::shared_ptr<QuestSrcChapterOne> pSrc =
            QuestSrcManager::getInstance().getSrcChapterOne(m_chapterID)) {
        m_pChapterNumber->setNumber(pSrc->getScenarioIndex(), true);
    }
}

void QuestBoard::setupBG()
{
    const std::shared_ptr<QuestChapter> pChapter = gui::WindowManager::searchWindow<QuestChapter>();
    // A chapter window without a board picture of its own leaves the board's.
    const std::string path = pChapter ? pChapter->getBGPath() : std::string();
    if (!path.empty()) {
        quest::setPictureIfChanged(*m_pImageBG, path);
    }
}

void QuestBoard::setupQuestList()
{
    // The container is emptied and refilled in place, because a bound scroller holds the same
    // object.
    m_pRowData->data.clear();
    const std::shared_ptr<QuestIssueChapterOne> pChapter =
        QuestIssueManager::getInstance().getIssueChapterByID(m_chapterID);
    for (const auto& pIssue : QuestIssueManager::getInstance().getIssue()) {
        const std::shared_ptr<QuestSrcOne> pSrc =
            QuestSrcManager::getInstance().getSrcOne(pIssue->getQuestID());
        // A quest without source data is skipped, and when the chapter itself is not issued every
        // quest is skipped, which leaves the list empty. eventUpdateViewList closes the board in
        // that case.
        if (!pSrc || !pChapter || pSrc->getChapterID() != pChapter->getID()) {
            continue;
        }
        auto pInfo = std::make_shared<QuestBoardListItem::CreateInfo>();
        pInfo->questID = pIssue->getQuestID();
        pInfo->touchEnabled = true;
        // The rows' data lives in the board and goes with it.
        pInfo->touchCallback = [this](int questID) { onTouchQuestItem(questID); };
        pInfo->holdCallback = [this](int questID) { onHoldQuestItem(questID); };
        m_pRowData->data.push_back(std::move(pInfo));
    }
    // With a layout title of 80 and a banner of 120 the growth is 40: the list's top moves from
    // its layout value by 40 and its height shrinks by 40. A title that is no taller than the
    // layout's gives back the layout's values.
    const float growth = m_pGroupTitle->getContentSize().height - m_titleHeight;
    gui::Rect anchorRect = m_pScroller->getAnchorRect();
    anchorRect.top = growth > 0.0f ? m_listTop + growth : m_listTop;
    const float height = growth > 0.0f ? m_listHeight - growth : m_listHeight;
    m_pScroller->setAnchorRect(anchorRect);
    m_pScroller->setContentSize(engine::Size(m_pScroller->getContentSize().width, height));
    m_pScroller->invalidateContainer();
    m_pScroller->setFocusIndex(0, 0.0f);
    m_pScroller->update(0.0f);
    m_pScroller->updateLayout();
    applyToTransformFromAnchorRecursive();
}

void QuestBoard::bindScroller()
{
    m_pScroller->setDataContainer(m_pRowData);
    m_pScroller->invalidateContainer();
    m_pScroller->setTouchEnabled(true);
    m_pScroller->setCreateRenderComponentFunc([](gui::Scroller::ComponentPtr& pRecycled,
                                                 gui::Scroller::DataContainerPtr& pData,
                                                 std::uint32_t index) -> gui::Scroller::ComponentPtr {
        const auto pRows = std::dynamic_pointer_cast<RowData>(pData);
        if (!pRows || index >= pRows->data.size()) {
            return nullptr;
        }
        // A row the scroller gives back is refilled rather than rebuilt, which saves loading its
        // layout again. Only when there is none of the right type is a new one created.
        if (const auto pRow = std::dynamic_pointer_cast<QuestBoardListItem>(pRecycled)) {
            pRow->updateInfo(*pRows->data[index]);
            return pRow;
        }
        return cc_make_shared<gui::Component>(QuestBoardListItem::create(*pRows->data[index]));
    });
    m_pScroller->setCalculateContentSizeFunc(
        [](const engine::Vec2& origin, gui::Scroller::DataContainerPtr& /*pData*/, std::uint32_t /*index*/) {
            // Every row has the same size, 602 by 108, so neither the data nor the index matters.
            return engine::Rect(origin.x, origin.y, kRowWidth, kRowHeight);
        });
}

void QuestBoard::unbindScroller()
{
    m_pScroller->setDataContainer(std::shared_ptr<ScrollDataContainer>());
    m_pScroller->invalidateContainer();
    m_pScroller->setCreateRenderComponentFunc(nullptr);
    m_pScroller->setCalculateContentSizeFunc(nullptr);
    m_pScroller->setVisible(false);
}

// Empties the board's own row data too, and with it the row infos whose callbacks hold a plain
// pointer to the board. setupQuestList has to build the rows again before the list can show any.
void QuestBoard::clearScroller()
{
    m_pRowData->data.clear();
    m_pScroller->invalidateContainer();
    m_pScroller->setVisible(false);
    m_pScroller->update(0.0f);
    m_pScroller->updateLayout();
}

void QuestBoard::openUI()
{
    const std::shared_ptr<QuestIssueChapterOne> pChapter =
        QuestIssueManager::getInstance().getIssueChapterByID(m_chapterID);
    const std::shared_ptr<QuestSrcChapterOne> pSrc =
        QuestSrcManager::getInstance().getSrcChapterOne(m_chapterID);
    // The chapter's music starts only when the chapter is issued, is not still in preparation,
    // names a valid ID and is not playing already, so an unchanged tune isn't restarted.
    if (pChapter && pSrc && !pChapter->isEventInPreparation() && pSrc->getBgmID().isValid() &&
        pSrc->getBgmID() != SoundManager::getCurrentPlayingBGM()) {
        SoundManager::playMusicAfterFade(pSrc->getBgmID(), kMusicFadeSeconds, true);
    }
    componentEnable(true);
    initAct();
}

void QuestBoard::componentEnable(bool on)
{
    m_pRoot->setVisible(on);
    m_pBtnReturn->setTouchEnabled(on);
}

void QuestBoard::initAct()
{
    // Hidden until the slide has put the group at its starting place, or it could be seen at its
    // end position first.
    m_pGroupTitle->setOpacity(0);
    actStartTitle();
}

// Two steps of zero length shift the group left by its width and make it opaque, then it slides
// back in 0.2 seconds. With a width of 600 that is -600 and +600, so it ends where the layout put
// it. The last step starts the rows.
void QuestBoard::actStartTitle()
{
    const float width = m_pGroupTitle->getContentSize().width;
    m_pGroupTitle->runAction(engine::Sequence::create(
        {engine::MoveBy::create(0.0f, engine::Vec2(-width, 0.0f)), engine::FadeTo::create(0.0f, 255),
         engine::MoveBy::create(0.2f, engine::Vec2(width, 0.0f)),
         engine::Call::create(engine::weakCallback(this, &QuestBoard::actStartList))}));
}

// Gives each row an entry delay 0.04 seconds longer than the one before: 0.000000, 0.040000,
// 0.080000. The delay is passed as text, since this runAction overload hands its strings to the
// action spawner.
void QuestBoard::actStartList()
{
    m_pScroller->setVisible(true);
    float delay = 0.0f;
    for (const gui::Scroller::Row& row : m_pScroller->getRows()) {
        if (auto* pRow = dynamic_cast<QuestBoardListItem*>(row.second.get())) {
            char text[32];
            std::snprintf(text, sizeof(text), "%f", static_cast<double>(delay));
            pRow->runAction(std::vector<std::string>{text});
            delay += kRowDelayStep;
        }
    }
}

void QuestBoard::closeUI()
{
    componentEnable(false);
    gui::WindowManager::executeCloseWindow<QuestBoard>();
}

void QuestBoard::onEventCallBackBtnTouchEnd(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    DefaultFrontHUD::closeQuestList();
}

// The back key is consumed here: handlers are told first, then the HUD closes the quest list, and
// the base class doesn't see the key.
void QuestBoard::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        DefaultFrontHUD::closeQuestList();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void QuestBoard::onTouchQuestItem(int questID)
{
    m_selectedQuestID = questID;
    loadQuest();
}

void QuestBoard::loadQuest()
{
    const std::shared_ptr<QuestIssueOne> pIssue =
        QuestIssueManager::getInstance().getIssueOne(m_selectedQuestID);
    // The quest can have left the issue list since the row was drawn; then the tap does nothing.
    if (!pIssue) {
        return;
    }
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_selectedQuestID);
    const bool mercenaryFirst = !pSrc || (!pSrc->getSkipMercenarySelect() && pIssue->isAcceptable() &&
                                          !pIssue->isEventInPreparation());
    // A quest that skips the selection, can't be accepted or belongs to an event still in
    // preparation goes straight to the accept window with an empty mercenary.
    if (!mercenaryFirst) {
        openAccept(MercenaryListBody());
        return;
    }
    auto pParam = std::make_shared<MercenarySelect::CreateParam>();
    pParam->rect = m_rect;
    pParam->questID = m_selectedQuestID;
    // The reference keeps the board alive for as long as the selection window holds this callback.
    const engine::RefPtr<QuestBoard> pKept(this);
    pParam->onSelect = [pKept](const MercenaryListBody& body) { pKept->onTouchMercenaryItem(body); };
    MercenarySelect::createOrOpen(pParam);
}

void QuestBoard::openAccept(const MercenaryListBody& mercenary)
{
    const engine::RefPtr<QuestBoard> pKept(this);
    QuestAccept::createOrOpen(std::make_shared<QuestAccept::CreateParam>(
        m_rect, m_selectedQuestID, QuestAccept::kViewMode_Own, GmClProto::t_CUID(),
        GmClProto::e_CommunityRelationKind(), nullptr,
        [pKept](unsigned enchantFlags, unsigned bonusBits, const Characters& bonusPlayers) {
            pKept->onTouchQuestAcceptRoomSelect(enchantFlags, bonusBits, bonusPlayers);
        },
        mercenary));
}

void QuestBoard::onTouchMercenaryItem(const MercenaryListBody& body)
{
    // Looked up again because the issue list can change while the player is choosing a mercenary.
    if (QuestIssueManager::getInstance().getIssueOne(m_selectedQuestID)) {
        openAccept(body);
    }
}

void QuestBoard::onTouchQuestAcceptRoomSelect(unsigned enchantFlags, unsigned bonusBits,
                                              const Characters& bonusPlayers)
{
    const std::shared_ptr<QuestAccept> pAccept = gui::WindowManager::searchWindow<QuestAccept>();
    const std::shared_ptr<QuestIssueOne> pIssue =
        QuestIssueManager::getInstance().getIssueOne(m_selectedQuestID);
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_selectedQuestID);
    // The accept window must still be open, as the chosen mercenary is read from it, and the issue
    // UID comes from the current list.
    if (!pAccept || !pIssue || !pSrc) {
        return;
    }
    gui::WindowManager::createWindow<QuestRoomSelect>(
        nullptr, QuestRoomSelect::kRoomSelectType_Quest, m_rect, pSrc->getQuestFieldID(), enchantFlags,
        bonusBits, static_cast<int>(m_selectedQuestID), pIssue->getIssueUID(), pAccept->getMercenary(),
        bonusPlayers);
}

void QuestBoard::onHoldQuestItem(int questID)
{
    if (DefaultFrontHUD::isInitialize()) {
        DefaultFrontHUD::getInstance()->openQuestDetail(QuestDetailViewInfo::create(questID));
    }
}

void QuestBoard::recvQuestAccept_Response(engine::Ref* pObject)
{
    const auto* pAnswer = dynamic_cast<const QuestAcceptResponse*>(pObject);
    if (!pAnswer || pAnswer->request_kind != kRequestKindOwn) {
        return;
    }
    if (const std::shared_ptr<QuestAccept> pAccept = gui::WindowManager::searchWindow<QuestAccept>()) {
        pAccept->clearBusy();
    }
    if (const std::shared_ptr<QuestRoomSelect> pRoom = gui::WindowManager::searchWindow<QuestRoomSelect>()) {
        pRoom->callbackBtnAcceptError();
    }
    if ((pAnswer->result_bit & kResultBitPassed) != 0) {
        return;
    }
    std::string message;
    for (const std::string& text : quest::toStrings(pAnswer->result_message)) {
        message += text + "\n";
    }
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = NotifyWindow::kButtonType_None;
    const engine::RefPtr<QuestBoard> pKept(this);
    NotifyWindow::PopUpMessage(message, parameter, [pKept](NotifyWindow::NotifyWindowButtonAction action) {
        pKept->callbackBtnAcceptError(action);
    });
}

// Runs when the refusal notice is answered and passes that on to whichever of the two windows is
// still open.
void QuestBoard::callbackBtnAcceptError(NotifyWindow::NotifyWindowButtonAction /*action*/)
{
    if (const std::shared_ptr<QuestAccept> pAccept = gui::WindowManager::searchWindow<QuestAccept>()) {
        pAccept->callbackBtnAcceptError();
    }
    if (const std::shared_ptr<QuestRoomSelect> pRoom = gui::WindowManager::searchWindow<QuestRoomSelect>()) {
        pRoom->callbackBtnAcceptError();
    }
}

// Rebuilds the rows when the issue list changes, except while a quest is active. A list left
// without rows closes through the HUD; otherwise the entry animation plays again over the new
// rows.
void QuestBoard::eventUpdateViewList(engine::Ref* /*pObject*/)
{
    if (QuestManager::getInstance().isActiveQuest()) {
        return;
    }
    setupQuestList();
    if (m_pRowData->data.empty()) {
        DefaultFrontHUD::closeQuestList();
        return;
    }
    actStartList();
}

void QuestBoard::onEnter()
{
    MenuContentWindow::onEnter();
    // The listeners go in onExit, before the board can go.
    QuestManager::event[kQuestEventAccept].addEventListener(
        this, [this](engine::Ref* pObject) { recvQuestAccept_Response(pObject); });
    QuestManager::event[kQuestEventIssueList].addEventListener(
        this, [this](engine::Ref* pObject) { eventUpdateViewList(pObject); });
    m_pBtnReturn->addEventHandler(this, static_cast<EventAction>(&QuestBoard::onEventCallBackBtnTouchEnd),
                                  gui::kEvent_TouchUpInside, nullptr);
    bindScroller();
}

void QuestBoard::onExit()
{
    // Compared first, so that music that did not change is not faded and restarted.
    if (SoundManager::getCurrentPlayingBGM() != m_bgmID) {
        SoundManager::playMusicAfterFade(m_bgmID, kMusicFadeSeconds, true);
    }
    // The scroller lets go of the container before the data in it is cleared, so it can't ask for
    // rows that are gone.
    unbindScroller();
    clearScroller();
    m_pBtnReturn->removeEventHandler(this, static_cast<EventAction>(&QuestBoard::onEventCallBackBtnTouchEnd),
                                     gui::kEvent_TouchUpInside);
    QuestManager::event[kQuestEventIssueList].removeEventListener(this);
    QuestManager::event[kQuestEventAccept].removeEventListener(this);
    // The selection and accept windows call back into the board, so they are closed along with it.
    gui::WindowManager::executeCloseWindow<QuestAcceptRewardDetail>();
    gui::WindowManager::executeCloseWindow<MercenarySelect>();
    gui::WindowManager::executeCloseWindow<QuestAccept>();
    MenuContentWindow::onExit();
}

} // namespace jqv
