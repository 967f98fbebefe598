/*
 * Runs a pop-up for one quest, from filling its labels and difficulty stars to handing the player
 * over to the accept windows. Opening fills the labels before the animation starts, whether the
 * window is new or reused. The go button leads through mercenary selection, or past it when the
 * quest skips that step, to the accept window, whose callback then opens room selection. The steps
 * share the stored quest ID and the pop-up rectangle, and each step looks the quest up again by
 * that ID and stops when it is gone.
 */
#include "quest_gui/board/QuestBoardMessage.h"

#include "base/object/CCMakeShared.h"
#include "base/utility/CheckedFormat.h"
#include "engine/base/WeakRef.h"
#include "field_window/mercenary/MercenarySelect.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "quest/QuestDisplay.h"
#include "quest/QuestIssueManager.h"
#include "quest/QuestIssueOne.h"
#include "quest/QuestSrcChapterOne.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestSrcOne.h"
#include "quest_gui/DifficultyGroup.h"
#include "quest_gui/QuestPopUp.h"
#include "quest_gui/QuestTexts.h"
#include "quest_gui/board/QuestAccept.h"
#include "quest_gui/roomselect/QuestRoomSelect.h"
#include "system/localize/LocalizeText.h"

namespace jqv {

namespace {

using quest::questText;

} // namespace

// The template argument names the type to search for and to create, so a derived pop-up shares
// this path by passing its own type.
void QuestBoardMessage::createOrOpen(const CreateParam& param)
{
    createOrOpenOf<QuestBoardMessage>(param);
}

QuestBoardMessage* QuestBoardMessage::create(const CreateParam& param)
{
    // Construction and init are separate because init makes virtual calls, for the layout path
    // among others, which would not reach a derived override from the base constructor.
    auto* pWindow = new QuestBoardMessage();
    return engine::finishCreate(pWindow, pWindow->init(param));
}

QuestBoardMessage::~QuestBoardMessage() = default;

// The order matters: initComponent must find the parts before updateInfo writes to them, because
// updateInfo does not check them for null. A false return at either check leaves before anything
// is filled or opened.
bool QuestBoardMessage::init(const CreateParam& param)
{
    // Kept in the member because the mercenary, accept and room windows are later opened with the
    // same rectangle.
    m_rect = quest::getPopUpTargetRect();
    if (!MenuContentWindow::init(m_rect)) {
        return false;
    }
    // Clears only the opaque bit and keeps the other attributes the base init has set.
    setAttributes(getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque));
    m_pRoot =
        cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(getRootComponentsFilePath()));
    if (!m_pRoot || !initComponent()) {
        return false;
    }
    updateInfo(param);
    addChildComponent(m_pRoot.get());
    openUI();
    return true;
}

// Looks the parts up by name and succeeds only if all eight exist, so a derived layout has to
// carry the same names and component types.
bool QuestBoardMessage::initComponent()
{
    m_pBtnGo = m_pRoot->findChildComponentByName<gui::Button>("btnGo");
    m_pBtnBackGround = m_pRoot->findChildComponentByName<gui::Button>("btnBackGround");
    m_pLabelMessage = m_pRoot->findChildComponentByName<gui::Label>("labelMessage");
    m_pLabelQuestName = m_pRoot->findChildComponentByName<gui::Label>("labelQuestName");
    m_pLabelQuestChapterName = m_pRoot->findChildComponentByName<gui::Label>("labelQuestChapterName");
    m_pGroupBase = m_pRoot->findChildComponentByName<gui::Group>("groupBase");
    m_pGroupDifficulty = m_pRoot->findChildComponentByName<gui::Group>("groupDifficulty");
    m_pGroupQuestData = m_pRoot->findChildComponentByName<gui::Group>("groupQuestData");
    return m_pBtnGo && m_pBtnBackGround && m_pLabelMessage && m_pLabelQuestName && m_pLabelQuestChapterName &&
           m_pGroupBase && m_pGroupDifficulty && m_pGroupQuestData;
}

// Serves both a new window and a reused one, so it must overwrite or clear what an earlier quest
// left. With an unknown quest the ID is stored but the labels stay as they are, and onTapGo then
// finds no quest and does nothing.
void QuestBoardMessage::updateInfo(const CreateParam& param)
{
    m_questID = param.questID;
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    if (!pSrc) {
        return;
    }
    // A missing chapter is tolerated: its label is formatted with an empty name.
    const std::shared_ptr<QuestSrcChapterOne> pChapter =
        QuestSrcManager::getInstance().getSrcChapterOne(pSrc->getChapterID());
    // The formats come with the downloaded texts: only their one name is filled.
    m_pLabelQuestName->setText(
        checked_format::formatText(questText("quest_board_message.quest_name"), pSrc->getName()).text);
    m_pLabelQuestChapterName->setText(
        checked_format::formatText(questText("quest_board_message.quest_chapter_name"),
                                   pChapter ? pChapter->getName() : std::string())
            .text);
    // A reused window may still carry the reduced scale of a longer chapter name.
    m_pLabelQuestChapterName->setScale(1.0f);
    const float width = m_pLabelQuestChapterName->getContentSize().width;
    // Shrinks a long name to fit and never enlarges a short one: a width of 500 gives a scale of
    // 0.8, while 400 or less keeps 1.0.
    if (width > kChapterNameWidth) {
        m_pLabelQuestChapterName->setScale(kChapterNameWidth / width);
    }
    // Without this, stars of the previous quest would stay beside the new ones; it also empties
    // the group when the new quest shows no difficulty.
    m_pGroupDifficulty->removeAllChildComponents();
    if (quest::isDifficultyView(pSrc->getDifficulty())) {
        if (gui::Group* pStars = quest::createDifficultyGroup(pSrc->getDifficulty())) {
            pStars->setAnchor(static_cast<int>(gui::Anchor::kHorizontalCenter));
            pStars->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            m_pGroupDifficulty->addChildComponent(pStars);
        }
    }
    // Aligned last, once the texts, the chapter scale and the stars are final.
    m_pGroupQuestData->setupAlign();
}

