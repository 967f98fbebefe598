/*
 * Checks that a ranking screen refuses to be created when its layout lacks a part it needs. Each
 * parameter pairs a layout path with one part name; SetUp() rebuilds that single layout without
 * the part and then starts the community, while the other layouts stay whole. made() uses the same
 * path to choose which class to create, so a null result comes from the screen that reads the
 * damaged layout.
 */
#include "RankingFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using jqv::CharacterDetailRankingPage;
using jqv::CharacterDetailRankingPicUpRecord;
using jqv::CharacterDetailRankingRecord;
using jqv::CharacterDetailRankingRecordListArea;

// A layout of the ranking screens and one part it must hold.
struct MissingPart {
    // Serves as the key into m_layouts, as the key of the builder in SetUp() and as the choice of
    // screen in made().
    const char* layoutPath;
    // Has to equal a name used in the layout's builder; a misspelt one would leave the layout
    // whole, and the test would then fail because the screen is made.
    const char* part;
};

// GoogleTest prints parameters through this operator, so a failure names the layout and the part
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const MissingPart& missing)
{
    return out << missing.layoutPath << " without " << missing.part;
}

class RankingLayoutsTest : public rankingtest::RankingFixture,
                           public ::testing::WithParamInterface<MissingPart> {
protected:
    void SetUp() override
    {
        const std::string path = GetParam().layoutPath;
        const std::vector<std::string> without{GetParam().part};
        // The builders capture `without` by reference, which is sound because the chosen one runs
        // before SetUp() returns.
        const std::map<std::string, std::function<std::string()>> variants{
            {CharacterDetailRankingPage::kLayoutPath, [&] { return rankingtest::pageLayout(without); }},
            {CharacterDetailRankingPicUpRecord::kLayoutPath,
             [&] { return rankingtest::cardLayout(without); }},
            {CharacterDetailRankingRecordListArea::kLayoutPath,
             [&] { return rankingtest::listAreaLayout(without); }},
            {CharacterDetailRankingRecord::kLayoutPath, [&] { return rankingtest::recordLayout(without); }}};
        // The replacement has to come before startRanking(), which hands the layouts to the
        // package. at() throws for a path with no builder, so a new layout needs an entry above as
        // well as a branch in made().
        m_layouts[path] = variants.at(path)();
        startRanking();
    }

    // Whether the screen that reads the layout could be made.
    bool made()
    {
        const std::string path = GetParam().layoutPath;
        // Only the card and the page take a parent; the list area and the row are created without
        // one.
        const std::shared_ptr<jqv::gui::Component> pParent =
            jqv::cc_make_shared(jqv::gui::Component::create());
        // The card is created directly, because the page is still made when the card's layout
        // cannot be used and so would hide the failure.
        if (path == CharacterDetailRankingPicUpRecord::kLayoutPath) {
            return CharacterDetailRankingPicUpRecord::create(
                       pParent, CharacterDetailRankingPicUpRecord::kRecordType_Own, "%d") != nullptr;
        }
        if (path == CharacterDetailRankingRecordListArea::kLayoutPath) {
            return CharacterDetailRankingRecordListArea::create() != nullptr;
        }
        if (path == CharacterDetailRankingRecord::kLayoutPath) {
            // A default-constructed info is enough, since the test looks only at whether the row
            // exists and not at what it shows.
            return CharacterDetailRankingRecord::create(jqv::CharacterRankingInfoOne(), "%d", 0.0f) !=
                   nullptr;
        }
        // Whatever path is left counts as the page; SetUp() has already thrown for an unknown one.
        return CharacterDetailRankingPage::create(pParent) != nullptr;
    }
};

TEST_P(RankingLayoutsTest, AScreenWhoseLayoutLacksAPartIsNotMade)
{
    EXPECT_FALSE(made());
}

// The page and the list area are made without the pick-up card's layout, which only loses the cards.
INSTANTIATE_TEST_SUITE_P(
    EveryPart, RankingLayoutsTest,
    ::testing::Values(
        MissingPart{CharacterDetailRankingPage::kLayoutPath, "groupBase"},
        MissingPart{CharacterDetailRankingPage::kLayoutPath, "labelUpdateTime"},
        MissingPart{CharacterDetailRankingPage::kLayoutPath, "btnRankingType"},
        MissingPart{CharacterDetailRankingPage::kLayoutPath, "groupPicUpRanking"},
        MissingPart{CharacterDetailRankingPage::kLayoutPath, "imageNetworkMessagePickUp"},
        MissingPart{CharacterDetailRankingPage::kLayoutPath, "labelNetworkMessagePickUp"},
        MissingPart{CharacterDetailRankingRecordListArea::kLayoutPath, "btnCover"},
        MissingPart{CharacterDetailRankingRecordListArea::kLayoutPath, "pagerRanking"},
        MissingPart{CharacterDetailRankingRecordListArea::kLayoutPath, "image9RankingList"},
        MissingPart{CharacterDetailRankingRecordListArea::kLayoutPath, "imageNetworkMessageList"},
        MissingPart{CharacterDetailRankingRecordListArea::kLayoutPath, "labelNetworkMessageList"},
        MissingPart{CharacterDetailRankingPicUpRecord::kLayoutPath, "btnBG"},
        MissingPart{CharacterDetailRankingPicUpRecord::kLayoutPath, "groupFaceIcon"},
        MissingPart{CharacterDetailRankingPicUpRecord::kLayoutPath, "imageTag"},
        MissingPart{CharacterDetailRankingPicUpRecord::kLayoutPath, "labelName"},
        MissingPart{CharacterDetailRankingPicUpRecord::kLayoutPath, "labelOverallPower"},
        MissingPart{CharacterDetailRankingPicUpRecord::kLayoutPath, "labelRank"},
        MissingPart{CharacterDetailRankingPicUpRecord::kLayoutPath, "imageMessage"},
        MissingPart{CharacterDetailRankingRecord::kLayoutPath, "btnBG"},
        MissingPart{CharacterDetailRankingRecord::kLayoutPath, "labelRank"},
        MissingPart{CharacterDetailRankingRecord::kLayoutPath, "labelName"},
        MissingPart{CharacterDetailRankingRecord::kLayoutPath, "labelOverallPower"},
        MissingPart{CharacterDetailRankingRecord::kLayoutPath, "groupFaceIcon"},
        MissingPart{CharacterDetailRankingRecord::kLayoutPath, "groupParam"},
        MissingPart{CharacterDetailRankingRecord::kLayoutPath, "image9Line"}));

} // namespace
