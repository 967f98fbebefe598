#include "localworld/SixthSenseWindows.h"

#include "localworld/EquipmentWindows.h"
#include "localworld/Pictures.h"
#include "localworld/SixthSenseWorld.h"

#include "WorldWindowsFixture.h"

#include "base/object/CCMakeShared.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Image.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "sixth_sense/ui/layout/ItemIcon.h"
#include "sixth_sense/ui/layout/LevelIcon.h"
#include "sixth_sense/ui/ui_common.h"
#include "system/localize/LocalizeText.h"

#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using jqv::sixth_sense::ItemIcon;
using localworldtest::boxIn;
using localworldtest::expectInside;
using vardel::localworld::SixthSenseWorld;

// The sixth senses' icons as the list and the detail show them, over the world's settings, pictures and
// equipment icon.
class LocalWorldSixthSenseIconTest : public localworldtest::WorldWindowsFixture {
protected:
    void SetUp() override
    {
        startWindows({vardel::localworld::pictures(), vardel::localworld::equipmentWindows(),
                      vardel::localworld::sixthSenseWindows()});
        jqv::LocalizeText::initialize({"./json_resource/sixth_sense_ui_settings.json"});
        jqv::sixth_sense::ui_common::loadSettings();
    }

    void TearDown() override { jqv::LocalizeText::terminate(); }
};

// The marks an icon lays over its charm, each centred on its margins' point, lie whole inside the icon,
// whose box is the list's cell: the coin at the top left, the picked mark at the top right and the
// level's digits at the foot on the right.
TEST_F(LocalWorldSixthSenseIconTest, TheCoinThePickedMarkAndTheLevelLieInsideTheIcon)
{
    const std::shared_ptr<ItemIcon> pIcon = jqv::cc_make_shared(ItemIcon::create());
    ASSERT_TRUE(pIcon);
    addRoot()->addChildComponent(pIcon.get());
    constexpr unsigned kCoin = 7;
    const jqv::EquipmentIconInfo ember(
        jqv::EquipmentIconInfo::kSexMyself,
        static_cast<int>(SixthSenseWorld::itemOf(SixthSenseWorld::kEmberSense)), 1,
        jqv::ItemElementType::kFire, 3, 0, 0, 0, 0, {}, {});
    for (const jqv::sixth_sense::Level level : {3U, 10U}) {
        SCOPED_TRACE(level);
        pIcon->refresh(level, ember, kCoin, "", std::nullopt);
        pIcon->setSelected(true);
        harness().step(2);
        const engine::Rect icon(0.0f, 0.0f, pIcon->getContentSize().width, pIcon->getContentSize().height);
        ASSERT_GT(icon.size.width, 0.0f);
        for (const jqv::gui::Component* pMark :
             {static_cast<const jqv::gui::Component*>(pIcon->getCoin()),
              static_cast<const jqv::gui::Component*>(pIcon->getSelectedMark()),
              static_cast<const jqv::gui::Component*>(pIcon->getLevelIcon()->getNumberLabel())}) {
            SCOPED_TRACE(pMark->getName());
            ASSERT_TRUE(pMark->isVisible());
            const engine::Rect mark = boxIn(*pIcon, *pMark);
            EXPECT_GT(mark.size.width * mark.size.height, 0.0f);
            expectInside(mark, icon);
        }
    }
}

} // namespace
