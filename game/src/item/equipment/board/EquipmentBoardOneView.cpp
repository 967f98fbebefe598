/*
 * Builds the widget of one list row from a layout file and fills it from the row's model. init
 * loads the layout, creates the icon and looks up the named parts once; each refresh then writes
 * the board's item, marks, status and skills into those parts. The layout, its icon frame and the
 * icon are required, while the small helpers skip other parts that weren't found. The view mode is
 * kept in the row and applied again at the end of each refresh. Taps go from the touch button
 * through onTap to the listener, together with the board.
 */
#include "item/equipment/board/EquipmentBoardOneView.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "base/time/GameTimer.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "item/ItemDeriveRatioTable.h"
#include "item/ItemOne.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemPaths.h"
#include "item/ItemPrefixName.h"
#include "item/ItemSrcOne.h"
#include "item/ShallowItemInfo.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/port/ItemListSixthSensePort.h"
#include "sprite/RenderSprite.h"
#include "sprite/Sprite.h"
#include "sprite/color/JQVColor.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"

#include <string>

namespace jqv {

namespace {

// Five minutes, counted from the item's last update, during which the row carries the new mark.
constexpr std::int64_t kNewItemSeconds = 300;
// The time of one colour change; red and back to black takes twice that, 1.8 seconds.
constexpr float kBlinkSeconds = 0.9f;
constexpr const char* kNoSkillName = "------";

// A null root gives null, so parts can be looked up inside a group that the layout lacks.
template <class T> T* find(gui::Component* pRoot, const char* name)
{
    return pRoot ? pRoot->findChildComponentByName<T>(name) : nullptr;
}

// Like the helpers below, accepts null so that callers needn't test each part of the layout.
void show(engine::Node* pNode, bool visible)
{
    if (pNode) {
        pNode->setVisible(visible);
    }
}

void setText(gui::Label* pLabel, const std::string& text)
{
    if (pLabel) {
        pLabel->setText(text);
    }
}

void realign(gui::Group* pGroup)
{
    if (pGroup) {
        pGroup->setupAlign();
    }
}

void setSprite(gui::Image* pImage, const std::string& path)
{
    if (pImage) {
        // An empty path passes a null sprite to the image and doesn't try to create one.
        pImage->setSprite(path.empty() ? nullptr : Sprite::create(path));
    }
}

bool carriesSixthSenseCoins(const ItemOne& item)
{
    // An item without its source data counts as carrying no coins.
    return item.src && !item.src->sixthSenseCoinsWhenSold.empty();
}

// Shows just the first skill of the list, or dashes and an empty level when there is none. Without
// a name label the level is left alone too. The group is aligned last, when both texts are in
// place.
void showSkill(const std::vector<SkillOne>& skills, gui::Label* pName, gui::Label* pLevel,
               gui::Group* pDisplay)
{
    if (!pName) {
        return;
    }
    pName->setText(skills.empty() ? kNoSkillName : skills.front().name);
    setText(pLevel, skills.empty() ? std::string() : "Lv." + std::to_string(skills.front().level));
    realign(pDisplay);
}

void blink(gui::Label* pLabel)
{
    if (!pLabel) {
        return;
    }
    // The action below never ends by itself, so a second refresh without this stop would leave two
    // of them tinting the same label.
    pLabel->stopAllActions();
    pLabel->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::TintTo::create(kBlinkSeconds, JQVColor::getColor("red")),
                                  engine::TintTo::create(kBlinkSeconds, JQVColor::getColor("black"))})));
}

} // namespace

const engine::Size EquipmentBoardOneView::s_windowSize(592.0f, 118.0f);

