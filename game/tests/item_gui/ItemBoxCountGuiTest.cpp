/*
 * Checks the label that shows an item count against its capacity. Component and model are handed
 * to the gui object separately, and the tests read text, colour and visibility after refresh().
 */
#include "item_gui/ItemBoxCountGui.h"

#include "../item/equipment/EquipmentGuiFixture.h"

#include "gui/Group.h"
#include "gui/LabelTTF.h"

#include "engine/text/TextLabel.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

class ItemBoxCountGuiTest : public equipmenttest::EquipmentGuiFixture {
protected:
    ItemBoxCountGuiTest()
    {
        resourcetest::StorageContents package;
        start(package);
        m_pGroup->setAlign(gui::Group::kAlignHorizontal);
        m_pGroup->addChildComponent(m_pComponent.get());
        m_pComponent->addChildComponent(m_pLabel.get());
    }

    engine::Color4B labelColor() const { return m_pLabel->getTextLabel()->getTextColor(); }

    // These initialisers run after the base fixture and before the constructor's body, which can
    // therefore build the tree from them.
    std::shared_ptr<gui::Group> m_pGroup = cc_make_shared(gui::Group::create());
    std::shared_ptr<gui::Component> m_pComponent = cc_make_shared(gui::Component::create());
    std::shared_ptr<gui::LabelTTF> m_pLabel = cc_make_shared(gui::LabelTTF::create("", "", 20));
};

TEST_F(ItemBoxCountGuiTest, TheCountIsRedOnlyOverTheCapacity)
{
    ItemBoxCountGui gui;
    gui.resetComponent(m_pComponent, m_pLabel);
    auto pModel = std::make_shared<ItemBoxCountGui::Model>();
    gui.resetModel(pModel);
    *pModel = {101, 100};
    // The gui shares the model, so writing through pModel is enough: 101 over 100 turns red.
    gui.refresh();
    EXPECT_EQ(m_pLabel->getText(), "101 / 100");
    EXPECT_EQ(labelColor(), engine::Color4B(255, 0, 0, 255));
    EXPECT_TRUE(m_pComponent->isVisible());
    *pModel = {100, 100};
    // Exactly full is not over, and refresh() has to take the earlier red back.
    gui.refresh();
    EXPECT_EQ(m_pLabel->getText(), "100 / 100");
    EXPECT_NE(labelColor(), engine::Color4B(255, 0, 0, 255));
}

TEST_F(ItemBoxCountGuiTest, WithoutAModelTheComponentHides)
{
    ItemBoxCountGui gui;
    gui.resetComponent(m_pComponent, m_pLabel);
    gui.refresh();
    EXPECT_FALSE(m_pComponent->isVisible());
    ItemBoxCountGui empty;
    // With neither component nor model, refresh() must simply return.
    empty.refresh();
}

} // namespace
} // namespace jqv
