/*
 * Drives a ranking tab whose summary cards and record list follow one current ranking type. A
 * refresh starts two separate requests, one made here for the cards and one made by the list area.
 * The cards' answer returns to receiveRankingPickUp, which hands the records to the cards and then
 * lets them appear one after another. Picking another type in the drop-down list stores its name
 * first and refreshes afterwards, because the request and the value format are both chosen by that
 * name. terminate takes the tap handlers off again.
 */
#include "community/character/detail/CharacterDetailRankingPage.h"

#include "base/object/CCMakeShared.h"
#include "community/CommunityJoin.h"
#include "community/character/detail/CharacterDetailRankingPicUpRecord.h"
#include "community/character/detail/CharacterDetailRankingRecordListArea.h"
#include "community/character/detail/CharacterRankingRequester.h"
#include "community/character/detail/CharacterRankingSortTable.h"
#include "community/character/detail/CharacterRankingTexts.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/DropDownList.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"

#include "base/json11/Json.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/loop/Director.h"

#include <utility>

namespace jqv {

// In seconds. An answer that arrives sooner cancels the timer, so a quick request shows no loading
// message.
const float CharacterDetailRankingPage::s_loadingMessageInterval = 0.1f;

namespace {

// Which summary fills which card, in the order the cards are filled.
constexpr std::pair<const char*, int> kSummaryCards[] = {
    {"ranktop", CharacterDetailRankingPicUpRecord::kRecordType_Top},
    {"rookie", CharacterDetailRankingPicUpRecord::kRecordType_Rookie},
    {"myself", CharacterDetailRankingPicUpRecord::kRecordType_Own}};

// Null when the table has no such type. initComponent gives up in that case, which is why
// createPickUpRecord can use the result unchecked.
const CharacterRankingSortTable::RankingSortInfo* typeInfo(const std::string& typeName)
{
    return CharacterRankingSortTable::getInstance()->getInfoByTypeName(typeName);
}

} // namespace

CharacterDetailRankingPage* CharacterDetailRankingPage::create(const std::shared_ptr<gui::Component>& pParent)
{
    auto* pPage = new CharacterDetailRankingPage();
    return engine::finishCreate(pPage, pPage->init(pParent));
}

CharacterDetailRankingPage::CharacterDetailRankingPage()
{
    const std::vector<CharacterRankingSortTable::RankingSortInfo>& infos =
        CharacterRankingSortTable::getInstance()->getInfos();
    // The first row of the table is the starting type. With an empty table the name stays empty,
    // and initComponent has to find a type under it before the page can be built.
    if (!infos.empty()) {
        m_currentTypeName = infos.front().m_typeName;
    }
}

CharacterDetailRankingPage::~CharacterDetailRankingPage()
{
    // The loading timer holds a raw pointer to this page, so it must not outlive the page.
    engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    // The type list may stay in the root after the page: its entries call the page.
    if (m_pDropDownList) {
        m_pDropDownList->resetTextAll();
    }
}

bool CharacterDetailRankingPage::init(const std::shared_ptr<gui::Component>& pParent)
{
    if (!pParent) {
        return false;
    }
    m_pRoot = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutPath, false));
    // The parts are looked up before the handler is added and the layout is attached, so a failed
    // init leaves the parent without a half-built page.
    if (!m_pRoot || !initComponent()) {
        return false;
    }
    addEvent();
    pParent->addChildComponent(m_pRoot.get());
    return true;
}

bool CharacterDetailRankingPage::initComponent()
{
    gui::Component& root = *m_pRoot;
    m_pGroupBase = root.findChildComponentByName<gui::Group>("groupBase");
    m_pLabelUpdateTime = root.findChildComponentByName<gui::LabelTTF>("labelUpdateTime");
    m_pBtnRankingType = root.findChildComponentByName<gui::Button>("btnRankingType");
    m_pGroupPicUpRanking = root.findChildComponentByName<gui::Group>("groupPicUpRanking");
    m_pImageNetworkMessagePickUp =
        root.findChildComponentByName<gui::Image9Slice>("imageNetworkMessagePickUp");
    m_pLabelNetworkMessagePickUp = root.findChildComponentByName<gui::LabelTTF>("labelNetworkMessagePickUp");
    const CharacterRankingSortTable::RankingSortInfo* pType = typeInfo(m_currentTypeName);
    // Later methods use these pointers without checking them, so one missing part is enough to
    // fail the whole page.
    if (!pType || !m_pGroupBase || !m_pLabelUpdateTime || !m_pBtnRankingType || !m_pGroupPicUpRanking ||
        !m_pImageNetworkMessagePickUp || !m_pLabelNetworkMessagePickUp) {
        return false;
    }
    m_pBtnRankingType->setNormalLabelText(pType->m_selectedName);
    createPickUpRecord();
    m_pListArea = cc_make_shared(CharacterDetailRankingRecordListArea::create());
    if (!m_pListArea) {
        return false;
    }
    // The list area keeps its own copy of the choice through this call. It has to name the same
    // type as the page, here and in onTapSortTypeChangeDecision.
    m_pListArea->setTypeName(m_currentTypeName);
    m_pGroupBase->addChildComponent(m_pListArea.get());
    return true;
}

