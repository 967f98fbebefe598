/*
 * Checks the status rows by reading their labels' text, colour and visibility, without comparing
 * pictures. The layouts are generated from one list of row names, complete or with a row left out,
 * and build turns such a file into the group that the tested objects are constructed on. A single
 * row is tested for its formatting, and the whole set for how rows are matched, left out and
 * redrawn. Labels are looked up in the layout built last, which m_pLayout holds.
 */
#include "SixthSenseViewFixture.h"

#include "sixth_sense/ui/layout/StatusParameterLayout.h"

#include "base/object/CCMakeShared.h"
#include "engine/text/TextLabel.h"
#include "gui/Group.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

using common::gmcl::BasicStatus;
using jqv::sixth_sense::StatusParameterDiffLayout;
using jqv::sixth_sense::StatusParameterLayout;

// The order is part of a test: the row at index i is expected to show i + 1, so group_hit_point at
// index 3 must show the fourth value. Moving a name means moving the matching assignment too.
const char* const kRows[] = {"group_physical_attack",       "group_magical_attack",
                             "group_hit_probability",       "group_hit_point",
                             "group_physical_defense",      "group_magical_defense",
                             "group_avoidance_probability", "group_critical_probability",
                             "group_element_fire",          "group_element_earth",
                             "group_element_water",         "group_element_light",
                             "group_element_wind",          "group_element_dark"};

// The detail window's status group, every row but `missing`.
std::string statusLayout(const std::string& missing = "")
{
    using namespace equipmenttest;
    // The comparison with missing is by content, since one side is a std::string. The default
    // empty name matches no row, so all of them are kept.
    std::vector<std::string> rows;
    for (const char* pRow : kRows) {
        if (pRow != missing) {
            rows.push_back(
                group(pRow, {label("label_value"), group("group_diff", {label("label_diff_value")},
                                                         ", groupAlign = gui.Group.kAlignHorizontal")}));
        }
    }
    return layout(root({group("group_status", rows)}, 400, 600));
}

class StatusParameterLayoutTest : public sixthsenseview::SixthSenseViewFixture {
protected:
    void SetUp() override
    {
        resourcetest::StorageContents package;
        package.file("gui/sixth_sense/test_status.lua", statusLayout());
        package.file("gui/sixth_sense/test_status_without_hit_point.lua", statusLayout("group_hit_point"));
        startViews(package);
    }

    // Each call replaces m_pLayout, so labelOf then searches the new layout and no longer the
    // earlier one. The returned reference keeps the status group itself alive.
    engine::RefPtr<jqv::gui::Group> build(const std::string& file)
    {
        m_pLayout = jqv::cc_make_shared(jqv::gui::WindowFactory::getInstance()->createWindowFromFile(file));
        return engine::RefPtr<jqv::gui::Group>(
            m_pLayout->findChildComponentByName<jqv::gui::Group>("group_status"));
    }

    // The row is searched for first because the label names repeat in every row. The row must
    // exist in the current layout, as the result of that first search is used without a check.
    jqv::gui::LabelTTF* labelOf(const std::string& row, const std::string& name) const
    {
        return m_pLayout->findChildComponentByName(row)->findChildComponentByName<jqv::gui::LabelTTF>(name);
    }

    std::shared_ptr<jqv::gui::Component> m_pLayout;
};

// Drops the alpha, so that a label's colour can be compared with the three-channel colours of the
// settings.
engine::Color3B fill(const jqv::gui::LabelTTF& label)
{
    const engine::Color4B& color = label.getTextLabel()->getTextColor();
    return engine::Color3B(color.r, color.g, color.b);
}

// diff is compared only when diffShown is true, so a case with a hidden difference can leave it
// empty.
struct RowCase {
    std::int32_t base;
    std::int32_t difference;
    const char* value;
    engine::Color3B valueColor;
    bool diffShown;
    const char* diff;
};