// Searches below the given group and not from the root, because the weapon and the fusion groups
// are both looked up with these same part names.
void EquipmentBoardOneView::SkillView::fetch(gui::Component& group)
{
    m_pNativeDisplay = find<gui::Group>(&group, "SkillNativeDisplay");
    m_pDistributableDisplay = find<gui::Group>(&group, "SkillDistributableDisplay");
    m_pRewritableDisplay = find<gui::Group>(&group, "SkillRewritableDisplay");
    m_pNativeName = find<gui::Label>(&group, "SkillNativeName");
    m_pNativeLevel = find<gui::Label>(&group, "SkillNativeLevel");
    m_pDistributableName = find<gui::Label>(&group, "SkillDistributableName");
    m_pDistributableLevel = find<gui::Label>(&group, "SkillDistributableLevel");
    m_pRewritableName = find<gui::Label>(&group, "SkillRewritableName");
    m_pRewritableLevel = find<gui::Label>(&group, "SkillRewritableLevel");
}

void EquipmentBoardOneView::SkillView::refresh(const ItemOne& item)
{
    showSkill(item.getNativeSkills(), m_pNativeName, m_pNativeLevel, m_pNativeDisplay);
    showSkill(item.getDistributableSkills(), m_pDistributableName, m_pDistributableLevel,
              m_pDistributableDisplay);
    showSkill(item.getRewritableSkills(), m_pRewritableName, m_pRewritableLevel, m_pRewritableDisplay);
}

void EquipmentBoardOneView::SkillFusionDeriveView::fetchGroup(gui::Component& root)
{
    m_pGroup = find<gui::Group>(&root, "SkillFusionDerive");
    // Without the group the skill parts aren't looked up, and setViewMode leaves the visibility of
    // the other groups as it is.
    if (!m_pGroup) {
        return;
    }
    fetch(*m_pGroup);
    m_pSkillRateFrame = find<gui::Group>(m_pGroup, "SkillRateFrame");
    m_pSkillRate = find<gui::Label>(m_pGroup, "SkillRate");
    m_pSkillRatioFrame = find<gui::Component>(m_pGroup, "SkillRatioFrame");
}

void EquipmentBoardOneView::SkillFusionDeriveView::refresh(const ItemOne& item, ViewMode mode)
{
    SkillView::refresh(item);
    // The rate frame belongs to one mode, while the ratio frame further down shows in that mode
    // and in kSkillFusionDeriveRatioFrame.
    show(m_pSkillRateFrame, mode == kSkillFusionDeriveRateFrames);
    if (m_pSkillRate) {
        m_pSkillRate->setText(std::to_string(ItemDeriveRatioTable::getInstance().getRatio(item.getRarity())));
        // The width of the number can change, so the group around it is aligned again. If the
        // parent isn't a group the cast gives null and realign does nothing.
        realign(dynamic_cast<gui::Group*>(m_pSkillRate->getParentComponent()));
    }
    show(m_pSkillRatioFrame, mode == kSkillFusionDeriveRateFrames || mode == kSkillFusionDeriveRatioFrame);
    // The blink starts here and not in setViewMode, so a change to this mode shows it from the
    // next refresh on.
    if (mode == kSkillFusionDeriveBlink) {
        blink(m_pRewritableName);
        blink(m_pRewritableLevel);
    }
}

// Covers the two labels that refresh can set blinking.
void EquipmentBoardOneView::SkillFusionDeriveView::stopAction()
{
    for (gui::Label* pLabel : {m_pRewritableName, m_pRewritableLevel}) {
        if (pLabel) {
            pLabel->stopAllActions();
        }
    }
}

EquipmentBoardOneView* EquipmentBoardOneView::create()
{
    auto* pView = new EquipmentBoardOneView();
    return engine::finishCreate(pView, pView->init());
}

EquipmentBoardOneView::~EquipmentBoardOneView()
{
    stopAction();
}

