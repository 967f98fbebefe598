/*
 * Drives the ranking page from its web answers to the texts on screen, over the files and texts
 * the local world supplies. The fixture puts the page under a parent on the stage, and its refresh
 * helper scripts the summary and list answers, refreshes and waits until both have arrived. One
 * test then reads the cards and rows. The other opens the type list, taps an entry and checks that
 * page, button and list follow. Both look for widgets by walking the component tree, so a refresh
 * must have settled before they read.
 */
#include "localworld/RankingWindows.h"
#include "localworld/Layouts.h"
#include "localworld/Pictures.h"
#include "localworld/TextTables.h"

#include "game/tests/community/character/detail/RankingFixture.h"

#include "community/character/detail/CharacterDetailRankingPage.h"
#include "community/character/detail/CharacterDetailRankingPicUpRecord.h"
#include "community/character/detail/CharacterDetailRankingRecord.h"
#include "community/character/detail/CharacterDetailRankingRecordList.h"
#include "community/character/detail/CharacterDetailRankingRecordListArea.h"
#include "gui/Button.h"
#include "gui/DropDownList.h"
#include "gui/DropDownListRecord.h"
#include "gui/GUIEvent.h"
#include "gui/Label.h"
#include "gui/Scroller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::CharacterDetailRankingPage;
using jqv::CharacterDetailRankingRecordListArea;
using rankingtest::answer;
using rankingtest::answered;
using rankingtest::entry;
using rankingtest::kOwnCUID;

// Every component below the root, depth first, that the test accepts.
void collect(jqv::gui::Component& root, const std::function<bool(jqv::gui::Component&)>& wanted,
             std::vector<jqv::gui::Component*>& found)
{
    // A component without children may give a null list, which ends the descent here.
    if (const jqv::gui::Component::ComponentList* pChildren = root.getChildComponents()) {
        for (const engine::RefPtr<jqv::gui::Component>& pChild : *pChildren) {
            if (wanted(*pChild)) {
                found.push_back(pChild.get());
            }
            // The descent goes on below an accepted component too, so nested matches are found,
            // each parent ahead of its descendants. The pointers collected own nothing.
            collect(*pChild, wanted, found);
        }
    }
}

// The ranking page of the home menu over the world's own layouts, pictures, drop-down list and
// ranking texts.
class LocalWorldRankingWindowsTest : public rankingtest::RankingFixture {
protected:
    void SetUp() override
    {
        // The insert below keeps a path that is already present, so files left in the map would
        // win over the world's.
        m_layouts.clear();
        // The order sets precedence: a path in both the ranking windows and the general layouts
        // keeps the ranking windows' file. This is the reverse of `merged`, where the later set
        // wins.
        for (const vardel::localworld::Files& files :
             {vardel::localworld::rankingWindows(), vardel::localworld::layouts(),
              vardel::localworld::pictures()}) {
            m_layouts.insert(files.begin(), files.end());
        }
        addTable("ranking_texts", vardel::localworld::textTables().at("json_resource/ranking_texts.json"));
        startRanking();
        m_pParent = jqv::cc_make_shared(jqv::gui::Component::create());
        m_pStage->addChildComponent(m_pParent.get());
        m_pPage = CharacterDetailRankingPage::create(m_pParent);
    }

    void TearDown() override
    {
        // Runs even after a test has stopped at its check that the page exists, so the page may be
        // null here.
        if (m_pPage) {
            m_pPage->terminate();
            m_pPage->getRoot()->removeFromParent();
        }
    }

    // The page asks for its cards and its list, as the detail's ranking tab does, and both answer; the
    // world's texts name the paths below the ranking service's own.
    void refreshed(const std::string& type)
    {
        // Both answers are scripted before the refresh that requests them. The player's own entry
        // comes third, with a score of 100.
        m_web.answer("/api/" + type + "/summary",
                     answered(200, answer({entry(1, 10, 900, "ranktop"), entry(2, 20, 650, "rookie"),
                                           entry(3, kOwnCUID, 100, "myself")})));
        m_web.answer("/api/" + type + "/list",
                     answered(200, answer({entry(1, 10, 900), entry(2, 20, 650), entry(3, kOwnCUID, 100)})));
        m_pPage->refresh();
        // The page and its list area finish separately, so both must be at rest. A timeout here
        // fails the test but returns only from this helper.
        ASSERT_TRUE(runUntil([this] {
            return !m_pPage->isBusy() && m_pPage->getListArea()->getRequestState() ==
                                             CharacterDetailRankingRecordListArea::kRequestState_Idle;
        }));
        harness().step(2);
    }

