/*
 * Exercises the storage of settings in JSON files and the Base64 code beneath it.
 * LocalStorageUserAccessor is used through static calls, so its state is shared by the whole
 * process; the fixture points it at a temporary folder before each test and clears it afterwards.
 * A typical test loads the common settings or an account, sets values by category and key path,
 * saves, and then looks at the file, the log or a reloaded value. The Base64 tests stand apart and
 * need no fixture.
 */
#include "LogCapture.h"

#include "resource/FileSystem.h"
#include "system/storage/Base64.h"
#include "system/storage/LocalStorageSetting.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

using namespace jqv;

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison.
std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Stores its text as it is, so that tests can put any characters into a file.
class RawText final : public ISerializable {
public:
    explicit RawText(std::string text = {}) : m_text(std::move(text)) {}
    std::string serialize() const override { return m_text; }
    void deserialize(const std::string& text) override { m_text = text; }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

// The members are built before the constructor body and destroyed after the destructor body, so
// the folder and the log exist during both configure() and clear(). The version "1" is what saved
// files carry as clientVersionCode.
class LocalStorageTest : public testing::Test {
protected:
    LocalStorageTest() { LocalStorageUserAccessor::configure(m_data.path(), "1"); }
    ~LocalStorageTest() override { LocalStorageUserAccessor::clear(); }

    // Maps "common/..." or "<account>/..." to the full path, which is also the key that
    // findSetting() expects.
    std::string user(const std::string& relative) const { return m_data.path() + "/user/" + relative; }