bool EquipmentBoardOneView::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    // From here on a missing layout, icon frame or icon makes init fail, since refresh uses the
    // root and the icon without a null check.
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "Failed to load view file. %s", kLayoutFile);
        return false;
    }
    m_pIconFrame = m_pRoot->findChildComponentByName("IconFrame");
    if (!m_pIconFrame) {
        log::push(log::Item, log::Error, "Can't find Icon Frame.");
        return false;
    }
    m_pIcon = cc_make_shared(EquipmentIcon::create(m_pIconFrame));
    if (!m_pIcon) {
        return false;
    }
    m_pIcon->setLocked(false);
    // The icon's own button is turned off, which leaves the row's TouchButton as the one that
    // onTap listens to.
    if (m_pIcon->getTouchButton()) {
        m_pIcon->getTouchButton()->setTouchEnabled(false);
    }
    m_pRoot->applyToTransformFromAnchorRecursive();
    addChildComponent(m_pRoot.get());
    setAnchor(static_cast<int>(gui::Anchor::kTop) | static_cast<int>(gui::Anchor::kHorizontalCenter));
    // The middle of the top edge, in keeping with the top and horizontal centre anchor set above.
    setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    setContentSize(s_windowSize);
    // Needs the loaded root, which fetchParts dereferences for the fusion group.
    fetchParts();
    return true;
}

void EquipmentBoardOneView::fetchParts()
{
    gui::Component* pRoot = m_pRoot.get();
    m_pTouchButton = find<gui::Button>(pRoot, "TouchButton");
    m_pBoardBackground = find<gui::Image>(pRoot, "BoardBackground");
    m_pBoardBackgroundBelt = find<gui::Image>(pRoot, "BoardBackgroundBelt");
    m_pBoardSelected = find<gui::Image>(pRoot, "BoardSelected");
    m_pEquipedIcon = find<gui::Image>(pRoot, "EquipedIcon");
    m_pFavoriteIcon = find<gui::Image>(pRoot, "FavoriteIcon");
    m_pProtectedIcon = find<gui::Image>(pRoot, "ProtectedIcon");
    m_pNewIcon = find<gui::Image>(pRoot, "NewIcon");
    m_pCategoryIcon = find<gui::Image>(pRoot, "CategoryIcon");
    m_pGarageStockCountGroup = find<gui::Component>(pRoot, "GarageStockCountGroup");
    // Looked up inside its group, so it is null when the group is. The sixth sense parts and the
    // status labels below are found in the same way.
    m_pGarageStockCount =
        find<gui::BMFontLabelNumber>(m_pGarageStockCountGroup, "GarageStockCountBmfontLabel");
    m_pCostWarning = find<gui::Image>(pRoot, "CostWarning");
    m_pSixthSenseGroup = find<gui::Component>(pRoot, "SixthSenseCoinSoldCountGroup");
    m_pSixthSenseCount =
        find<gui::BMFontLabelNumber>(m_pSixthSenseGroup, "SixthSenseCoinSoldCountBmfontLabel");
    m_pSixthSenseLimit = find<gui::Image>(m_pSixthSenseGroup, "SixthSenseCoinSoldCountLimit");
    m_pSixthSenseUnit = find<gui::Image>(m_pSixthSenseGroup, "SixthSenseCoinSoldCountUnit");
    m_pStatusOne = find<gui::Component>(pRoot, "StatusOne");
    m_pAttackValue = find<gui::Label>(m_pStatusOne, "AttackValue");
    m_pDefenseValue = find<gui::Label>(m_pStatusOne, "DefenseValue");
    m_pMagicAttackValue = find<gui::Label>(m_pStatusOne, "MagicAttackValue");
    m_pMagicDefenseValue = find<gui::Label>(m_pStatusOne, "MagicDefenseValue");
    m_pSkillName = find<gui::Label>(m_pStatusOne, "SkillName");
    m_pSkillLevel = find<gui::Label>(m_pStatusOne, "SkillLevel");
    m_pSkillDisplay = find<gui::Group>(m_pStatusOne, "SkillDisplay");
    m_pStatusTwo = find<gui::Component>(pRoot, "StatusTwo");
    m_pHitRateValue = find<gui::Label>(m_pStatusTwo, "HitRateValue");
    m_pAvoidRateValue = find<gui::Label>(m_pStatusTwo, "AvoidRateValue");
    m_pHitPointValue = find<gui::Label>(m_pStatusTwo, "HitPointValue");
    m_pCriticalValue = find<gui::Label>(m_pStatusTwo, "CriticalValue");
    m_pPrefixName = find<gui::Label>(m_pStatusTwo, "PrefixName");
    m_pStatusElement = find<gui::Component>(pRoot, "StatusElement");
    // The order must match the `elements` array in setupStatus, which fills these labels by index.
    const char* const kElementNames[] = {"FireValue",  "WaterValue", "WindValue",
                                         "EarthValue", "LightValue", "DarkValue"};
    for (std::size_t i = 0; i < 6; ++i) {
        m_pElementValues[i] = find<gui::Label>(m_pStatusElement, kElementNames[i]);
    }
    m_pSkillWeapon = find<gui::Component>(pRoot, "SkillWeapon");
    // fetch takes a reference, so unlike the lookups above the group has to be tested first.
    if (m_pSkillWeapon) {
        m_skillWeaponView.fetch(*m_pSkillWeapon);
    }
    m_skillFusionDeriveView.fetchGroup(*pRoot);
}

