/*
 * Checks the list that shows one row per skill inside a scroll area: the texts and picture of a
 * row, the reuse of rows when the skills change, the detail button and the failures of creation.
 * startList() comes first, because it adds the row layout and the icon files before the area is
 * made; the list is then created over that area. Skills go in with setupDisplaySkills(), and
 * refresh() follows before visibility or heights are checked. The rows hang in the area's own
 * group, so the height of that group tells how many are shown.
 */
#include "item_gui/EquipmentSkillList.h"

#include "detail/DetailWindowFixture.h"

#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"
#include "sprite/Sprite.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

constexpr const char* kRowFile = EquipmentSkillList::kRowLayoutFile;

// The parameter lets a test leave out one of the four parts; the default keeps them all.
std::string rowLayout(const detailtest::Layout& l = detailtest::Layout())
{
    return detailtest::Layout::script(l.group("row", {l.label("skill_name"), l.label("skill_level"),
                                                      l.button("detail"), l.image("effect_show_kind")}));
}

SkillOne skill(const std::string& name, std::int32_t level, std::int32_t effectShowKind)
{
    SkillOne one;
    one.name = name;
    one.level = level;
    one.effectShowKind = effectShowKind;
    return one;
}

template <class T> T* partOf(const EquipmentSkillList::Record& record, const char* name)
{
    return record.getView()->findChildComponentByName<T>(name);
}

// An image without a sprite gives an empty text, so a missing picture can be compared in the same
// way as a path.
std::string pictureOf(const EquipmentSkillList::Record& record)
{
    const Sprite* pSprite = partOf<gui::Image>(record, "effect_show_kind")->getSprite();
    return pSprite ? pSprite->getPath() : "";
}

class EquipmentSkillListTest : public detailtest::DetailWindowFixture {
protected:
    // An empty row leaves the row layout out of the package.
    void startList(const std::string& row = rowLayout())
    {
        if (!row.empty()) {
            m_extra.file(kRowFile, row);
        }
        // The icons must be in the package before startDetail(). They share the same pixels,
        // because the tests tell them apart by path and not by colour.
        for (const char* name : {"skill_01.png", "skill_02.png", "skill_03.png"}) {
            m_extra.file(std::string("gui/common_base/icon/skill/") + name,
                         png(8, 8, engine::Color4B(0, 120, 0, 255)));
        }
        startDetail();
        m_pArea = cc_make_shared(gui::ScrollArea::create());
        m_pRoot->addChildComponent(m_pArea.get());
    }

    gui::Group* rows() const { return m_pArea->getGroup(); }

    std::shared_ptr<gui::ScrollArea> m_pArea;
};

TEST_F(EquipmentSkillListTest, EachSkillGetsARowWithItsNameLevelAndEffectPicture)
{
    startList();
    engine::RefPtr<EquipmentSkillList> pList(EquipmentSkillList::create(m_pArea, 1));
    ASSERT_TRUE(pList);
    pList->setupDisplaySkills({skill("Slash", 5, 1), skill("Guard", 12, 3), skill("Focus", 1, 0)});
    pList->refresh();

    struct Row {
        const char* name;
        const char* level;
        const char* picture;
    };
    // The number in the file name is not the kind: kind 1 gives skill_01 and kind 3 gives
    // skill_02, while the next test gets skill_03 from kind 2. Kind 0 shows no picture.
    const Row expected[] = {{"Slash", "Lv : 5", "gui/common_base/icon/skill/skill_01.png"},
                            {"Guard", "Lv : 12", "gui/common_base/icon/skill/skill_02.png"},
                            {"Focus", "Lv : 1", ""}};
    ASSERT_EQ(pList->getRecords().size(), 3U);
    for (std::size_t at = 0; at < 3; ++at) {
        const EquipmentSkillList::Record& record = *pList->getRecords()[at];
        SCOPED_TRACE(expected[at].name);
        EXPECT_TRUE(record.isVisible());
        EXPECT_EQ(record.getView()->getParent(), rows());
        EXPECT_EQ(partOf<gui::LabelTTF>(record, "skill_name")->getText(), expected[at].name);
        EXPECT_EQ(partOf<gui::LabelTTF>(record, "skill_level")->getText(), expected[at].level);
        EXPECT_EQ(pictureOf(record), expected[at].picture);
    }
    const float rowHeight = pList->getRecords()[0]->getView()->getContentSize().height;
    // Without this check the next one would also hold for rows that have no height at all.
    EXPECT_GT(rowHeight, 0.0F);
    // Exactly three row heights, so the group adds no gap between the rows.
    EXPECT_FLOAT_EQ(rows()->getContentSize().height, 3 * rowHeight);
}

