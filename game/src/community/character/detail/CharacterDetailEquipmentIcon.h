#pragma once

#include "community/character/detail/ICharacterDetailVisitor.h"
#include "item/ItemUID.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace jqv {

class EquipmentIcon;
class ItemOne;
class ItemStatusCalculator;

namespace gui {
class Component;
class EventArgs;
} // namespace gui

// The six equipped items of one character around the avatar of the character detail screen. The
// logged-in character's come from its own item boxes, another character's from the item web API;
// a tap opens the equipment detail window of the item.
class CharacterDetailEquipmentIcon : public ICharacterDetailVisitor,
                                     public std::enable_shared_from_this<CharacterDetailEquipmentIcon> {
public:
    enum Slot : std::size_t {
        kSlotWeapon = 0,
        kSlotUpperProtector = 1,
        kSlotLowerProtector = 2,
        kSlotHeadAccessory = 3,
        kSlotArmAccessory = 4,
        kSlotLegAccessory = 5,
        kSlotCount = 6,
    };

    struct SlotInfo {
        engine::Vec2 anchorPoint;
        int anchorFlags = 0;
        int emptyIconKind = 0;
    };

    static constexpr const char* kPopUpAction = "IconPopUp";
    static constexpr float kPopUpSeconds = 0.18f;
    static constexpr float kPopUpFirstDelay = 0.2f;
    static constexpr float kPopUpDelayStep = 0.04f;

    static const std::array<SlotInfo, kSlotCount>& slotTable();

    // Null without a parent or when an icon cannot be made.
    static std::shared_ptr<CharacterDetailEquipmentIcon>
    create(const std::shared_ptr<gui::Component>& pParent, bool detailWindowFlag);

    CharacterDetailEquipmentIcon(const CharacterDetailEquipmentIcon&) = delete;
    CharacterDetailEquipmentIcon& operator=(const CharacterDetailEquipmentIcon&) = delete;
    ~CharacterDetailEquipmentIcon() override;

    using ICharacterDetailVisitor::visitDetail;
    void visitDetail(const CharacterUpdateInfo& info) override;
    void visitDetail(const CommunityCharInfo& info) override;

    void setVisible(bool visible);
    void setTouchEnabled(bool enabled);
    void refresh();
    void startAnimation();

    void requestEquipmentInfo();
    void receiveEquipmentInfo(int status, const std::string& body);
    void onSelectEquipmentIcon(gui::Component* pSender, gui::EventArgs* pArgs);
    void openEquipmentDetailWindow(const std::shared_ptr<ItemOne>& pItem,
                                   const std::shared_ptr<ItemStatusCalculator>& pCalculator);
    // The icon of the slot a protector-box item belongs to; null without one.
    EquipmentIcon* getIconProtectorAndAccessory(const ItemOne& item) const;

    EquipmentIcon* getIcon(std::size_t slot) const;
    std::uint64_t getTargetCUID() const { return m_targetCUID; }
    int getWearerSex() const { return m_wearerSex; }
    bool isVisible() const { return m_visible; }
    const std::vector<std::shared_ptr<ItemOne>>& getReceivedItems() const { return m_receivedItems; }

private:
    // Forwards taps and answers while the view lives.
    class EventHandlerImpl : public engine::Ref {
    public:
        static EventHandlerImpl* create(const std::weak_ptr<CharacterDetailEquipmentIcon>& pOwner);

        void onSelectEquipmentIcon(gui::Component* pSender, gui::EventArgs* pArgs);
        void receiveEquipmentInfo(unsigned generation, int status, const std::string& body);

    protected:
        explicit EventHandlerImpl(std::weak_ptr<CharacterDetailEquipmentIcon> pOwner);
        ~EventHandlerImpl() override = default;

    private:
        std::weak_ptr<CharacterDetailEquipmentIcon> m_pOwner;
    };

    CharacterDetailEquipmentIcon() = default;

    bool init(const std::shared_ptr<gui::Component>& pParent, bool detailWindowFlag);
    bool createIcon(std::size_t slot);
    bool isOwnTarget() const;
    void emptyIcons();
    void showItem(EquipmentIcon& icon, const ItemOne& item);
    void refreshOwn();
    std::shared_ptr<ItemOne> findOwnItem(uidItemUID uid) const;
    std::shared_ptr<ItemOne> findReceivedItem(uidItemUID uid) const;

    std::vector<std::shared_ptr<EquipmentIcon>> m_icons;
    std::shared_ptr<gui::Component> m_pParent;
    bool m_detailWindowFlag = false;
    std::uint64_t m_targetCUID = 0;
    int m_wearerSex = 0;
    bool m_visible = true;
    engine::RefPtr<EventHandlerImpl> m_pEventHandler;
    std::vector<std::shared_ptr<ItemOne>> m_receivedItems;
    // Counts the requests; an answer is applied only when no newer request or refresh came after it.
    unsigned m_requestGeneration = 0;
};

} // namespace jqv