// Taps are connected when the row enters and disconnected in onExit with the same arguments, so a
// row that was taken off stops reporting them. Keep the two lists of arguments equal.
void EquipmentBoardOneView::onEnter()
{
    JQV_GUI_ADD_EVENT_HANDLERS(EquipmentBoardOneView::onTap, m_pTouchButton, s_receieveEventDef);
    gui::Component::onEnter();
}

void EquipmentBoardOneView::onExit()
{
    gui::Component::onExit();
    JQV_GUI_REMOVE_EVENT_HANDLERS(EquipmentBoardOneView::onTap, m_pTouchButton, s_receieveEventDef);
}

// Passes on the event arguments and leaves the meaning of the gesture to the listener. The board
// is handed over as it is, even when none is set.
void EquipmentBoardOneView::onTap(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    if (m_listener) {
        m_listener(m_board, pArgs);
    }
}

// Without a board, its info or an item the row keeps what it showed before; it is neither cleared
// nor hidden.
void EquipmentBoardOneView::refresh()
{
    if (!m_board || !m_board->m_info) {
        return;
    }
    const std::shared_ptr<ItemOne> pItem = m_board->m_info->getItemOne();
    if (!pItem) {
        return;
    }
    // Serves boards that have no calculator of their own. It lives until the end of this call,
    // which is as long as the reference below is used.
    const ItemPassiveSkillEnhancementStatusCalculator fallback;
    // The cast gives both branches the base type, so the reference binds to one of the two
    // existing objects without a copy.
    const ItemStatusCalculator& calculator =
        m_board->m_calculator ? *m_board->m_calculator : static_cast<const ItemStatusCalculator&>(fallback);
    refresh(*pItem, calculator, m_board->m_isSelected, m_board->m_isEquipped, m_board->m_isFavorite,
            m_board->m_info->isProtected, m_board->m_isGrayScaled, m_board->m_isCostMode,
            m_board->m_garageStockCount, m_board->m_isSixthSenseMode, m_board->m_sixthSenseItemSet);
}

