/*
 * Builds the sample panel from its layout file and fills it by comparing the base item with the
 * item of the first estimation. Creation looks up the named parts, makes the gauge inside one of
 * them and attaches the layout to the parent last, so a failed creation adds nothing to the
 * parent. setupItemInfo then stores the expected item, makes the icon on first use and passes both
 * items on to the level texts and the marks. It can run again with other items, since it sets the
 * marks both on and off.
 */
#include "item_fusion/extend/FusionExtendSampleItem.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "base/utility/CheckedFormat.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "item/ItemOne.h"
#include "item/ItemPaths.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item_fusion/FusionBaseBackground.h"
#include "item_fusion/grow/FusionGrowExpGauge.h"
#include "sprite/Sprite.h"
#include "system/localize/LocalizeText.h"

#include <algorithm>

namespace jqv {
namespace {

// The level texts come from a downloaded table: only the integer conversions asked for are filled,
// and any other format is shown as it is, with one Error line per key.
std::string formatLevels(const char* key, const std::vector<checked_format::Argument>& values)
{
    // The table's keys begin with its name.
    const std::string table = FusionExtendSampleItem::kTextTable;
    // The table name is also the first part of the key, so the before-level text is looked up as
    // fusion_texts.fusion_extend.confirm.beforeLevel.
    const std::string format = LocalizeText::get(table, table + "." + key).string_value();
    const checked_format::Result result = checked_format::formatSignature(format, values);
    if (!result.accepted) {
        // The list is static, so it is shared by the panels and outlives them: a refused key is
        // logged once, not on each setupItemInfo.
        static std::vector<std::string> s_reported;
        if (std::find(s_reported.begin(), s_reported.end(), key) == s_reported.end()) {
            s_reported.emplace_back(key);
            log::push(log::Fusion, log::Error, "FusionExtendSampleItem: the text %s is not a level format",
                      key);
        }
    }
    return result.text;
}

} // namespace

FusionExtendSampleItem* FusionExtendSampleItem::create(gui::Component* pParent)
{
    auto* pPanel = new FusionExtendSampleItem();
    return engine::finishCreate(pPanel, pPanel->init(pParent));
}

FusionExtendSampleItem::~FusionExtendSampleItem() = default;

bool FusionExtendSampleItem::init(gui::Component* pParent)
{
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    // The order of the tests matters: initComponent dereferences m_pLayout, so the null check has
    // to come first.
    if (!pParent || !m_pLayout || !initComponent()) {
        log::push(log::Fusion, log::Error, "FusionExtendSampleItem: cannot build %s", kLayoutFile);
        return false;
    }
    if (!initExpGauge()) {
        return false;
    }
    pParent->addChildComponent(m_pLayout.get());
    return true;
}

bool FusionExtendSampleItem::initComponent()
{
    // The strings must match the names in the layout file letter for letter, including
    // labelAfterLebel and imageCtegoryIcon; changing one only here makes the lookup fail.
    m_pGroupEquipmentIcon = m_pLayout->findChildComponentByName<gui::Group>("groupEquipmentIcon");
    m_pGroupGauge = m_pLayout->findChildComponentByName<gui::Group>("groupGauge");
    m_pBoardBackground = m_pLayout->findChildComponentByName<gui::Image>("BoardBackground");
    m_pImageRarityRankUp = m_pLayout->findChildComponentByName<gui::Image>("imageRarityRankUp");
    m_pImageLvCapUp = m_pLayout->findChildComponentByName<gui::Image>("imageLvCapUp");
    m_pImagePowerRelease = m_pLayout->findChildComponentByName<gui::Image>("imagePowerRelease");
    m_pGroupLevel = m_pLayout->findChildComponentByName<gui::Group>("groupLevel");
    m_pLabelBeforeLevel = m_pLayout->findChildComponentByName<gui::Label>("labelBeforeLevel");
    m_pLabelAfterLevel = m_pLayout->findChildComponentByName<gui::Label>("labelAfterLebel");
    m_pLabelAfterLevelCap = m_pLayout->findChildComponentByName<gui::Label>("labelAfterLebelCap");
    m_pTouchButton = m_pLayout->findChildComponentByName<gui::Button>("btnTouch");
    m_pImageCategoryIcon = m_pLayout->findChildComponentByName<gui::Image>("imageCtegoryIcon");
    // One missing part fails the creation, which is why the setup methods use these pointers
    // without checking them.
    return m_pGroupEquipmentIcon && m_pGroupGauge && m_pBoardBackground && m_pImageRarityRankUp &&
           m_pImageLvCapUp && m_pImagePowerRelease && m_pGroupLevel && m_pLabelBeforeLevel &&
           m_pLabelAfterLevel && m_pLabelAfterLevelCap && m_pTouchButton && m_pImageCategoryIcon;
}

bool FusionExtendSampleItem::initExpGauge()
{
    // Needs m_pGroupGauge, so it runs after initComponent.
    m_pGauge = FusionGrowExpGauge::create(m_pGroupGauge);
    return m_pGauge != nullptr;
}

void FusionExtendSampleItem::setupItemInfo(const ItemOne& base,
                                           const std::vector<FusionEstimation>& estimations)
{
    // Returns before anything is assigned, so getExpectedItem keeps the item of the previous call,
    // or null if there was none.
    if (estimations.empty() || !estimations.front().getItem()) {
        return;
    }
    m_pExpected = estimations.front().getItem();
    if (!m_pIcon) {
        m_pIcon = cc_make_shared(EquipmentIcon::create(m_pGroupEquipmentIcon));
        if (!m_pIcon) {
            return;
        }
    }
    m_pIcon->setupIcon(EquipmentIconInfo::kSexMyself, *m_pExpected);
    m_pIcon->setLocked(false);
    // The icon's own button is switched off; the button that getTouchButton of this panel hands
    // out is the layout's btnTouch.
    if (m_pIcon->getTouchButton()) {
        m_pIcon->getTouchButton()->setTouchEnabled(false);
    }
    m_pIcon->setEnabledLevel(true);
    fusion::setupBaseBackground(*m_pBoardBackground, m_pExpected->getRarity());
    // The gauge takes the expected item as its current state, with nothing added on top.
    m_pGauge->setupNowExp(*m_pExpected);
    m_pGauge->setupPlusExp(0);
    setupLevels(base, *m_pExpected);
    // An item without src is looked up as category 0. With an empty path or no sprite the image
    // keeps the picture it has.
    const std::string categoryIcon =
        item::generatePathFromItemCategory(m_pExpected->src ? m_pExpected->src->category : 0);
    if (Sprite* pSprite = categoryIcon.empty() ? nullptr : Sprite::create(categoryIcon)) {
        m_pImageCategoryIcon->setSprite(pSprite);
    }
    setupMarks(base, *m_pExpected);
}

void FusionExtendSampleItem::setupLevels(const ItemOne& base, const ItemOne& expected)
{
    m_pLabelBeforeLevel->setText(
        formatLevels(kBeforeLevelKey, {static_cast<std::int32_t>(base.getLevel()),
                                       static_cast<std::uint32_t>(base.getLevelCap())}));
    m_pLabelAfterLevel->setText(
        formatLevels(kAfterLevelKey, {static_cast<std::int32_t>(expected.getLevel())}));
    m_pLabelAfterLevelCap->setText(std::to_string(static_cast<std::int32_t>(expected.getLevelCap())));
    // Comes after the three texts, so the alignment works on the new ones.
    m_pGroupLevel->setupAlign();
}

void FusionExtendSampleItem::setupMarks(const ItemOne& base, const ItemOne& expected)
{
    // Lit only when the base has no core details and the expected item has some; a base that
    // already has one leaves it off.
    m_pImagePowerRelease->setVisible(base.getCoreDetails().empty() && !expected.getCoreDetails().empty());
    m_pImageRarityRankUp->setVisible(base.getRarity() < expected.getRarity());
    // A strict comparison, as for the rarity: a cap of 40 against an expected 45 shows the mark,
    // 40 against 40 hides it.
    m_pImageLvCapUp->setVisible(base.getLevelCap() < expected.getLevelCap());
}

} // namespace jqv