// Called at the end of init and again when an existing window is reused; visibility is set in the
// callback handed to the opening animation.
void QuestBoardMessage::openUI()
{
    quest::runPopUpOpen(*m_pGroupBase, m_pBtnBackGround.get(), [this] { setVisible(true); });
}

void QuestBoardMessage::closeUI()
{
    // The closing callback holds only a weak reference, so it neither keeps the window alive nor
    // touches one already destroyed. Locking it gives a strong reference for the length of the
    // callback.
    const engine::WeakRef<QuestBoardMessage> pWeak(this);
    quest::runPopUpClose(*m_pGroupBase, m_pBtnBackGround.get(), [pWeak] {
        const engine::RefPtr<QuestBoardMessage> pKept = pWeak.lock();
        if (!pKept) {
            return;
        }
        gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(pKept.get()));
    });
}

void QuestBoardMessage::onTapBG(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

// The back key tells the registered handlers first, then closes, and is not passed to the base
// class. Other keys, and a null event, go to the base.
void QuestBoardMessage::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        closeUI();
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void QuestBoardMessage::onTapGo(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    if (!pSrc) {
        return;
    }
    // Quests that skip the selection go on with a default-constructed mercenary body.
    if (pSrc->getSkipMercenarySelect()) {
        openAccept(MercenaryListBody());
        return;
    }
    auto pParam = std::make_shared<MercenarySelect::CreateParam>();
    pParam->rect = m_rect;
    pParam->questID = m_questID;
    pParam->onSelect = engine::weakCallback(this, &QuestBoardMessage::onTapMercenaryItem);
    MercenarySelect::createOrOpen(pParam);
}

// Both routes from onTapGo meet here. The chosen mercenary travels inside the accept window and is
// read back from it in onTapQuestAcceptRoomSelect.
void QuestBoardMessage::openAccept(const MercenaryListBody& mercenary)
{
    QuestAccept::createOrOpen(std::make_shared<QuestAccept::CreateParam>(
        m_rect, m_questID, QuestAccept::kViewMode_Own, GmClProto::t_CUID(),
        GmClProto::e_CommunityRelationKind(), nullptr,
        engine::weakCallback(this, &QuestBoardMessage::onTapQuestAcceptRoomSelect), mercenary));
}

// Time passes while the player chooses, so the quest is checked again before moving on.
void QuestBoardMessage::onTapMercenaryItem(const MercenaryListBody& body)
{
    if (QuestSrcManager::getInstance().getSrcOne(m_questID)) {
        openAccept(body);
    }
}

void QuestBoardMessage::onTapQuestAcceptRoomSelect(unsigned int enchantFlags, unsigned int bonusBits,
                                                   const Characters& members)
{
    // The callback arguments do not include the mercenary, so the open accept window is needed to
    // supply it; without that window nothing happens.
    const std::shared_ptr<QuestAccept> pAccept = gui::WindowManager::searchWindow<QuestAccept>();
    if (!pAccept) {
        return;
    }
    const std::shared_ptr<QuestIssueOne> pIssue = QuestIssueManager::getInstance().getIssueOne(m_questID);
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    // Both are required: the source gives the field ID and the issue gives the issue UID.
    if (!pIssue || !pSrc) {
        return;
    }
    gui::WindowManager::createWindow<QuestRoomSelect>(
        nullptr, QuestRoomSelect::kRoomSelectType_Quest, m_rect, pSrc->getQuestFieldID(), enchantFlags,
        bonusBits, static_cast<int>(m_questID), pIssue->getIssueUID(), pAccept->getMercenary(), members);
}

// Handlers are added on each enter and removed in onExit, so the two lists must match or a
// re-entered window would handle one tap twice.
void QuestBoardMessage::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(QuestBoardMessage::onTapGo, m_pBtnGo, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(QuestBoardMessage::onTapBG, m_pBtnBackGround, gui::kEvent_TouchUpInside);
}

void QuestBoardMessage::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestBoardMessage::onTapGo, m_pBtnGo, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestBoardMessage::onTapBG, m_pBtnBackGround, gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

} // namespace jqv
