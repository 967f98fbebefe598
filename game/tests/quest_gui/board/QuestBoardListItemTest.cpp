/*
 * Checks one row of the quest board: its requirements, its rotating marks, its target picture, its
 * reward and its touches. A test stores the quest's master record, if needed an issue and the
 * owner's values, then creates the row on the stage and reads the visible parts. Requirements come
 * in three components in the order power, battle points, money, which the helpers turn into lists
 * of flags. Marks are sampled by running the clock to chosen moments. Later changes reach a
 * finished row through manager events or setAddInfoView.
 */
#include "../QuestGuiFixture.h"

#include "quest_gui/board/QuestBoardListItem.h"

#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "quest_gui/icon/QuestRewardIcon.h"

#include "engine/actions/Action.h"

#include <vector>

namespace {

using jqv::QuestBoardListItem;
using Accept = QuestBoardListItem::AcceptNumComponent;

// The number shared by the records of this test class. Adding a record again under it replaces
// what the next row is built from.
constexpr int kListedQuest = 1001;

// Kind selects the value that is compared: 1 is overall power, 2 battle points and 3 money. Just
// the lower bound is set here.
GmClProto::t_QuestConditionMinMax condition(int kind, int minimum)
{
    GmClProto::t_QuestConditionMinMax record;
    record.kind = kind;
    record.condition_min = minimum;
    return record;
}

class QuestBoardListItemTest : public questgui::QuestGuiFixture {
protected:
    // Holds the pictures that the rows ask for: both target pictures, the three special rule
    // marks, a reward icon and a star. They go into the package before start, which takes it over
    // for the test.
    void SetUp() override
    {
        resourcetest::StorageContents package;
        for (const char* pPath : {"icon/quest/enm_012_345_678.png", "icon/quest/npc_123_000_001.png",
                                  "gui/quest/board/special_rule_battle/special_rule_battle_01.png",
                                  "gui/quest/board/special_rule_battle/special_rule_battle_02.png",
                                  "gui/quest/board/special_rule_battle/special_rule_battle_03.png",
                                  "gui/quest/result/icon/icon_002.png", "gui/quest/board/star_01.png"}) {
            package.file(pPath, png(8, 8, engine::Color4B(0, 100, 200, 255)));
        }
        start(package);
    }

    // Builds the quest with its three conditions in a fixed order, so that index 0, 1 and 2 of the
    // row's components mean power, battle points and money. A minimum of 0 stands for no
    // requirement, and such a component shows neither its right side nor its cover.
    static GmClProto::t_QuestSrcData record(int overallPower, int battlePoints, int money)
    {
        auto data = questtest::quest(kListedQuest, 10, "A rather long quest name");
        data.kind = 1;
        data.difficulty = 3000;
        data.image_id = 12345678;
        data.condition_min_max.add(condition(1, overallPower));
        data.condition_min_max.add(condition(2, battlePoints));
        data.condition_min_max.add(condition(3, money));
        return data;
    }

    // Creates a row with nothing but the quest number set, so it has no callbacks. The result is
    // null when the row cannot be created, and the tests of missing records and parts depend on
    // that.
    std::shared_ptr<QuestBoardListItem> row()
    {
        QuestBoardListItem::CreateInfo info;
        info.questID = kListedQuest;
        return onStage(QuestBoardListItem::create(info));
    }

    // Tells for each requirement whether its right side shows, which marks it as met. The result
    // has the order of the conditions in record.
    static std::vector<bool> rightSides(const QuestBoardListItem& item)
    {
        std::vector<bool> shown;
        for (const Accept& component : item.getAcceptNumComponents()) {
            shown.push_back(component.getRightSide()->isVisible());
        }
        return shown;
    }

