#pragma once

#include "item/ItemBoxType.h"
#include "item/ItemUID.h"
#include "item/equipment/icon/EquipmentIconInfo.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv {
class ItemOne;
class RenderSprite;
class Sprite;
class EquipmentIconAuxiliaryEffect;
namespace gui {
class Button;
class Component;
class Image;
class LabelTTF;
} // namespace gui
} // namespace jqv

namespace jqv {

// The square icon of an item wherever items are shown: element background, picture, rarity frame,
// level or equip cost, and the locked, empty, special-rarity, gift and accomplished marks. Its owner
// positions it, attaches touch handlers to its touch button and switches its marks.
class EquipmentIcon : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_icon.lua";
    static constexpr int kRarityFrameTag = 1200;
    static constexpr int kPictureTag = 1201;
    static constexpr int kElementTag = 1202;
    static const engine::Size s_iconSize;

    enum EmptyIconType : int {
        kEmptyWeapon = 0,
        kEmptyProtector1 = 1,
        kEmptyProtector2 = 2,
        kEmptyAccessory1 = 3,
        kEmptyAccessory2 = 4,
        kEmptyAccessory3 = 5,
        kEmptyAuxiliary = 6,
        kEmptyProtectorAuxiliary = 7,
        kEmptyAccessoryAuxiliary = 8,
    };

    // An icon on the parent, locked and empty; null when the parent is missing or the view fails.
    static EquipmentIcon* create(gui::Component* pParent);

    // false only when the view has no "IconFrame".
    bool setupIcon(const EquipmentIconInfo& info);
    // An owned item; true at once when the same item is shown unchanged.
    bool setupIcon(int sex, const ItemOne& item);

    void setLocked(bool locked);
    void setEmpty(bool empty);
    void setEnabledSpecialRarityIcon(bool enabled);
    void setGift(bool gift);
    void setEnabledLevel(bool enabled);
    void setEnabledEquipCost(bool enabled);
    void setAuxiliaryEffect(const std::shared_ptr<EquipmentIconAuxiliaryEffect>& pEffect);
    const std::shared_ptr<EquipmentIconAuxiliaryEffect>& getAuxiliaryEffect() const
    {
        return m_pAuxiliaryEffect;
    }

    bool isLocked() const { return m_locked; }
    bool isEmpty() const { return m_empty; }
    // The item the icon shows; 0 while it is empty.
    uidItemUID getShownItemUID() const { return m_empty ? 0 : m_shownItem; }
    const EquipmentIconInfo& getInfo() const { return m_info; }

    gui::Button* getTouchButton() const { return m_pTouchButton; }
    gui::Component* getView() const { return m_pView.get(); }
    gui::Component* getIconFrame() const { return m_pIconFrame; }
    gui::Image* getEmptyIcon() const { return m_pEmptyIcon; }
    gui::Image* getLockedIcon() const { return m_pLockedIcon; }
    gui::Component* getEffectBase() const { return m_pEffectBase; }
    // The element background layer behind the picture; null before the first `setupIcon`.
    gui::Image* getElementBackground() const { return m_pElementBackground.get(); }

    std::shared_ptr<RenderSprite> createRenderedIcon() const;

    static std::string getEmptyIconFileName(EmptyIconType type);
    static EmptyIconType getAuxiliaryEmptyIconFileName(e_ItemBoxType boxType);

protected:
    EquipmentIcon() = default;
    ~EquipmentIcon() override;

private:
    bool init(gui::Component* pParent);
    void fetchParts();
    void updateVisible();
    void updateSpecialRareSprite();
    void setupLevel();
    void setupEquipCost();
    void setupElementBackground(const std::string& picture);
    void setupRarityFrame(gui::Image* pFrame, const std::string& picture);
    void loadPicture(gui::Image* pPicture);

    uidItemUID m_shownItem = 0;
    engine::RefPtr<gui::Component> m_pParent;
    engine::RefPtr<gui::Component> m_pView;
    gui::Button* m_pTouchButton = nullptr;
    gui::Component* m_pIconFrame = nullptr;
    gui::Image* m_pEmptyIcon = nullptr;
    gui::Image* m_pLockedIcon = nullptr;
    gui::Image* m_pSpecialRareIcon = nullptr;
    gui::Component* m_pLevelFrame = nullptr;
    gui::Component* m_pEquipCostFrame = nullptr;
    gui::Image* m_pEquipCostImage = nullptr;
    gui::LabelTTF* m_pLevel = nullptr;
    gui::Image* m_pLevelBG = nullptr;
    gui::Image* m_pGiftIcon = nullptr;
    gui::Image* m_pMasterIcon = nullptr;
    gui::Component* m_pEffectBase = nullptr;
    bool m_locked = false;
    bool m_empty = false;
    bool m_specialRarityEnabled = false;
    bool m_levelEnabled = false;
    bool m_levelPending = false;
    bool m_equipCostEnabled = false;
    bool m_equipCostPending = false;
    bool m_gift = false;
    EquipmentIconInfo m_info;
    std::vector<int> m_specialRarityThresholds;
    std::shared_ptr<EquipmentIconAuxiliaryEffect> m_pAuxiliaryEffect;
    engine::RefPtr<gui::Image> m_pElementBackground;
};

} // namespace jqv