void CharacterDetailRankingPage::createPickUpRecord()
{
    const CharacterRankingSortTable::RankingSortInfo* pType = typeInfo(m_currentTypeName);
    const std::shared_ptr<gui::Component> pGroup = cc_make_shared<gui::Component>(m_pGroupPicUpRanking);
    for (const auto& summaryCard : kSummaryCards) {
        const auto type = static_cast<CharacterDetailRankingPicUpRecord::RecordType>(summaryCard.second);
        // A card that cannot be created is left out and the page still opens. findCard then
        // returns null for its type, which receiveRankingPickUp allows for.
        if (CharacterDetailRankingPicUpRecord* pCard =
                CharacterDetailRankingPicUpRecord::create(pGroup, type, pType->m_recordParamName)) {
            m_cards.emplace_back(pCard);
        }
    }
}

void CharacterDetailRankingPage::addEvent()
{
    JQV_GUI_ADD_EVENT_HANDLERS(CharacterDetailRankingPage::onTapRankingTypeChange, m_pBtnRankingType,
                               gui::kEvent_TouchUpInside);
}

void CharacterDetailRankingPage::removeEvent()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(CharacterDetailRankingPage::onTapRankingTypeChange, m_pBtnRankingType,
                                  gui::kEvent_TouchUpInside);
}

void CharacterDetailRankingPage::setVisible(bool visible)
{
    m_pRoot->setVisible(visible);
}

void CharacterDetailRankingPage::refresh()
{
    // The two requests keep separate busy states: m_isBusy covers the cards only, and the list
    // area tracks its own.
    requestPickUp();
    m_pListArea->requestList();
}

void CharacterDetailRankingPage::requestPickUp()
{
    // One card request at a time: a call during a running request leaves that request and its
    // timer alone.
    if (m_isBusy) {
        return;
    }
    // The timer is registered under this page and kLoadingKey, and receiveRankingPickUp needs the
    // same pair to cancel it.
    engine::Director::getInstance().getScheduler().scheduleOnce(
        [this](float dt) { loadingMessagePickUp(dt); }, this, s_loadingMessageInterval, kLoadingKey);
    m_isBusy = true;
    CharacterRankingRequester::requestPagePickUp(this, &CharacterDetailRankingPage::receiveRankingPickUp,
                                                 m_currentTypeName);
}

void CharacterDetailRankingPage::loadingMessagePickUp(float /*dt*/)
{
    // The message belongs to a running request only; without this check a late timer could cover
    // cards that are already filled.
    if (!m_isBusy) {
        return;
    }
    m_pLabelNetworkMessagePickUp->setText(ranking_texts::get("ranking_texts.network_texts.loading"));
    startAnimationMessageRanking();
}

void CharacterDetailRankingPage::receiveRankingPickUp(int status, const std::string& body)
{
    // The busy flag and the timer are cleared before the answer is judged, so a failed request
    // also allows a new one and cannot be followed by the loading message.
    m_isBusy = false;
    engine::Director::getInstance().getScheduler().unschedule(kLoadingKey, this);
    std::string error;
    const json11::Json answer = json11::Json::parse(body, error);
    // Both the status and the body must be good. A 204 with an empty body, for example, passes the
    // status test but fails to parse, and so ends in the error message. On this path the cards,
    // m_pickUpInfo and the update time stay as they were.
    if (status < 200 || status > 299 || !error.empty()) {
        errorMessageRanking();
        return;
    }
    eraseMessageRanking();
    m_pickUpInfo.clear();
    m_pickUpInfo.setInfo(answer);
    // The format comes from the type that is current now, not from one remembered with the
    // request. This fits the answer only as long as the type does not change in between, which is
    // what the check in onTapRankingTypeChange is for.
    const CharacterRankingSortTable::RankingSortInfo* pType = typeInfo(m_currentTypeName);
    if (!pType) {
        return;
    }
    for (const auto& [summaryType, cardType] : kSummaryCards) {
        CharacterDetailRankingPicUpRecord* pCard = findCard(cardType);
        // The records may come in any order, since they are matched by summary type. If two share
        // a type, the first one wins because of the break.
        for (const CharacterRankingInfoOne& record : m_pickUpInfo.m_records) {
            if (pCard && record.m_summaryType == summaryType) {
                pCard->updateInfo(record, pType->m_recordParamName);
                break;
            }
        }
    }
    m_pLabelUpdateTime->setText(m_pickUpInfo.m_updateTimeText);
    // Each card starts one step after the card before it: with three cards the delays are 0, 0.04
    // and 0.08 seconds. The cards have their new records by now, which matters because runAction
    // looks at the name to decide about the face.
    float delay = 0.0f;
    for (const engine::RefPtr<CharacterDetailRankingPicUpRecord>& pCard : m_cards) {
        pCard->runAction({ranking_texts::delayArgument(delay)});
        delay += kCardDelayStep;
    }
}

