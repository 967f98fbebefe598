/*
 * An icon list is checked inside a group of the page fixture: how many images it holds, which of
 * them are visible, when their pictures load and what remains once the list is destroyed. SetUp()
 * registers small category pictures, starts the pages and hangs an empty group under the root. The
 * tests then pass category lists to setupDisplayCategories() and read the result from the list's
 * records and from the group's children, so both sides have to agree.
 */
#include "item_select/EquipmentCategoryIconList.h"

#include "SelectPagesFixture.h"

#include "gui/Group.h"
#include "gui/Image.h"
#include "item/ItemPaths.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

class EquipmentCategoryIconListTest : public selecttest::SelectPagesFixture {
protected:
    // The pictures are registered before startPages(), and each has its own green value, 1, 2 or
    // 3, so they differ in content as well as in path.
    void SetUp() override
    {
        // The pictures of the fixture's categories 101, 201 and 301.
        m_extra
            .file("gui/common_base/icon/icon_item_category/bukiicon101.png",
                  png(4, 4, engine::Color4B(0, 1, 0, 255)))
            .file("gui/common_base/icon/icon_item_category/protectoricon201.png",
                  png(4, 4, engine::Color4B(0, 2, 0, 255)))
            .file("gui/common_base/icon/icon_item_category/accessoryicon301.png",
                  png(4, 4, engine::Color4B(0, 3, 0, 255)));
        startPages();
        m_pGroup = cc_make_shared(gui::Group::create());
        m_pRoot->addChildComponent(m_pGroup.get());
    }

    std::size_t imagesInGroup() const
    {
        // The child container may be null, which counts as no images.
        return m_pGroup->getChildComponents() ? m_pGroup->getChildComponents()->size() : 0;
    }

    std::vector<bool> visibility(const EquipmentCategoryIconList& list) const
    {
        // Hidden records are included, so the length of the result is the size of the list and not
        // the number of shown icons.
        std::vector<bool> shown;
        for (const auto& pRecord : list.getRecords()) {
            shown.push_back(pRecord->image->isVisible());
        }
        return shown;
    }

    std::shared_ptr<gui::Group> m_pGroup;
};

TEST_F(EquipmentCategoryIconListTest, TheListOnlyGrowsAndHidesWhatItDoesNotNeed)
{
    EXPECT_FALSE(EquipmentCategoryIconList::create(nullptr, 5));
    const auto pList = EquipmentCategoryIconList::create(m_pGroup, 5);
    ASSERT_TRUE(pList);
    EXPECT_EQ(imagesInGroup(), 5U);
    for (const auto& pRecord : pList->getRecords()) {
        // Creating the list makes the images but loads no picture into them.
        EXPECT_EQ(pRecord->image->getSprite(), nullptr);
    }
    struct Case {
        std::vector<item::category::ID> categories;
        std::vector<bool> shown;
    };
    // The cases run on one list, so their order matters: it starts with 5 images, grows to 6 for
    // the six categories, and stays at 6 when none or one is asked for afterwards.
    const Case cases[] = {
        {{101, 201}, {true, true, false, false, false}},
        {{101, 201, 301, 101, 201, 301}, {true, true, true, true, true, true}},
        {{}, {false, false, false, false, false, false}},
        {{301}, {true, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.categories.size());
        pList->setupDisplayCategories(c.categories);
        EXPECT_EQ(visibility(*pList), c.shown);
        EXPECT_EQ(imagesInGroup(), c.shown.size());
    }
    // The hidden ones keep their old categories.
    EXPECT_EQ(pList->getRecords()[1]->category, 201U);
}

TEST_F(EquipmentCategoryIconListTest, RefreshLoadsOnlyTheShownPictures)
{
    const auto pList = EquipmentCategoryIconList::create(m_pGroup, 3);
    pList->setupDisplayCategories({101, 201, 301});
    // Replaces the first choice before any refresh, so 101 and 301 must never be loaded, and
    // record 0 must load 201 instead of its earlier 101.
    pList->setupDisplayCategories({201});
    pList->refresh();
    EXPECT_NE(pList->getRecords()[0]->image->getSprite(), nullptr);
    EXPECT_EQ(pList->getRecords()[0]->image->getResourcePath(), item::generatePathFromItemCategory(201));
    EXPECT_EQ(pList->getRecords()[1]->image->getSprite(), nullptr);
    EXPECT_EQ(pList->getRecords()[2]->image->getSprite(), nullptr);
}

TEST_F(EquipmentCategoryIconListTest, DestroyingTheListTakesItsImagesOutOfTheGroup)
{
    auto pList = EquipmentCategoryIconList::create(m_pGroup, 4);
    EXPECT_EQ(imagesInGroup(), 4U);
    // The fixture holds its own pointer to the group, so the group outlives the list and its
    // children can still be counted.
    pList.reset();
    EXPECT_EQ(imagesInGroup(), 0U);
}

} // namespace
} // namespace jqv
