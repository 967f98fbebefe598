#pragma once

#include "gift/GiftRecordSelectImageType.h"

#include "protocol/shop_gift_avatar/t_GiftInfo.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv {

namespace gui {
class Component;
class SolidColorRectangle;
} // namespace gui

// One gift shown in the gift box: its record, its three selection marks (shared by every copy of
// the record, so a selection made through a copy is seen by all) and its black mask.
class GiftRecord {
public:
    // The player's money plus what gifts add may not pass it.
    static constexpr std::int64_t kMoneyCap = 10000000;
    // An item gift of this category is a sixth-sense item, not an inventory item.
    static constexpr int kSixthSenseCategory = 10005;

    // The marks of one gift object, in this order: may be accepted and sold, may only be accepted,
    // may only be sold.
    class GiftRecordSelectImage {
    public:
        GiftRecordSelectImage(gui::Component* pSelect, gui::Component* pGetOnly, gui::Component* pSellOnly);

        // True when any of the three marks shows.
        bool isSelect() const;
        // Shows the mark of the type as asked and hides the other two: type 2 the accept-only mark,
        // type 3 the sell-only mark, any other the first.
        void setVisible(int type, bool visible);
        // The type of the mark that shows, or 0 when none does.
        int getVisibleType() const;

    private:
        engine::RefPtr<gui::Component> m_pGiftSelectImage;
        engine::RefPtr<gui::Component> m_pGiftSelectGetOnlyImage;
        engine::RefPtr<gui::Component> m_pGiftSelectSellOnlyImage;
    };

    GiftRecord(const GmClProto::t_GiftInfo& giftInfo, std::shared_ptr<GiftRecordSelectImage> pSelectImage,
               gui::SolidColorRectangle* pBlackMask);

    const GmClProto::t_GiftInfo& getGiftInfo() const { return m_giftInfo; }
    GiftRecordSelectImage& getSelectImage() const { return *m_pSelectImage; }
    gui::SolidColorRectangle* getBlackMask() const { return m_pBlackMask.get(); }
    bool isSelect() const { return m_pSelectImage->isSelect(); }
    bool isMasked() const;

    // Takes inventory slots: no gem, no money and not a sixth-sense item.
    bool isInventoryItem() const;
    bool isSixthSenseItem() const;

    // The money of the selected records whose money is above 0, in 64 bits.
    static std::int64_t calcSelectGiftTotalMoney(const std::vector<GiftRecord>& records);
    // The own character's money (0 without one).
    static std::int64_t ownMoney();
    // True when the own money plus the amount passes the cap.
    static bool exceedsMoneyCap(std::int64_t added);

private:
    GmClProto::t_GiftInfo m_giftInfo;
    std::shared_ptr<GiftRecordSelectImage> m_pSelectImage;
    engine::RefPtr<gui::SolidColorRectangle> m_pBlackMask;
};

} // namespace jqv
