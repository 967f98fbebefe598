#pragma once

#include "sixth_sense/SixthSenseTypes.h"

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <optional>
#include <string>

namespace jqv {
class EquipmentIcon;
class EquipmentIconInfo;
namespace gui {
class Image;
}
} // namespace jqv

namespace jqv::sixth_sense {

class LevelIcon;

// The picture of one sixth-sense item: an equipment icon framed, from the back, by a background, a
// base, and above it a coin, a selection mark, an impossible mark and the level badge. The look
// comes from the item icon settings.
class ItemIcon : public gui::Component {
public:
    static ItemIcon* create();

    bool init() override;
    void refresh(const Level& level, const EquipmentIconInfo& iconInfo, unsigned coinId,
                 const std::string& impossibleIconPath, const std::optional<MultiID>& backgroundMaterial);
    // Only the mark; the component's own selected state stays.
    void setSelected(bool selected) override;
    // A disabled icon shows the base in place of the item, its coin and its badge.
    void setEnabled(bool enabled) override;
    void setBackgroundVisible(bool visible);

    EquipmentIcon* getEquipmentIcon() const { return m_pEquipmentIcon.get(); }
    gui::Image* getBackground() const { return m_pBackground.get(); }
    gui::Image* getBase() const { return m_pBase.get(); }
    gui::Image* getCoin() const { return m_pCoin.get(); }
    gui::Image* getSelectedMark() const { return m_pSelected.get(); }
    gui::Image* getImpossibleMark() const { return m_pImpossible.get(); }
    LevelIcon* getLevelIcon() const { return m_pLevelIcon.get(); }

protected:
    ItemIcon() = default;
    ~ItemIcon() override;

private:
    gui::Image* addImage(const std::string& path, int anchor);
    static void showPicture(gui::Image& image, const std::string& path);

    engine::RefPtr<EquipmentIcon> m_pEquipmentIcon;
    engine::RefPtr<gui::Image> m_pBackground;
    engine::RefPtr<gui::Image> m_pBase;
    engine::RefPtr<gui::Image> m_pCoin;
    engine::RefPtr<gui::Image> m_pSelected;
    engine::RefPtr<gui::Image> m_pImpossible;
    engine::RefPtr<LevelIcon> m_pLevelIcon;
};

} // namespace jqv::sixth_sense
