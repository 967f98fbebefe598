/*
 * Fills a gacha from its list record once, at construction, and afterwards only collects the
 * pickup items fetched for it. The record's values are copied into members, so the getters need no
 * access to the record.
 */
#include "gacha/GachaInfoOne.h"

#include "base/utility/StringUtility.h"
#include "item/ItemOne.h"

namespace jqv {

GachaInfoOne::GachaInfoOne(const GmClProto::t_GachaList& record)
{
    apply(record);
}

void GachaInfoOne::apply(const GmClProto::t_GachaList& record)
{
    m_gachaID = record.iGachaId;
    m_paymentPlanID = record.iPaymentPlanId;
    m_displayOrder = record.iPriority;
    m_gachaName = record.strGachaName;
    m_gachaImageName = record.strGachaImageName;
    // Both explanation texts pass through replaceNewLineString before they are stored, so readers
    // get the converted text and need not convert it again.
    m_listExplainText = replaceNewLineString(std::string(record.strGachaListExplainText));
    m_detailExplainText = replaceNewLineString(std::string(record.strGachaDetailExplainText));
    m_pointType = record.eGachaPointType;
    m_usePoint = record.iUsePoint;
    m_saleStartTime = record.uStartTime;
    m_saleEndTime = record.uEndTime;
    m_maxLotCount = record.iMaxLotCount;
    m_remainLotCount = record.iRemainLotCount;
    // This loop and the one over the icons append without clearing first. That is right only
    // because apply runs once, on a new object; a second run would double both arrays.
    for (const GmClProto::t_GachaItemInfo& item : record.arrPickupItemList.get()) {
        m_pickupItems.emplace_back(item);
    }
    m_enable = record.isEnable;
    m_informationButtonImage = record.strInformationButtonImage;
    m_informationURL = record.strInformationURL;
    m_openInfoByBrowser = record.openInformationByBrowser;
    m_infoDescriptionImage = record.strInformationDescriptionImage;
    m_isBoxGacha = record.is_box_gacha;
    m_productionEffectName = record.production_effect;
    m_effect = record.effect;
    m_background = record.background;
    for (const GmClProto::box_gacha_icon_t& icon : record.icons.get()) {
        m_groupIcons.emplace_back(icon);
    }
}

bool GachaInfoOne::isExistGachaInfo() const
{
    return !m_informationURL.empty() && !m_informationButtonImage.empty() && !m_infoDescriptionImage.empty();
}

void GachaInfoOne::applyItem(const std::shared_ptr<ItemOne>& pItem)
{
    if (!pItem) {
        return;
    }
    // An item without src counts as having a default MultiID, so at most one such item is kept.
    const MultiID id = pItem->src ? pItem->src->id : MultiID();
    for (const std::shared_ptr<ItemOne>& pFetched : m_fetchedItems) {
        if ((pFetched->src ? pFetched->src->id : MultiID()) == id) {
            return;
        }
    }
    // Reached only when no kept item matched, so the first fetched item of an id stays and later
    // ones are dropped.
    m_fetchedItems.push_back(pItem);
}

} // namespace jqv
