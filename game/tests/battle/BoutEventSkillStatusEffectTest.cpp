// The server's skill statuses of the player's items, added, removed and played.
#include "EventFixture.h"

#include "battle/BoutSequencer.h"
#include "battle/ui/ItemSelectorAntiEffect.h"
#include "battle/ui/ItemSelectorIcon.h"
#include "battle/ui/ItemSelectorView.h"
#include "battle/ui/skill_status/SkillStatusContainer.h"
#include "battle/ui/skill_status/SkillStatusIcon.h"
#include "battle/ui/skill_status/SkillStatusManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The two pictures differ in the last part alone, which is enough for shownPicture() to tell them
// apart.
const jqv::MultiID kPoison(1, 2, 3);
const jqv::MultiID kSleep(1, 2, 4);

class BoutEventSkillStatusEffectTest : public battletest::EventFixture {
protected:
    // Wraps one status in one skill entry in one list, the nesting the server's message has. The
    // energy cost of 4 and the release time of 100000000 are fixed here because the first test
    // looks for them again as the entry's value and end time. The removal takes the same
    // structure, so this helper serves both adding and removing.
    static GmClProto::t_arrSkillStatusEffectEventInfo statusOf(unsigned int skill, std::uint64_t status,
                                                               const jqv::MultiID& picture = kPoison)
    {
        GmClProto::t_SkillStatusEffectInfo entry;
        entry.tSkillStatusEffectUID = uid<GmClProto::t_SkillStatusEffectUID>(status);
        entry.uIconID = picture.getValue();
        entry.tReleasedTime = uid<GmClProto::t_SequenceTime>(100000000);
        GmClProto::t_SkillStatusEffectEventInfo info;
        info.tSkillUID = skillUid(skill);
        info.tSkillEffectedStatus.uEnergyCost = 4;
        info.arrSkillStatusEffectInfo.get().push_back(entry);
        GmClProto::t_arrSkillStatusEffectEventInfo list;
        list.get().push_back(info);
        return list;
    }

    // Builds a single effect for a single skill. A picture of 0 stands for an effect without a
    // picture, which the item answers with the anti-effect mark instead of a badge.
    static GmClProto::t_arrPlaySkillStatusEffectEventInfo playOf(unsigned int skill, unsigned int picture)
    {
        GmClProto::t_PlaySkillStatusEffectInfo effect;
        effect.uHitEffectClass = 1;
        effect.uHitEffectID = 2;
        effect.uEffectMultiID = picture;
        GmClProto::t_PlaySkillStatusEffectEventInfo info;
        info.tSkillUID = skillUid(skill);
        info.arrPlaySkillStatusEffectInfo.get().push_back(effect);
        GmClProto::t_arrPlaySkillStatusEffectEventInfo list;
        list.get().push_back(info);
        return list;
    }

    // Looks the container up anew on each call, through the icon of the sword, the item that skill
    // 11 belongs to. Nothing on the way is checked for null, so the sword must have its icon in
    // the selector.
    jqv::skillStatus::SkillStatusContainer& container()
    {
        return *selector().getItemSelectorView()->getIconByItemUID(kSword)->getSkillStatusContainer();
    }
    // Counts the marks by their type among the direct children of the selector view. They hang
    // there and not in the status container, which is why the container can stay empty while a
    // mark is shown.
    std::size_t antiEffectMarks()
    {
        const auto& children = selector().getItemSelectorView()->getChildren();
        return static_cast<std::size_t>(
            std::count_if(children.begin(), children.end(), [](engine::Node* pChild) {
                return dynamic_cast<jqv::ItemSelectorAntiEffect*>(pChild) != nullptr;
            }));
    }
    // The picture of the status icon shown on the sword, or a zero id when none is.
    jqv::MultiID shownPicture()
    {
        // Takes the first shown icon in the container's order.
        for (const auto& pIcon : container().getIcons()) {
            if (pIcon->isShown()) {
                return pIcon->getPictureID();
            }
        }
        return jqv::MultiID();
    }
    // Refers to the manager's own list, so each call after a step sees what that step added or
    // removed.
    const std::vector<jqv::skillStatus::SkillStatusManager::Entry>& entries()
    {
        return manager().getSkillStatusManager()->getStatuses();
    }
};