void EquipmentBoardOneView::refresh(const ItemOne& item, const ItemStatusCalculator& calculator,
                                    bool selected, bool equipped, bool favorite, bool isProtected,
                                    bool grayScaled, bool costMode, unsigned int garageStockCount,
                                    bool sixthSenseMode,
                                    const std::shared_ptr<ItemListSixthSensePort::ItemSet>& pItemSet)
{
    const item::EquipmentBoardSpriteInfo sprites =
        item::generateEquipmentBoardBaseSpriteInfo(item.getRarity());
    setSprite(m_pBoardBackground, sprites.backgroundImage);
    setSprite(m_pBoardBackgroundBelt, sprites.partsImage);
    // The icon shows either the cost or the level. Both switches are set each time because a row
    // can be used again after it showed the other one.
    if (costMode) {
        m_pIcon->setEnabledEquipCost(true);
        m_pIcon->setEnabledLevel(false);
    } else {
        m_pIcon->setEnabledLevel(true);
        m_pIcon->setEnabledEquipCost(false);
    }
    m_pIcon->setupIcon(EquipmentIconInfo::kSexMyself, item);
    setupMarks(item, selected, equipped, favorite, isProtected, costMode, garageStockCount, sixthSenseMode,
               pItemSet);
    // The default colour has to be set as well, or a row used again after a grayed item would stay
    // gray.
    m_pRoot->setColor(grayScaled ? JQVColor::getColor("gray") : JQVColor::kDefaultColor);
    // An item without source data is calculated from a default base status and category 0.
    const common::gmcl::BasicStatus status = calculator.calculate(
        item.src ? item.src->baseStatus : common::gmcl::BasicStatus(), item.getStatus(), item.coreInfo,
        item.getAuxiliaryRatio(), item.getPassiveSkillStatusEnhancement(), item.src ? item.src->category : 0);
    setupStatus(item, status);
    setupSkill(item);
    // Applies the kept mode once the parts are filled; the mode itself doesn't change here.
    setViewMode(m_viewMode);
    // Undoes any hiding or fading of the root, so a refreshed row is always fully visible.
    m_pRoot->setVisible(true);
    m_pRoot->setOpacity(255);
}

void EquipmentBoardOneView::setupMarks(const ItemOne& item, bool selected, bool equipped, bool favorite,
                                       bool isProtected, bool costMode, unsigned int garageStockCount,
                                       bool sixthSenseMode,
                                       const std::shared_ptr<ItemListSixthSensePort::ItemSet>& pItemSet)
{
    // The warning needs cost mode and m_isCostOver, which isn't among the arguments and has to be
    // set before the refresh.
    show(m_pCostWarning, costMode && m_isCostOver);
    show(m_pBoardSelected, selected);
    show(m_pEquipedIcon, equipped);
    show(m_pFavoriteIcon, favorite);
    show(m_pProtectedIcon, isProtected);
    // The number is written only when it will be seen; with 0 the whole group is hidden and the
    // old number with it.
    if (garageStockCount != 0 && m_pGarageStockCount) {
        m_pGarageStockCount->setNumber(static_cast<int>(garageStockCount), true);
    }
    show(m_pGarageStockCountGroup, garageStockCount != 0);
    // The mode alone isn't enough: the item's source data must also list coins for its sale.
    const bool sixthSense = sixthSenseMode && carriesSixthSenseCoins(item);
    show(m_pSixthSenseGroup, sixthSense);
    if (sixthSense && pItemSet) {
        setSixthSenseCoinSoldCount(pItemSet->level);
    }
    // The time is divided by 1000 to compare in seconds, and the sum below is done in 64 bits so
    // that it doesn't wrap. An item updated at 1000 is new up to and including 1300 and no longer
    // at 1301.
    const auto now = static_cast<std::int64_t>(GameTimer::getImmediateTime() / 1000);
    show(m_pNewIcon, static_cast<std::int64_t>(item.getLastUpdate()) + kNewItemSeconds >= now);
    if (m_pCategoryIcon) {
        // Category 0 stands in when the item has no source data.
        setSprite(m_pCategoryIcon, item::generatePathFromItemCategory(item.src ? item.src->category : 0));
        m_pCategoryIcon->setVisible(true);
    }
}

