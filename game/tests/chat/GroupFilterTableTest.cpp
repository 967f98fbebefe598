/*
 * Checks how a filter table is built from a JSON list of conditions and the label tables of a
 * GroupAttributeSetting. The conditions decide which lists get entries, the label tables give one
 * filter per label, and the option text names the entry that stands for no filter. The fixture
 * fills the setting by calling its receive methods directly, so no web request takes part.
 */
#include "chat/GroupFilterTable.h"

#include "../resource/ResourceManagerFixture.h"
#include "chat/GroupAttributeSetting.h"
#include "system/localize/LocalizeText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::chat::GroupAttributeSetting;
using jqv::chat::GroupFilterTable;

// Also builds the expected values, so that filters are compared as JSON values and neither spacing
// nor member order matters.
json11::Json parse(const std::string& text)
{
    std::string error;
    return json11::Json::parse(text, error);
}

// The color condition brings in the atmosphere list and want_level the recruiting state list.
const char* const kBoth = R"([{"name": "color", "label": "Mood", "type": "int"},
    {"name": "want_level", "label": "State", "type": "int"}])";

// The label tables as their answers left them: three atmospheres and two recruiting states.
class GroupFilterTableTest : public resourcetest::ResourceManagerFixture {
protected:
    GroupFilterTableTest()
    {
        // The storage has to be started before LocalizeText reads the option file from it.
        startWith(resourcetest::StorageContents().file(
            "json_resource/chat_option.json",
            R"({"chatOption": {"group_search_setting": {"filter_none_text": {"atmosphere": "Any mood",
                "recruiting_state": "Any state"}}}})"));
        jqv::LocalizeText::initialize({"./json_resource/chat_option.json"});
        // Member initializers run before the constructor body, so m_pSetting already exists here.
        m_pSetting->receiveAtmosphereTable(200, R"([{"id": 1, "label": "Calm"}, {"id": 2, "label": "Lively"},
            {"id": 3, "label": "Quiet"}])");
        m_pSetting->receiveRecruitingStateTable(
            200, R"([{"id": 0, "label": "Open"}, {"id": 1, "label": "Full"}])");
    }

    ~GroupFilterTableTest() override { jqv::LocalizeText::terminate(); }

    static std::vector<std::string> labels(const std::vector<GroupFilterTable::Filter>& filters)
    {
        std::vector<std::string> texts;
        texts.reserve(filters.size());
        for (const auto& filter : filters) {
            texts.push_back(filter.label());
        }
        return texts;
    }

    std::shared_ptr<GroupAttributeSetting> m_pSetting = std::make_shared<GroupAttributeSetting>();
};

TEST_F(GroupFilterTableTest, EachListStartsWithItsNoFilterEntryAndThenOneFilterPerLabel)
{
    const auto pTable = GroupFilterTable::create(parse(kBoth), m_pSetting);
    ASSERT_TRUE(pTable);
    EXPECT_EQ((std::vector<std::string>{"Any mood", "Calm", "Lively", "Quiet"}),
              labels(pTable->atmosphereFilters()));
    EXPECT_EQ((std::vector<std::string>{"Any state", "Open", "Full"}),
              labels(pTable->recruitingStateFilters()));
    // The joined list puts the atmospheres before the states and leaves out both no-filter
    // entries.
    EXPECT_EQ((std::vector<std::string>{"Calm", "Lively", "Quiet", "Open", "Full"}),
              labels(pTable->filters()));
    EXPECT_FALSE(pTable->atmosphereFilters()[0].isValid()) << "the no-filter entry is never sent";
    // The no-filter entry takes index 0, so index 2 is the second label. For atmospheres that is
    // Lively with id 2, but for states it is Full with id 1: what is sent is the id, not the
    // position.
    EXPECT_EQ(parse(R"({"equal": 2, "type": "color"})"), pTable->atmosphereFilters()[2].toJson());
    EXPECT_EQ(parse(R"({"equal": 1, "type": "want_level"})"), pTable->recruitingStateFilters()[2].toJson());
}

TEST_F(GroupFilterTableTest, OnlyTheNamedConditionsMakeEntries)
{
    struct Case {
        const char* conditions;
        std::size_t atmospheres;
        std::size_t states;
    };
    // With three atmosphere labels the color condition gives 1 + 3 = 4 entries. In the third case
    // the numeric label spoils only the color condition, and want_level still gives 1 + 2 = 3.
    const Case cases[] = {
        {R"([{"name": "color", "label": "Mood", "type": "int"}])", 4, 0},
        {R"([{"name": "size", "label": "Size", "type": "int"}])", 0, 0},
        {R"([{"name": "color", "label": 3, "type": "int"}, {"name": "want_level", "label": "S", "type": "int"}])",
         0, 3},
        {"[]", 0, 0},
    };
    for (const Case& item : cases) {
        const auto pTable = GroupFilterTable::create(parse(item.conditions), m_pSetting);
        ASSERT_TRUE(pTable) << item.conditions;
        EXPECT_EQ(item.atmospheres, pTable->atmosphereFilters().size()) << item.conditions;
        EXPECT_EQ(item.states, pTable->recruitingStateFilters().size()) << item.conditions;
    }
}

TEST_F(GroupFilterTableTest, WithoutTheAttributeSettingOrItsTablesOnlyTheConditionsRemain)
{
    // Without a setting even the no-filter entries are missing, though the conditions are still
    // recorded.
    const auto pBare = GroupFilterTable::create(parse(kBoth), nullptr);
    ASSERT_TRUE(pBare);
    EXPECT_EQ(2U, pBare->conditions().size());
    EXPECT_TRUE(pBare->isEnableCondition("color"));
    EXPECT_TRUE(pBare->atmosphereFilters().empty());
    EXPECT_TRUE(pBare->filters().empty());

    // A setting whose tables never arrived still yields the no-filter entries, so a list of size
    // one means that there are no labels to choose from.
    const auto pNoTables = GroupFilterTable::create(parse(kBoth), std::make_shared<GroupAttributeSetting>());
    EXPECT_EQ((std::vector<std::string>{"Any mood"}), labels(pNoTables->atmosphereFilters()));
    EXPECT_EQ((std::vector<std::string>{"Any state"}), labels(pNoTables->recruitingStateFilters()));
    EXPECT_TRUE(pNoTables->filters().empty());

    // The conditions must be an array; a single condition object gives no table at all.
    EXPECT_FALSE(GroupFilterTable::create(parse(R"({"name": "color"})"), m_pSetting));
}

} // namespace
