#include "../LogCapture.h"

#include "resource/TextureSetting.h"
#include "system/option/OptionSetting.h"
#include "system/option/OptionType.h"

#include "engine/files/FileUtils.h"
#include "engine/settings/UserDefaults.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace {

using jqv::OptionSetting;

constexpr const char* kDefaultSystemText =
    "{\"DrawChNumber\" : 50,\"isDisplayChName\" : true,\"isBgmMute\" : false,\"BgmVolume\" : 1.000000,"
    "\"isSeMute\" : false,\"SeVolume\" : 1.000000,\"TextureLevel\" : 1.000000,\"PushNotificationEnabled\" : "
    "true}";

class OptionSettingTest : public testing::Test {
protected:
    OptionSettingTest() { engine::FileUtils::getInstance().setWritablePath(m_data.path()); }

    ~OptionSettingTest() override
    {
        engine::UserDefaults::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    engine::UserDefaults& store() { return *engine::UserDefaults::getInstance(); }

    void expectDefaults(const OptionSetting& option)
    {
        EXPECT_EQ(option.getDisplayNumberOfCharacters(), 50);
        EXPECT_TRUE(option.isDisplayedCharacterName());
        EXPECT_FALSE(option.getBGMSetting().mute);
        EXPECT_EQ(option.getBGMSetting().volume, 1.0f);
        EXPECT_FALSE(option.getSESetting().mute);
        EXPECT_EQ(option.getSESetting().volume, 1.0f);
        EXPECT_EQ(option.getTextureSetting(), jqv::TextureSetting::kTextureMaxLevel);
        EXPECT_TRUE(option.getPushNotificationEnabled());
        EXPECT_EQ(option.getGraphicsSetting().battleEffectQuality, 3);
    }

    testkit::TemporaryDirectory m_data{"game-options"};
    LogCapture m_log;
};

TEST_F(OptionSettingTest, FreshInstallKeepsTheDefaults)
{
    OptionSetting option;
    EXPECT_FALSE(option.loadSystem());
    ASSERT_EQ(m_log.lines().size(), 1u);
    EXPECT_TRUE(m_log.contains("[System][Error] [OptionSetting][loadSystem] \njson: \nerror:"));
    EXPECT_FALSE(option.loadDrawing());
    EXPECT_EQ(m_log.lines().size(), 1u);
    expectDefaults(option);
}

TEST_F(OptionSettingTest, SavingTheDefaultsStoresBothTexts)
{
    EXPECT_TRUE(OptionSetting().save());
    EXPECT_EQ(store().getStringForKey("OtherOptionSetting"), kDefaultSystemText);
    EXPECT_EQ(store().getStringForKey("DrawingSettings"), "{\"BattleEffectQuality\" : 3}");
    OptionSetting loaded;
    EXPECT_TRUE(loaded.loadSystem());
    EXPECT_TRUE(loaded.loadDrawing());
    expectDefaults(loaded);
    EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(OptionSettingTest, ChangedOptionsRoundTripThroughTheFile)
{
    OptionSetting option;
    option.setDisplayNumberOfCharacters(12);
    option.setDisplayedCharacterName(false);
    option.setBGMSetting({true, 0.25f});
    option.setSESetting({false, 0.5f});
    option.setTextureSetting(0.5f);
    option.setPushNotificationEnabled(false);
    option.setGraphicsSetting({1});
    ASSERT_TRUE(option.save());
    engine::UserDefaults::destroyInstance();

    OptionSetting loaded;
    ASSERT_TRUE(loaded.loadSystem());
    ASSERT_TRUE(loaded.loadDrawing());
    EXPECT_EQ(loaded.getDisplayNumberOfCharacters(), 12);
    EXPECT_FALSE(loaded.isDisplayedCharacterName());
    EXPECT_TRUE(loaded.getBGMSetting().mute);
    EXPECT_EQ(loaded.getBGMSetting().volume, 0.25f);
    EXPECT_EQ(loaded.getSESetting().volume, 0.5f);
    EXPECT_EQ(loaded.getTextureSetting(), 0.5f);
    EXPECT_FALSE(loaded.getPushNotificationEnabled());
    EXPECT_EQ(loaded.getGraphicsSetting().battleEffectQuality, 1);
}

TEST_F(OptionSettingTest, MissingTextureLevelAndPushFlagTakeTheirDefaults)
{
    store().setStringForKey("OtherOptionSetting",
                            R"({"DrawChNumber" : 20,"isDisplayChName" : true,)"
                            R"("isBgmMute" : false,"BgmVolume" : 0.5,"isSeMute" : true,"SeVolume" : 0})");
    OptionSetting option;
    option.setTextureSetting(0.3f);
    option.setPushNotificationEnabled(false);
    EXPECT_TRUE(option.loadSystem());
    EXPECT_EQ(option.getTextureSetting(), jqv::TextureSetting::kTextureMaxLevel);
    EXPECT_TRUE(option.getPushNotificationEnabled());
    EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(OptionSettingTest, WrongTypedOptionalMembersAreLoggedAndDefaulted)
{
    std::string text = kDefaultSystemText;
    text.replace(text.find("\"TextureLevel\" : 1.000000"), 25, "\"TextureLevel\" : \"high\"");
    text.replace(text.find("\"PushNotificationEnabled\" : true"), 32, "\"PushNotificationEnabled\" : 1");
    store().setStringForKey("OtherOptionSetting", text);
    OptionSetting option;
    EXPECT_TRUE(option.loadSystem());
    EXPECT_TRUE(m_log.contains("[Utility][Error] [JsonUtility][TypeError] Not Number Type"));
    EXPECT_TRUE(m_log.contains("[Utility][Error] [JsonUtility][TypeError] Not Boolean Type"));
    EXPECT_EQ(option.getTextureSetting(), jqv::TextureSetting::kTextureMaxLevel);
    EXPECT_TRUE(option.getPushNotificationEnabled());
}

TEST_F(OptionSettingTest, AWrongTypedMemberStopsTheReading)
{
    store().setStringForKey("OtherOptionSetting",
                            R"({"DrawChNumber" : 20,"isDisplayChName" : false,)"
                            R"("isBgmMute" : true,"BgmVolume" : "loud","isSeMute" : true,"SeVolume" : 0})");
    OptionSetting option;
    EXPECT_FALSE(option.loadSystem());
    EXPECT_EQ(option.getDisplayNumberOfCharacters(), 20);
    EXPECT_FALSE(option.isDisplayedCharacterName());
    EXPECT_TRUE(option.getBGMSetting().mute);
    EXPECT_EQ(option.getBGMSetting().volume, 1.0f);
    EXPECT_FALSE(option.getSESetting().mute);
    EXPECT_TRUE(m_log.contains("\nerror:Not number Type"));

    store().setStringForKey("DrawingSettings", R"({"BattleEffectQuality" : true})");
    EXPECT_FALSE(option.loadDrawing());
    EXPECT_TRUE(m_log.contains("\nerror:Not number Type"));
}

TEST_F(OptionSettingTest, WithoutAStoreNothingLoadsOrSaves)
{
    engine::UserDefaults::destroyInstance();
    engine::FileUtils::destroyInstance();
    OptionSetting option;
    EXPECT_FALSE(option.loadSystem());
    EXPECT_FALSE(option.loadDrawing());
    EXPECT_FALSE(option.save());
}

TEST(OptionType, NamesOfTypesAndKeys)
{
    EXPECT_STREQ(jqv::enumToString(jqv::kOptionTypeSystem), "OtherOptionSetting");
    EXPECT_STREQ(jqv::enumToString(jqv::kOptionTypeDrawing), "DrawingSettings");
    EXPECT_STREQ(jqv::enumToString(jqv::kOptionKeyDrawChNumber), "DrawChNumber");
    EXPECT_STREQ(jqv::enumToString(jqv::kOptionKeyIsSeMute), "isSeMute");
    EXPECT_STREQ(jqv::enumToString(jqv::kOptionKeyBgmVolume), "BgmVolume");
    EXPECT_STREQ(jqv::enumToString(jqv::kOptionKeyBattleEffectQuality), "BattleEffectQuality");
}

} // namespace