void EquipmentBoardOneView::setupStatus(const ItemOne& item, const common::gmcl::BasicStatus& status)
{
    setText(m_pAttackValue, std::to_string(status.attack));
    setText(m_pDefenseValue, std::to_string(status.defense));
    setText(m_pMagicAttackValue, std::to_string(status.magicAttack));
    setText(m_pMagicDefenseValue, std::to_string(status.magicDefense));
    setText(m_pHitRateValue, std::to_string(status.hitRate));
    setText(m_pAvoidRateValue, std::to_string(status.avoidRate));
    setText(m_pHitPointValue, std::to_string(status.hitPoint));
    setText(m_pCriticalValue, std::to_string(status.criticalRate));
    // Same order as kElementNames in fetchParts; a change to one needs the same change to the
    // other.
    const std::int32_t elements[] = {status.fireAttack,  status.waterAttack, status.windAttack,
                                     status.earthAttack, status.lightAttack, status.darkAttack};
    for (std::size_t i = 0; i < 6; ++i) {
        setText(m_pElementValues[i], std::to_string(elements[i]));
    }
    const std::vector<SkillOne>& skills = item.getSkills();
    // A first skill of level 0 counts as no skill. Both texts are then empty, where the skill
    // groups show dashes for an empty list.
    const bool hasSkill = !skills.empty() && skills.front().level != 0;
    setText(m_pSkillName, hasSkill ? skills.front().name : std::string());
    setText(m_pSkillLevel, hasSkill ? "Lv." + std::to_string(skills.front().level) : std::string());
    realign(m_pSkillDisplay);
    // The name is made from the item's core details and the potential power table of its source,
    // or an empty table without a source.
    setText(m_pPrefixName,
            item::createPrefixName(item.getCoreDetails(),
                                   item.src ? item.src->potentialPowerTable : std::vector<PotentialPower>()));
    realign(m_pSkillDisplay);
}

// Fills both skill groups whatever the mode is, so setViewMode can later switch between them
// without the item. The fusion group also takes its frames from m_viewMode as it stands now.
void EquipmentBoardOneView::setupSkill(const ItemOne& item)
{
    m_skillFusionDeriveView.refresh(item, m_viewMode);
    m_skillWeaponView.refresh(item);
}

// Only switches which group is visible. The frames and the blink inside the fusion group follow
// the new mode at the next refresh.
void EquipmentBoardOneView::setViewMode(ViewMode mode)
{
    m_viewMode = mode;
    gui::Component* pFusion = m_skillFusionDeriveView.m_pGroup;
    // With one group missing no visibility is changed, but the mode is already stored and still
    // reaches the fusion view at the next refresh.
    if (!m_pStatusOne || !m_pStatusTwo || !m_pStatusElement || !m_pSkillWeapon || !pFusion) {
        return;
    }
    // The comparison relies on the enum order: the fusion modes must stay together, from
    // kSkillFusionDerive to kSkillFusionDeriveBlink.
    pFusion->setVisible(mode >= kSkillFusionDerive && mode <= kSkillFusionDeriveBlink);
    m_pStatusOne->setVisible(mode == kStatusOne);
    m_pStatusTwo->setVisible(mode == kStatusTwo);
    m_pStatusElement->setVisible(mode == kStatusElement);
    m_pSkillWeapon->setVisible(mode == kSkillWeapon);
}

// setupMarks passes the item set's level as the count. Below the maximum level the number and its
// unit show; from the maximum on the limit image takes their place. With a maximum of 5, a count
// of 4 shows the number and 5 shows the limit.
void EquipmentBoardOneView::setSixthSenseCoinSoldCount(unsigned int count)
{
    const std::uint32_t maximum = FeaturePorts::get<ItemListSixthSensePort>().getMaxLevel();
    if (m_pSixthSenseCount) {
        m_pSixthSenseCount->setNumber(static_cast<int>(count), true);
    }
    show(m_pSixthSenseCount, count < maximum);
    show(m_pSixthSenseUnit, count < maximum);
    show(m_pSixthSenseLimit, count >= maximum);
}

void EquipmentBoardOneView::stopAction()
{
    m_skillFusionDeriveView.stopAction();
}

// Works on the root of the layout, so the sprite is made from the whole row and not just from its
// equipment icon.
std::shared_ptr<RenderSprite> EquipmentBoardOneView::createRenderedIcon() const
{
    return cc_make_shared(RenderSprite::create(m_pRoot.get(), engine::Size(), engine::Mat4()));
}

} // namespace jqv
