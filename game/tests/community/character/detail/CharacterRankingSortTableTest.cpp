/*
 * Checks which ranking types the sort table offers, in what order, and how its lookups and request
 * paths answer. Two builders turn rows into the JSON text of the ranking texts; load() registers
 * that text before the community starts and initializes the table last. The table is a singleton,
 * so what load() returns is the shared instance, and the fixture's destructor has to rebuild it
 * for the next test.
 */
#include "../../CommunityFixture.h"

#include "community/character/detail/CharacterRankingRequester.h"
#include "community/character/detail/CharacterRankingSortTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::CharacterRankingSortTable;

// One type of the table: its public flag (as JSON, or empty for no key) and its type and line names.
std::string type(const std::string& word, const std::string& publicFlag, const std::string& typeName,
                 const std::string& lineName)
{
    // The flag goes in unquoted, so true gives a JSON boolean while "true" with its own quotes
    // gives a JSON string, which the first test needs.
    std::string body = "\"" + word + "\":{";
    if (!publicFlag.empty()) {
        body += "\"public\":" + publicFlag + ",";
    }
    return body + R"("typename":")" + typeName + R"(","linename":")" + lineName + R"(","selectedname":"S )" +
           lineName + R"(","recordparamname":"%d pts","requestactionforlist":"r/%s/list",)" +
           R"("requestactionforsummary":"r/%s/summary"})";
}

std::string table(const std::vector<std::string>& types)
{
    std::string body;
    for (const std::string& item : types) {
        // The body is empty only before the first item, so the comma lands between items: a and b
        // give a,b.
        body += (body.empty() ? "" : ",") + item;
    }
    return R"({"ranking_type_infos":{)" + body + "}}";
}

class CharacterRankingSortTableTest : public communitytest::CommunityFixture {
protected:
    ~CharacterRankingSortTableTest() override
    {
        // The texts go first, so the rebuild no longer finds this test's rows; the other way round
        // the singleton would read them again.
        jqv::LocalizeText::terminate();
        CharacterRankingSortTable::getInstance()->setupInfos();
    }

    // The reference is to the singleton itself, so it also shows the entries of a later
    // setupInfos().
    const CharacterRankingSortTable& load(const std::string& texts)
    {
        addTable("ranking_texts", texts);
        startCommunity();
        EXPECT_TRUE(CharacterRankingSortTable::initialize());
        return *CharacterRankingSortTable::getInstance();
    }

    static std::vector<std::string> typeNames(const CharacterRankingSortTable& sorts)
    {
        std::vector<std::string> names;
        for (const CharacterRankingSortTable::RankingSortInfo& info : sorts.getInfos()) {
            names.push_back(info.m_typeName);
        }
        return names;
    }
};

TEST_F(CharacterRankingSortTableTest, OffersThePublicTypesInTheFixedOrderOfTheTypeWords)
{
    // The table lists pvp first and holds flags that are not a true boolean.
    const CharacterRankingSortTable& sorts =
        load(table({type("pvp", "true", "pvp", "PvP"), type("attack", "", "attack", "Attack"),
                    type("defense", "\"true\"", "defense", "Defense"), type("hp", "false", "hp", "HP"),
                    type("overall", "true", "overall", "Overall")}));
    // Of the five rows, attack has no flag, defense has a string and hp has false, which leaves
    // two. Overall comes before pvp although it was listed last.
    EXPECT_EQ(typeNames(sorts), (std::vector<std::string>{"overall", "pvp"}));
    const CharacterRankingSortTable::RankingSortInfo& overall = sorts.getInfos().front();
    EXPECT_EQ(overall.m_lineName, "Overall");
    EXPECT_EQ(overall.m_selectedName, "S Overall");
    EXPECT_EQ(overall.m_recordParamName, "%d pts");
    EXPECT_EQ(overall.m_requestActionForList, "r/%s/list");
    EXPECT_EQ(overall.m_requestActionForSummary, "r/%s/summary");
    EXPECT_EQ(sorts.getInfoByTypeName("attack"), nullptr) << "a type without its public key is not offered";

    CharacterRankingSortTable::getInstance()->setupInfos();
    EXPECT_EQ(typeNames(sorts), (std::vector<std::string>{"overall", "pvp"}))
        << "a rebuild replaces the entries";
    EXPECT_EQ(CharacterRankingSortTable::typeWords().size(), 16u);
}

TEST_F(CharacterRankingSortTableTest, LookupsFindTheFirstEntryByExactName)
{
    const CharacterRankingSortTable& sorts =
        load(table({type("overall", "true", "total", "Same"), type("attack", "true", "attack", "Same"),
                    type("hp", "true", "hp", "HP")}));
    EXPECT_EQ(sorts.getInfoByTypeName("overall"), nullptr)
        << "the entry is known by the name the data gives it";
    ASSERT_NE(sorts.getInfoByTypeName("total"), nullptr);
    // Entries 0 and 1 share the line name Same; the lookup stops at entry 0, the one whose type
    // name is total.
    EXPECT_EQ(sorts.getInfoByLineName("Same"), &sorts.getInfos()[0]);
    EXPECT_EQ(sorts.getInfoByLineName("HP"), &sorts.getInfos()[2]);
    EXPECT_EQ(sorts.getInfoByLineName("hp"), nullptr);
    // The type name given replaces the %s of that entry's path, so total in r/%s/list gives
    // r/total/list.
    EXPECT_EQ(jqv::createRequestActionForList("total"), "r/total/list");
    EXPECT_EQ(jqv::createRequestActionForSummary("attack"), "r/attack/summary");
}

TEST_F(CharacterRankingSortTableTest, WithoutAPublicTypeTheTableIsEmptyAndEveryPathIsEmpty)
{
    const CharacterRankingSortTable& sorts = load(table({type("overall", "false", "overall", "Overall")}));
    EXPECT_TRUE(sorts.getInfos().empty());
    EXPECT_EQ(jqv::createRequestActionForList("overall"), "");
    EXPECT_EQ(jqv::createRequestActionForSummary("overall"), "");
}

} // namespace
