#pragma once

#include "sixth_sense/ListItem.h"
#include "sixth_sense/SixthSenseTypes.h"
#include "sixth_sense/Workbench.h"
#include "sixth_sense/ui/UpdateChecker.h"

#include "gui/Component.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

#include <boost/signals2/connection.hpp>

#include <memory>
#include <vector>

namespace jqv {
class Resource;
class Sprite;
namespace gui {
class Group;
class Image;
class Label;
class TiledImage;
} // namespace gui
} // namespace jqv

namespace jqv::sixth_sense {

class ItemIcon;

// The equipment screen's panel of the sixth sense equipped in the screen's working state: its icon
// and level, a level meter, one element icon per held matching item, the first skill's line and the
// backgrounds that tell whether the hand unlocks distributable skills; sealed while the sixth sense
// is not open to the player. It only follows the workbench and redraws when it changes.
class EquippedItemLayout : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/sixth_sense/sixth_layout_equipped_item.lua";
    static constexpr int kMaxElementIcons = 100;

    static EquippedItemLayout* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void setWorkbench(const std::shared_ptr<Workbench>& pWorkbench);
    // Redraws when something changed since the last redraw.
    void refresh();
    void onUpdateWorkbench(Workbench& workbench, const Workbench::Flags& flags);
    void updateListItem(const ListItem& item);
    void updateHand(Hand hand);
    void setupMeter(const Level& level);
    void onLoadElementIcon(Sprite* pSprite, std::shared_ptr<Resource> pResource);

    gui::Image* getSealedBackground() const { return m_pSealedBackground.get(); }
    gui::Image* getNormalBackground() const { return m_pNormalBackground.get(); }
    gui::Image* getAvailableSkillBackground() const { return m_pAvailableSkillBackground.get(); }
    gui::Group* getInterface() const { return m_pInterface.get(); }
    ItemIcon* getItemIcon() const { return m_pItemIcon.get(); }
    gui::Label* getLabel() const { return m_pLabel.get(); }
    gui::TiledImage* getMeter() const { return m_pMeter.get(); }
    const std::vector<engine::RefPtr<gui::Image>>& getElementIcons() const { return m_elementIcons; }
    Hand getHand() const { return m_hand; }

protected:
    EquippedItemLayout() = default;
    ~EquippedItemLayout() override;

private:
    void findComponents(gui::Component& layout);
    void connect();
    void drawItem(const Item& item);
    void drawNoItem();
    void drawElementIcons(Element element);
    void show(gui::Component* pComponent, bool visible);

    engine::RefPtr<gui::Image> m_pSealedBackground;
    engine::RefPtr<gui::Image> m_pNormalBackground;
    engine::RefPtr<gui::Image> m_pAvailableSkillBackground;
    engine::RefPtr<gui::Group> m_pInterface;
    engine::RefPtr<ItemIcon> m_pItemIcon;
    engine::RefPtr<gui::Label> m_pLabel;
    engine::RefPtr<gui::TiledImage> m_pMeter;
    std::vector<engine::RefPtr<gui::Image>> m_elementIcons;
    ui_common::UpdateChecker m_updateChecker;
    engine::Size m_fullMeterSize;
    Hand m_hand = 0;
    ListItem m_listItem;
    std::shared_ptr<Workbench> m_pWorkbench;
    boost::signals2::scoped_connection m_connection;
    // The element icon loads of the latest redraw, by icon and by identity only (a loading sprite holds
    // this panel until it arrives); a load of an earlier redraw is dropped.
    std::vector<const Sprite*> m_pendingElementSprites;
};

} // namespace jqv::sixth_sense
