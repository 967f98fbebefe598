/*
 * Declares the widget that shows one item as a row. A row comes from create(), is handed its
 * EquipmentBoardOne through setBoard(), and is drawn either by the short refresh(), which takes no
 * arguments, or by the long one, where the caller supplies each flag. The view mode chooses
 * between status, element and skill displays, the last through two nested skill views that the row
 * holds by value. Touches are reported through a listener that receives the board as a shared
 * pointer. Widget pointers start out null and, apart from the root's RefPtr, do not keep their
 * targets alive.
 */
#pragma once

#include "gui/Component.h"
#include "item/port/ItemListSixthSensePort.h"
#include "item/status/BasicStatus.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

#include <functional>
#include <memory>

namespace jqv {

// Forward declarations are enough here because these types appear only behind pointers, references
// and shared_ptr. A source file that calls into one of them, such as the Button from
// getTouchButton(), has to include its header itself.
class EquipmentBoardOne;
class EquipmentIcon;
class ItemOne;
class ItemStatusCalculator;
class RenderSprite;
namespace gui {
class BMFontLabelNumber;
class Button;
class EventArgs;
class Group;
class Image;
class Label;
} // namespace gui

// One row of the board list, built from "gui/Equipment/equipment_board.lua": the item icon, its
// marks and what the view mode asks for.
class EquipmentBoardOneView : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/Equipment/equipment_board.lua";
    // Unlike kLayoutFile this is no compile-time constant: its definition sits outside the class,
    // so another file's static initializer must not count on it being set yet.
    static const engine::Size s_windowSize;
    // A mask of two event bits, so test it with & rather than comparing it with a single event.
    static constexpr int s_receieveEventDef = gui::kEvent_TouchUpInside | gui::kEvent_TouchHold;

    // 0 to 3 cycle on the list screens; 4 to 7 are the fusion screens' skill views.
    enum ViewMode : unsigned int {
        kStatusOne = 0,
        kStatusTwo = 1,
        kStatusElement = 2,
        // Last mode of the list screens' cycle: stepping on from 3 has to wrap to 0, because 4
        // already belongs to the fusion screens.
        kSkillWeapon = 3,
        kSkillFusionDerive = 4,
        kSkillFusionDeriveRateFrames = 5,
        kSkillFusionDeriveRatioFrame = 6,
        kSkillFusionDeriveBlink = 7,
    };

    using Listener = std::function<void(const std::shared_ptr<EquipmentBoardOne>&, gui::EventArgs*)>;

    // The native, distributable and rewritable skills' names and levels of a skill group.
    class SkillView {
    public:
        virtual ~SkillView() = default;
        void fetch(gui::Component& group);
        virtual void refresh(const ItemOne& item);

        // Three skill kinds with a group, a name label and a level label each. The pointers start
        // null and own nothing.
        gui::Group* m_pNativeDisplay = nullptr;
        gui::Group* m_pDistributableDisplay = nullptr;
        gui::Group* m_pRewritableDisplay = nullptr;
        gui::Label* m_pNativeName = nullptr;
        gui::Label* m_pNativeLevel = nullptr;
        gui::Label* m_pDistributableName = nullptr;
        gui::Label* m_pDistributableLevel = nullptr;
        gui::Label* m_pRewritableName = nullptr;
        gui::Label* m_pRewritableLevel = nullptr;
    };

    class SkillWeaponView : public SkillView {};

    class SkillFusionDeriveView : public SkillView {
    public:
        using SkillView::refresh;
        void fetchGroup(gui::Component& root);
        // An overload, not an override: a call through a SkillView reference reaches refresh(item)
        // without a mode. Declaring this name would also hide the inherited one-argument form,
        // which the using declaration brings back.
        void refresh(const ItemOne& item, ViewMode mode);
        void stopAction();

        gui::Group* m_pGroup = nullptr;
        gui::Group* m_pSkillRateFrame = nullptr;
        gui::Label* m_pSkillRate = nullptr;
        gui::Component* m_pSkillRatioFrame = nullptr;
    };

    static EquipmentBoardOneView* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Replaces the earlier listener. An empty function is accepted too, and calling an empty
    // std::function throws, so test it before the call.
    void setEventListener(Listener listener) { m_listener = std::move(listener); }
    void onTap(gui::Component* pSender, gui::EventArgs* pArgs);
    // Draws the attached board; nothing without a board or an item.
    void refresh();
    // Six bools stand side by side, and bool converts silently to the unsigned count as well, so
    // the compiler will not notice swapped arguments. Check the order at each call.
    void refresh(const ItemOne& item, const ItemStatusCalculator& calculator, bool selected, bool equipped,
                 bool favorite, bool isProtected, bool grayScaled, bool costMode,
                 unsigned int garageStockCount, bool sixthSenseMode,
                 const std::shared_ptr<ItemListSixthSensePort::ItemSet>& pItemSet);
    void setViewMode(ViewMode mode);
    ViewMode getViewMode() const { return m_viewMode; }
    void setupStatus(const ItemOne& item, const common::gmcl::BasicStatus& status);
    void setupSkill(const ItemOne& item);
    void setSixthSenseCoinSoldCount(unsigned int count);
    void stopAction();

