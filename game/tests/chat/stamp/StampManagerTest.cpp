/*
 * Checks the stamp table's lifetime, the event sent for each applied element, the size caps and
 * the stamp record's defaults and picture path. Tests build a protocol message with stampsOf() or
 * newStamps(), pass it to receiveUpdateAvailability() and read the outcome from getInfoList(),
 * from a listener and from the captured log. The fixture creates the table before each test and
 * ends it afterwards, so no stamps carry over from one test to the next.
 */
#include "chat/stamp/StampManager.h"

#include "../../system/LogCapture.h"

#include "base/object/CCCapsule.h"

#include "engine/testing/Harness.h"
#include "protocol/login_social_field/stamps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::stamp::StampInfo;
using jqv::stamp::StampManager;

GmClProto::stamps stampsOf(const std::vector<StampInfo>& infos)
{
    GmClProto::stamps list;
    for (const StampInfo& info : infos) {
        list.add(GmClProto::stamp_t(info.id, info.location, info.availability));
    }
    return list;
}

// Makes available stamps with consecutive ids: newStamps(1000, 256) covers 1000 to 1255.
GmClProto::stamps newStamps(std::uint32_t first, std::size_t count)
{
    std::vector<StampInfo> infos;
    for (std::size_t i = 0; i < count; ++i) {
        infos.emplace_back(first + static_cast<std::uint32_t>(i), 0, true);
    }
    return stampsOf(infos);
}

// Counts lines, not occurrences: a line holding the text twice adds 1.
std::size_t linesWith(const LogCapture& log, const std::string& text)
{
    std::size_t count = 0;
    for (const std::string& line : log.lines()) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

class StampManagerTest : public ::testing::Test {
protected:
    StampManagerTest()
    {
        // Capturing starts before initialize(), or the line that call logs would be missed.
        m_log.captureEverySeverity();
        StampManager::initialize();
    }
    ~StampManagerTest() override { StampManager::terminate(); }

    // Drains the capsules the events hand out.
    engine::testing::Harness m_harness;
    LogCapture m_log;
};

TEST_F(StampManagerTest, TheTableLivesFromInitializeToTerminateAndLogsBoth)
{
    EXPECT_TRUE(m_log.contains("[ stamp ] initialize."));
    StampManager::initialize();
    // The second initialize() finds the table in place and logs nothing, so the line count stays
    // at 1.
    EXPECT_EQ(linesWith(m_log, "[ stamp ] initialize."), 1u);
    StampManager::terminate();
    EXPECT_FALSE(StampManager::hasInstance());
    EXPECT_TRUE(m_log.contains("[ stamp ] terminate."));
    // getInstance() makes a table again after terminate(), and the fixture's destructor then ends
    // that one.
    EXPECT_NE(StampManager::getInstance(), nullptr);
}

TEST_F(StampManagerTest, EachElementIsAnnouncedAfterItsOwnRecordIsStored)
{
    StampManager* pManager = StampManager::getInstance();
    pManager->receiveUpdateAvailability(stampsOf({{1, 0, false}}));
    std::vector<std::string> seen;
    pManager->addEventListener(this, [&](engine::Ref* pObject) {
        auto* pCapsule = dynamic_cast<jqv::CCCapsule<StampInfo>*>(pObject);
        // A failed ASSERT leaves only the lambda, not the test; the comparison of seen below then
        // reports the missing entry.
        ASSERT_NE(pCapsule, nullptr);
        const StampInfo& info = pCapsule->getValue();
        const auto& list = pManager->getInfoList();
        const auto found = list.find(info.id);
        ASSERT_NE(found, list.end());
        EXPECT_EQ(found->second->availability, info.availability);
        seen.push_back(std::to_string(info.id) + (info.availability ? " on" : " off") + " of " +
                       std::to_string(list.size()));
    });
    pManager->receiveUpdateAvailability(stampsOf({{1, 0, true}, {7, 3, false}}));
    // The sizes prove the order. Stamp 1 is announced while the table still holds one stamp;
    // storing the whole message first would have given "1 on of 2".
    EXPECT_EQ(seen, (std::vector<std::string>{"1 on of 1", "7 off of 2"}));
    const StampInfo& seven = *pManager->getInfoList().at(7);
    EXPECT_EQ(seven.location, 3u);
    // The lambda refers to locals of this test, and the table outlives them until the fixture's
    // destructor, so the listener is taken off here.
    pManager->removeEventListener(this);
    pManager->receiveUpdateAvailability(stampsOf({{2, 0, true}}));
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(StampManagerTest, OneMessageAppliesAtMost256ElementsAndTheTableKeepsAtMost512Stamps)
{
    StampManager* pManager = StampManager::getInstance();
    std::size_t events = 0;
    pManager->addEventListener(this, [&](engine::Ref*) { ++events; });
    pManager->receiveUpdateAvailability(newStamps(0, 300));
    EXPECT_EQ(pManager->getInfoList().size(), StampManager::kMaxStampsPerMessage);
    EXPECT_EQ(events, StampManager::kMaxStampsPerMessage);
    // Of 300 elements the first 256 are applied, each with its event, and the other 44 share a
    // single log line.
    EXPECT_EQ(linesWith(m_log, "[ stamp ] availability beyond the caps dropped. elements:300 stamps:256"),
              1u);

    pManager->receiveUpdateAvailability(newStamps(1000, 256));
    // 256 stamps from the first message and 256 with new ids make 512, so none of these 10 finds
    // room.
    pManager->receiveUpdateAvailability(newStamps(2000, 10));
    EXPECT_EQ(pManager->getInfoList().size(), StampManager::kMaxStamps);
    EXPECT_EQ(linesWith(m_log, "[ stamp ] availability beyond the caps dropped. elements:10 stamps:512"), 1u);

    // A known stamp still changes in a full table.
    pManager->receiveUpdateAvailability(stampsOf({{1000, 0, false}}));
    EXPECT_FALSE(pManager->getInfoList().at(1000)->availability);
    pManager->removeEventListener(this);
}

TEST(StampInfo, TheDefaultRecordIsInvalidAndThePicturePathPrintsTheIdUnsigned)
{
    const StampInfo none;
    EXPECT_EQ(none.id, 0xFFFFFFFFu);
    EXPECT_EQ(none.location, 0u);
    EXPECT_FALSE(none.availability);
    // The id is padded to two digits and grows beyond them when needed; the last case would print
    // as -1 if it were treated as signed.
    const struct {
        std::uint32_t id;
        const char* path;
    } cases[] = {{1, "icon/stamp/stamp_01.png"},
                 {0, "icon/stamp/stamp_00.png"},
                 {123, "icon/stamp/stamp_123.png"},
                 {0xFFFFFFFF, "icon/stamp/stamp_4294967295.png"}};
    for (const auto& c : cases) {
        EXPECT_EQ(jqv::stamp::generateStampImageFilePath(c.id), c.path) << c.id;
    }
}

} // namespace
