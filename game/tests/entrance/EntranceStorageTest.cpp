/*
 * Checks how the background patch mode and the user policy consent pass between their load and
 * save functions and the JSON category files on disk. A case either plants a file with store() and
 * looks at what the loader makes of it, or saves through the game's functions and compares the
 * file's exact text through common(). The mode lives in category 0 and the consent in category 1.
 * The accessor is used through static calls, so the fixture clears it before each configuration
 * and once more at the end.
 */
#include "../system/LogCapture.h"

#include "entrance/download_option/BackgroundPatchMode.h"
#include "entrance/download_option/SerializableBackgroundPatchMode.h"
#include "entrance/login/UserPolicyConsent.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using jqv::LocalStorageUserAccessor;
namespace download_option = jqv::download_option;
namespace login = jqv::login;

// Local storage over a data directory of the test's own; each case reads what the last one wrote
// through a fresh load, as the next start of the program would.
class EntranceStorageTest : public testing::Test {
protected:
    EntranceStorageTest() { restart(); }
    // Runs before the members are destroyed, so the storage is cleared while its directory still
    // exists.
    ~EntranceStorageTest() override { LocalStorageUserAccessor::clear(); }

    void restart()
    {
        LocalStorageUserAccessor::clear();
        LocalStorageUserAccessor::configure(m_data.path(), "1");
        LocalStorageUserAccessor::initialize();
    }

    // A file that is missing gives an empty string, so a save that wrote nothing shows up as a
    // failed comparison.
    std::string common(int category) const
    {
        std::ifstream in(m_data.path() + "/user/common/category" + std::to_string(category) + ".json");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The file must be written before restart(), because restart() is what loads it.
    void store(int category, const std::string& json)
    {
        m_data.writeFile("user/common/category" + std::to_string(category) + ".json", json);
        restart();
    }

    // Members are built before the constructor body runs, so restart() can already use the path
    // there.
    testkit::TemporaryDirectory m_data{"game-entrance-storage"};
    LogCapture m_log;
};

TEST_F(EntranceStorageTest, TheModeReadsAsOnUnlessOffIsStored)
{
    // Nothing is stored yet, so this is the answer for a new directory.
    EXPECT_EQ(download_option::loadBackgroundPatchMode(), download_option::kBackgroundPatchModeOn);
    // The match is exact: "OFF" and the empty text read as on, just as an unknown word does.
    const struct {
        const char* stored;
        download_option::BackgroundPatchMode mode;
    } cases[] = {
        {"off", download_option::kBackgroundPatchModeOff},
        {"on", download_option::kBackgroundPatchModeOn},
        {"unknown", download_option::kBackgroundPatchModeOn},
        {"OFF", download_option::kBackgroundPatchModeOn},
        {"", download_option::kBackgroundPatchModeOn},
    };
    for (const auto& c : cases) {
        // For "off" the file holds {"clientVersionCode":"1","mode":"off"}, with the same "1" that
        // restart() passes to configure().
        store(0, std::string(R"({"clientVersionCode":"1","mode":")") + c.stored + "\"}");
        EXPECT_EQ(download_option::loadBackgroundPatchMode(), c.mode) << c.stored;
    }
}

TEST_F(EntranceStorageTest, ASavedModeIsWrittenAtOnceByItsName)
{
    download_option::saveBackgroundPatchMode(download_option::kBackgroundPatchModeOff);
    // Read with no restart in between, which proves that the save itself reached the disk.
    EXPECT_EQ(common(0), R"({"clientVersionCode":"1","mode":"off"})");
    restart();
    EXPECT_EQ(download_option::loadBackgroundPatchMode(), download_option::kBackgroundPatchModeOff);

    download_option::saveBackgroundPatchMode(download_option::kBackgroundPatchModeOn);
    EXPECT_EQ(common(0), R"({"clientVersionCode":"1","mode":"on"})");
}

TEST_F(EntranceStorageTest, TheModeHasANameOnlyForOnAndOff)
{
    using download_option::SerializableBackgroundPatchMode;
    EXPECT_EQ(SerializableBackgroundPatchMode(download_option::kBackgroundPatchModeNone).serialize(),
              "unknown");
    EXPECT_EQ(SerializableBackgroundPatchMode(download_option::kBackgroundPatchModeOff).serialize(), "off");
    // Starts as on, so a deserialize() that left the old value in place for unknown text would be
    // caught.
    SerializableBackgroundPatchMode read(download_option::kBackgroundPatchModeOn);
    read.deserialize("sometimes");
    EXPECT_EQ(read.getMode(), download_option::kBackgroundPatchModeNone);
}

TEST_F(EntranceStorageTest, ConsentIsOnlyAStoredOne)
{
    EXPECT_EQ(login::LoadUserPolicyConsent(), login::kConsentStateNotConsented);
    // Only the exact text "1" consents: "2" is a number but not consent, and "1x" fails although
    // it begins with a 1.
    const struct {
        const char* stored;
        login::ConsentState state;
    } cases[] = {
        {"1", login::kConsentStateConsented},     {"0", login::kConsentStateNotConsented},
        {"2", login::kConsentStateNotConsented},  {"abc", login::kConsentStateNotConsented},
        {"1x", login::kConsentStateNotConsented}, {"-1", login::kConsentStateNotConsented},
    };
    for (const auto& c : cases) {
        store(1, std::string(R"({"clientVersionCode":"1","UserPolicyConsent":")") + c.stored + "\"}");
        EXPECT_EQ(login::LoadUserPolicyConsent(), c.state) << c.stored;
    }
}

TEST_F(EntranceStorageTest, ConsentIsWrittenAsItsDecimalTextEveryTime)
{
    login::SaveUserPolicyConsent(login::kConsentStateConsented);
    EXPECT_EQ(common(1), R"({"clientVersionCode":"1","UserPolicyConsent":"1"})");
    // Taking consent back overwrites the stored "1" with "0"; the key stays in the file.
    login::SaveUserPolicyConsent(login::kConsentStateNotConsented);
    EXPECT_EQ(common(1), R"({"clientVersionCode":"1","UserPolicyConsent":"0"})");
    restart();
    EXPECT_EQ(login::LoadUserPolicyConsent(), login::kConsentStateNotConsented);
}

} // namespace
