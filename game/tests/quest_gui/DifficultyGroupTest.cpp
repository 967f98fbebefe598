/*
 * Checks how createDifficultyGroup turns a difficulty into a row of star images: how many stars
 * there are, which picture each place shows, how the row is laid out, and what happens when no
 * star is due or a picture is missing. Every test first calls startWithStars, which puts small
 * generated pictures in the package the game starts with. The tests that expect a group then read
 * its images back through stars().
 */
#include "../gui/PictureFixture.h"

#include "quest_gui/DifficultyGroup.h"

#include "base/object/CCMakeShared.h"
#include "gui/Group.h"
#include "gui/Image.h"

#include <climits>
#include <string>
#include <vector>

namespace {

using jqv::gui::Anchor;
using jqv::gui::Group;
using jqv::gui::Image;

constexpr const char* kStar1 = "gui/quest/board/star_01.png";
constexpr const char* kStar2 = "gui/quest/board/star_02.png";
constexpr const char* kStar3 = "gui/quest/board/star_03.png";

class DifficultyGroupTest : public PictureFixture {
protected:
    void startWithStars(bool withThirdStar = true)
    {
        resourcetest::StorageContents package;
        package.file(kStar1, png(12, 10, engine::Color4B(255, 200, 0, 255)));
        package.file(kStar2, png(12, 10, engine::Color4B(255, 120, 0, 255)));
        // Leaving the third picture out lets a test ask for stars whose file does not exist.
        if (withThirdStar) {
            package.file(kStar3, png(12, 10, engine::Color4B(255, 0, 0, 255)));
        }
        startWith(package);
    }

    static std::vector<Image*> stars(const Group& group)
    {
        std::vector<Image*> images;
        if (const auto* pChildren = group.getChildComponents()) {
            for (const auto& pChild : *pChildren) {
                // A child that is not an Image goes in as null rather than being dropped, so the
                // list keeps one entry per child and a wrong child can be noticed.
                images.push_back(dynamic_cast<Image*>(pChild.get()));
            }
        }
        return images;
    }
};

TEST_F(DifficultyGroupTest, OneStarPerThousandInThreePicturesUpToTen)
{
    startWithStars();
    // The count is the difficulty in thousands, rounded up and held at ten: 5000 gives five stars,
    // 5001 gives six. Places one to five show the first picture, six to eight the second, nine and
    // ten the third. INT_MAX is here because adding to it in order to round up would overflow.
    const struct {
        int difficulty;
        std::vector<std::string> pictures;
    } cases[] = {
        {11, {kStar1}},
        {1000, {kStar1}},
        {5000, {kStar1, kStar1, kStar1, kStar1, kStar1}},
        {5001, {kStar1, kStar1, kStar1, kStar1, kStar1, kStar2}},
        {8000, {kStar1, kStar1, kStar1, kStar1, kStar1, kStar2, kStar2, kStar2}},
        {9000, {kStar1, kStar1, kStar1, kStar1, kStar1, kStar2, kStar2, kStar2, kStar3}},
        {10000, {kStar1, kStar1, kStar1, kStar1, kStar1, kStar2, kStar2, kStar2, kStar3, kStar3}},
        {10001, {kStar1, kStar1, kStar1, kStar1, kStar1, kStar2, kStar2, kStar2, kStar3, kStar3}},
        {INT_MAX, {kStar1, kStar1, kStar1, kStar1, kStar1, kStar2, kStar2, kStar2, kStar3, kStar3}},
    };
    for (const auto& c : cases) {
        const auto pGroup = jqv::cc_make_shared(jqv::quest::createDifficultyGroup(c.difficulty));
        ASSERT_TRUE(pGroup) << c.difficulty;
        std::vector<std::string> pictures;
        for (Image* pStar : stars(*pGroup)) {
            ASSERT_NE(pStar, nullptr) << c.difficulty;
            pictures.push_back(pStar->getResourcePath());
        }
        EXPECT_EQ(pictures, c.pictures) << c.difficulty;
    }
}

TEST_F(DifficultyGroupTest, NoStarsGiveNoGroup)
{
    startWithStars();
    // 10 is the last value without a star, since 11 already gives one in the test above. Negative
    // values down to INT_MIN count as no stars too.
    for (int difficulty : {0, 1, 10, -1, -5000, INT_MIN}) {
        EXPECT_EQ(jqv::quest::createDifficultyGroup(difficulty), nullptr) << difficulty;
    }
}

TEST_F(DifficultyGroupTest, TheGroupRowsItsStarsTwoApartFromItsLowerLeftCorner)
{
    startWithStars();
    const auto pGroup = jqv::cc_make_shared(jqv::quest::createDifficultyGroup(2500));
    ASSERT_TRUE(pGroup);
    EXPECT_EQ(pGroup->getAlign(), Group::kAlignHorizontal);
    EXPECT_EQ(pGroup->getGap(), 2.0f);
    EXPECT_EQ(pGroup->getAnchor(), jqv::EnumFlags<Anchor>(Anchor::kLeft) | Anchor::kBottom);
    EXPECT_EQ(pGroup->getAnchorPoint(), engine::Vec2(0.0f, 0.0f));
    const std::vector<Image*> images = stars(*pGroup);
    ASSERT_EQ(images.size(), 3u);
    for (std::size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(images[i]->getAnchor(), jqv::EnumFlags<Anchor>(Anchor::kBottom)) << i;
        EXPECT_EQ(images[i]->getAnchorPoint(), engine::Vec2(0.0f, 0.0f)) << i;
        // A star is 12 wide and the gap is 2, so the three stars start at 0, 14 and 28.
        EXPECT_EQ(images[i]->getPosition(), engine::Vec2(14.0f * static_cast<float>(i), 0.0f)) << i;
    }
}

TEST_F(DifficultyGroupTest, AStarWithoutItsPictureIsLeftOut)
{
    startWithStars(false);
    const auto pGroup = jqv::cc_make_shared(jqv::quest::createDifficultyGroup(10000));
    ASSERT_TRUE(pGroup);
    const std::vector<Image*> images = stars(*pGroup);
    // 10000 asks for ten stars, but places nine and ten need the missing picture. Eight stay, and
    // the last of them shows the second picture.
    ASSERT_EQ(images.size(), 8u);
    EXPECT_EQ(images.back()->getResourcePath(), kStar2);
}

} // namespace
