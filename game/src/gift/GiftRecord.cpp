/*
 * Ties one gift's data to the widgets that show it and answers what the gift is, whether it is
 * selected and whether money would pass the cap. Selection has no flag of its own: it is read back
 * from which of three images is visible, so changing an image changes the selection. The money sum
 * over selected records depends on that same state.
 */
#include "gift/GiftRecord.h"

#include "character/OwnManager.h"
#include "gui/Component.h"
#include "gui/SolidColorRectangle.h"

#include <utility>

namespace jqv {

GiftRecord::GiftRecordSelectImage::GiftRecordSelectImage(gui::Component* pSelect, gui::Component* pGetOnly,
                                                         gui::Component* pSellOnly)
    : m_pGiftSelectImage(pSelect), m_pGiftSelectGetOnlyImage(pGetOnly), m_pGiftSelectSellOnlyImage(pSellOnly)
{
}

bool GiftRecord::GiftRecordSelectImage::isSelect() const
{
    return getVisibleType() != kGiftRecordSelectImageType_None;
}

// The first visible image decides; setVisible keeps at most one shown, so the order of the tests
// does not matter after it.
int GiftRecord::GiftRecordSelectImage::getVisibleType() const
{
    if (m_pGiftSelectImage->isVisible()) {
        return kGiftRecordSelectImageType_GetAndSell;
    }
    if (m_pGiftSelectGetOnlyImage->isVisible()) {
        return kGiftRecordSelectImageType_GetOnly;
    }
    if (m_pGiftSelectSellOnlyImage->isVisible()) {
        return kGiftRecordSelectImageType_SellOnly;
    }
    return kGiftRecordSelectImageType_None;
}

void GiftRecord::GiftRecordSelectImage::setVisible(int type, bool visible)
{
    // All three are cleared first, so switching type cannot leave the old image showing.
    m_pGiftSelectImage->setVisible(false);
    m_pGiftSelectGetOnlyImage->setVisible(false);
    m_pGiftSelectSellOnlyImage->setVisible(false);
    switch (type) {
    case kGiftRecordSelectImageType_GetOnly:
        m_pGiftSelectGetOnlyImage->setVisible(visible);
        break;
    case kGiftRecordSelectImageType_SellOnly:
        m_pGiftSelectSellOnlyImage->setVisible(visible);
        break;
    // Other types, None included, land on the get-and-sell image, so deselecting needs `visible`
    // false.
    default:
        m_pGiftSelectImage->setVisible(visible);
        break;
    }
}

GiftRecord::GiftRecord(const GmClProto::t_GiftInfo& giftInfo,
                       std::shared_ptr<GiftRecordSelectImage> pSelectImage,
                       gui::SolidColorRectangle* pBlackMask)
    : m_giftInfo(giftInfo), m_pSelectImage(std::move(pSelectImage)), m_pBlackMask(pBlackMask)
{
}

bool GiftRecord::isMasked() const
{
    // A record without a mask counts as unmasked.
    return m_pBlackMask && m_pBlackMask->isVisible();
}

bool GiftRecord::isSixthSenseItem() const
{
    return m_giftInfo.item.iCategory == kSixthSenseCategory;
}

bool GiftRecord::isInventoryItem() const
{
    // One unit of gem or money is enough to rule a gift out.
    return m_giftInfo.iGem < 1 && m_giftInfo.iMoney < 1 && !isSixthSenseItem();
}

std::int64_t GiftRecord::calcSelectGiftTotalMoney(const std::vector<GiftRecord>& records)
{
    std::int64_t total = 0;
    for (const GiftRecord& record : records) {
        if (record.isSelect() && record.m_giftInfo.iMoney > 0) {
            total += record.m_giftInfo.iMoney;
        }
    }
    return total;
}

std::int64_t GiftRecord::ownMoney()
{
    // Before the manager is initialized the balance reads as 0, so the cap test then weighs only
    // the added amount.
    return OwnManager::isInitialized()
               ? static_cast<std::int64_t>(OwnManager::getInstance()->getPlayerParam().getMoney())
               : 0;
}

bool GiftRecord::exceedsMoneyCap(std::int64_t added)
{
    // Landing exactly on the cap is allowed: with 0 owned, adding kMoneyCap gives false and one
    // more gives true.
    return ownMoney() + added > kMoneyCap;
}

} // namespace jqv
