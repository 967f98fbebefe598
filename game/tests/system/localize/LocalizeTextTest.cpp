#include "../../resource/ResourceFixtures.h"
#include "../LogCapture.h"

#include "resource/ResourceManager.h"
#include "system/localize/LocalizeText.h"

#include "engine/files/FileUtils.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace {

using jqv::LocalizeText;

class LocalizeTextTest : public testing::Test {
protected:
    LocalizeTextTest()
    {
        resourcetest::StorageContents()
            .file("json_resource/quest_texts.json",
                  R"({"a": {"b": "Quest", "count": 3, "ratio": 2.5, "big": 1e20, "empty": "", "flag": true,
                       "tricky": "a\"b\\c\nd\u0001]]"}})")
            .file("json_resource/common_texts.json", R"({"ok": "OK"})")
            .file("json_resource/broken.json", R"({"ok": )")
            .file("other/common_texts.json", R"({"ok": "second"})")
            .writeTo(m_root, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_root.path());
        jqv::ResourceManager::initialize();
    }

    ~LocalizeTextTest() override
    {
        LocalizeText::terminate();
        jqv::ResourceManager::terminate();
        engine::FileUtils::destroyInstance();
    }

    void load()
    {
        LocalizeText::initialize({"./json_resource/quest_texts.json", "./json_resource/common_texts.json"});
        m_log.clear();
    }

    testkit::TemporaryDirectory m_root{"game-localize"};
    LogCapture m_log;
};

TEST_F(LocalizeTextTest, TheGameLoadsItsFiftySixTables)
{
    const auto& paths = LocalizeText::getTablePaths();
    ASSERT_EQ(paths.size(), 56u);
    EXPECT_EQ(paths.front(), "./json_resource/account_link_text.json");
    EXPECT_EQ(paths[5], "./json_resource/activityWoindow_text.json");
    EXPECT_EQ(paths.back(), "./json_resource/weather_settings.json");
    LocalizeText::initialize();
    EXPECT_EQ(LocalizeText::get("quest_texts", "a.b").string_value(), "Quest");
    EXPECT_TRUE(m_log.contains(
        "[Resource][Error] [error] Failed to get file. ErrorFile:./json_resource/option_text.json"));
}

