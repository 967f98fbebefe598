// The bout's skill requests: the targets each target type picks, and the requests that are refused.
#include "CommandFixture.h"

#include "../system/LogCapture.h"

#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Targets = std::vector<std::uint64_t>;

int countCommandLines(const LogCapture& log, const std::string& text)
{
    int count = 0;
    for (const std::string& line : log.lines()) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

// The hero (1) and an ally (4, dead) in group 10; enemies 2 and 3 in group 20.
class BoutSystemCommandTest : public battletest::CommandFixture {
protected:
    BoutSystemCommandTest()
    {
        for (auto [uid, group] :
             {std::pair<std::uint64_t, std::uint64_t>{1, 10}, {2, 20}, {3, 20}, {4, 10}}) {
            characters().addCharacter(jqv::BoutCharacter::create(uid, group, "c" + std::to_string(uid)));
        }
        // Character 4 is the only dead one, so the cases can show which target types take living
        // characters and which take dead ones.
        characters().getCharacterByCUID(4)->changeDeadState();
    }
};

// One call of collectTargets with its expected result. Tapped 0 means nobody was tapped, and uid 9
// belongs to no character. The order of the targets counts, as the vectors are compared element by
// element.
struct TargetCase {
    int targetType;
    std::uint64_t executor;
    std::uint64_t tapped;
    Targets targets;
};

TEST_F(BoutSystemCommandTest, EachTargetTypePicksItsTargets)
{
    // Type 0 takes the tapped enemy and type 1 that enemy's whole group; 2 and 7 take the executor
    // whatever was tapped. Type 3 takes a tapped ally, even a dead one, but not the executor.
    // Types 5 and 9 give the dead ally and 8 gives living and dead; 6 and 10 pick nobody.
    const TargetCase cases[] = {
        {0, 1, 2, {2}}, {0, 1, 4, {}}, {0, 1, 9, {}},  {0, 1, 0, {}},  {1, 1, 3, {2, 3}},
        {1, 1, 4, {}},  {1, 1, 9, {}}, {2, 1, 2, {1}}, {7, 1, 0, {1}}, {3, 1, 4, {4}},
        {3, 1, 1, {}},  {3, 1, 2, {}}, {4, 1, 0, {1}}, {5, 1, 0, {4}}, {8, 1, 0, {1, 4}},
        {9, 1, 0, {4}}, {8, 9, 0, {}}, {6, 1, 2, {}},  {10, 1, 2, {}},
    };
    for (const TargetCase& one : cases) {
        EXPECT_EQ(m_pBout->collectTargets(one.targetType, one.executor, one.tapped), one.targets)
            << "type " << one.targetType << ", executor " << one.executor << ", tapped " << one.tapped;
    }
}

TEST_F(BoutSystemCommandTest, ASkillWithoutTargetsIsNotSentAndSaysSo)
{
    // Skill 11 has target type 0, an enemy, and skill 12 has target type 3, an ally other than the
    // executor. Each request below taps a character its type does not accept.
    addItem(0x10, 0, 1, {skill(11, 1, 0, 0), skill(12, 2, 3, 0)});
    LogCapture log;
    EXPECT_EQ(m_pBout->requestToUseCommandSkill(1, 0x10, skillUid(11), 4), -1)
        << "an ally for an enemy skill";
    // How many lines one refusal logs is measured here and not assumed; the second refusal then
    // has to double the count.
    const int once = countCommandLines(log, "Unknown target type !!");
    EXPECT_GT(once, 0);
    EXPECT_EQ(m_pBout->requestToUseCommandSkill(1, 0x10, skillUid(12), 1), -1)
        << "the executor for an ally skill";
    EXPECT_EQ(countCommandLines(log, "Unknown target type !!"), 2 * once);
    // An unknown skill is refused before any targets are looked for, so the count stays at twice
    // the first.
    EXPECT_EQ(m_pBout->requestToUseCommandSkill(1, 0x10, skillUid(99), 2), -1) << "an unknown skill";
    EXPECT_EQ(countCommandLines(log, "Unknown target type !!"), 2 * once) << "says nothing of targets";
    EXPECT_EQ(m_pBout->getRequestCounter(), 0);
}

TEST_F(BoutSystemCommandTest, AGroupSkillOnMoreThanThirtyTwoCharactersIsNotSent)
{
    // Uids 100 to 130 are 31 characters; with enemies 2 and 3 group 20 has 33, one over the limit.
    for (std::uint64_t uid = 100; uid < 131; ++uid) {
        characters().addCharacter(jqv::BoutCharacter::create(uid, 20, "crowd"));
    }
    addItem(0x10, 0, 1, {skill(11, 1, 1, 0)});
    // collectTargets itself does not cut the list at 32. The request is what refuses it, and as a
    // whole: it is not shortened to the first 32.
    ASSERT_EQ(m_pBout->collectTargets(1, 1, 2).size(), 33u);
    LogCapture log;
    EXPECT_EQ(m_pBout->requestToUseCommandSkill(1, 0x10, skillUid(11), 2), -1);
    EXPECT_EQ(m_pBout->getRequestCounter(), 0);
    EXPECT_TRUE(log.contains("a skill request for 33 targets is not sent"));
}

} // namespace
