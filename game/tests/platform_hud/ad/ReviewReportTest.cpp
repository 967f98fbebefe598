/*
 * Checks the small JSON file that keeps the player's last review answer. Saving creates the
 * directory, writes one line and keeps the document in memory; loading reads the file at the first
 * call and answers from memory from then on. Each test has its own temporary directory, and a new
 * ReviewReport is made wherever the file has to be read afresh.
 */
#include "../../system/LogCapture.h"

#include "platform_hud/ad/ReviewReport.h"

#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using jqv::ad::ReviewReport;

class ReviewReportTest : public ::testing::Test {
protected:
    std::string path() const { return m_directory.path() + "/account/review.txt"; }

    std::string fileText() const
    {
        std::ifstream in(path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Puts a report in place without going through save(), so loading can be tried on texts that
    // save() would not write.
    void writeReport(const std::string& text) const { m_directory.writeFile("account/review.txt", text); }

    testkit::TemporaryDirectory m_directory{"review-report"};
    LogCapture m_log;
};

TEST_F(ReviewReportTest, SavingMakesTheAccountDirectoryAndWritesTheOneLineLayout)
{
    ReviewReport report(path());
    ReviewReport::Document document;
    document.data.condition = ReviewReport::kCondition_ReturnYes;
    document.data.reason = 7;
    report.save(document);

    EXPECT_EQ(fileText(), R"({ "data" : { "condition" : "return_yes", "reason" : 7 } })");
    struct stat status {};
    ASSERT_EQ(stat((m_directory.path() + "/account").c_str(), &status), 0);
    // The mask leaves only the permission bits: the directory is open to its owner and to nobody
    // else.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_TRUE(m_log.contains("Review report: save report file"));
    EXPECT_EQ(report.load().data.condition, ReviewReport::kCondition_ReturnYes);
    EXPECT_EQ(report.load().data.reason, 7);
}

TEST_F(ReviewReportTest, AFileThatCannotBeWrittenIsLoggedAndTheAnswerStaysKept)
{
    // A plain file takes the name of the directory, so the report below it can't be opened
    // whatever rights the test runs with.
    m_directory.writeFile("account", "a file where the directory belongs");
    ReviewReport report(path());
    ReviewReport::Document document;
    document.data.condition = ReviewReport::kCondition_ReturnNo;
    document.data.reason = 3;
    report.save(document);

    EXPECT_TRUE(m_log.contains("Review report: can't open file"));
    // Comes from memory, as no file was written. A failed write costs the player's answer only
    // once the object is gone.
    EXPECT_EQ(report.load().data.condition, ReviewReport::kCondition_ReturnNo);
    EXPECT_EQ(report.load().data.reason, 3);
}

// One file text with the condition, the reason and the log line that loading it must give.
struct LoadCase {
    const char* name;
    const char* text;
    int condition;
    int reason;
    const char* line;
};

TEST_F(ReviewReportTest, LoadingReadsTheFileOnceAndRefusesABrokenOne)
{
    // An unknown condition becomes 0 and keeps its reason, and a missing reason becomes -1. A
    // document of the wrong shape or broken JSON leaves both at 0, so -1 marks a readable answer
    // that lacks a reason.
    const LoadCase cases[] = {
        {"an answer", R"({ "data" : { "condition" : "return_no", "reason" : 4 } })", 3, 4,
         "Review report: load report file"},
        {"an unknown condition", R"({"data":{"condition":"maybe","reason":2}})", 0, 2,
         "Review report: load report file"},
        {"no reason", R"({"data":{"condition":"in_review"}})", 1, -1, "Review report: load report file"},
        {"a data that is no object", R"({"data":[1]})", 0, 0, "[ReviewReport][Document][deserialize] error:"},
        {"a condition that is no text", R"({"data":{"condition":2}})", 0, 0,
         "[ReviewReport][Document][deserialize] error:"},
        {"no JSON", "{", 0, 0, "Review report: broken report file"},
    };
    for (const LoadCase& test : cases) {
        m_log.clear();
        writeReport(test.text);
        // A new object for each case, because one that has loaded would not look at the next text.
        ReviewReport report(path());
        const ReviewReport::Document& document = report.load();
        EXPECT_EQ(document.data.condition, test.condition) << test.name;
        EXPECT_EQ(document.data.reason, test.reason) << test.name;
        EXPECT_TRUE(m_log.contains(test.line)) << test.name;

        // Only the first call reads the file.
        writeReport(R"({"data":{"condition":"return_yes","reason":99}})");
        // The file now says 99, so a second read would show at once.
        EXPECT_EQ(report.load().data.reason, test.reason) << test.name;
    }
}

TEST_F(ReviewReportTest, WithoutAFileTheReportIsEmpty)
{
    ReviewReport report(path());
    EXPECT_EQ(report.load().data.condition, ReviewReport::kCondition_None);
    EXPECT_EQ(report.load().data.reason, 0);
    // A missing file is the normal state before the first answer, so it is not logged, unlike a
    // broken one.
    EXPECT_FALSE(m_log.contains("Review report"));
}

TEST(ReviewReportConditionTest, TextsOutsideTheTableAreNone)
{
    EXPECT_STREQ(ReviewReport::ConditionToString(2), "return_yes");
    // 3 is the last condition with a text of its own, so 4 and -1 lie just outside on either side.
    EXPECT_STREQ(ReviewReport::ConditionToString(4), "none");
    EXPECT_STREQ(ReviewReport::ConditionToString(-1), "none");
    EXPECT_EQ(ReviewReport::StringToCondition("return_no"), ReviewReport::kCondition_ReturnNo);
    // The comparison is case-sensitive, so the capitals make it an unknown text.
    EXPECT_EQ(ReviewReport::StringToCondition("RETURN_NO"), ReviewReport::kCondition_None);
}

} // namespace
