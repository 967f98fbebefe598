/*
 * Declares a view whose parts fill up as answers arrive, so its pointers and tables have different
 * lifetimes. The layout parts are set by init, the group list comes with the first answer, and the
 * pickup parts follow with the second. The pickup tables are keyed by group index rather than by
 * position, which lets a refresh find the icon, counter and mark of the same group.
 */
#pragma once

#include "base/utility/MultiID.h"
#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace jqv {

namespace gui {
class BMFontLabelNumber;
class EventArgs;
class Group;
class Image;
class ScrollArea;
} // namespace gui

class BoxGachaGroupIcon;
class BoxGachaItemGroupList;
class BoxGachaPickupItemCountView;
class GachaInfoOne;
class ItemOne;

// The middle of the box gacha screen: the box's remaining and total counts, the pickup prizes with
// their own counters and all-acquired marks, and one group icon per other category; its scroll
// arrows follow its two scroll areas every frame.
class BoxGachaContentView : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/gacha/boxgacha/content_layout/box_gacha_content.lua";
    // Takes the number of pickup groups; the multi layout below is the fallback when no file
    // exists for that number.
    static constexpr const char* kNumberedLayoutFormat =
        "gui/gacha/boxgacha/content_layout/box_gacha_content_layout_%u.lua";
    static constexpr const char* kMultiLayoutFile =
        "gui/gacha/boxgacha/content_layout/box_gacha_content_layout_multi.lua";
    // Name given to a mark when it is created and used to find it again, so a holder gets just
    // one.
    static constexpr const char* kAcquiredMarkName = "imageAllItemAcquired";
    // Smallest number of non-pickup categories that uses the scroll area instead of the plain
    // group.
    static constexpr std::size_t kScrolledGroupIcons = 4;
    static constexpr float kGroupIconFadeSeconds = 0.3f;
    static constexpr float kIconDelaySeconds = 0.16f;
    static constexpr float kCountDelaySeconds = 0.18f;
    // Added per position: the third icon starts at 0.16 + 2 × 0.05 = 0.26 seconds.
    static constexpr float kDelayStepSeconds = 0.05f;
    static constexpr float kPopUpSeconds = 0.2f;

    static BoxGachaContentView* create(std::shared_ptr<GachaInfoOne> pGacha);

    using gui::Component::init;
    bool init(std::shared_ptr<GachaInfoOne> pGacha);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void updateView();
    void receiveBoxGachaItemGroupList(std::shared_ptr<BoxGachaItemGroupList> pList);
    void receivePickupItemInfo(const std::vector<std::shared_ptr<ItemOne>>& items);
    // Null when the ID was not in the last item answer.
    std::shared_ptr<ItemOne> getPickupItem(const MultiID& id) const;
    void onSelectButtonPickupItemIcon(gui::Component* pSender, gui::EventArgs* pArgs);
    // Accepts null pointers, so update can call it for an area that the current layout lacks.
    static void updateScrollArea(gui::ScrollArea* pArea, gui::Image* pPrevious, gui::Image* pNext);

    const std::vector<BoxGachaGroupIcon*>& getGroupIcons() const { return m_groupIcons; }
    const std::vector<std::pair<std::uint32_t, engine::RefPtr<gui::Component>>>& getPickupIcons() const
    {
        return m_pickupIcons;
    }
    // Null when the group has no counter, for example because its item was not received.
    BoxGachaPickupItemCountView* getCountView(std::uint32_t groupIndex) const;
    gui::Component* getAcquiredMarkHolder(std::uint32_t groupIndex) const;
    gui::Component* getLayout() const { return m_pLayout; }
    gui::Component* getPickupLayout() const { return m_pPickupLayout; }

private:
    void setupCountInfo();
    void setupGroupIcon();
    void requestPickupItemInfo();
    void setupPickupItemIcon();
    void setupNumberedLayout(gui::Component& layout);
    void setupMultiLayout(gui::Component& layout);
    void addPickupIcon(std::uint32_t groupIndex, gui::Component* pIcon, BoxGachaPickupItemCountView* pCount,
                       gui::Component* pMarkHolder);
    void updateEquipmentIcon();
    void startAnimationPickupItemIcon(const std::vector<std::uint32_t>& indexes);

    gui::Component* m_pLayout = nullptr;
    gui::Group* m_pGroupContentLayout = nullptr;
    gui::Group* m_pGroupGroupIcon = nullptr;
    gui::Group* m_pGroupCountInfo = nullptr;
    gui::BMFontLabelNumber* m_pLabelRemain = nullptr;
    gui::BMFontLabelNumber* m_pLabelMax = nullptr;
    gui::ScrollArea* m_pScrollGroupIcon = nullptr;
    gui::Image* m_pGroupIconPrev = nullptr;
    gui::Image* m_pGroupIconNext = nullptr;
    // These three stay null unless the multi layout is in use.
    gui::ScrollArea* m_pScrollPickup = nullptr;
    gui::Image* m_pPickupPrev = nullptr;
    gui::Image* m_pPickupNext = nullptr;
    // Doubles as the sign that the pickup icons have been built; once set, they are not built
    // again.
    gui::Component* m_pPickupLayout = nullptr;
    // Holds references to the icons, unlike the raw pointers in the two maps below, and keeps the
    // order in which they were added, which the animation follows.
    std::vector<std::pair<std::uint32_t, engine::RefPtr<gui::Component>>> m_pickupIcons;
    std::unordered_map<std::uint32_t, gui::Component*> m_acquiredMarkHolders;
    std::unordered_map<std::uint32_t, BoxGachaPickupItemCountView*> m_countViews;
    std::vector<BoxGachaGroupIcon*> m_groupIcons;
    // Group indexes in the order they were added, giving the counters their turn in the animation.
    std::vector<std::uint32_t> m_animationIndexes;
    std::shared_ptr<GachaInfoOne> m_pGacha;
    // Null until the list answer arrives; methods that read it check this first.
    std::shared_ptr<BoxGachaItemGroupList> m_pList;
    std::vector<std::shared_ptr<ItemOne>> m_pickupItems;
};

} // namespace jqv
