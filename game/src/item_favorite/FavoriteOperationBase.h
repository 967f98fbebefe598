#pragma once

#include "hud/MenuContentWindow.h"
#include "item/status/BasicStatus.h"

#include "engine/base/RefPtr.h"

#include <array>
#include <memory>
#include <string>

namespace jqv::gui {
class Component;
class FaceIcon;
class Label;
class LabelEdge;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

class AvatarSiteBuilder;
class EquipmentIcon;
class ItemOne;
class ItemStatusCalculator;
class JobInfo;
class ShapeInfo;
class WorkingItemInventory;

// What the confirmations of a favourite set and of a PvP set share: the layout's pop-up, warning
// texts, icon frames, status labels and face; the locked equipment icons; the character's face
// wearing the set; the status and job labels; the warning per operation; and the item detail of a
// tapped icon.
class FavoriteOperationBase : public MenuContentWindow {
public:
    static constexpr std::size_t kWeaponIcons = 5;
    static constexpr std::size_t kProtectorIcons = 2;
    static constexpr std::size_t kAccessoryIcons = 3;
    static constexpr float kFaceIconSize = 88.8F;

    enum OperationType : int { kLoad = 0, kSave = 1 };

    const common::gmcl::BasicStatus& getStatus() const { return m_status; }
    const std::array<std::shared_ptr<EquipmentIcon>, kWeaponIcons>& getWeaponIcons() const
    {
        return m_weaponIcons;
    }
    const std::array<std::shared_ptr<EquipmentIcon>, kProtectorIcons>& getProtectorIcons() const
    {
        return m_protectorIcons;
    }
    const std::array<std::shared_ptr<EquipmentIcon>, kAccessoryIcons>& getAccessoryIcons() const
    {
        return m_accessoryIcons;
    }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::Component* getBase() const { return m_pBase; }
    gui::LabelEdge* getWarning(std::size_t index) const { return m_warnings[index]; }
    gui::Label* findLabel(const std::string& name) const;
    gui::FaceIcon* getFaceIcon() const { return m_pFaceIcon.get(); }

protected:
    FavoriteOperationBase();
    ~FavoriteOperationBase() override;

    // false when the window cannot be made, or (logged) when `layoutFile` cannot be built.
    bool loadLayout(const engine::Rect& rect, const char* layoutFile);
    // false when one of the shared parts or status labels is missing.
    bool findParts();
    // false when an icon cannot be made.
    bool setupEquipmentIcons();
    void openPopup();
    // The end of the closing: the window hides behind the others.
    void hidePopup();
    // The own character's face with the sites the builder holds.
    void showFace(ShapeInfo shape, const AvatarSiteBuilder& builder);
    // The status labels from the displayed status; no job leaves the job and level empty.
    void showStatus(const JobInfo* pJob);
    void showWarnings(OperationType type);
    void openItemDetail(const std::shared_ptr<ItemOne>& pItem,
                        std::shared_ptr<ItemStatusCalculator> pCalculator,
                        std::shared_ptr<WorkingItemInventory> pInventory) const;
    // The item's models on the equipment layer of the builder.
    static void dressWith(AvatarSiteBuilder& builder, const ItemOne& item);
    static void holdMotionObject(ShapeInfo& shape, int motionObject);

    common::gmcl::BasicStatus m_status;
    std::array<std::shared_ptr<EquipmentIcon>, kWeaponIcons> m_weaponIcons;
    std::array<std::shared_ptr<EquipmentIcon>, kProtectorIcons> m_protectorIcons;
    std::array<std::shared_ptr<EquipmentIcon>, kAccessoryIcons> m_accessoryIcons;
    engine::RefPtr<gui::Component> m_pRoot;
    gui::Component* m_pBase = nullptr;
    std::array<gui::LabelEdge*, 2> m_warnings{};
    gui::Component* m_pWeaponFrame = nullptr;
    gui::Component* m_pProtectorFrame = nullptr;
    gui::Component* m_pAccessoryFrame = nullptr;
    gui::ScrollArea* m_pScrollList = nullptr;
    gui::Component* m_pFaceIconBase = nullptr;
    engine::RefPtr<gui::FaceIcon> m_pFaceIcon;

private:
    bool setupWeaponIcons();
    bool setupProtectorIcons();
    bool setupAccessoryIcons();
};

} // namespace jqv
