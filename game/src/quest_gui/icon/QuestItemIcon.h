/*
 * Declares the icon together with the state its opening passes through. An owner creates it with a
 * display type and its callbacks, fills it with setupIcon and setupTrophyIcon, and then either
 * plays startOpenAction or jumps to the result with actionExit. The flags tell the owner how far
 * the opening has come, and the same flags steer what a tap does. The layout parts are borrowed
 * from the root window, while the inner icons and the effect player are created later and held by
 * reference.
 */
#pragma once

#include "base/utility/MultiID.h"
#include "gui/Component.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "quest_gui/port/SixthSenseViewPort.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace jqv {

class FlashPlayer;
class Resource;
struct ItemSummary;

namespace gui {
class Button;
class EventArgs;
class Group;
class Image;
} // namespace gui

// One reward item on the quest screens: its equipment icon, the trophy it comes in, or its
// sixth-sense icon, with the gift and impossibility marks. A closed trophy opens with a scale and a
// flash, and a rarity effect for rare items; an opened icon shows the item's detail window on tap
// or hold, asking the server for an item the player does not own.
class QuestItemIcon : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/quest/result/guiQuestItemIcon.lua";
    static constexpr const char* kRareEffectFile = "gui/quest/effect/rareget_00.qxan";
    static constexpr const char* kSuperRareEffectFile = "gui/quest/effect/rareget_01.qxan";
    // Order of the root among its siblings while it opens; it returns to 0 afterwards.
    static constexpr int kOpeningRootZOrder = 10;
    static constexpr int kEffectZOrder = 101;

    // The Open types start closed and wait for startOpenAction; the others count as opened from
    // the start. The Gift types add the gift mark, or pass the gift flag on for a sixth-sense
    // icon.
    enum ItemIconDisplayType : int {
        kDisplayEquipment = 0,
        kDisplayTrophy = 1,
        kDisplayTrophyOpen = 2,
        kDisplayTrophyImpossible = 3,
        kDisplayEquipmentGift = 4,
        kDisplayTrophyGift = 5,
        kDisplaySixthSense = 6,
        kDisplaySixthSenseOpen = 7,
        kDisplaySixthSenseGift = 8,
    };

    // The callbacks are taken by value and moved in, so a caller's temporaries are not copied
    // again here.
    struct CreateParam {
        CreateParam(ItemIconDisplayType type, std::function<void()> nextNotice,
                    std::function<void()> openStart, std::function<void()> openEnd, std::function<void()> tap)
            : displayType(type), nextNoticeCallback(std::move(nextNotice)),
              openStartCallback(std::move(openStart)), openEndCallback(std::move(openEnd)),
              tapCallback(std::move(tap))
        {
        }

        ItemIconDisplayType displayType;
        // Runs partway through the opening, and only if startOpenAction was asked to notify.
        std::function<void()> nextNoticeCallback;
        std::function<void()> openStartCallback;
        std::function<void()> openEndCallback;
        // When set, it takes over taps entirely; holds still show the details.
        std::function<void()> tapCallback;
    };

    static QuestItemIcon* create(const CreateParam& param);

    using gui::Component::init;
    bool init(const CreateParam& param);
    void onEnter() override;
    void onExit() override;

    void setDisplayType(ItemIconDisplayType type);
    ItemIconDisplayType getDisplayType() const { return m_displayType; }
    // The unique ID finds an owned item, and the item ID serves to request one that is not in the
    // inventory.
    void setupIcon(const EquipmentIconInfo& info, std::uint64_t uid, const MultiID& itemID);
    void setupIcon(const ItemSummary& item);
    void setupTrophyIcon(int rarity, int iconID);
    // Calls made while an opening runs do not restart it, but a true argument still counts.
    void startOpenAction(bool notifyNext);
    // The opened end picture at once, without the animation.
    void actionExit();
    // An owner calls it before it goes, so that a running opening cannot call back into it.
    void unbindCallbacks();

    // Turns true at the next notice, before isActionEnd does, so between the two the icon is
    // opened while still animating.
    bool isOpened() const { return m_opened; }
    bool isOpenActionRunning() const { return m_openActionRunning; }
    // True once an opening has run to its end; actionExit sets it back to false although the icon
    // then counts as opened.
    bool isActionEnd() const { return m_actionEnd; }

    bool isCreateTrophyItemIcon() const;
    bool isCreateEquipmentItemIcon() const;
    bool isCreateSixthSenseRewardIcon() const;
    bool isOpneEffectAtOnce() const { return m_displayType == kDisplaySixthSenseOpen; }

    void onIconTap(gui::Component* pSender, gui::EventArgs* pArgs);
    void onIconHold(gui::Component* pSender, gui::EventArgs* pArgs);

    // Null until setupIcon has built this kind of icon; the sixth-sense getter below works the
    // same way.
    gui::Component* getEquipmentIcon() const { return m_pEquipmentIcon.get(); }
    gui::Component* getSixthSenseIcon() const { return m_pSixthSenseIcon.get(); }
    // Null until the effect has loaded, and it stays null for rarities outside 2 to 9.
    FlashPlayer* getRarityEffect() const { return m_pRarityEffect.get(); }
    gui::Image* getImageTrophyIcon() const { return m_pImageTrophyIcon; }
    gui::Image* getImageTrophyIconCover() const { return m_pImageTrophyIconCover; }
    gui::Image* getImageGift() const { return m_pImageGift; }
    gui::Image* getImageImpossibility() const { return m_pImageImpossibility; }
    gui::Image* getImageRarityROver() const { return m_pImageRarityROver; }
    gui::Image* getImageRaritySROver() const { return m_pImageRaritySROver; }
    gui::Group* getGroupTrophyIcon() const { return m_pGroupTrophyIcon; }
    gui::Button* getButtonItemIcon() const { return m_pBtnItemIcon; }

