/*
 * Shows skill rows in a pop-up whose height follows its content. openUI notes the ID of each
 * listed skill, fills the rows and refreshes them, and each row then asks the detail table for its
 * texts and pictures. An answered row lays itself out and reports its ID to the window, which
 * waits until no ID is left before it measures the groups and reveals the frame. closeUI drops the
 * rows and their pending requests, so a later opening builds new ones in the same window.
 */
#include "item_gui/EquipmentSkillDetailWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "engine/base/WeakRef.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"
#include "gui/SolidColorRectangle.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/ItemPaths.h"
#include "item_gui/ItemPopUp.h"
#include "sprite/Sprite.h"

#include <algorithm>
#include <cstdio>

namespace jqv {
namespace {

constexpr int kHorizontalCenter = static_cast<int>(gui::Anchor::kHorizontalCenter);
constexpr int kCenter = static_cast<int>(gui::Anchor::kCenter);
constexpr std::uint32_t kClearedAttributes = 0x10001;
constexpr std::uint32_t kSetAttributes = 0x30;
constexpr float kBlockerScale = 1.5F;
constexpr std::uint8_t kBlockerAlpha = 128;
constexpr unsigned kScrollBarHidden = 0;
constexpr unsigned kScrollBarShown = 2;

gui::Component* windowFactoryBuild(const std::string& path)
{
    // The factory is set up on first use, so callers need no setup of their own.
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    return gui::WindowFactory::getInstance()->createWindowFromFile(path);
}

void showPicture(gui::Image* pImage, const std::string& path)
{
    if (pImage) {
        // An empty path clears the sprite, so a reused row does not keep the picture of its former
        // skill.
        pImage->setSprite(path.empty() ? nullptr : Sprite::create(path));
    }
}

void alignGroup(gui::Component* pComponent)
{
    // Components that are not groups have nothing to align and are passed over.
    if (auto* pGroup = dynamic_cast<gui::Group*>(pComponent)) {
        pGroup->setupAlign();
    }
}

std::string levelText(std::int32_t level)
{
    // The prefix takes 5 characters, a 32-bit number at most 10 and the end mark 1, so 32 bytes
    // are enough.
    char text[32];
    std::snprintf(text, sizeof(text), "Lv : %u", static_cast<unsigned>(level));
    return text;
}

} // namespace

EquipmentSkillDetailWindow::Record* EquipmentSkillDetailWindow::Record::create(gui::Group* pParent)
{
    auto* pRecord = new Record();
    return engine::finishCreate(pRecord, pRecord->init(pParent));
}

// Clearing the parent makes a second call do nothing. The parent is a plain pointer, so this must
// run while the group still exists.
void EquipmentSkillDetailWindow::Record::detach()
{
    if (m_pView && m_pParent) {
        m_pParent->removeChildComponent(m_pView.get());
    }
    m_pParent = nullptr;
}

bool EquipmentSkillDetailWindow::Record::init(gui::Group* pParent)
{
    m_pView = windowFactoryBuild(kRowLayoutFile);
    if (!m_pView || pParent == nullptr) {
        log::push(log::Item, log::Error, "[EquipmentSkillDetailWindow::Record] Failed to create Gui.");
        return false;
    }
    m_pLayout = m_pView->findChildComponentByName<gui::Group>("layout");
    m_pNameFrame = m_pView->findChildComponentByName<gui::Group>("skill_name_frame");
    m_pName = m_pView->findChildComponentByName<gui::LabelTTF>("skill_name");
    m_pLevel = m_pView->findChildComponentByName<gui::LabelTTF>("skill_level");
    m_pRecastName = m_pView->findChildComponentByName<gui::LabelTTF>("recast_name");
    m_pRecastTime = m_pView->findChildComponentByName<gui::LabelTTF>("recast_time");
    m_pExplain = m_pView->findChildComponentByName<gui::LabelTTF>("explain");
    m_pSkillType = m_pView->findChildComponentByName<gui::Image>("skill_type");
    m_pActionAttribute = m_pView->findChildComponentByName<gui::Image>("action_attribute");
    m_pElement = m_pView->findChildComponentByName<gui::Image>("skill_element");
    m_pEffectShowKind = m_pView->findChildComponentByName<gui::Image>("effect_show_kind");
    m_pImageFrame = m_pView->findChildComponentByName<gui::Image9Slice>("imageframe");
    // The image frame is left out of this check because a row layout may lack it; its uses test
    // the pointer instead.
    if (!m_pLayout || !m_pNameFrame || !m_pName || !m_pLevel || !m_pRecastName || !m_pRecastTime ||
        !m_pExplain || !m_pSkillType || !m_pActionAttribute || !m_pElement || !m_pEffectShowKind) {
        log::push(log::Item, log::Error, "[EquipmentSkillDetailWindow::Record] Failed to create Gui.");
        return false;
    }
    m_pParent = pParent;
    // The row joins the group as the last step, so a failed init leaves the group unchanged.
    pParent->addChildComponent(m_pView.get());
    return true;
}

// Only stores the values; the row on screen changes with the next refresh.
void EquipmentSkillDetailWindow::Record::setSkill(const SkillOne& skill)
{
    m_name = skill.name;
    m_skillID = skill.skillID;
    m_level = skill.level;
    m_maxLevel = skill.maxLevel;
    m_recastTime = skill.recastTime;
    m_skillType = skill.skillType;
    m_effectShowKind = skill.effectShowKind;
    m_slotKind = skill.slotKind;
}

void EquipmentSkillDetailWindow::Record::setVisible(bool visible)
{
    m_pView->setVisible(visible);
}

bool EquipmentSkillDetailWindow::Record::isVisible() const
{
    return m_pView->isVisible();
}

void EquipmentSkillDetailWindow::Record::setAnchor(int anchor)
{
    m_pView->setAnchor(anchor);
}

// Shows what the skill itself carries and hides what the detail table supplies. All of this must
// come before the request, since the table may answer within the call and the hiding would then
// undo what the answer has shown.
void EquipmentSkillDetailWindow::Record::refresh()
{
    // layoutAfterDetail adds a margin to the size it reads back, so a refreshed row starts again
    // from an empty size.
    m_pLayout->setContentSize(engine::Size());
    if (m_pImageFrame) {
        m_pImageFrame->setContentSize(engine::Size());
    }
    m_pName->setText(m_name);
    // The name stays hidden until the answer, which replaces it with the name from the detail.
    m_pName->setVisible(false);
    m_pLevel->setText(levelText(m_level));
    showPicture(m_pSkillType, item::skill::generatePathFromSkillSlotKind(m_slotKind));
    // The recast time needs both a value and skill type 1; otherwise its caption and its number
    // are hidden together.
    const bool showRecast = m_recastTime.has_value() && m_skillType == 1;
    if (showRecast) {
        char text[32];
        // Whole seconds, with the rest cut off: 12500 shows as 12sec.
        std::snprintf(text, sizeof(text), "%dsec", *m_recastTime / 1000);
        m_pRecastTime->setText(text);
    }
    m_pRecastName->setVisible(showRecast);
    m_pRecastTime->setVisible(showRecast);
    m_pEffectShowKind->setVisible(false);
    m_pExplain->setVisible(false);
    m_pElement->setVisible(false);
    m_pActionAttribute->setVisible(false);
    // The callback keeps the record alive until the table answers.
    const engine::RefPtr<Record> pKept(this);
    // The record's address is the key of the request, and releaseRecords cancels with the same
    // address.
    ItemSkillDetailTable::instance().request(
        m_skillID, this,
        [pKept](const ItemSkillDetailTable::Result& result) { pKept->onReceiveSkillDetail(result); });
}

// Completes the row with the answered detail, then lays it out and reports it. An answer without a
// detail returns early: the hidden parts stay hidden and the window is not told, so the skill's ID
// stays awaited.
void EquipmentSkillDetailWindow::Record::onReceiveSkillDetail(const ItemSkillDetailTable::Result& result)
{
    if (!result.success || !result.detail) {
        return;
    }
    const ItemSkillDetail& detail = *result.detail;
    m_pExplain->setText(detail.explain);
    m_pExplain->setVisible(true);
    showPicture(m_pEffectShowKind, item::skill::generatePathFromSkillEffectShowKind(detail.effectShowKind));
    m_pEffectShowKind->setVisible(true);
    const std::string elementPath = item::skill::generatePathFromSkillElement(detail.element);
    showPicture(m_pElement, elementPath);
    // An element may have no picture, in which case the image is hidden rather than shown empty.
    m_pElement->setVisible(!elementPath.empty());
    showPicture(m_pActionAttribute,
                item::skill::generatePathFromSkillActionAttribute(detail.actionAttribute));
    m_pActionAttribute->setVisible(true);
    m_pName->setText(detail.name);
    m_pName->setVisible(true);
    // Must follow the texts and the visibility changes, which decide the sizes, and precede the
    // report, because the window measures the rows when the last one comes in.
    layoutAfterDetail();
    if (m_sizeChanged) {
        // The ID travels in a capsule because the callback takes a plain Ref; onChangeRecordSize
        // unpacks it.
        m_sizeChanged(cc_make_capsule(m_skillID));
    }
}

// Aligns from the inside out, as each outer group needs the final size of the inner ones: first
// the name frame, then the groups around the explanation, and the row's layout last.
void EquipmentSkillDetailWindow::Record::layoutAfterDetail()
{
    m_pNameFrame->setupAlign();
    for (gui::Component* pAt = m_pExplain->getParentComponent(); pAt != nullptr && pAt != m_pLayout;
         pAt = pAt->getParentComponent()) {
        alignGroup(pAt);
    }
    m_pLayout->setupAlign();
    const engine::Size size = m_pLayout->getContentSize();
    // Adds space below the content: an aligned height of 120 becomes 130, and the image frame
    // below is stretched to the same 130.
    m_pLayout->setContentSize(engine::Size(size.width, size.height + kRecordHeightMargin));
    if (m_pImageFrame) {
        m_pImageFrame->set9SliceScaleSize(
            engine::Size(m_pImageFrame->getContentSize().width, m_pLayout->getContentSize().height));
    }
}

// Reuses a window that is still in the window stack, even one moved to the back by closing. For
// such a window showFrontHud has no effect, since only init applies it. The opened callback runs
// at once here, while for a new window it is handed to the window manager.
void EquipmentSkillDetailWindow::createOrOpen(const std::vector<SkillOne>& skills, bool showFrontHud,
                                              const OpenedCallback& opened,
                                              const std::vector<SkillOne>& others)
{
    if (const std::shared_ptr<EquipmentSkillDetailWindow> pOpen =
            gui::WindowManager::searchWindow<EquipmentSkillDetailWindow>()) {
        pOpen->openUI(skills, others);
        gui::WindowManager::bringToFront(pOpen);
        if (opened) {
            opened(pOpen);
        }
        return;
    }
    gui::WindowManager::createWindow<EquipmentSkillDetailWindow>(opened, skills, showFrontHud, others);
}

EquipmentSkillDetailWindow* EquipmentSkillDetailWindow::create(const std::vector<SkillOne>& skills,
                                                               bool showFrontHud,
                                                               const std::vector<SkillOne>& others)
{
    auto* pWindow = new EquipmentSkillDetailWindow();
    return engine::finishCreate(pWindow, pWindow->init(skills, showFrontHud, others));
}

// The rows go with the window's own tree.
EquipmentSkillDetailWindow::~EquipmentSkillDetailWindow()
{
    releaseRecords(false);
}

// Cuts each row's ties to the table and to the window before letting it go. A pending request
// holds its own reference to the record, so clearing the list alone would not end it.
void EquipmentSkillDetailWindow::releaseRecords(bool detach)
{
    for (RecordList* pRecords : {&m_firstRecords, &m_secondRecords}) {
        for (const std::shared_ptr<Record>& pRecord : *pRecords) {
            // The table is asked only if it exists, as the window may be destroyed when the table
            // is already gone.
            if (ItemSkillDetailTable::isInitialized()) {
                ItemSkillDetailTable::instance().cancel(pRecord.get());
            }
            // The callback captures the window as a plain pointer, so a record that lives on must
            // not keep it.
            pRecord->setSizeChanged(nullptr);
            if (detach) {
                pRecord->detach();
            }
        }
        pRecords->clear();
    }
}

// Builds the window's fixed parts once, then opens it with the lists; later openings go straight
// to openUI.
bool EquipmentSkillDetailWindow::init(const std::vector<SkillOne>& skills, bool showFrontHud,
                                      const std::vector<SkillOne>& others)
{
    if (!init(showFrontHud)) {
        return false;
    }
    openUI(skills, others);
    return true;
}

bool EquipmentSkillDetailWindow::init(bool showFrontHud)
{
    if (!gui::Window::init()) {
        return false;
    }
    m_pView = windowFactoryBuild(kLayoutFile);
    if (!m_pView) {
        log::push(log::Item, log::Error, "Failed to load view file. %s", kLayoutFile);
        return false;
    }
    const engine::Size viewSize = m_pView->getContentSize();
    item::popup::placeInTargetRect(*this, item::popup::getTargetRect(), viewSize);
    m_pView->setAnchor(kCenter);
    m_pView->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
    addChildComponent(m_pView.get());
    // Clears before it sets, and leaves other bits alone: 0x10003 becomes 0x32.
    std::uint32_t attributes = (getAttributes() & ~kClearedAttributes) | kSetAttributes;
    if (showFrontHud) {
        attributes |= gui::kWindowAttribute_ShowFrontHud;
    }
    setAttributes(attributes);

    m_pListScroll = m_pView->findChildComponentByName<gui::ScrollArea>("ListScroll");
    m_pCloseButton = m_pView->findChildComponentByName<gui::Button>("CloseButton");
    m_pWindow = m_pView->findChildComponentByName<gui::Image9Slice>("Window");
    m_pParameterLayout = m_pView->findChildComponentByName<gui::Group>("ParameterLayout");
    m_pWindowLayout = m_pView->findChildComponentByName<gui::Group>("WindowLayout");
    // Each part is paired with a name so that the log can tell which one the layout lacks.
    const std::pair<bool, const char*> checks[] = {{m_pListScroll != nullptr, "m_pListScroll"},
                                                   {m_pCloseButton != nullptr, "CloseButton"},
                                                   {m_pWindow != nullptr, "Window"},
                                                   {m_pParameterLayout != nullptr, "ParameterLayout"},
                                                   {m_pWindowLayout != nullptr, "WindowLayout"}};
    for (const auto& [found, name] : checks) {
        if (!found) {
            log::push(log::Item, log::Error, "Failed to initialize EquipmentSkillDetailWindow.%s", name);
            return false;
        }
    }
    // onChangeRecordSize shrinks the scroll area for short lists, so the layout's own size is kept
    // as the limit for later, longer ones.
    m_listScrollSize = m_pListScroll->getContentSize();
    return createBlocker() && createSkillGroups();
}

// Makes the dimmed button behind the pop-up, which darkens the surroundings and closes the window
// when tapped.
bool EquipmentSkillDetailWindow::createBlocker()
{
    gui::SolidColorRectangle* pRectangle =
        gui::SolidColorRectangle::create(0, 0, 0, kBlockerAlpha, m_pView->getContentSize());
    m_pBlocker = pRectangle ? gui::Button::create(pRectangle, nullptr) : nullptr;
    if (!m_pBlocker) {
        return false;
    }
    // The button tests touches on its picture: from the button's origin the rectangle fills the
    // button's box, so the dim and the touch area both cover the whole screen around the view.
    pRectangle->setAnchorPoint(engine::Vec2(0.0F, 0.0F));
    m_pBlocker->setContentSize(m_pView->getContentSize());
    m_pBlocker->setTouchEnabled(true);
    m_pBlocker->setAnchor(kCenter);
    m_pBlocker->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
    // Reaches beyond the view on all sides: a view of 800 by 600 gets a blocker of 1200 by 900.
    m_pBlocker->setScale(kBlockerScale);
    // The negative order puts the blocker behind the view's other parts, so it does not cover the
    // list or the close button.
    m_pView->addChildComponent(m_pBlocker.get(), -1);
    return true;
}

bool EquipmentSkillDetailWindow::createSkillGroups()
{
    m_pFirstGroup = gui::Group::create();
    m_pArrow = gui::Image::create(kArrowPicture);
    m_pSecondGroup = gui::Group::create();
    if (!m_pFirstGroup || !m_pArrow || !m_pSecondGroup) {
        return false;
    }
    // The parts join the layout in the order upper list, arrow, lower list, each centered and hung
    // from its top edge.
    for (gui::Component* pPart :
         {static_cast<gui::Component*>(m_pFirstGroup.get()), static_cast<gui::Component*>(m_pArrow.get()),
          static_cast<gui::Component*>(m_pSecondGroup.get())}) {
        pPart->setAnchor(kHorizontalCenter);
        pPart->setAnchorPoint(engine::Vec2(0.5F, 1.0F));
        m_pParameterLayout->addChildComponent(pPart);
    }
    for (gui::Group* pGroup : {m_pFirstGroup.get(), m_pSecondGroup.get()}) {
        pGroup->setAlign(gui::Group::kAlignVertical);
        pGroup->setGap(kGroupGap);
        pGroup->setAutoSize(true);
    }
    return true;
}

// Prepares everything an answer relies on before refresh sends the requests, because an answer can
// arrive inside that call. The awaited IDs, the hidden frame and the filled rows must therefore
// all be in place by then.
void EquipmentSkillDetailWindow::openUI(const std::vector<SkillOne>& skills,
                                        const std::vector<SkillOne>& others)
{
    m_awaitedIDs.clear();
    for (const std::vector<SkillOne>* pList : {&skills, &others}) {
        for (const SkillOne& skill : *pList) {
            // One entry per row, duplicates included: a skill found in both lists is awaited
            // twice, and each answer takes off one entry.
            m_awaitedIDs.push_back(skill.skillID);
        }
    }
    addCloseHandlers();
    setVisible(true);
    // The frame stays hidden while details are missing; this also tells onChangeRecordSize to play
    // the opening animation.
    m_pWindow->setVisible(false);
    item::popup::fadeIn(*m_pBlocker, item::popup::kOpenSeconds);
    fillRecords(m_firstRecords, m_pFirstGroup.get(), skills);
    fillRecords(m_secondRecords, m_pSecondGroup.get(), others);
    // The arrow needs something on both sides: two skills above and none below leave it hidden.
    m_pArrow->setVisible(!skills.empty() && !others.empty());
    refresh();
}

// Reuses the rows at hand and adds only what is missing. With three rows and two skills, the first
// two are filled again and the third stays hidden.
void EquipmentSkillDetailWindow::fillRecords(RecordList& records, gui::Group* pGroup,
                                             const std::vector<SkillOne>& skills)
{
    for (const std::shared_ptr<Record>& pRecord : records) {
        pRecord->setVisible(false);
    }
    while (records.size() < skills.size()) {
        std::shared_ptr<Record> pRecord = cc_make_shared(Record::create(pGroup));
        if (!pRecord) {
            // A row that cannot be made ends the loop, as the list would never reach the wanted
            // size.
            break;
        }
        records.push_back(pRecord);
    }
    // Both limits count: there can be more rows than skills after a longer list, or fewer when
    // creating a row failed.
    for (std::size_t at = 0; at < records.size() && at < skills.size(); ++at) {
        records[at]->setSkill(skills[at]);
        // The window owns the records and cancels their waits before it goes.
        records[at]->setSizeChanged([this](engine::Ref* pCapsule) { onChangeRecordSize(pCapsule); });
        records[at]->setVisible(true);
    }
}

void EquipmentSkillDetailWindow::refresh()
{
    for (RecordList* pRecords : {&m_firstRecords, &m_secondRecords}) {
        // A copy: an answered skill calls back at once and may end the waiting.
        const RecordList records = *pRecords;
        for (const std::shared_ptr<Record>& pRecord : records) {
            pRecord->setAnchor(kHorizontalCenter);
            // Hidden rows still hold an earlier skill, and asking for its detail would report an
            // ID that this opening does not list.
            if (pRecord->isVisible()) {
                pRecord->refresh();
            }
        }
    }
}

// Ticks off one awaited skill and, once none is left, sizes the whole pop-up from the inside out.
// Later reports, such as after another refresh, find the list empty and go straight to the layout.
void EquipmentSkillDetailWindow::onChangeRecordSize(engine::Ref* pCapsule)
{
    auto* pSkill = dynamic_cast<CCCapsule<MultiID>*>(pCapsule);
    if (pSkill == nullptr) {
        return;
    }
    const auto found = std::find(m_awaitedIDs.begin(), m_awaitedIDs.end(), pSkill->getValue());
    if (found != m_awaitedIDs.end()) {
        // Erases a single match, so a second row with the same skill is still waited for.
        m_awaitedIDs.erase(found);
    }
    if (!m_awaitedIDs.empty()) {
        return;
    }
    // Both groups come first because the parameter layout takes its height from theirs, and that
    // height is the scroll content.
    m_pFirstGroup->setupAlign();
    m_pSecondGroup->setupAlign();
    m_pParameterLayout->setupAlign();
    const float contentHeight = m_pParameterLayout->getContentSize().height;
    const float width = m_pListScroll->getContentSize().width;
    m_pListScroll->setGroupContentSize(engine::Size(width, contentHeight));
    // With a limit of 400, content of 300 shrinks the area to 300 without a bar, while content of
    // 650 keeps it at 400 and shows the bar.
    if (m_listScrollSize.height >= contentHeight) {
        m_pListScroll->setContentSize(engine::Size(width, contentHeight));
        m_pListScroll->setScrollBarType(kScrollBarHidden);
    } else {
        m_pListScroll->setContentSize(engine::Size(width, m_listScrollSize.height));
        m_pListScroll->setScrollBarType(kScrollBarShown);
    }
    m_pListScroll->setScrollDirection(0);
    // Runs after the scroll area has its new height, since the frame is sized from this layout:
    // 480 gives a frame 660 high.
    m_pWindowLayout->setupAlign();
    m_pWindow->set9SliceScaleSize(engine::Size(
        m_pWindow->getContentSize().width, m_pWindowLayout->getContentSize().height + kWindowHeightMargin));
    // A frame already on screen is only resized, without playing its opening again.
    if (!m_pWindow->isVisible()) {
        item::popup::runOpen(*m_pWindow);
    }
}

void EquipmentSkillDetailWindow::addCloseHandlers()
{
    const auto handler = static_cast<EventAction>(&EquipmentSkillDetailWindow::onSelectCloseButton);
    for (gui::Component* pButton :
         {static_cast<gui::Component*>(m_pCloseButton), static_cast<gui::Component*>(m_pBlocker.get())}) {
        // The close button and the blocker share one handler, so a tap beside the pop-up closes it
        // too.
        pButton->addEventHandler(this, handler, gui::kEvent_TouchUpInside, nullptr);
    }
}

void EquipmentSkillDetailWindow::removeCloseHandlers()
{
    const auto handler = static_cast<EventAction>(&EquipmentSkillDetailWindow::onSelectCloseButton);
    for (gui::Component* pButton :
         {static_cast<gui::Component*>(m_pCloseButton), static_cast<gui::Component*>(m_pBlocker.get())}) {
        // Target, handler and event are the same as in addCloseHandlers, so that the removal
        // matches what was added.
        pButton->removeEventHandler(this, handler, gui::kEvent_TouchUpInside);
    }
}

void EquipmentSkillDetailWindow::onSelectCloseButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

// Takes the handlers off first, so that further taps during the closing animation do not start it
// again. The dim fades out alongside the frame.
void EquipmentSkillDetailWindow::closeUI()
{
    removeCloseHandlers();
    // The callback holds the window weakly because the window may be gone before the animation
    // ends. If runClose returns false, the end is handled here directly.
    if (!item::popup::runClose(*m_pWindow,
                               engine::weakCallback(this, &EquipmentSkillDetailWindow::onClosed))) {
        onClosed();
    }
    // Also takes the rows out of their groups, which stay with the window; otherwise the next
    // opening would add its rows below the old ones.
    releaseRecords(true);
    item::popup::fadeOut(*m_pBlocker, item::popup::kCloseSeconds);
}

// Hides the window, then lets a set close handler decide what follows; without one the window goes
// to the back of the stack for reuse.
void EquipmentSkillDetailWindow::onClosed() // NOLINT(bugprone-virtual-near-miss): the pop-up's own end
{
    setVisible(false);
    if (m_closeHandler) {
        // The handler may close the window and with it this handler.
        const CloseHandler handler = m_closeHandler;
        handler();
        return;
    }
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

// The back key closes the pop-up as its button does and goes no further; other keys and a null
// event are left to the base window.
void EquipmentSkillDetailWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        closeUI();
        return;
    }
    gui::Window::onKeypadClicked(pInfo);
}

} // namespace jqv
