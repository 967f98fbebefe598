/*
 * Checks how a name prefix converts between the protocol's record and the client's category and
 * text, and how two prefixes compare. Categories 0 and 1 pass in both directions; another value
 * falls back to 0 or OFF and leaves an error line. The tests therefore look at the log as well as
 * at the converted value.
 */
#include "../network/NetworkTestLog.h"

#include "character/NamePrefix.h"

#include "engine/testing/Harness.h"
#include "protocol/common.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::character::NamePrefix;

constexpr const char* kUnused = "[ character ][ error ] unused proto name prefix category.";
constexpr const char* kUnknown = "[ character ][ error ] unknown name prefix category.";

class NamePrefixTest : public ::testing::Test {
protected:
    engine::testing::Harness harness;
    // Built from harness, so it has to stay declared after it.
    NetworkTestLog log{harness};
};

TEST_F(NamePrefixTest, ProtocolCategoriesBecomeTheClientsWithTheirLogs)
{
    // A null log means that the conversion must add neither of the two error lines.
    struct Case {
        int protocol;
        int client;
        const char* log;
    };
    const Case cases[] = {
        {0, 0, nullptr}, {1, 1, nullptr}, {2, 0, kUnused}, {3, 0, kUnused}, {9, 0, kUnknown},
    };
    for (const Case& c : cases) {
        // Log lines pile up over the loop, so only the growth per case counts: after categories 2
        // and 3 the total is 2, yet each added 1.
        const int unused = log.count(kUnused);
        const int unknown = log.count(kUnknown);
        GmClProto::name_prefix_t record;
        record.message = "Guild";
        // The decoder refuses values outside the enum; a record built in memory may still carry one.
        record.category.value = c.protocol;
        const NamePrefix prefix(record);
        EXPECT_EQ(prefix.getCategory(), c.client) << c.protocol;
        EXPECT_EQ(prefix.getText(), "Guild");
        // Compares pointers, not text; this works because the table holds the very constants named
        // here.
        EXPECT_EQ(log.count(kUnused) - unused, c.log == kUnused ? 1 : 0) << c.protocol;
        EXPECT_EQ(log.count(kUnknown) - unknown, c.log == kUnknown ? 1 : 0) << c.protocol;
    }
}

TEST_F(NamePrefixTest, ClientCategoriesOutsideNoneAndGroupGoOutAsOff)
{
    EXPECT_EQ(NamePrefix("Crew", 1).toProtocol().category.value, GmClProto::name_prefix_category_t::GROUP);
    EXPECT_EQ(NamePrefix("Crew", 0).toProtocol().category.value, GmClProto::name_prefix_category_t::OFF);
    EXPECT_EQ(log.count(kUnknown), 0);
    // An unknown category loses only the category: the text still goes out, along with one error
    // line.
    const GmClProto::name_prefix_t record = NamePrefix("Crew", 5).toProtocol();
    EXPECT_EQ(record.category.value, GmClProto::name_prefix_category_t::OFF);
    EXPECT_EQ(std::string(record.message.c_str()), "Crew");
    EXPECT_EQ(log.count(kUnknown), 1);
}

TEST_F(NamePrefixTest, EqualityNeedsTheSameCategoryAndTheSameBytes)
{
    EXPECT_EQ(NamePrefix("Crew", 1), NamePrefix("Crew", 1));
    EXPECT_NE(NamePrefix("Crew", 1), NamePrefix("Crew", 0));
    EXPECT_NE(NamePrefix("Crew", 1), NamePrefix("Crew ", 1));
    // The explicit length 4 keeps the zero byte inside the string; a comparison that stopped at it
    // would see "Cr" on both sides.
    EXPECT_NE(NamePrefix(std::string("Cr\0w", 4), 1), NamePrefix("Cr", 1));
    EXPECT_EQ(NamePrefix(), NamePrefix("", 0));
}

} // namespace