TEST_F(EquipmentSkillListTest, FewerSkillsHideTheSpareRowsAndAnItemWithoutSkillsShowsNone)
{
    startList();
    engine::RefPtr<EquipmentSkillList> pList(EquipmentSkillList::create(m_pArea, 2));
    ASSERT_TRUE(pList);
    pList->setupDisplaySkills({skill("Slash", 5, 1), skill("Guard", 12, 3), skill("Focus", 1, 2)});
    pList->refresh();
    const float rowHeight = pList->getRecords()[0]->getView()->getContentSize().height;

    pList->setupDisplaySkills({skill("Pierce", 30, 2)});
    pList->refresh();
    // Going from three skills to one keeps all three records: the first is filled anew, and the
    // other two are only hidden.
    ASSERT_EQ(pList->getRecords().size(), 3U);
    const EquipmentSkillList::Record& first = *pList->getRecords()[0];
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(partOf<gui::LabelTTF>(first, "skill_name")->getText(), "Pierce");
    EXPECT_EQ(partOf<gui::LabelTTF>(first, "skill_level")->getText(), "Lv : 30");
    EXPECT_EQ(pictureOf(first), "gui/common_base/icon/skill/skill_03.png");
    EXPECT_FALSE(pList->getRecords()[1]->isVisible());
    EXPECT_FALSE(pList->getRecords()[2]->isVisible());
    // A hidden row takes no height, so the group shrinks from three rows to one.
    EXPECT_FLOAT_EQ(rows()->getContentSize().height, rowHeight);

    // An empty skill list is valid input: the records stay, none is visible, and the height falls
    // to zero.
    pList->setupDisplaySkills({});
    pList->refresh();
    EXPECT_EQ(pList->getRecords().size(), 3U);
    for (const std::shared_ptr<EquipmentSkillList::Record>& pRecord : pList->getRecords()) {
        EXPECT_FALSE(pRecord->isVisible());
    }
    EXPECT_FLOAT_EQ(rows()->getContentSize().height, 0.0F);
}

TEST_F(EquipmentSkillListTest, EveryDetailButtonCallsTheOwnerAndARowOutlivingItsListIgnoresATap)
{
    startList();
    engine::RefPtr<EquipmentSkillList> pList(EquipmentSkillList::create(m_pArea, 1));
    ASSERT_TRUE(pList);
    pList->setupDisplaySkills({skill("Slash", 5, 1), skill("Guard", 12, 3)});
    // This shared pointer keeps the row alive after its list is gone, which the last tap of the
    // test needs.
    const std::shared_ptr<EquipmentSkillList::Record> pLast = pList->getRecords()[1];
    // Without a callback a tap does nothing.
    pLast->getDetailButton()->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);

    int calls = 0;
    // The rows exist before the callback is set, so it has to reach rows made earlier as well.
    pList->setDetailCallback([&calls] { ++calls; });
    for (const std::shared_ptr<EquipmentSkillList::Record>& pRecord : pList->getRecords()) {
        pRecord->getDetailButton()->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    }
    EXPECT_EQ(calls, 2);

    // Drops the test's own reference and steps once, so that a release put off to the end of a
    // frame is done too. The tap on the kept row must then leave the count at 2.
    pList.reset();
    harness().step(1);
    pLast->getDetailButton()->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(calls, 2);
}

TEST_F(EquipmentSkillListTest, NoListWithoutAScrollArea)
{
    startList();
    EXPECT_EQ(EquipmentSkillList::create(nullptr, 2), nullptr);
}

class EquipmentSkillListLayoutTest : public EquipmentSkillListTest,
                                     public ::testing::WithParamInterface<const char*> {};

TEST_P(EquipmentSkillListLayoutTest, ARowMissingAPartMakesNoListAndLeavesTheAreaEmpty)
{
    startList(rowLayout(detailtest::Layout(GetParam())));
    EXPECT_EQ(EquipmentSkillList::create(m_pArea, 2), nullptr);
    EXPECT_TRUE(log().contains("[EquipmentSkillList::Record] Failed to create Gui."));
    // A failed creation must leave nothing behind, so the area is searched for a row that was
    // added before the failure showed.
    EXPECT_FALSE(rows()->hasChildComponents());
}

// These are the four parts that rowLayout() builds; a part that becomes required there belongs in
// this list as well.
INSTANTIATE_TEST_SUITE_P(RequiredParts, EquipmentSkillListLayoutTest,
                         ::testing::Values("skill_name", "skill_level", "detail", "effect_show_kind"));

TEST_F(EquipmentSkillListTest, AMissingRowLayoutMakesNoList)
{
    startList("");
    EXPECT_EQ(EquipmentSkillList::create(m_pArea, 1), nullptr);
    // A missing file ends in the same line from the record as a missing part.
    EXPECT_TRUE(log().contains("[EquipmentSkillList::Record] Failed to create Gui."));
}

} // namespace
} // namespace jqv
