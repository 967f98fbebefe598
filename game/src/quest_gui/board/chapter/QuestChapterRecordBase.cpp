/*
 * Builds a chapter row from a layout file and keeps it in step with the chapter it shows. init
 * loads the layout, lets the subclass collect its parts through initComponent, and only then fills
 * them through updateInfo and updateView. The row stores just the chapter ID and its display
 * settings; the chapter and master record are looked up again on each update and tap, so one that
 * has gone is simply skipped. The tap handler is connected only while the row is on stage.
 */
#include "quest_gui/board/chapter/QuestChapterRecordBase.h"

#include "base/logging/Log.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/IActionSpawner.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "hud/DefaultFrontHUD.h"
#include "quest/QuestDisplay.h"
#include "quest/QuestHistoryManager.h"
#include "quest/QuestIssueChapterOne.h"
#include "quest/QuestIssueManager.h"
#include "quest/QuestSrcChapterOne.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestSrcOne.h"
#include "quest_gui/DifficultyGroup.h"
#include "quest_gui/QuestPicture.h"
#include "quest_gui/board/QuestBoardOpenInfo.h"
#include "sprite/Sprite.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Action.h"

#include <algorithm>

namespace jqv {

namespace {

constexpr std::uint8_t kOpaque = 255;

// The sizes are stored as numbers in the quest_texts table, next to the texts.
float sizeParameter(const char* pKey)
{
    return static_cast<float>(LocalizeText::get("quest_texts", pKey).number_value());
}

} // namespace

// The static is filled on the first call and not at program start, so the text table has to be
// loaded before anyone asks for a size. The other size getters work the same way.
float QuestChapterRecordBase::getBannerRecordWidth()
{
    static const float s_value = sizeParameter("quest_chapter_record_param.bannerRecordWidth");
    return s_value;
}

float QuestChapterRecordBase::getBannerRecordHeight()
{
    static const float s_value = sizeParameter("quest_chapter_record_param.bannerRecordHeight");
    return s_value;
}

float QuestChapterRecordBase::getBannerRecordNameViewWidth()
{
    static const float s_value = sizeParameter("quest_chapter_record_param.bannerRecordNameViewWidth");
    return s_value;
}

float QuestChapterRecordBase::getNormalRecordWidth()
{
    static const float s_value = sizeParameter("quest_chapter_record_param.normalRecordWidth");
    return s_value;
}

float QuestChapterRecordBase::getNormalRecordHeight()
{
    static const float s_value = sizeParameter("quest_chapter_record_param.normalRecordHeight");
    return s_value;
}

float QuestChapterRecordBase::getNormalRecordNameViewWidth()
{
    static const float s_value = sizeParameter("quest_chapter_record_param.normalRecordNameViewWidth");
    return s_value;
}

// The banner record uses this height when its index is one below the chapter count, and the second
// height otherwise.
float QuestChapterRecordBase::getRecordAttachLineHeight1()
{
    static const float s_value = sizeParameter("quest_chapter_record_param.recordAttachLineHeight1");
    return s_value;
}

float QuestChapterRecordBase::getRecordAttachLineHeight2()
{
    static const float s_value = sizeParameter("quest_chapter_record_param.recordAttachLineHeight2");
    return s_value;
}

QuestChapterRecordBase::~QuestChapterRecordBase() = default;

// Kept outside the findPart template, so the header does not need the log include.
void QuestChapterRecordBase::logMissing(const char* pClass, const char* pName)
{
    log::push(log::DebugChannel, log::Debug, "Error Component Find %s::initComponent = [%s]", pClass, pName);
}

// The order matters: the parts are searched under m_pRoot, and updateView uses them without null
// checks. A false from any step therefore has to stop the creation.
bool QuestChapterRecordBase::init(const CreateInfo& info)
{
    if (!gui::Component::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(getLayoutFile());
    if (!m_pRoot) {
        return false;
    }
    addChildComponent(m_pRoot.get());
    // Virtual, so the subclass's parts are found too before the first update.
    if (!initComponent()) {
        return false;
    }
    updateInfo(info);
    return true;
}

// Looks up every part before checking, so one run logs all that are missing. A subclass calls this
// first and then finds its own.
bool QuestChapterRecordBase::initComponent()
{
    static constexpr const char* kClass = "QuestChapterRecordBase";
    m_pBtnRecord = findPart<gui::Button>("btnRecord", kClass);
    m_pImageBackGround = findPart<gui::Image>("imageBackGround", kClass);
    m_pGroupDifficulty = findPart<gui::Group>("groupDifficulty", kClass);
    m_pImageNew = findPart<gui::Image>("imageNew", kClass);
    m_pImageClear = findPart<gui::Image>("imageClear", kClass);
    m_pLabelName = findPart<gui::Label>("labelName", kClass);
    return m_pBtnRecord && m_pImageBackGround && m_pGroupDifficulty && m_pImageNew && m_pImageClear &&
           m_pLabelName;
}

void QuestChapterRecordBase::updateInfo(const CreateInfo& info)
{
    // Stored first because updateView and its helpers read the chapter ID from m_info.
    m_info = info;
    // runAction sets the root's opacity to 0, so a record reused after or during its entry
    // animation has to be made visible again.
    m_pRoot->setOpacity(kOpaque);
    updateView();
}

// On false pChapter may still be set, when only the master record is missing, so callers go by the
// result and not by the pointers.
bool QuestChapterRecordBase::findChapter(std::shared_ptr<QuestIssueChapterOne>& pChapter,
                                         std::shared_ptr<QuestSrcChapterOne>& pSrc) const
{
    pChapter = QuestIssueManager::getInstance().getIssueChapterByID(m_info.chapterID);
    pSrc = pChapter ? pChapter->getSrcChapterOne() : nullptr;
    return pChapter && pSrc;
}

void QuestChapterRecordBase::updateView()
{
    std::shared_ptr<QuestIssueChapterOne> pChapter;
    std::shared_ptr<QuestSrcChapterOne> pSrc;
    if (!findChapter(pChapter, pSrc)) {
        return;
    }
    updateViewDifficulty();
    updateViewNew(*pChapter);
    updateViewClear(*pChapter, *pSrc);
    updateViewBackGround();
    // The size comes from the virtual getComponentSize, so a subclass must have updated its extra
    // parts by now. The anchors are applied afterwards because they place the children relative to
    // this size.
    setContentSize(getComponentSize());
    applyToTransformFromAnchorRecursive();
}

void QuestChapterRecordBase::updateViewDifficulty()
{
    // The stars are rebuilt on each update, so the old ones go first or they would pile up.
    m_pGroupDifficulty->removeAllChildComponents();
    gui::Group* pStars = quest::createDifficultyGroup(
        QuestIssueManager::getInstance().getDifficultyChapterForView(m_info.chapterID));
    if (pStars) {
        m_pGroupDifficulty->addChildComponent(pStars);
    }
    // A chapter for which no stars are created hides the whole group.
    m_pGroupDifficulty->setVisible(pStars != nullptr);
}

void QuestChapterRecordBase::updateViewNew(const QuestIssueChapterOne& chapter)
{
    m_pImageNew->setVisible(chapter.isNew());
}

// Shows the stamp on cleared chapters that have no banner image. Its picture comes from one quest
// of the chapter and changes once all the chapter's stamps are complete.
void QuestChapterRecordBase::updateViewClear(const QuestIssueChapterOne& chapter,
                                             const QuestSrcChapterOne& src)
{
    const bool visible = chapter.isClear() && src.getBannerImageID().empty();
    m_pImageClear->setVisible(visible);
    if (!visible) {
        return;
    }
    std::vector<std::shared_ptr<QuestSrcOne>> quests =
        QuestSrcManager::getInstance().getSrcOneFromChapter(m_info.chapterID);
    // min_element returns end for an empty list, which must not be dereferenced. The image then
    // keeps the picture it had.
    if (quests.empty()) {
        return;
    }
    // The lowest quest id, so the stamp does not depend on the order of a hash map.
    const auto pFirst = *std::min_element(quests.begin(), quests.end(), [](const auto& pA, const auto& pB) {
        return pA->getQuestID() < pB->getQuestID();
    });
    const bool complete = QuestHistoryManager::getInstance().isStampAllComplete(m_info.chapterID);
    quest::setPictureIfChanged(*m_pImageClear, quest::getStampPath(pFirst->getStampIconID(), complete, ""));
}

// The plain row is as large as its layout; a subclass that adds parts outside the root adds their
// size.
engine::Size QuestChapterRecordBase::getComponentSize() const
{
    return m_pRoot->getContentSize();
}

void QuestChapterRecordBase::runAction(const std::vector<std::string>& params)
{
    // Hidden right away, so a row still waiting for its delay does not appear before its
    // animation.
    m_pRoot->setOpacity(0);
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner(kEntryActionName);
    if (engine::FiniteTimeAction* pAction =
            pSpawner ? pSpawner->createAction(kEntrySeconds, &params) : nullptr) {
        m_pRoot->runAction(pAction);
    }
}

void QuestChapterRecordBase::onTapRecord(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    std::shared_ptr<QuestIssueChapterOne> pChapter;
    std::shared_ptr<QuestSrcChapterOne> pSrc;
    // The chapter is looked up at the time of the tap, as it may have gone since the row was
    // drawn. The HUD is checked before getInstance is used.
    if (!findChapter(pChapter, pSrc) || !DefaultFrontHUD::isInitialize()) {
        return;
    }
    DefaultFrontHUD::getInstance()->openQuestList(
        QuestBoardOpenInfo::create(pSrc->getKind(), pChapter->getID()));
}

// Connects the tap here and not in init, so that it pairs with onExit: a row that leaves and comes
// back has one handler and not two.
void QuestChapterRecordBase::onEnter()
{
    gui::Component::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(QuestChapterRecordBase::onTapRecord, m_pBtnRecord.get(),
                               gui::kEvent_TouchUpInside);
}

void QuestChapterRecordBase::onExit()
{
    // Must name the same method, button and event as onEnter for the handler to be found.
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestChapterRecordBase::onTapRecord, m_pBtnRecord.get(),
                                  gui::kEvent_TouchUpInside);
    gui::Component::onExit();
}

} // namespace jqv
