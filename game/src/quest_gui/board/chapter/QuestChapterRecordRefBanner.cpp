/*
 * Runs the banner row that offers a paid voyage to a chapter. A tap asks for confirmation, and a
 * yes leads to onVoyageAnswer, which checks the player's money and sends the start request to the
 * server. Both steps look the chapter up afresh through findChapter instead of passing it along,
 * so nothing about the chapter is stored between the question and the answer. A chapter still in
 * preparation has its mark greyed and ignores taps.
 */
#include "quest_gui/board/chapter/QuestChapterRecordRefBanner.h"

#include "base/utility/CheckedFormat.h"
#include "engine/base/WeakRef.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/SolidColorRectangle.h"
#include "gui/WindowManager.h"
#include "network/NetworkManager.h"
#include "quest/QuestIssueChapterOne.h"
#include "quest/QuestSrcChapterOne.h"
#include "quest/port/QuestOwnerPort.h"
#include "quest_gui/QuestTexts.h"
#include "quest_gui/board/QuestChapter.h"
#include "system/localize/LocalizeText.h"

#include "network/GmClContractOperations.h"

#include "engine/math/Color3B.h"

namespace jqv {

namespace {

using quest::questText;

const engine::Color3B kPreparationColour(125, 125, 125);
const engine::Color3B kSessionColour(255, 255, 255);

} // namespace

QuestChapterRecordRefBanner* QuestChapterRecordRefBanner::create(const CreateInfo& info)
{
    auto* pRecord = new QuestChapterRecordRefBanner();
    return engine::finishCreate(pRecord, pRecord->init(info));
}

QuestChapterRecordRefBanner::~QuestChapterRecordRefBanner() = default;

bool QuestChapterRecordRefBanner::initComponent()
{
    if (!QuestChapterRecordBanner::initComponent()) {
        return false;
    }
    m_pImageMark = findPart<gui::Image>("imageMark", "QuestChapterRecordRefBanner");
    if (!m_pImageMark) {
        return false;
    }
    // The mark stays shown in this kind of row; updateView changes only its colour.
    m_pImageMark->setVisible(true);
    return true;
}

std::string
QuestChapterRecordRefBanner::getBannerImagePath(const std::shared_ptr<QuestIssueChapterOne>& pChapter) const
{
    const auto pSrc = pChapter ? pChapter->getSrcChapterOne() : nullptr;
    // A missing chapter or source gives an empty path instead of an error.
    return pSrc ? pSrc->getRefBannerImagePath() : std::string();
}

bool QuestChapterRecordRefBanner::isBanner(const std::shared_ptr<QuestIssueChapterOne>& pChapter) const
{
    const auto pSrc = pChapter ? pChapter->getSrcChapterOne() : nullptr;
    // Decided by the image ID, not by the path that getBannerImagePath returns.
    return pSrc && !pSrc->getRefBannerImageID().empty();
}

void QuestChapterRecordRefBanner::updateView()
{
    std::shared_ptr<QuestIssueChapterOne> pChapter;
    std::shared_ptr<QuestSrcChapterOne> pSrc;
    // Only the mark depends on the chapter here; the base update runs even when the lookup fails.
    if (findChapter(pChapter, pSrc)) {
        m_pImageMark->setColor(pChapter->isEventInPreparation() ? kPreparationColour : kSessionColour);
    }
    QuestChapterRecordBanner::updateView();
}

void QuestChapterRecordRefBanner::onTapRecord(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    std::shared_ptr<QuestIssueChapterOne> pChapter;
    std::shared_ptr<QuestSrcChapterOne> pSrc;
    if (!findChapter(pChapter, pSrc) || pChapter->isEventInPreparation()) {
        return;
    }
    // A fee of 0 or less asks the plain question, and from 1 upwards the fee is written into the
    // text.
    const int fee = pSrc->getTransportFee();
    // The format comes with the downloaded texts: only its one number is filled.
    const std::string text =
        fee < 1 ? questText("quest_start_voyage_confirm")
                : checked_format::formatInteger(questText("quest_start_voyage_money_confirm"), fee).text;
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = NotifyWindow::kButtonType_YesNo;
    // The row may be gone by the time the player answers, so the window gets a weak callback
    // instead of a plain pointer to it.
    NotifyWindow::PopUpMessage(text, parameter,
                               engine::weakCallback(this, &QuestChapterRecordRefBanner::onVoyageAnswer));
}

void QuestChapterRecordRefBanner::onVoyageAnswer(NotifyWindow::NotifyWindowButtonAction action)
{
    if (action != NotifyWindow::kButtonAction_Yes) {
        return;
    }
    std::shared_ptr<QuestIssueChapterOne> pChapter;
    std::shared_ptr<QuestSrcChapterOne> pSrc;
    // Looked up again because the chapter may have changed or vanished while the question was
    // open.
    if (!findChapter(pChapter, pSrc)) {
        return;
    }
    const long long money = FeaturePorts::get<QuestOwnerPort>().getMoney();
    // The balance is read at the time of the answer. Exactly the fee is enough: with a fee of
    // 1000, 999 brings up the notice and 1000 goes on to the request.
    if (money < pSrc->getTransportFee()) {
        NotifyWindow::Parameter parameter;
        parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
        parameter.buttonType = NotifyWindow::kButtonType_None;
        NotifyWindow::PopUpMessage(questText("quest_start_voyage_not_money"), parameter, nullptr);
        return;
    }
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return;
    }
    // The board stops taking touches before the request goes out, so a second tap cannot start
    // another voyage. This comes after the contract check, because a board locked with no request
    // sent would have no answer to wait for.
    if (const std::shared_ptr<QuestChapter> pWindow = gui::WindowManager::searchWindow<QuestChapter>()) {
        pWindow->setTouchEnabled(false);
    }
    pContract->C_GMCL_QUEST_START_VOYAGE(pChapter->getID());
}

} // namespace jqv