    // The counterpart of rightSides: a true entry means that the cover of an unmet requirement
    // shows. The two lists together tell met, unmet and not shown apart.
    static std::vector<bool> covers(const QuestBoardListItem& item)
    {
        std::vector<bool> shown;
        for (const Accept& component : item.getAcceptNumComponents()) {
            shown.push_back(component.getCover()->isVisible());
        }
        return shown;
    }
};

// An issue the server calls acceptable is not acceptable while the own money is below its minimum.
TEST_F(QuestBoardListItemTest, ARequirementShowsAtTheRightWhenMetAndAsACoverWhenNotMetOnARowNotAcceptable)
{
    // With a minimum of 5000, money of 4999 gives a cover and 5000 gives the right side, so
    // reaching the minimum exactly is enough. The third case is met too but shows nothing, since
    // the additional information is off. The fourth has an acceptable issue and still gets a
    // cover, because the money is one short. With a minimum of 0 nothing shows, whether the owner
    // has 0 or 100.
    const struct {
        int moneyMinimum;
        std::uint32_t money;
        bool acceptable;
        bool additionalInfo;
        bool rightSide;
        bool cover;
    } cases[] = {
        {5000, 4999, false, true, false, true},   {5000, 5000, false, true, true, false},
        {5000, 5000, false, false, false, false}, {5000, 4999, true, true, false, true},
        {0, 0, false, true, false, false},        {0, 100, false, true, false, false},
    };
    // Record, issue and money are set again for each case before its row is made, so no case sees
    // the values of the one before.
    for (const auto& c : cases) {
        addQuests({record(0, 0, c.moneyMinimum)});
        addIssue(kListedQuest, c.acceptable);
        m_owner.money = c.money;
        const auto pItem = row();
        ASSERT_NE(nullptr, pItem);
        pItem->setAddInfoView(c.additionalInfo);
        // Power and battle points have a minimum of 0 in these cases, so their two entries stay
        // false in both lists.
        EXPECT_EQ((std::vector<bool>{false, false, c.rightSide}), rightSides(*pItem))
            << c.money << c.acceptable;
        EXPECT_EQ((std::vector<bool>{false, false, c.cover}), covers(*pItem)) << c.money << c.acceptable;
    }
}

TEST_F(QuestBoardListItemTest, EachConditionReadsItsOwnValueOfTheOwnCharacter)
{
    addQuests({record(300, 40, 0)});
    addIssue(kListedQuest, false);
    // Power equals its minimum of 300 and counts as met, while 39 battle points miss their minimum
    // of 40 by one. If a component read a neighbour's value, the two lists would no longer match.
    m_owner.overallPower = 300;
    m_owner.battlePoint = 39;
    const auto pItem = row();
    ASSERT_NE(nullptr, pItem);
    EXPECT_EQ((std::vector<bool>{true, false, false}), rightSides(*pItem));
    EXPECT_EQ((std::vector<bool>{false, true, false}), covers(*pItem));
    EXPECT_EQ(300, pItem->getAcceptNumComponents()[0].getInfo().current);
    EXPECT_EQ(40, pItem->getAcceptNumComponents()[1].getInfo().minimum);
}

TEST_F(QuestBoardListItemTest, MarksTakeTurnsOfOnePointEightSecondsInACycleOfAllTheirTurns)
{
    auto data = record(0, 0, 0);
    // Three rules give three marks, and no issue is needed because these marks come from the
    // quest's own record.
    for (int rule : {1, 2, 3}) {
        data.special_rule.add(rule);
    }
    addQuests({data});
    const auto pItem = row();
    ASSERT_NE(nullptr, pItem);
    // The pointer stays in use for the rest of the test, while the clock runs, so the row behind
    // pItem has to stay alive as long.
    const auto* pMarks = pItem->getGroupSpecialRuleBattle()->getChildComponents();
    ASSERT_NE(nullptr, pMarks);
    ASSERT_EQ(3U, pMarks->size());

    // Sampled in the middle of each mark's hold: only the mark whose turn it is shows.
    const struct {
        double at;
        std::vector<bool> shown;
    } samples[] = {{0.9, {true, false, false}},
                   {2.7, {false, true, false}},
                   {4.5, {false, false, true}},
                   {6.3, {true, false, false}},
                   {8.1, {false, true, false}}};
    double now = 0.0;
    for (const auto& sample : samples) {
        // The samples are absolute times but runFor takes a duration, so just the difference is
        // run. From 0.9 to 2.7 that is 1.8 seconds.
        harness().runFor(sample.at - now);
        now = sample.at;
        std::vector<bool> shown;
        for (const auto& pMark : *pMarks) {
            // A mark counts as shown at full opacity alone, so one that is still fading would read
            // as hidden. Sampling in the middle of a hold keeps clear of the fades.
            shown.push_back(pMark->getOpacity() == 255);
        }
        EXPECT_EQ(sample.shown, shown) << sample.at;
    }
}

TEST_F(QuestBoardListItemTest, TheCommunityMarksTakeTurnsOnceTheJoinStateArrives)
{
    addQuests({record(0, 0, 0)});
    addIssue(kListedQuest, true);
    const auto pItem = row();
    ASSERT_NE(nullptr, pItem);
    // Before the join state arrives the row has no community to show, so the mark is hidden
    // although the issue exists.
    EXPECT_FALSE(pItem->getImageFriend()->isVisible());

    // The answer is handed over after the row was created, so the row must take it up by itself.
    // Flag 7 has three bits set, and the friend, clan and party marks appear together.
    jqv::QuestIssueManager::getInstance().responseCommunityJoinState(200,
                                                                     R"([{"questid": 1001, "flag": 7}])");
    const std::vector<jqv::gui::Image*> marks = {pItem->getImageFriend(), pItem->getImageClan(),
                                                 pItem->getImageParty()};
    // Visibility and turn are separate: the three marks are visible at once, and the opacity
    // sampled below decides whose turn it is.
    for (jqv::gui::Image* pMark : marks) {
        EXPECT_TRUE(pMark->isVisible());
    }
    const struct {
        double at;
        std::vector<bool> shown;
    } samples[] = {{0.9, {true, false, false}},
                   {2.7, {false, true, false}},
                   {4.5, {false, false, true}},
                   {6.3, {true, false, false}}};
    // The clock starts at the arrival of the answer, not at the creation of the row, since no time
    // is run between that answer and this point.
    double now = 0.0;
    for (const auto& sample : samples) {
        harness().runFor(sample.at - now);
        now = sample.at;
        std::vector<bool> shown;
        shown.reserve(marks.size());
        for (jqv::gui::Image* pMark : marks) {
            shown.push_back(pMark->getOpacity() == 255);
        }
        EXPECT_EQ(sample.shown, shown) << sample.at;
    }

    // Switching the additional information off must hide the community marks, also while their
    // turns are running.
    pItem->setAddInfoView(false);
    for (jqv::gui::Image* pMark : marks) {
        EXPECT_FALSE(pMark->isVisible());
    }
}

TEST_F(QuestBoardListItemTest, TheEntryHidesTheRequirementsUntilItsDelayHasPassed)
{
    addQuests({record(0, 0, 5000)});
    addIssue(kListedQuest, false);
    const auto pItem = row();
    ASSERT_NE(nullptr, pItem);
    // The entry starts with a transparent root and a delay of half a second. The owner has less
    // than 5000, so a cover is due, but it must wait for the delay.
    pItem->runAction(0.5f);
    EXPECT_EQ(0, pItem->getRoot()->getOpacity());
    EXPECT_EQ((std::vector<bool>{false, false, false}), covers(*pItem));
    // At 0.3 seconds the delay still runs, and after the second 0.3 the total of 0.6 is past 0.5.
    // The two samples thus lie on both sides of the moment.
    harness().runFor(0.3);
    EXPECT_EQ((std::vector<bool>{false, false, false}), covers(*pItem));
    harness().runFor(0.3);
    EXPECT_EQ((std::vector<bool>{false, false, true}), covers(*pItem));
}

TEST_F(QuestBoardListItemTest, TheOffsetMovesOnByOnePointEightPerMark)
{
    // The offset is passed by reference and each call moves it on for the next mark: 0 becomes
    // 1.8, then 3.6, then 5.4. The last value is also the length of the whole cycle of three
    // marks.
    float offset = 0.0f;
    for (int mark = 0; mark < 3; ++mark) {
        jqv::cc_make_shared(QuestBoardListItem::createActionByChangeInfo(3, offset));
    }
    EXPECT_FLOAT_EQ(5.4f, offset);
}

TEST_F(QuestBoardListItemTest, TheTargetPictureIsAnEnemyBelowUpperPartOneHundredAndAnNpcFromIt)
{
    const struct {
        int imageID;
        // The picture number is padded to nine digits and split into three groups. So 12345678
        // becomes 012_345_678 with an upper part of 12, an enemy, and 123000001 becomes
        // 123_000_001 with an upper part of 123, an NPC.
        const char* path;
    } cases[] = {{12345678, "icon/quest/enm_012_345_678.png"}, {123000001, "icon/quest/npc_123_000_001.png"}};
    for (const auto& c : cases) {
        auto data = record(0, 0, 0);
        data.image_id = c.imageID;
        // Storing the quest again under the same number makes the next row use the new picture.
        addQuests({data});
        const auto pItem = row();
        ASSERT_NE(nullptr, pItem);
        EXPECT_EQ(c.path, pItem->getImageTarget()->getResourcePath()) << c.imageID;
    }
}

TEST_F(QuestBoardListItemTest, TheNameGivesWayToTheNextReward)
{
    addQuests({record(0, 0, 0)});
    addIssue(kListedQuest, true);
    const auto pPlain = row();
    ASSERT_NE(nullptr, pPlain);
    // The name may be 285 wide while no reward shows. With a reward icon it is 220, so the icon
    // costs it 65.
    EXPECT_FLOAT_EQ(285.0f, pPlain->getNameWidthAllowed());
    EXPECT_FALSE(pPlain->getGroupRewardIconBase()->isVisible());

    auto data = record(0, 0, 0);
    // The new record replaces the plain one, and a second row is made from it. The first row is
    // not read again after this.
    data.rewards.rewards.add(questgui::rule(0, {}, {questgui::reward(2, 100)}, true));
    addQuests({data});
    const auto pRewarded = row();
    ASSERT_NE(nullptr, pRewarded);
    ASSERT_NE(nullptr, pRewarded->getRewardIcon());
    EXPECT_TRUE(pRewarded->getGroupRewardIconBase()->isVisible());
    // The count comes from the reward given above, which shows that the icon was built from the
    // rule's own reward.
    EXPECT_EQ(100, pRewarded->getRewardIcon()->getCount());
    EXPECT_FLOAT_EQ(220.0f, pRewarded->getNameWidthAllowed());
}

TEST_F(QuestBoardListItemTest, WithoutTheAdditionalInformationOnlyTheMarksOfTheQuestItselfShow)
{
    auto data = record(0, 0, 0);
    data.special_rule.add(1);
    addQuests({data});
    const auto pItem = row();
    ASSERT_NE(nullptr, pItem);
    // No issue was added, so these parts come from the master record alone. Both are there before
    // the switch, which gives the checks after it their meaning.
    EXPECT_TRUE(pItem->getImageNew()->isVisible());
    EXPECT_TRUE(pItem->getGroupDifficulty()->hasChildComponents());

    pItem->setAddInfoView(false);
    EXPECT_FALSE(pItem->getImageNew()->isVisible());
    EXPECT_FALSE(pItem->getImageClear()->isVisible());
    // The difficulty stars are removed from their group and not just hidden, so the test asks for
    // children instead of visibility. The special rule mark and the name must survive the switch.
    EXPECT_FALSE(pItem->getGroupDifficulty()->hasChildComponents());
    EXPECT_TRUE(pItem->getGroupSpecialRuleBattle()->hasChildComponents());
    EXPECT_EQ("A rather long quest name", pItem->getLabelQuestName()->getText());
}

TEST_F(QuestBoardListItemTest, TapsAndHoldsCallBackWithTheQuestWhenTheRowTakesTouches)
{
    addQuests({record(0, 0, 0)});
    // The callbacks hold a reference to this list, so it is declared before the rows that call
    // them.
    std::vector<std::string> calls;
    QuestBoardListItem::CreateInfo info;
    info.questID = kListedQuest;
    info.touchEnabled = true;
    info.touchCallback = [&calls](int questID) { calls.push_back("tap " + std::to_string(questID)); };
    info.holdCallback = [&calls](int questID) { calls.push_back("hold " + std::to_string(questID)); };
    const auto pItem = onStage(QuestBoardListItem::create(info));
    ASSERT_NE(nullptr, pItem);
    // A tap and a hold arrive as two events on the same button, and each must lead to its own
    // callback with the quest number.
    pItem->getButtonBG()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    pItem->getButtonBG()->notifyEventHandlers(jqv::gui::kEvent_TouchHold, nullptr);
    EXPECT_EQ((std::vector<std::string>{"tap 1001", "hold 1001"}), calls);

    // The callbacks stay set in info, so it is the flag alone that keeps the second row silent.
    // The count must remain at the two calls of the first row.
    info.touchEnabled = false;
    const auto pHeading = onStage(QuestBoardListItem::create(info));
    pHeading->getButtonBG()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(2U, calls.size());
}

TEST_F(QuestBoardListItemTest, TheRowRefreshesWhenTheAcceptableListChanges)
{
    addQuests({record(0, 0, 5000)});
    addIssue(kListedQuest, false);
    const auto pItem = row();
    ASSERT_NE(nullptr, pItem);
    EXPECT_EQ((std::vector<bool>{false, false, true}), covers(*pItem));

    m_owner.money = 6000;
    // Changing the owner's money does not tell the row anything. The dispatched event makes it
    // compare again, and 6000 against 5000 turns the cover into the right side on the same row.
    jqv::QuestManager::event[jqv::kQuestEventIssueList].dispatch(nullptr);
    EXPECT_EQ((std::vector<bool>{false, false, false}), covers(*pItem));
    EXPECT_EQ((std::vector<bool>{false, false, true}), rightSides(*pItem));
}

TEST_F(QuestBoardListItemTest, AQuestWithoutMasterRecordOrALayoutWithoutAPartMakesNoRow)
{
    // No record has been added yet, so the row has no quest to show and is not created.
    EXPECT_EQ(nullptr, row());
    addQuests({record(0, 0, 0)});
    // From here on the record exists, so a null row can be put down to the part that the layout
    // lacks. The name in the failure message tells which part was taken out.
    for (const char* pPart : {"btnBG", "groupName", "imageTarget", "imageClear", "imageNew", "labelQuestName",
                              "groupBase", "groupDifficulty", "imageFriend", "imageClan", "imageParty",
                              "groupSpecialRuleBattle", "groupRewardIconBase", "imageKindIcon"}) {
        defineLayout(QuestBoardListItem::kLayoutFile,
                     questgui::without(QuestBoardListItem::kLayoutFile, pPart));
        EXPECT_EQ(nullptr, row()) << pPart;
    }
}

} // namespace