protected:
    QuestItemIcon() = default;
    ~QuestItemIcon() override;

private:
    bool initComponent();
    void setupDisplay();
    void setupGetItemEffect(int rarity);
    void onLoadCompleteResource(const std::shared_ptr<Resource>& pResource);
    void onFlashTrophyRarityEffectEnd(engine::Ref* pSender);
    void onOpenActionFirstScaleEnd();
    void onOpenActionNextNotice();
    void onOpenActionEnd();
    void playRarityEffect();
    // Built anew for each use, because its flags follow the current display type.
    SixthSenseResultInfo sixthSenseInfo();
    bool openDetailWindowFromInventory();
    void requestImaginaryItem();
    void recvGetItemsResponse(const std::shared_ptr<ItemSummary>& pItem);
    void openDetailWindowFromImaginary();

    std::uint64_t m_uidItemUID = 0;
    MultiID m_itemID;
    // The last item received by request, reused while its ID still matches m_itemID.
    std::shared_ptr<ItemSummary> m_pItem;
    int m_rarity = 0;
    ItemIconDisplayType m_displayType = kDisplayEquipment;
    // Set when the opening ends before the effect has loaded.
    bool m_playEffectWhenLoaded = false;
    // Only ever goes from false to true, so a later call with false does not withdraw the notice.
    bool m_notifyNext = false;
    bool m_openActionRunning = false;
    bool m_opened = false;
    bool m_actionEnd = false;
    std::function<void()> m_nextNoticeCallback;
    std::function<void()> m_openStartCallback;
    std::function<void()> m_openEndCallback;
    std::function<void()> m_tapCallback;
    engine::RefPtr<gui::Component> m_pEquipmentIcon;
    engine::RefPtr<FlashPlayer> m_pRarityEffect;
    engine::RefPtr<gui::Component> m_pSixthSenseIcon;
    engine::RefPtr<gui::Component> m_pRoot;
    // Plain pointers to parts of m_pRoot's layout, valid as long as the root is held.
    // initComponent fills them, and a null one makes init fail.
    gui::Image* m_pImageTrophyIcon = nullptr;
    gui::Image* m_pImageImpossibility = nullptr;
    gui::Image* m_pImageGift = nullptr;
    gui::Image* m_pImageTrophyIconCover = nullptr;
    gui::Button* m_pBtnItemIcon = nullptr;
    gui::Group* m_pGroupEquipIcon = nullptr;
    gui::Group* m_pGroupTrophyIcon = nullptr;
    gui::Group* m_pGroupEffect = nullptr;
    gui::Image* m_pImageRarityROver = nullptr;
    gui::Image* m_pImageRaritySROver = nullptr;
    // Bumped on every effect request, so that a late load of an earlier one is dropped.
    unsigned m_effectSerial = 0;
};

} // namespace jqv