CharacterDetailRankingPicUpRecord* CharacterDetailRankingPage::findCard(int type) const
{
    for (const engine::RefPtr<CharacterDetailRankingPicUpRecord>& pCard : m_cards) {
        if (pCard->getType() == type) {
            return pCard.get();
        }
    }
    return nullptr;
}

void CharacterDetailRankingPage::startAnimationMessageRanking()
{
    m_pImageNetworkMessagePickUp->setVisible(true);
    // Starting from zero makes the fade visible again when a message is already showing, as when
    // an error replaces the loading text.
    m_pImageNetworkMessagePickUp->setOpacity(0);
    m_pImageNetworkMessagePickUp->runAction(engine::Ease::create(
        engine::EaseKind::In, engine::FadeIn::create(kMessageFadeSeconds), kMessageEaseRate));
}

void CharacterDetailRankingPage::eraseMessageRanking()
{
    m_pImageNetworkMessagePickUp->setVisible(false);
}

void CharacterDetailRankingPage::errorMessageRanking()
{
    m_pLabelNetworkMessagePickUp->setText(ranking_texts::get("ranking_texts.network_texts.unknownerror"));
    startAnimationMessageRanking();
}

void CharacterDetailRankingPage::emptyMessageRanking()
{
    m_pLabelNetworkMessagePickUp->setText(ranking_texts::get("ranking_texts.network_texts.empty"));
    startAnimationMessageRanking();
}

void CharacterDetailRankingPage::startAnimation()
{
    m_pBtnRankingType->setOpacity(0);
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconPopUp");
    // The spawner takes its numbers as text, in the order it expects them.
    const gui::IActionSpawner::Arguments arguments{"0.3f", "1.2f", "1.0f"};
    if (engine::FiniteTimeAction* pAction =
            pSpawner ? pSpawner->createAction(kPopUpSeconds, &arguments) : nullptr) {
        m_pBtnRankingType->runAction(pAction);
    }
    m_pListArea->startAnimation();
    // The cards are only made transparent here. They come into view through runAction, once
    // receiveRankingPickUp has an answer for them.
    for (const engine::RefPtr<CharacterDetailRankingPicUpRecord>& pCard : m_cards) {
        pCard->setOpacity(0);
    }
}

void CharacterDetailRankingPage::onTapRankingTypeChange(gui::Component* /*pSender*/,
                                                        gui::EventArgs* /*pArgs*/)
{
    // Both requests must be finished before another type can be picked. Otherwise an answer for
    // the old type could be shown with the format of the new one.
    if (m_isBusy ||
        m_pListArea->getRequestState() != CharacterDetailRankingRecordListArea::kRequestState_Idle) {
        return;
    }
    const std::vector<CharacterRankingSortTable::RankingSortInfo>& infos =
        CharacterRankingSortTable::getInstance()->getInfos();
    // The list is built on the first tap and then reused, so its entries are added once and it
    // remembers the focused line.
    if (!m_pDropDownList) {
        m_pDropDownList = cc_make_shared(gui::DropDownList::create(kDropDownPath));
        if (!m_pDropDownList) {
            return;
        }
        m_pGroupBase->addChildComponent(m_pDropDownList.get());
        for (const CharacterRankingSortTable::RankingSortInfo& info : infos) {
            m_pDropDownList->addTextBack(info.m_lineName, std::string(), [this](const std::string& lineName) {
                onTapSortTypeChangeDecision(lineName);
            });
        }
    }
    // Before anything has been picked, the list opens on the first line, which is also the type
    // the constructor starts with.
    const std::string first = infos.empty() ? std::string() : infos.front().m_lineName;
    m_pDropDownList->open(m_pDropDownList->getFocusText().value_or(first));
}

void CharacterDetailRankingPage::onTapSortTypeChangeDecision(const std::string& lineName)
{
    const CharacterRankingSortTable::RankingSortInfo* pType =
        CharacterRankingSortTable::getInstance()->getInfoByLineName(lineName);
    // An unknown line or the type already shown changes nothing and sends no request.
    if (!pType || pType->m_typeName == m_currentTypeName) {
        return;
    }
    // The name, the list area and the button label all change before refresh, because the new
    // requests read the stored type.
    m_currentTypeName = pType->m_typeName;
    m_pListArea->setTypeName(m_currentTypeName);
    m_pBtnRankingType->setNormalLabelText(pType->m_selectedName);
    refresh();
}

void CharacterDetailRankingPage::terminate()
{
    removeEvent();
    for (const engine::RefPtr<CharacterDetailRankingPicUpRecord>& pCard : m_cards) {
        pCard->terminate();
    }
    m_pListArea->terminate();
    // Tapping a card can open the CommunityJoin window, so it is closed along with the page. The
    // check covers a shutdown in which the window manager is not there.
    if (gui::WindowManager::isInitialized()) {
        gui::WindowManager::executeCloseWindow<CommunityJoin>();
    }
}

} // namespace jqv