    std::string cardText(int type, const std::string& name) const
    {
        // Cards are picked by index: for the answers above, 0 shows the 900 entry, 1 the 650 entry
        // and 2 the player's own at rank 3.
        return text(m_pPage->getCards().at(type)->getRoot(), name);
    }

    // Declared before the page, so it is released after it.
    std::shared_ptr<jqv::gui::Component> m_pParent;
    engine::RefPtr<CharacterDetailRankingPage> m_pPage;
};

TEST_F(LocalWorldRankingWindowsTest, TheCardsAndTheRowsShowTheRankedHuntersWithTheirScores)
{
    ASSERT_TRUE(m_pPage);
    EXPECT_EQ(m_pPage->getTypeButton()->getNormalLabel()->getText(), "Overall ranking");
    refreshed("overall");
    EXPECT_EQ(cardText(0, "labelName"), "N10");
    EXPECT_EQ(cardText(0, "labelOverallPower"), "Power 900");
    EXPECT_EQ(cardText(1, "labelOverallPower"), "Power 650");
    EXPECT_EQ(cardText(2, "labelRank"), "Rank 3");

    std::vector<jqv::gui::Component*> rows;
    collect(
        *m_pPage->getListArea()->getList()->getScroller(),
        [](jqv::gui::Component& part) { return dynamic_cast<jqv::CharacterDetailRankingRecord*>(&part); },
        rows);
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const auto& row = dynamic_cast<jqv::CharacterDetailRankingRecord&>(*rows[at]);
        SCOPED_TRACE(at);
        // Compared with the row's own record, so the check does not depend on the order in which
        // the scroller holds its rows.
        EXPECT_EQ(text(row.getRoot(), "labelRank"), "Rank " + std::to_string(row.getRecord().m_rank));
        EXPECT_FALSE(text(row.getRoot(), "labelOverallPower").empty());
    }
}

TEST_F(LocalWorldRankingWindowsTest, TheTypeListShowsEveryTypeAndATappedEntryTurnsThePageToItsRanking)
{
    ASSERT_TRUE(m_pPage);
    refreshed("overall");
    m_pPage->onTapRankingTypeChange(nullptr, nullptr);
    jqv::gui::DropDownList* pTypes = m_pPage->getDropDownList();
    ASSERT_NE(pTypes, nullptr);
    harness().step(2);
    std::vector<jqv::gui::Component*> cells;
    collect(
        *pTypes, [](jqv::gui::Component& part) { return dynamic_cast<jqv::gui::DropDownListRecord*>(&part); },
        cells);
    ASSERT_GE(cells.size(), 8u) << "four rows of two in sight";

    jqv::gui::Component* pAttack = nullptr;
    for (jqv::gui::Component* pCell : cells) {
        // The collected cells may include hidden ones, so only a visible cell counts.
        if (pCell->isVisible() && text(pCell, "label_name") == "Attack") {
            pAttack = pCell;
        }
    }
    ASSERT_NE(pAttack, nullptr);
    // Scripted before the tap, which turns the page to the attack ranking. Empty answers are
    // enough, as only the type is checked.
    m_web.answer("/api/attack/summary", answered(200, answer({})));
    m_web.answer("/api/attack/list", answered(200, answer({})));
    pAttack->findChildComponentByName("button_bg")
        ->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    // No frame runs between the tap and these checks, so the handler must have changed the type,
    // the button and the list by the time it returns.
    EXPECT_EQ(m_pPage->getCurrentTypeName(), "attack");
    EXPECT_EQ(m_pPage->getTypeButton()->getNormalLabel()->getText(), "Attack ranking");
    EXPECT_FALSE(pTypes->isVisible());

    // The list's own button takes the focused entry and closes the list.
    ASSERT_TRUE(runUntil([this] {
        return m_pPage->getListArea()->getRequestState() ==
               CharacterDetailRankingRecordListArea::kRequestState_Idle;
    }));
    // Opens the list again and expects the same object to reappear, since the earlier pointer is
    // reused.
    m_pPage->onTapRankingTypeChange(nullptr, nullptr);
    EXPECT_TRUE(pTypes->isVisible());
    jqv::gui::Component* pEnter = pTypes->findChildComponentByTag(jqv::gui::DropDownList::kTagEnterButton);
    ASSERT_NE(pEnter, nullptr);
    pEnter->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_FALSE(pTypes->isVisible());
    // The focused entry is still the one tapped before, so confirming it leaves the type at
    // attack.
    EXPECT_EQ(m_pPage->getCurrentTypeName(), "attack");
}

} // namespace
