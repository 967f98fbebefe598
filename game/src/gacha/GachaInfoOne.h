/*
 * Describes one gacha on sale as a read-only view of its list record, plus the pickup items
 * fetched later. The constructor takes all record values through apply, and no setter changes them
 * afterwards. applyItem is the one public way to alter the object, and it touches only the fetched
 * items. Because holders share the object by pointer, an item applied by one is seen by the
 * others.
 */
#pragma once

#include "gacha/BoxGachaGroupIconInfo.h"
#include "gacha/GachaItemInfoOne.h"

#include "protocol/shop_gift_avatar/t_GachaList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace jqv {

// A forward declaration is enough here, since items are held only by shared pointer; code that
// looks inside one must include item/ItemOne.h.
class ItemOne;

// One gacha on sale, as the gacha list answer gives it; held by shared pointer.
class GachaInfoOne {
public:
    // Values of getPointType; isPaymentGacha tests for the first, and other values are stored as
    // they come.
    static constexpr int kPointTypePayment = 1;
    static constexpr int kPointTypeMoney = 3;

    explicit GachaInfoOne(const GmClProto::t_GachaList& record);
    virtual ~GachaInfoOne() = default;

    virtual std::int32_t getGachaID() const { return m_gachaID; }
    virtual std::int32_t getPaymentPlanID() const { return m_paymentPlanID; }
    virtual std::int32_t getDisplayOrder() const { return m_displayOrder; }
    virtual const std::string& getGachaName() const { return m_gachaName; }
    virtual const std::string& getGachaImageName() const { return m_gachaImageName; }
    virtual const std::string& getGachaListExplainText() const { return m_listExplainText; }
    virtual const std::string& getGachaDetailExplaintText() const { return m_detailExplainText; }
    // The raw value from the record, not checked against the two constants above.
    virtual std::int32_t getPointType() const { return m_pointType; }
    virtual std::int32_t getUsePoint() const { return m_usePoint; }
    virtual std::uint32_t getSaleStartTime() const { return m_saleStartTime; }
    virtual std::uint32_t getSaleEndTime() const { return m_saleEndTime; }
    virtual std::int32_t getMaxLotCount() const { return m_maxLotCount; }
    // The count at the time of the list answer. Nothing in this class lowers it after a draw, so a
    // newer value needs a new record.
    virtual std::int32_t getRemainLotCount() const { return m_remainLotCount; }
    // The reference lives as long as this object; hold the shared pointer while using it.
    virtual const std::vector<GachaItemInfoOne>& getPickupItemArray() const { return m_pickupItems; }
    virtual bool getEnable() const { return m_enable; }
    virtual const std::string& getInformationBtnImage() const { return m_informationButtonImage; }
    virtual const std::string& getInformationURL() const { return m_informationURL; }
    virtual bool getOpenInfoByBrowser() const { return m_openInfoByBrowser; }
    virtual const std::string& getInfoDescriptionImage() const { return m_infoDescriptionImage; }
    virtual bool getIsBoxGacha() const { return m_isBoxGacha; }
    virtual const std::string& getProductionEffectName() const { return m_productionEffectName; }
    virtual std::uint32_t getEffect() const { return m_effect; }
    virtual std::uint32_t getBackground() const { return m_background; }
    virtual const std::vector<BoxGachaGroupIconInfo>& getBoxGachaGroupIconInfoArray() const
    {
        return m_groupIcons;
    }

    bool isPaymentGacha() const { return m_pointType == kPointTypePayment; }
    // true when the information URL, button image and description image are all given.
    bool isExistGachaInfo() const;
    // Keeps a fetched pickup item unless one of the same master id is kept already.
    void applyItem(const std::shared_ptr<ItemOne>& pItem);
    // In the order the items were applied, without empty pointers. applyItem may grow this vector,
    // so do not call it while iterating over the result.
    const std::vector<std::shared_ptr<ItemOne>>& getFetchedItems() const { return m_fetchedItems; }

private:
    // For the constructor only: it appends to the pickup items and icons, so it expects them
    // empty.
    void apply(const GmClProto::t_GachaList& record);

    std::int32_t m_gachaID = 0;
    std::int32_t m_paymentPlanID = 0;
    // Taken from the record's iPriority; GachaInfoList puts larger values first.
    std::int32_t m_displayOrder = 0;
    std::string m_gachaName;
    std::string m_gachaImageName;
    std::string m_listExplainText;
    std::string m_detailExplainText;
    std::int32_t m_pointType = 0;
    std::int32_t m_usePoint = 0;
    std::uint32_t m_saleStartTime = 0;
    std::uint32_t m_saleEndTime = 0;
    // The initial values from here on do not outlast construction where apply copies a record
    // field over them, as it does for both lot counts.
    std::int32_t m_maxLotCount = 1;
    // The largest 32-bit signed value, so before a record is applied the count sets no practical
    // limit.
    std::int32_t m_remainLotCount = 2147483647;
    std::vector<GachaItemInfoOne> m_pickupItems;
    bool m_enable = true;
    std::string m_informationButtonImage;
    std::string m_informationURL;
    bool m_openInfoByBrowser = false;
    std::string m_infoDescriptionImage;
    bool m_isBoxGacha = false;
    std::string m_productionEffectName;
    std::uint32_t m_effect = 0;
    std::uint32_t m_background = 0;
    std::vector<BoxGachaGroupIconInfo> m_groupIcons;
    // The only member not filled from the record: it starts empty and grows through applyItem.
    std::vector<std::shared_ptr<ItemOne>> m_fetchedItems;
};

} // namespace jqv