TEST_F(LocalizeTextTest, LooksUpByTableAndKeys)
{
    load();
    EXPECT_EQ(LocalizeText::get("quest_texts", "a.b").string_value(), "Quest");
    EXPECT_EQ(LocalizeText::get("quest_texts", "a..b").string_value(), "Quest");
    EXPECT_EQ(LocalizeText::get("quest_texts", std::vector<std::string>{"a", "count"}).int_value(), 3);
    EXPECT_TRUE(LocalizeText::get("common_texts", std::vector<std::string>{}).is_object());
    EXPECT_EQ(&LocalizeText::get("common_texts"), &LocalizeText::get("common_texts", ""));
    EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(LocalizeTextTest, FailedLookupsAreLoggedAndShareOneNull)
{
    load();
    const json11::Json& missingKey = LocalizeText::get("quest_texts", "a.missing");
    EXPECT_TRUE(missingKey.is_null());
    EXPECT_TRUE(m_log.contains("[Resource][Error] [error] not found key. File:quest_texts Key:a.missing"));
    EXPECT_TRUE(LocalizeText::get("quest_texts", "a.b.deeper").is_null());
    const json11::Json& missingTable = LocalizeText::get("nothing", "a");
    EXPECT_EQ(&missingTable, &missingKey);
    EXPECT_TRUE(m_log.contains("[Resource][Error] [error] not found key. Key:nothing"));
    EXPECT_TRUE(m_log.contains("Assert failed: not found key"));
}

TEST_F(LocalizeTextTest, LookupsWithoutTablesBehaveAsForAMissingTable)
{
    EXPECT_TRUE(LocalizeText::get("quest_texts", "a.b").is_null());
    EXPECT_TRUE(m_log.contains("[error] not found key. Key:quest_texts"));
    load();
    LocalizeText::terminate();
    EXPECT_TRUE(LocalizeText::get("quest_texts").is_null());
    EXPECT_TRUE(LocalizeText::replaceLayoutFileToLocalizeText("${quest_texts::a.b}").text.empty());
}

TEST_F(LocalizeTextTest, LoadingReportsDuplicatesMissingAndBrokenFiles)
{
    LocalizeText::initialize({"./json_resource/common_texts.json", "./other/common_texts.json",
                              "./json_resource/missing.json", "./json_resource/broken.json"});
    EXPECT_EQ(LocalizeText::get("common_texts", "ok").string_value(), "OK");
    EXPECT_TRUE(m_log.contains("[error] Duplex Key. Key:common_texts  ErrorFile:./other/common_texts.json"));
    EXPECT_TRUE(m_log.contains("Assert failed: Duplex Key"));
    EXPECT_TRUE(m_log.contains("[error] Failed to get file. ErrorFile:./json_resource/missing.json"));
    EXPECT_TRUE(m_log.contains("Assert failed: Failed to get file"));
    EXPECT_TRUE(m_log.contains("[error] JSON Parse Error. ErrorFile:./json_resource/broken.json"));
    EXPECT_TRUE(m_log.contains("Assert failed: JSON Parse Error"));
    EXPECT_TRUE(LocalizeText::get("broken").is_null());
}

TEST_F(LocalizeTextTest, EachLoadReadsTheFilesAnew)
{
    load();
    m_root.writeFile("json_resource/common_texts.json", R"({"ok": "changed"})");
    load();
    EXPECT_EQ(LocalizeText::get("common_texts", "ok").string_value(), "changed");
}

struct PlaceholderCase {
    const char* name;
    const char* text;
    bool succeeded;
    unsigned count;
    const char* result;
    const char* logged;
};

class LocalizePlaceholderTest : public LocalizeTextTest,
                                public testing::WithParamInterface<PlaceholderCase> {};

TEST_P(LocalizePlaceholderTest, Replaces)
{
    load();
    const PlaceholderCase& c = GetParam();
    const auto result = LocalizeText::replaceLayoutFileToLocalizeText(c.text);
    EXPECT_EQ(result.succeeded, c.succeeded);
    EXPECT_EQ(result.replacedCount, c.count);
    EXPECT_EQ(result.text, c.result);
    if (c.logged != nullptr) {
        EXPECT_TRUE(m_log.contains(c.logged)) << c.logged;
    } else {
        EXPECT_TRUE(m_log.lines().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizePlaceholderTest,
    testing::Values(
        PlaceholderCase{"NoPlaceholder", "label = 'x'", true, 0, "label = 'x'", nullptr},
        PlaceholderCase{"Plain", "t = '${quest_texts::a.b}'", true, 1, "t = 'Quest'", nullptr},
        PlaceholderCase{"Blanks", "t = '${ quest_texts :: a.b }'", true, 1, "t = 'Quest'", nullptr},
        PlaceholderCase{"Several", "${quest_texts::a.b}/${common_texts::ok}", true, 2, "Quest/OK", nullptr},
        PlaceholderCase{"WholeNumber", "n = ${quest_texts::a.count}", true, 1, "n = 3", nullptr},
        PlaceholderCase{"Fraction", "n = ${quest_texts::a.ratio}", true, 1, "n = 2.5", nullptr},
        PlaceholderCase{"HugeNumber", "${quest_texts::a.big}", true, 1, "100000000000000000000", nullptr},
        PlaceholderCase{"NoSeparator", "a${quest_texts.a.b}b", false, 0, "ab",
                        "[error] Format Error. MatchString:${quest_texts.a.b}"},
        PlaceholderCase{"BlankInKey", "${quest_texts::a. b}", false, 0, "",
                        "[error] Format Error. MatchString:${quest_texts::a. b}"},
        PlaceholderCase{"MissingKey", "[${quest_texts::a.none}]", false, 0, "[]",
                        "[error] Json Type Error. MatchString:${quest_texts::a.none}"},
        PlaceholderCase{"WrongType", "${quest_texts::a.flag}", false, 0, "",
                        "[error] Json Type Error. MatchString:${quest_texts::a.flag}"},
        PlaceholderCase{"EmptyValue", "${quest_texts::a.empty}", false, 0, "",
                        "[error] Empty Value. MatchString:${quest_texts::a.empty}"},
        PlaceholderCase{"Unclosed", "x ${quest_texts::a.b", true, 0, "x ${quest_texts::a.b", nullptr},
        PlaceholderCase{"ClosedLater", "${quest_texts::a.b} ${open", true, 1, "Quest ${open", nullptr}),
    [](const testing::TestParamInfo<PlaceholderCase>& info) { return std::string(info.param.name); });

struct LuaStringCase {
    const char* text;
    const char* result;
};

class LocalizeLuaStringTest : public LocalizeTextTest, public testing::WithParamInterface<LuaStringCase> {};

TEST_P(LocalizeLuaStringTest, PlaceholdersBecomeQuotedLuaStrings)
{
    load();
    EXPECT_EQ(LocalizeText::replaceLayoutFileToLocalizeText(GetParam().text,
                                                            LocalizeText::PlaceholderForm::kLuaString)
                  .text,
              GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Cases, LocalizeLuaStringTest,
                         testing::Values(LuaStringCase{"t = ${quest_texts::a.b}", "t = \"Quest\""},
                                         LuaStringCase{"n = ${quest_texts::a.count}", "n = \"3\""},
                                         LuaStringCase{"t = ${quest_texts::a.tricky}",
                                                       "t = \"a\\\"b\\\\c\\010d\\001]]\""},
                                         // A failed placeholder still leaves a string where it stood.
                                         LuaStringCase{"t = ${quest_texts::a.none}", "t = \"\""}));

TEST_F(LocalizeTextTest, AMissingKeyAlsoLogsTheLookup)
{
    load();
    LocalizeText::replaceLayoutFileToLocalizeText("${quest_texts::a.none}");
    EXPECT_TRUE(m_log.contains("[error] not found key. File:quest_texts Key:a.none"));
    EXPECT_TRUE(m_log.contains("Assert failed: Json Type Error"));
}

} // namespace