    testkit::TemporaryDirectory m_data{"game-storage"};
    LogCapture m_log;
};

TEST_F(LocalStorageTest, SavesTheVersionKeyFirstAndBase64Values)
{
    LocalStorageUserAccessor::initialize();
    LocalStorageUserAccessor::loadAccount("A");
    EXPECT_TRUE(FileSystem::IsDirExist(user("common")));
    EXPECT_TRUE(FileSystem::IsDirExist(user("A")));
    // The braces hold a path of keys, one per level. The string "1" is stored as Base64, "MQ==",
    // while the version next to it in the file stays plain.
    LocalStorageUserAccessor::set(kAccountQuestChapterMessage, {"message_on_off"}, std::string("1"));
    LocalStorageUserAccessor::save();
    EXPECT_EQ(LocalStorageUserAccessor::createFilePath(kAccountQuestChapterMessage),
              user("A/category7.json"));
    EXPECT_EQ(readFile(user("A/category7.json")), R"({"clientVersionCode":"1","message_on_off":"MQ=="})");
    // Nothing was set in this category, so saving leaves no file for it.
    EXPECT_FALSE(FileSystem::IsFileExist(user("A/category6.json")));
}

TEST_F(LocalStorageTest, ValuesSurviveAReload)
{
    LocalStorageUserAccessor::initialize();
    LocalStorageUserAccessor::loadAccount("player01");
    LocalStorageUserAccessor::set(kCommonBackgroundPatchDownload, {"mode"}, std::string("2"));
    // Two keys make a nested object: "selected" inside "group".
    LocalStorageUserAccessor::set(kAccountChat, {"group", "selected"}, std::string("guild"));
    LocalStorageUserAccessor::set(static_cast<LocalStorageUserDataCategory>(3), {"tab1", "sort"},
                                  std::string("7"));
    // There is no save() before this, so the test relies on terminate() to keep the pending
    // changes.
    LocalStorageUserAccessor::terminate();

    LocalStorageUserAccessor::configure(m_data.path(), "1");
    LocalStorageUserAccessor::initialize();
    LocalStorageUserAccessor::loadAccount("player01");
    std::string value;
    EXPECT_TRUE(LocalStorageUserAccessor::get(kCommonBackgroundPatchDownload, {"mode"}, value));
    EXPECT_EQ(value, "2");
    EXPECT_TRUE(LocalStorageUserAccessor::get(kAccountChat, {"group", "selected"}, value));
    EXPECT_EQ(value, "guild");
    EXPECT_TRUE(
        LocalStorageUserAccessor::get(static_cast<LocalStorageUserDataCategory>(3), {"tab1", "sort"}, value));
    EXPECT_EQ(value, "7");
    // A failed get() also empties the output; without that, "guild" or "7" from an earlier call
    // could pass for the result.
    EXPECT_FALSE(LocalStorageUserAccessor::get(kAccountChat, {"group", "missing"}, value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(LocalStorageUserAccessor::get(kAccountGiftSort, {"sort"}, value));
    // Looking for absent values is normal use and must not be logged.
    EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(LocalStorageTest, TextsThatNeedEscapingStayValidJson)
{
    LocalStorageUserAccessor::loadAccount("A");
    const std::string awkward = "quote\" back\\slash\nline\x01";
    // RawText goes through the ISerializable form, whose text is stored without Base64. That is
    // why quotes, line breaks and control characters reach the JSON writer, in the key as well as
    // in the value.
    LocalStorageUserAccessor::set(kAccountGiftSort, {"key \"x\""}, RawText(awkward));
    LocalStorageUserAccessor::save();
    std::string error;
    const json11::Json stored = json11::Json::parse(readFile(user("A/category9.json")), error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(stored["key \"x\""].string_value(), awkward);

    // Loading the account again makes get() answer from the file just written.
    LocalStorageUserAccessor::loadAccount("A");
    RawText read;
    EXPECT_TRUE(LocalStorageUserAccessor::get(kAccountGiftSort, {"key \"x\""}, read));
    EXPECT_EQ(read.text(), awkward);
}

TEST_F(LocalStorageTest, LoadingMergesStringsAndIgnoresOtherValues)
{
    ::mkdir((m_data.path() + "/user").c_str(), 0777);
    // "dg==" is Base64 for "v". The number, the list and the flag are kinds that the storage does
    // not write itself, and loading has to pass over them without failing.
    m_data.writeFile(
        "user/common/category1.json",
        R"({"clientVersionCode":"0","outer":{"inner":"dg=="},"count":5,"list":["a"],"flag":true})");
    LocalStorageUserAccessor::loadCommon();
    std::string value;
    EXPECT_TRUE(LocalStorageUserAccessor::get(kCommonUserPolicyConsent, {"outer", "inner"}, value));
    EXPECT_EQ(value, "v");
    EXPECT_TRUE(LocalStorageUserAccessor::get(kCommonUserPolicyConsent, {"clientVersionCode"}, value));
    // The result of get() is left unchecked here and for the list; what counts is that no text
    // comes out.
    LocalStorageUserAccessor::get(kCommonUserPolicyConsent, {"count"}, value);
    EXPECT_EQ(value, "");
    LocalStorageUserAccessor::get(kCommonUserPolicyConsent, {"list", "0"}, value);
    EXPECT_EQ(value, "");
    // "outer" exists but holds children rather than text, so get() succeeds with an empty string.
    // Success alone does not mean that a value was stored.
    EXPECT_TRUE(LocalStorageUserAccessor::get(kCommonUserPolicyConsent, {"outer"}, value));
    EXPECT_EQ(value, "");
    const auto* setting = LocalStorageUserAccessor::findSetting(user("common/category1.json"));
    ASSERT_NE(setting, nullptr);
    // Loading does not count as a change, even though the file's version "0" differs from the
    // configured "1".
    EXPECT_FALSE(setting->isDirty());
}

TEST_F(LocalStorageTest, ReloadRestoresTheFileValueButStaysDirty)
{
    LocalStorageUserAccessor::loadCommon();
    LocalStorageUserAccessor::set(kCommonBackgroundPatchDownload, {"mode"}, std::string("1"));
    LocalStorageUserAccessor::save();
    // The file now holds "1" and memory "2". Loading again brings back "1", but the mark left by
    // this set() remains, so the setting still counts as unsaved.
    LocalStorageUserAccessor::set(kCommonBackgroundPatchDownload, {"mode"}, std::string("2"));
    LocalStorageUserAccessor::loadCommon();
    std::string value;
    EXPECT_TRUE(LocalStorageUserAccessor::get(kCommonBackgroundPatchDownload, {"mode"}, value));
    EXPECT_EQ(value, "1");
    EXPECT_TRUE(LocalStorageUserAccessor::findSetting(user("common/category0.json"))->isDirty());
}

TEST_F(LocalStorageTest, SetReplacesChildrenWithTheValue)
{
    LocalStorageUserAccessor::loadAccount("A");
    LocalStorageUserAccessor::set(kAccountChat, {"group", "a"}, std::string("x"));
    // Giving "group" a text of its own discards the child "a"; otherwise the old path would still
    // answer.
    LocalStorageUserAccessor::set(kAccountChat, {"group"}, std::string("flat"));
    std::string value;
    EXPECT_FALSE(LocalStorageUserAccessor::get(kAccountChat, {"group", "a"}, value));
    EXPECT_TRUE(LocalStorageUserAccessor::get(kAccountChat, {"group"}, value));
    EXPECT_EQ(value, "flat");
}

TEST_F(LocalStorageTest, BrokenFilesAreLoggedAndLoadAsEmpty)
{
    ::mkdir((m_data.path() + "/user").c_str(), 0777);
    // This text breaks off after the colon and is a parse error. The null in the next file is
    // valid JSON without members, so it loads as empty and nothing is logged.
    m_data.writeFile("user/common/category0.json", "{\"mode\":");
    m_data.writeFile("user/common/category1.json", "null");
    LocalStorageUserAccessor::loadCommon();
    EXPECT_TRUE(m_log.contains("[System][Error] LocalStorageUserAccessor::loadData JsonParseError Path=" +
                               user("common/category0.json") + "\n Error:"));
    EXPECT_FALSE(m_log.contains("category1.json"));
    // The setting exists despite the broken file, so the category can still be used.
    EXPECT_NE(LocalStorageUserAccessor::findSetting(user("common/category0.json")), nullptr);
    std::string value;
    EXPECT_FALSE(LocalStorageUserAccessor::get(kCommonBackgroundPatchDownload, {"mode"}, value));
}

TEST_F(LocalStorageTest, FailedWriteIsLoggedAndKeptForTheNextSave)
{
    LocalStorageUserAccessor::loadAccount("A");
    // The account folder is still empty at this point, which is what allows rmdir to remove it;
    // saving first would make that fail.
    LocalStorageUserAccessor::set(kAccountChat, {"group"}, std::string("g"));
    ::rmdir(user("A").c_str());
    m_log.clear();
    LocalStorageUserAccessor::save();
    // The log shows a placeholder where the path has the account name, and the check after it
    // makes sure the real path does not appear.
    EXPECT_TRUE(m_log.contains(
        "[System][Error] LocalStorageUserAccessor::Setting::save WriteFileError Path=" + m_data.path() +
        "/user/<account>/category8.json"));
    EXPECT_FALSE(m_log.contains("Path=" + user("A")));
    // The setting stays dirty after the failed write. That is what makes the second save() write
    // it once the folder is back, with no new set().
    EXPECT_TRUE(LocalStorageUserAccessor::findSetting(user("A/category8.json"))->isDirty());
    ::mkdir(user("A").c_str(), 0777);
    LocalStorageUserAccessor::save();
    EXPECT_FALSE(LocalStorageUserAccessor::findSetting(user("A/category8.json"))->isDirty());
    EXPECT_TRUE(FileSystem::IsFileExist(user("A/category8.json")));
}

TEST_F(LocalStorageTest, LoadingAnotherAccountDropsTheFirstUnsaved)
{
    LocalStorageUserAccessor::loadAccount("A");
    LocalStorageUserAccessor::set(kAccountChat, {"group"}, std::string("g"));
    // Switching accounts does not write pending changes, so callers must save first if they want
    // to keep them.
    LocalStorageUserAccessor::loadAccount("B");
    LocalStorageUserAccessor::save();
    EXPECT_FALSE(FileSystem::IsFileExist(user("A/category8.json")));
    EXPECT_EQ(LocalStorageUserAccessor::getAccount(), "B");
}

TEST_F(LocalStorageTest, AccountNamesThatLeaveTheUserFolderAreRefused)
{
    // The names would lead out of the account's own folder: "." is the user folder itself, ".."
    // its parent, and the others contain a separator of either kind.
    for (const std::string account : {"..", ".", "../outside", "a/b", "a\\b"}) {
        LocalStorageUserAccessor::loadAccount(account);
        LocalStorageUserAccessor::set(kAccountChat, {"group"}, std::string("g"));
        LocalStorageUserAccessor::save();
        std::string value;
        EXPECT_FALSE(LocalStorageUserAccessor::get(kAccountChat, {"group"}, value)) << account;
        EXPECT_TRUE(m_log.contains("refused")) << account;
        // Resetting under a refused name must not try to delete files; the check for
        // RemoveFileError after the loop covers this.
        LocalStorageUserAccessor::reset(account);
    }
    // This is where "." would have put the file, and the folder below is where "../outside" would
    // have led.
    EXPECT_FALSE(FileSystem::IsFileExist(user("category8.json")));
    EXPECT_FALSE(FileSystem::IsDirExist(m_data.path() + "/outside"));
    EXPECT_FALSE(m_log.contains("RemoveFileError"));
}

TEST_F(LocalStorageTest, ResetDeletesTheAccountFilesAndLogsMissingOnes)
{
    LocalStorageUserAccessor::loadAccount("A");
    LocalStorageUserAccessor::set(kAccountChat, {"group"}, std::string("g"));
    LocalStorageUserAccessor::save();
    // Drops earlier messages so that the count below covers reset() alone.
    m_log.clear();
    LocalStorageUserAccessor::reset("A");
    EXPECT_FALSE(FileSystem::IsFileExist(user("A/category8.json")));
    // Only category8.json had been written, so the removals of the other files fail and are
    // logged, giving 13 lines. The count depends on the set of account categories and changes with
    // it.
    EXPECT_EQ(m_log.lines().size(), 13u);
    EXPECT_TRUE(m_log.contains("LocalStorageUserAccessor::reset RemoveFileError Path=" + m_data.path() +
                               "/user/<account>/category0.json"));
    // The reset also removes the setting from memory, so a later save() cannot bring the old value
    // back.
    EXPECT_EQ(LocalStorageUserAccessor::findSetting(user("A/category8.json")), nullptr);
}

TEST_F(LocalStorageTest, UncreatableFoldersAreCritical)
{
    // Two levels above "user" do not exist, so creating that folder fails. This call replaces the
    // configuration made by the fixture.
    LocalStorageUserAccessor::configure(m_data.path() + "/missing/deeper", "1");
    LocalStorageUserAccessor::loadCommon();
    EXPECT_TRUE(m_log.contains("[System][Critical] LocalStorageUserAccessor::createDir CreateDirError Path=" +
                               m_data.path() + "/missing/deeper/user"));
}

TEST(Base64, EncodesAndDecodesLeniently)
{
    const struct {
        std::string plain;
        std::string encoded;
    } cases[] = {
        {"", ""},
        {"1", "MQ=="},
        {"ab", "YWI="},
        {"abc", "YWJj"},
        {"hello world", "aGVsbG8gd29ybGQ="},
        {std::string("\0\xff\x10", 3), "AP8Q"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base64::Encode(c.plain.data(), static_cast<unsigned>(c.plain.size())), c.encoded);
        std::vector<unsigned char> decoded;
        EXPECT_TRUE(base64::Decode(c.encoded, decoded));
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), c.plain);
    }
    std::vector<unsigned char> decoded;
    // Blanks and line breaks between the characters are skipped.
    EXPECT_TRUE(base64::Decode("YW Jj\n", decoded));
    EXPECT_EQ(std::string(decoded.begin(), decoded.end()), "abc");
    // Missing padding is accepted: three characters carry 18 bits, enough for two bytes.
    EXPECT_TRUE(base64::Decode("YWI", decoded));
    EXPECT_EQ(std::string(decoded.begin(), decoded.end()), "ab");
    // A padding character ends the input, so nothing after it is decoded. The call still succeeds,
    // and the "ab" from the previous call is gone.
    EXPECT_TRUE(base64::Decode("=YWJj", decoded));
    EXPECT_TRUE(decoded.empty());
    // The decoder reports errors on the standard streams and not through the log, so both are
    // captured around the failing call.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    // The first four characters decode to "abc", but the fifth brings just 6 of the 8 bits a byte
    // needs. The whole call fails and the output is left empty rather than holding the part
    // already decoded.
    EXPECT_FALSE(base64::Decode("YWJjY", decoded));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Base64Utils: error decoding\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "base64Decode: encoding incomplete: at least 2 bits missing\n");
    EXPECT_TRUE(decoded.empty());
}

TEST(Base64, AllocatingForms)
{
    // These forms allocate the result and hand it over through the pointer; the caller must
    // release it with delete[]. The returned length gives the size, and the test does not rely on
    // a terminating zero.
    char* encoded = nullptr;
    const int encodedLength = base64::base64Encode(reinterpret_cast<const unsigned char*>("ab"), 2, &encoded);
    EXPECT_EQ(std::string(encoded, static_cast<std::size_t>(encodedLength)), "YWI=");
    unsigned char* decoded = nullptr;
    const int decodedLength = base64::base64Decode(reinterpret_cast<const unsigned char*>(encoded),
                                                   static_cast<unsigned>(encodedLength), &decoded);
    EXPECT_EQ(std::string(decoded, decoded + decodedLength), "ab");
    delete[] encoded;
    delete[] decoded;
}

} // namespace