    // Only stores the pointer, so the row keeps its old look until a refresh. The row shares
    // ownership and keeps the board alive until another one, or null, is set.
    void setBoard(const std::shared_ptr<EquipmentBoardOne>& pBoard) { m_board = pBoard; }
    const std::shared_ptr<EquipmentBoardOne>& getBoard() const { return m_board; }
    void setCostOver(bool over) { m_isCostOver = over; }
    bool isCostOver() const { return m_isCostOver; }

    gui::Button* getTouchButton() const { return m_pTouchButton; }
    gui::Image* getBackground() const { return m_pBoardBackground; }
    // Hands out a bare pointer from the RefPtr; a caller that keeps it beyond the row's life needs
    // its own reference.
    gui::Component* getRoot() const { return m_pRoot.get(); }
    const std::shared_ptr<EquipmentIcon>& getIcon() const { return m_pIcon; }
    std::shared_ptr<RenderSprite> createRenderedIcon() const;

protected:
    // Protected along with the destructor, so outside code can neither build a row on the stack
    // nor delete one directly.
    EquipmentBoardOneView() = default;
    ~EquipmentBoardOneView() override;

private:
    void fetchParts();
    void setupMarks(const ItemOne& item, bool selected, bool equipped, bool favorite, bool isProtected,
                    bool costMode, unsigned int garageStockCount, bool sixthSenseMode,
                    const std::shared_ptr<ItemListSixthSensePort::ItemSet>& pItemSet);

    std::shared_ptr<EquipmentIcon> m_pIcon;
    engine::RefPtr<gui::Component> m_pRoot;
    gui::Component* m_pIconFrame = nullptr;
    gui::Button* m_pTouchButton = nullptr;
    gui::Image* m_pBoardBackground = nullptr;
    gui::Image* m_pBoardBackgroundBelt = nullptr;
    gui::Image* m_pBoardSelected = nullptr;
    gui::Image* m_pEquipedIcon = nullptr;
    gui::Image* m_pFavoriteIcon = nullptr;
    gui::Image* m_pProtectedIcon = nullptr;
    gui::Image* m_pNewIcon = nullptr;
    gui::Image* m_pCategoryIcon = nullptr;
    gui::Component* m_pGarageStockCountGroup = nullptr;
    gui::BMFontLabelNumber* m_pGarageStockCount = nullptr;
    gui::Image* m_pCostWarning = nullptr;
    gui::Component* m_pSixthSenseGroup = nullptr;
    gui::BMFontLabelNumber* m_pSixthSenseCount = nullptr;
    gui::Image* m_pSixthSenseLimit = nullptr;
    gui::Image* m_pSixthSenseUnit = nullptr;
    gui::Component* m_pStatusOne = nullptr;
    gui::Label* m_pAttackValue = nullptr;
    gui::Label* m_pDefenseValue = nullptr;
    gui::Label* m_pMagicAttackValue = nullptr;
    gui::Label* m_pMagicDefenseValue = nullptr;
    gui::Label* m_pSkillName = nullptr;
    gui::Label* m_pSkillLevel = nullptr;
    gui::Group* m_pSkillDisplay = nullptr;
    gui::Component* m_pStatusTwo = nullptr;
    gui::Label* m_pHitRateValue = nullptr;
    gui::Label* m_pAvoidRateValue = nullptr;
    gui::Label* m_pHitPointValue = nullptr;
    gui::Label* m_pCriticalValue = nullptr;
    gui::Label* m_pPrefixName = nullptr;
    gui::Component* m_pStatusElement = nullptr;
    // The empty braces null all six slots; valid indexes are 0 to 5.
    gui::Label* m_pElementValues[6] = {};
    gui::Component* m_pSkillWeapon = nullptr;
    // Held by value, which is why both nested classes are defined in full above: they are created
    // and destroyed with the row.
    SkillWeaponView m_skillWeaponView;
    SkillFusionDeriveView m_skillFusionDeriveView;
    ViewMode m_viewMode = kStatusOne;
    std::shared_ptr<EquipmentBoardOne> m_board;
    Listener m_listener;
    bool m_isCostOver = false;
};

} // namespace jqv
