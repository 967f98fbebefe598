/*
 * Shows one line of the location board, either a nearby character or a numbered placeholder.
 * create runs init, which loads the layout, looks up its parts and fills them once through
 * refresh. Between onEnter and onExit a tap on the background opens the join window for the
 * character, except on placeholders and system characters.
 */
#include "community/GpsBoardRecord.h"

#include "base/logging/Log.h"
#include "base/utility/CheckedFormat.h"
#include "community/CommunityFaceIcon.h"
#include "community/CommunityJoinForGps.h"
#include "community/UidCommon.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/MenuContentWindow.h"
#include "item/job/JobInfo.h"
#include "item/job/JobInfoDictionary.h"
#include "system/localize/LocalizeText.h"

#include "base/json11/Json.h"

namespace jqv {

namespace {

// A level or power in its text of "quest_texts"; a text of another shape shows unformatted.
std::string formatted(const char* key, int value)
{
    std::string format = LocalizeText::get("quest_texts", key).string_value();
    // The format comes from a text table, so its shape is checked at run time before the number
    // goes in.
    const checked_format::Result result = checked_format::formatInteger(format, value);
    if (!result.accepted) {
        log::push(log::Community, log::Error, "[ GpsBoardRecord ] the text of %s is not one number", key);
        return format;
    }
    return result.text;
}

} // namespace

GpsBoardRecord* GpsBoardRecord::create(const CreateParam& param)
{
    auto* pRecord = new GpsBoardRecord();
    return engine::finishCreate(pRecord, pRecord->init(param));
}

bool GpsBoardRecord::init(const CreateParam& param)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath);
    // refresh fills the parts without null checks, so the row is given up when the layout or any
    // part is missing.
    if (!m_pRoot || !initComponent()) {
        return false;
    }
    addChildComponent(m_pRoot.get());
    // The row takes over the layout's size and anchor, so the scroll area places it as it would
    // the layout itself.
    setContentSize(m_pRoot->getContentSize());
    setAnchorPoint(m_pRoot->getAnchorPoint());
    // Both must be set before refresh, which reads them to choose between character and
    // placeholder.
    m_index = param.index;
    m_character = param.character;
    refresh();
    return true;
}

bool GpsBoardRecord::initComponent()
{
    gui::Component& root = *m_pRoot;
    m_pNum = root.findChildComponentByName<gui::BMFontLabelNumber>("num");
    m_pLabelName = root.findChildComponentByName<gui::Label>("labelName");
    m_pLabelJob = root.findChildComponentByName<gui::Label>("labelJob");
    m_pLabelLevel = root.findChildComponentByName<gui::Label>("labelLevel");
    m_pLabelOverallPower = root.findChildComponentByName<gui::Label>("labelOverallPower");
    m_pGroupFaceIcon = root.findChildComponentByName<gui::Group>("groupFaceIcon");
    m_pImageExist = root.findChildComponentByName<gui::Image>("imageExist");
    m_pImageNoExist = root.findChildComponentByName<gui::Image>("imageNoExist");
    m_pBtnBG = root.findChildComponentByName<gui::Button>("btnBG");
    return m_pNum && m_pLabelName && m_pLabelJob && m_pLabelLevel && m_pLabelOverallPower &&
           m_pGroupFaceIcon && m_pImageExist && m_pImageNoExist && m_pBtnBG;
}

// Decided from the character's id alone. Such rows show a face and a name but no job, level or
// power, and ignore taps.
bool GpsBoardRecord::isPelnoxPlayer() const
{
    return common::gmcl::UidCommon::isSystemCharacter(m_character.getCUID());
}

void GpsBoardRecord::refresh()
{
    const bool exists = isExistPlayer();
    m_pImageExist->setVisible(exists);
    m_pImageNoExist->setVisible(!exists);
    if (!exists) {
        // The index counts from 0 but the shown number from 1, so the row at index 3 reads 4. The
        // remaining parts stay unfilled.
        m_pNum->setNumber(m_index + 1, true);
        return;
    }
    community_face::show(m_pFaceIcon, *m_pGroupFaceIcon, m_character.getShapeInfo(), kFaceIconSize);
    m_pLabelName->setText(m_character.getName());
    const JobInfo* pJob = JobInfoDictionary::find(m_character.getJobID());
    // A job id that the dictionary does not know leaves the label blank instead of dereferencing
    // null.
    m_pLabelJob->setText(pJob ? pJob->getName() : std::string());
    m_pLabelLevel->setText(formatted("gps.level", m_character.getJobLevel()));
    m_pLabelOverallPower->setText(formatted("gps.overallpower", m_character.getOverallPower()));
    const bool player = !isPelnoxPlayer();
    // The three labels are filled for system characters too and only hidden afterwards.
    for (gui::Label* pLabel : {m_pLabelJob, m_pLabelLevel, m_pLabelOverallPower}) {
        pLabel->setVisible(player);
    }
}

void GpsBoardRecord::onEnter()
{
    gui::Component::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(GpsBoardRecord::onTapRecord, m_pBtnBG, gui::kEvent_TouchUpInside);
}

void GpsBoardRecord::onExit()
{
    // Mirrors onEnter in reverse: the handler goes first, then the base class leaves.
    JQV_GUI_REMOVE_EVENT_HANDLERS(GpsBoardRecord::onTapRecord, m_pBtnBG, gui::kEvent_TouchUpInside);
    gui::Component::onExit();
}

void GpsBoardRecord::onTapRecord(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // A placeholder has no character to open, and system characters have no join window here.
    if (!isExistPlayer() || isPelnoxPlayer()) {
        return;
    }
    // Uses the same choice of area as the board: the HUD's target rectangle when there is a HUD,
    // otherwise the full visible size.
    const engine::Rect rect = DefaultFrontHUD::isInitialize()
                                  ? DefaultFrontHUD::getInstance()->getTargetRect()
                                  : engine::Rect(engine::Vec2(), MenuContentWindow::getVisibleSize());
    // The window opens for this character's id, with no community type and with the warp button
    // disabled.
    CommunityJoinForGps::createOrOpen(
        rect, CommunityJoinOpenInfo::create(CommunityJoinOpenInfo::kCommunityType_None, m_character.getCUID(),
                                            CommunityJoinOpenInfo::kDisableBtn_Warp));
}

} // namespace jqv