TEST_F(StatusParameterLayoutTest, ARowWritesTheValueAndItsDifferenceInTheirColours)
{
    const engine::Color3B normal(250, 250, 250);
    const engine::Color3B empty(128, 128, 128);
    const engine::Color3B highlight(0, 250, 0);
    // The value always gets a plus sign in front, so -4 reads "+-4", while a difference gets one
    // only when positive. Zero is special in both: a zero value becomes the settings' "---" in the
    // empty colour, though its difference still shows, and a zero difference is hidden. INT32_MIN
    // has no positive counterpart in 32 bits, so it checks that the number is written without
    // being negated.
    const RowCase cases[] = {
        {30, 12, "+30", normal, true, "+12"},
        {30, -7, "+30", normal, true, "-7"},
        {-4, 0, "+-4", normal, false, ""},
        {0, 5, "---", empty, true, "+5"},
        {1, INT32_MIN, "+1", normal, true, "-2147483648"},
    };
    const engine::RefPtr<jqv::gui::Group> pStatus = build("gui/sixth_sense/test_status.lua");
    StatusParameterDiffLayout row(
        engine::RefPtr<jqv::gui::Group>(
            pStatus->findChildComponentByName<jqv::gui::Group>("group_physical_attack")),
        [](const BasicStatus& status) { return status.attack; });
    // One row object goes through all the cases, so each refresh must also undo the one before:
    // the difference hidden for -4 has to be visible again for the next case.
    for (const RowCase& test : cases) {
        BasicStatus base;
        base.attack = test.base;
        BasicStatus difference;
        difference.attack = test.difference;
        row.refresh(base, difference);
        EXPECT_EQ(row.getValueLabel()->getText(), test.value) << test.base;
        EXPECT_EQ(fill(*row.getValueLabel()), test.valueColor) << test.base;
        EXPECT_EQ(row.getDiffLabel()->isVisible(), test.diffShown) << test.difference;
        if (test.diffShown) {
            EXPECT_EQ(row.getDiffLabel()->getText(), test.diff) << test.difference;
            EXPECT_EQ(fill(*row.getDiffLabel()), highlight) << test.difference;
        }
    }
}

TEST_F(StatusParameterLayoutTest, FourteenRowsPickTheirOwnStatusAndAMissingRowIsLeftOut)
{
    StatusParameterLayout full(build("gui/sixth_sense/test_status.lua"));
    EXPECT_EQ(full.getRows().size(), 14U);
    // Every field gets a different number, so a row that reads the wrong field shows a wrong text
    // and cannot pass by chance.
    BasicStatus base;
    base.attack = 1;
    base.magicAttack = 2;
    base.hitRate = 3;
    base.hitPoint = 4;
    base.defense = 5;
    base.magicDefense = 6;
    base.avoidRate = 7;
    base.criticalRate = 8;
    base.fireAttack = 9;
    base.earthAttack = 10;
    base.waterAttack = 11;
    base.lightAttack = 12;
    base.windAttack = 13;
    base.darkAttack = 14;
    full.setOriginalStatus(base);
    full.refresh();
    for (std::size_t index = 0; index < 14; ++index) {
        EXPECT_EQ(labelOf(kRows[index], "label_value")->getText(), "+" + std::to_string(index + 1))
            << kRows[index];
    }

    // This build replaces the layout that labelOf searches, which is why the full set's labels are
    // checked above it. A missing row lowers the count by one, and a null group gives no rows at
    // all.
    StatusParameterLayout partial(build("gui/sixth_sense/test_status_without_hit_point.lua"));
    EXPECT_EQ(partial.getRows().size(), 13U);
    EXPECT_EQ(StatusParameterLayout(engine::RefPtr<jqv::gui::Group>()).getRows().size(), 0U);
}

TEST_F(StatusParameterLayoutTest, ItRedrawsOnlyAfterAChangeAndTheSameLevelIsNoChange)
{
    StatusParameterLayout layout(build("gui/sixth_sense/test_status.lua"));
    BasicStatus base;
    base.attack = 5;
    layout.setLevel(3);
    layout.setOriginalStatus(base);
    layout.refresh();
    jqv::gui::LabelTTF* pValue = labelOf("group_physical_attack", "label_value");
    ASSERT_EQ(pValue->getText(), "+5");
    // A text that refresh would never write serves as a marker: it survives as long as nothing is
    // drawn and is overwritten by the next real redraw.
    pValue->setText("drawn");
    layout.refresh();
    layout.setLevel(3);
    layout.refresh();
    EXPECT_EQ(pValue->getText(), "drawn");
    // The status is still the same, so the return of "+5" shows that a new level alone is enough
    // to cause a redraw.
    layout.setLevel(4);
    layout.refresh();
    EXPECT_EQ(pValue->getText(), "+5");
}

TEST_F(StatusParameterLayoutTest, ARowWithoutAGetterIsReportedAndNeverDraws)
{
    const engine::RefPtr<jqv::gui::Group> pStatus = build("gui/sixth_sense/test_status.lua");
    // The group is valid and only the getter is null, so the row still finds its labels and
    // getValueLabel can be used below.
    StatusParameterDiffLayout row(engine::RefPtr<jqv::gui::Group>(
                                      pStatus->findChildComponentByName<jqv::gui::Group>("group_hit_point")),
                                  nullptr);
    EXPECT_TRUE(log().contains("Assert failed: getter is null"));
    row.getValueLabel()->setText("kept");
    // Any drawing would replace the text, whatever the values in the two statuses, so "kept" shows
    // that refresh left the label alone.
    row.refresh(BasicStatus(), BasicStatus());
    EXPECT_EQ(row.getValueLabel()->getText(), "kept");
}

} // namespace
