/*
 * Checks that an equipment board row swaps its coin count label for a limit mark at the maximum
 * level from the settings. The level travels from a JSON file through LocalizeText into the
 * ui_common settings, and the row reaches it through the installed port. Exactly one of the two
 * parts is visible at a time.
 */
#include "sixth_sense/ItemListSixthSense.h"

#include "../item/equipment/EquipmentGuiFixture.h"

#include "game/testing/port/ScopedPort.h"
#include "item/equipment/board/EquipmentBoardOneView.h"
#include "sixth_sense/ui/ui_common.h"
#include "system/localize/LocalizeText.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ItemListSixthSenseTest : public equipmenttest::EquipmentGuiFixture {
protected:
    // LocalizeText is static, so the loaded settings would otherwise stay for the next test.
    ~ItemListSixthSenseTest() override { jqv::LocalizeText::terminate(); }

    // The order matters: the package must be in place before LocalizeText reads the file, and
    // loadSettings takes its values from what was read.
    void startWithMaxLevel(const char* settings)
    {
        resourcetest::StorageContents package;
        package.file("json_resource/sixth_sense_ui_settings.json", settings);
        start(package);
        jqv::LocalizeText::initialize({"./json_resource/sixth_sense_ui_settings.json"});
        jqv::sixth_sense::ui_common::loadSettings();
    }

    static bool shows(const jqv::EquipmentBoardOneView& view, const char* part)
    {
        return view.getRoot()->findChildComponentByName(part)->isVisible();
    }

    testkit::ScopedPort<jqv::ItemListSixthSensePort> m_port{
        std::make_unique<jqv::sixth_sense::ItemListSixthSense>()};
};

TEST_F(ItemListSixthSenseTest, ABoardRowShowsTheLimitOnceTheCoinsReachTheSettingsMaximumLevel)
{
    startWithMaxLevel(R"({"sixth_sense_ui_settings": {"max_level": 5}})");
    const auto pView = jqv::cc_make_shared(jqv::EquipmentBoardOneView::create());
    ASSERT_NE(pView, nullptr);
    const struct {
        // With a maximum of 5, the counts 4 and 5 lie on either side of the switch, and 9 shows
        // that the limit stays on above it. The same row is reused for the four counts.
        unsigned count;
        bool limit;
    } cases[] = {{0, false}, {4, false}, {5, true}, {9, true}};
    for (const auto& c : cases) {
        pView->setSixthSenseCoinSoldCount(c.count);
        EXPECT_EQ(shows(*pView, "SixthSenseCoinSoldCountLimit"), c.limit) << c.count;
        EXPECT_EQ(shows(*pView, "SixthSenseCoinSoldCountBmfontLabel"), !c.limit) << c.count;
    }
}

} // namespace
