/*
 * Checks how the filter and sort choice of a list turns into Base64 text over JSON and back again.
 * One test pins the text of the defaults, one takes a changed setting through serialize() and
 * deserialize(), and one feeds in text that cannot be read and expects the old choice to survive
 * with a line in the log.
 */
#include "sixth_sense/ListSetting.h"

#include "system/storage/Base64.h"

#include "SixthSenseFixture.h"
#include "sixth_sense/ui/ui_common.h"

#include <gtest/gtest.h>

namespace jqv::sixth_sense {
namespace {

constexpr const char* kDefaults =
    "eyJmaWx0ZXIiOiB7InR5cGUiOiAiYW55dGhpbmcifSwgInNvcnQiOiB7Im1vZGUiOiAibGVzcyIsICJ0eXBlIjogImxldmVsIn19";

class ListSettingTest : public sixthsensetest::SixthSenseFixture {
protected:
    ListSettingTest()
    {
        startTables();
        ui_common::loadSettings();
    }
};

TEST_F(ListSettingTest, TheDefaultsSerializeToTheirBase64Text)
{
    const ListSetting setting;
    EXPECT_EQ(setting.getFilter().name, "anything");
    EXPECT_EQ(setting.getSort().name, "level");
    EXPECT_EQ(setting.getSort().mode, ListSetting::Sort::Mode::Less);
    EXPECT_EQ(setting.serialize(), kDefaults);
}

TEST_F(ListSettingTest, StoredTextRoundTripsAndUnknownModesReadAsLess)
{
    ListSetting setting;
    setting.setFilter({"equipable"});
    setting.setSort({"created_time", ListSetting::Sort::Mode::Greater});
    // The written filter, sort and mode each differ from the defaults, so a match in this fresh
    // setting must come from the text.
    ListSetting read;
    read.deserialize(setting.serialize());
    EXPECT_EQ(read.getFilter().name, "equipable");
    EXPECT_EQ(read.getSort().name, "created_time");
    EXPECT_EQ(read.getSort().mode, ListSetting::Sort::Mode::Greater);

    // The sort has no type and an unknown mode. As read still holds created_time and Greater from
    // above, the empty name and Less below show that both were overwritten, not kept.
    const std::string sideways = R"({"filter": {"type": "x"}, "sort": {"mode": "sideways"}})";
    read.deserialize(base64::Encode(sideways.data(), static_cast<unsigned>(sideways.size())));
    EXPECT_EQ(read.getFilter().name, "x");
    EXPECT_EQ(read.getSort().name, "");
    EXPECT_EQ(read.getSort().mode, ListSetting::Sort::Mode::Less);
    EXPECT_EQ(convertSortMode("greater"),
              std::make_pair(ListSetting::Sort::Mode::Greater, std::string("greater")));
    EXPECT_EQ(convertSortMode("sideways"), std::make_pair(ListSetting::Sort::Mode::Less, std::string()));
}

TEST_F(ListSettingTest, TextThatIsNotBase64JsonKeepsTheSetting)
{
    for (const std::string text : {"%%%", "", "bnVsbA=="}) {
        SCOPED_TRACE(text);
        m_log.clear();
        ListSetting setting;
        // A choice other than the default filter, so that a kept setting can be told from a reset
        // one.
        setting.setFilter({"equipable"});
        setting.deserialize(text);
        EXPECT_EQ(setting.getFilter().name, "equipable");
        EXPECT_TRUE(m_log.contains("sixth_sense::ListSetting::deserialize(): "));
    }
}

} // namespace
} // namespace jqv::sixth_sense