TEST_F(BoutEventSkillStatusEffectTest, OnlyThePlayersStatusesReachTheItemOfTheirSkill)
{
    // Both events name skill 11 and differ in character and status uid. Finding uid 8 alone
    // afterwards proves that the hero's status was kept and that kFront's, uid 7, was passed over.
    sequence([this] {
        processor().S_GMCL_BATTLE_BOUT_EVENT_ADD_SKILL_STATUS_EFFECT(header(1), character(kFront),
                                                                     statusOf(11, 7));
        processor().S_GMCL_BATTLE_BOUT_EVENT_ADD_SKILL_STATUS_EFFECT(header(2), character(kHero),
                                                                     statusOf(11, 8));
    });
    m_harness.step();
    ASSERT_EQ(entries().size(), 1u);
    EXPECT_EQ(entries()[0].status, 8u);
    EXPECT_EQ(entries()[0].item, kSword);
    EXPECT_EQ(entries()[0].value, 4u) << "the skill's energy cost";
    EXPECT_EQ(entries()[0].endTime, 100000000u);
    EXPECT_EQ(container().getIcons().size(), 1u);
    // The passed-over event has to finish as well, or it would stay in the queue.
    EXPECT_EQ(queued(), 0u);

    // Names the very status the hero holds, uid 8, but for kFront. A removal that matched by uid
    // without looking at the character would wrongly empty the list here.
    sequence([this] {
        processor().S_GMCL_BATTLE_BOUT_EVENT_REMOVE_SKILL_STATUS_EFFECT(header(3), character(kFront),
                                                                        statusOf(11, 8));
    });
    m_harness.step();
    EXPECT_EQ(entries().size(), 1u) << "another character's removal";
    sequence([this] {
        processor().S_GMCL_BATTLE_BOUT_EVENT_REMOVE_SKILL_STATUS_EFFECT(header(4), character(kHero),
                                                                        statusOf(11, 8));
    });
    m_harness.step();
    // The entry and its icon must go together, as an icon left behind would show a status that has
    // ended.
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(container().getIcons().empty());
}

TEST_F(BoutEventSkillStatusEffectTest, APlayedStatusShowsItsBadgeOrWithoutAPictureTheAntiEffectMark)
{
    // The two events cross the cases: the hero's has no picture, kFront's has one. No badge and
    // exactly one mark then show that the hero's became a mark and that kFront's left nothing.
    sequence([this] {
        processor().S_GMCL_BATTLE_BOUT_EVENT_PLAY_SKILL_STATUS_EFFECT(header(1), character(kHero),
                                                                      playOf(11, 0));
        processor().S_GMCL_BATTLE_BOUT_EVENT_PLAY_SKILL_STATUS_EFFECT(header(2), character(kFront),
                                                                      playOf(11, kPoison.getValue()));
    });
    m_harness.step();
    EXPECT_EQ(container().getChildrenCount(), 0u);
    EXPECT_EQ(antiEffectMarks(), 1u) << "the player's picture-less effect";
    // The same skill played by the hero with a picture adds one child to the container. It is
    // counted as a child and not through getIcons(), since a played badge is not a kept status.
    sequence([this] {
        processor().S_GMCL_BATTLE_BOUT_EVENT_PLAY_SKILL_STATUS_EFFECT(header(3), character(kHero),
                                                                      playOf(11, kPoison.getValue()));
    });
    m_harness.step();
    EXPECT_EQ(container().getChildrenCount(), 1u);
    EXPECT_TRUE(entries().empty()) << "a played status is not kept";
}

// The icons take turns on the engine's monotonic clock: the device clock set back keeps them turning.
TEST_F(BoutEventSkillStatusEffectTest, TheStatusIconsKeepTurningWhenTheDeviceClockIsSetBack)
{
    // Both statuses belong to skill 11, so their icons share the sword's container and have to
    // take turns.
    sequence([this] {
        processor().S_GMCL_BATTLE_BOUT_EVENT_ADD_SKILL_STATUS_EFFECT(header(1), character(kHero),
                                                                     statusOf(11, 7, kPoison));
        processor().S_GMCL_BATTLE_BOUT_EVENT_ADD_SKILL_STATUS_EFFECT(header(2), character(kHero),
                                                                     statusOf(11, 8, kSleep));
    });
    m_harness.step();
    ASSERT_EQ(container().getIcons().size(), 2u);
    EXPECT_EQ(shownPicture(), kPoison) << "the first icon shows at once";
    // Sets the wall clock back by 3600 * 1000 ms, one hour, while the harness's monotonic time
    // runs on. Turns measured on the wall clock would stall here for that hour.
    m_harness.clock().setWallClock(m_harness.clock().wallMilliseconds() - 3600 * 1000);
    // After 1.1 s the second icon has its turn, and after 2.1 s in all the first is back. The
    // extra 0.1 s keeps both checks away from the moment of change.
    m_harness.runFor(1.1);
    EXPECT_EQ(shownPicture(), kSleep);
    m_harness.runFor(1.0);
    EXPECT_EQ(shownPicture(), kPoison);
}

} // namespace
