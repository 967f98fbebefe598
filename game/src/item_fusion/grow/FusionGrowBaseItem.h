#pragma once

#include "item/ItemOne.h"
#include "item/ItemUID.h"
#include "item/equipment/board/EquipmentBoardOneView.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Node;
}

namespace jqv {

class FlashPlayer;
class FusionGrowExpGauge;
class ItemStatusCalculator;
class Resource;
class ShallowItemInfo;

namespace gui {
class Button;
class Component;
class Group;
class Image;
class Label;
} // namespace gui

// The base item panel at the top of the grow screens: its board cell, the rarity background, the
// experience gauge, the price and a notice area in which the marks of what the fusion brings take
// turns (a skill growth chance, a decided skill growth, the release of an option slot).
class FusionGrowBaseItem : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/grow/guiFusionGrowBaseItem.lua";
    static constexpr const char* kNativeDecidedAnimation = "gui/fusion/grow/effect/gousei02_parts05_efc.qxan";
    static constexpr const char* kDistributableDecidedAnimation =
        "gui/fusion/grow/effect/gousei02_parts06_efc.qxan";
    static constexpr int kNativeChance = 1;
    static constexpr int kNativeDecided = 2;
    static constexpr int kDistributableChance = 4;
    static constexpr int kDistributableDecided = 8;
    static constexpr float kTurnSeconds = 1.9F;
    static constexpr float kFadeSeconds = 0.2F;
    static constexpr float kHoldSeconds = 1.5F;
    static constexpr float kBoardIconTop = 20.0F;

    // Null when the layout, a part or the gauge is missing.
    static FusionGrowBaseItem* create(gui::Component* pParent);

    // Takes a copy of the owned item of the working entry and draws it with no material.
    void setupItemInfo(const ShallowItemInfo& info, const ItemStatusCalculator& calculator);
    void setupCost(std::uint32_t materials);
    void setupExpGauge(int added);
    void setExpBonusVisible(bool visible);
    void setSkillGrowVisible(int bits);
    void setupViewMode(EquipmentBoardOneView::ViewMode mode);
    uidItemUID getItemUID() const { return m_item.getItemUID(); }
    // true when more than one mark takes turns.
    bool isSkillGrowNoticeAreaChange() const { return m_marks.size() > 1; }

    std::uint32_t getCost() const { return m_cost; }
    gui::Component* getLayout() const { return m_pLayout.get(); }
    gui::Button* getTouchButton() const { return m_pTouchButton; }
    FusionGrowExpGauge* getGauge() const { return m_pGauge.get(); }
    EquipmentBoardOneView* getBoard() const { return m_pBoard.get(); }
    FlashPlayer* getNativeDecided() const { return m_pNativeDecided.get(); }
    FlashPlayer* getDistributableDecided() const { return m_pDistributableDecided.get(); }
    // The marks taking turns, in their order.
    const std::vector<engine::Node*>& getMarks() const { return m_marks; }

protected:
    FusionGrowBaseItem() = default;
    ~FusionGrowBaseItem() override;

private:
    struct Decided {
        engine::RefPtr<FlashPlayer>& pPlayer;
        bool& loading;
        const char* path;
    };

    bool init(gui::Component* pParent);
    bool initComponent();
    void showDecided(Decided decided, gui::Image* pChance, int bits, int decidedBit, int chanceBit);
    void onDecidedLoaded(bool native, const std::shared_ptr<Resource>& pResource);
    void onDecidedRepeat(engine::Ref* pPlayer);
    void updateOptionRelease();
    bool isOptionReleaseShown() const;
    void runNoticeTurns();
    void stopNoticeMarks();

    engine::RefPtr<FusionGrowExpGauge> m_pGauge;
    std::uint32_t m_cost = 0;
    engine::RefPtr<EquipmentBoardOneView> m_pBoard;
    ItemOne m_item;
    int m_skillGrowBits = 0;
    bool m_nativeLoading = false;
    bool m_distributableLoading = false;
    std::vector<engine::Node*> m_marks;
    engine::RefPtr<FlashPlayer> m_pNativeDecided;
    engine::RefPtr<FlashPlayer> m_pDistributableDecided;
    // The load callbacks reach the panel through this, so a panel gone before its load is left alone.
    std::shared_ptr<FusionGrowBaseItem*> m_pAlive = std::make_shared<FusionGrowBaseItem*>(this);
    engine::RefPtr<gui::Component> m_pLayout;
    gui::Group* m_pGroupGauge = nullptr;
    gui::Button* m_pTouchButton = nullptr;
    gui::Label* m_pLabelPoro = nullptr;
    gui::Image* m_pBoardBackground = nullptr;
    gui::Image* m_pImageExp = nullptr;
    gui::Image* m_pImageOptionRelease = nullptr;
    gui::Image* m_pImageNativeChance = nullptr;
    gui::Image* m_pImageDistributableChance = nullptr;
    gui::Group* m_pGroupEquipmentRecord = nullptr;
    gui::Group* m_pGroupNoticeArea = nullptr;
};

} // namespace jqv
