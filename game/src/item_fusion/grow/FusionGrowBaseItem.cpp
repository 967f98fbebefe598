/*
 * Draws the base item of a grow fusion and runs the cycle of notice marks beside it. setupItemInfo
 * comes first, because the cost and the option mark are worked out from the item copy it stores.
 * Three things decide the marks: the skill growth bits, the loading flags of the two animations
 * and the visibility of the option image. A change to them leads to runNoticeTurns, which drops
 * the running cycle and builds a new one. A mark is seen only when it is visible and its turn has
 * raised its opacity.
 */
#include "item_fusion/grow/FusionGrowBaseItem.h"

#include "base/logging/Log.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "item/ShallowItemInfo.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item_fusion/FusionBaseBackground.h"
#include "item_fusion/FusionBonusParam.h"
#include "item_fusion/FusionCost.h"
#include "item_fusion/grow/FusionGrowExpGauge.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"

#include <algorithm>
#include <string>

namespace jqv {
namespace {

constexpr std::uint8_t kOpaque = 255;
// Taken off an animation's length so that seek lands just before the end, not on it.
constexpr float kLastPictureMargin = 0.001F;

} // namespace

FusionGrowBaseItem* FusionGrowBaseItem::create(gui::Component* pParent)
{
    auto* pPanel = new FusionGrowBaseItem();
    return engine::finishCreate(pPanel, pPanel->init(pParent));
}

FusionGrowBaseItem::~FusionGrowBaseItem()
{
    // The layout hangs under the parent and can outlive this panel, so the endless actions on its
    // nodes are ended here.
    stopNoticeMarks();
}

bool FusionGrowBaseItem::init(gui::Component* pParent)
{
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!pParent || !m_pLayout || !initComponent()) {
        log::push(log::Fusion, log::Error, "FusionGrowBaseItem: cannot build %s", kLayoutFile);
        return false;
    }
    m_pGauge = FusionGrowExpGauge::create(m_pGroupGauge);
    if (!m_pGauge) {
        return false;
    }
    // A new panel shows no mark until its base item and selection say which.
    for (gui::Image* pMark : {m_pImageOptionRelease, m_pImageNativeChance, m_pImageDistributableChance}) {
        pMark->setVisible(false);
    }
    // With no bits set and the option image hidden, this builds no cycle but sets the opacity of
    // the marks to 0, the state from which each turn fades in.
    runNoticeTurns();
    // Only the resources are requested here; the players are made when showDecided first needs
    // them.
    FlashPlayer::preloadResource(kNativeDecidedAnimation);
    FlashPlayer::preloadResource(kDistributableDecidedAnimation);
    pParent->addChildComponent(m_pLayout.get());
    return true;
}

bool FusionGrowBaseItem::initComponent()
{
    m_pGroupGauge = m_pLayout->findChildComponentByName<gui::Group>("groupGauge");
    m_pTouchButton = m_pLayout->findChildComponentByName<gui::Button>("TouchButton");
    m_pLabelPoro = m_pLayout->findChildComponentByName<gui::Label>("labelPoro");
    m_pBoardBackground = m_pLayout->findChildComponentByName<gui::Image>("BoardBackground");
    m_pImageExp = m_pLayout->findChildComponentByName<gui::Image>("imageExp");
    m_pImageOptionRelease = m_pLayout->findChildComponentByName<gui::Image>("imageOptionRelease");
    m_pImageNativeChance = m_pLayout->findChildComponentByName<gui::Image>("imageSkillGrowNativeChance");
    m_pImageDistributableChance =
        m_pLayout->findChildComponentByName<gui::Image>("imageSkillGrowDistributableChance");
    m_pGroupEquipmentRecord = m_pLayout->findChildComponentByName<gui::Group>("groupEquipmentRecord");
    m_pGroupNoticeArea = m_pLayout->findChildComponentByName<gui::Group>("groupNoticeArea");
    return m_pGroupGauge && m_pTouchButton && m_pLabelPoro && m_pBoardBackground && m_pImageExp &&
           m_pImageOptionRelease && m_pImageNativeChance && m_pImageDistributableChance &&
           m_pGroupEquipmentRecord && m_pGroupNoticeArea;
}

void FusionGrowBaseItem::setupItemInfo(const ShallowItemInfo& info, const ItemStatusCalculator& calculator)
{
    // An entry without an owned item leaves the panel as it was.
    const std::shared_ptr<ItemOne> pOwned = info.getItemOne();
    if (!pOwned) {
        return;
    }
    // The price and the option mark read this copy, so a later change to the owned item shows only
    // after another call.
    m_item = *pOwned;
    // The board is made once and refreshed afterwards. If it cannot be made, the rest of the panel
    // is still drawn and the next call tries again.
    if (!m_pBoard) {
        m_pBoard = EquipmentBoardOneView::create();
        if (m_pBoard) {
            m_pGroupEquipmentRecord->addChildComponent(m_pBoard.get());
            if (const std::shared_ptr<EquipmentIcon>& pIcon = m_pBoard->getIcon();
                pIcon && pIcon->getView()) {
                gui::Rect anchorRect = pIcon->getView()->getAnchorRect();
                // Only the top edge is replaced; the other edges keep the values the icon came
                // with.
                anchorRect.top = kBoardIconTop;
                pIcon->getView()->setAnchorRect(anchorRect);
            }
        }
    }
    if (m_pBoard) {
        if (m_pBoard->getBackground()) {
            // The panel draws its own rarity background below, so the board's is hidden.
            m_pBoard->getBackground()->setVisible(false);
        }
        m_pBoard->refresh(m_item, calculator, false, false, false, info.isProtected, false, false, 0, false,
                          nullptr);
    }
    fusion::setupBaseBackground(*m_pBoardBackground, m_item.getRarity());
    m_pGauge->setupNowExp(m_item);
    // Must follow setupNowExp: with 0 added the option mark goes off, and that check reads the
    // gauge.
    setupExpGauge(0);
    setupCost(0);
}

void FusionGrowBaseItem::setupCost(std::uint32_t materials)
{
    // Uses the rarity and level of the stored copy; the result is kept for getCost as well as
    // shown.
    m_cost = fusion::calcGrowCost(FusionBonusParam::getInstance().grow, m_item.getRarity(), m_item.getLevel(),
                                  materials);
    m_pLabelPoro->setText(std::to_string(m_cost));
}

void FusionGrowBaseItem::setupExpGauge(int added)
{
    // The gauge is updated first because updateOptionRelease reads the added experience and the
    // predicted level from it.
    m_pGauge->setupPlusExp(added);
    updateOptionRelease();
}

void FusionGrowBaseItem::setExpBonusVisible(bool visible)
{
    m_pImageExp->setVisible(visible);
}

void FusionGrowBaseItem::setupViewMode(EquipmentBoardOneView::ViewMode mode)
{
    if (m_pBoard) {
        m_pBoard->setViewMode(mode);
    }
}

void FusionGrowBaseItem::setSkillGrowVisible(int bits)
{
    // Equal bits return early so that a repeated call does not restart the cycle from its first
    // mark.
    if (bits == m_skillGrowBits) {
        return;
    }
    m_skillGrowBits = bits;
    // Everything is hidden first, then each showDecided call turns on at most one mark of its
    // kind. Bits 9 (1 + 8) give the native chance image and the distributable animation; bits 3 (1
    // + 2) give only the native animation, as decided goes before chance.
    for (gui::Image* pChance : {m_pImageNativeChance, m_pImageDistributableChance}) {
        pChance->setVisible(false);
    }
    for (FlashPlayer* pPlayer : {m_pNativeDecided.get(), m_pDistributableDecided.get()}) {
        if (pPlayer) {
            pPlayer->setVisible(false);
        }
    }
    // Decided holds references to the members, so showDecided sets the real loading flag of the
    // panel.
    showDecided(Decided{m_pNativeDecided, m_nativeLoading, kNativeDecidedAnimation}, m_pImageNativeChance,
                bits, kNativeDecided, kNativeChance);
    showDecided(Decided{m_pDistributableDecided, m_distributableLoading, kDistributableDecidedAnimation},
                m_pImageDistributableChance, bits, kDistributableDecided, kDistributableChance);
    runNoticeTurns();
}

void FusionGrowBaseItem::showDecided(Decided decided, gui::Image* pChance, int bits, int decidedBit,
                                     int chanceBit)
{
    if ((bits & decidedBit) == 0) {
        if ((bits & chanceBit) != 0) {
            pChance->setVisible(true);
        }
        return;
    }
    if (decided.pPlayer) {
        decided.pPlayer->setVisible(true);
        return;
    }
    // A load is already under way, and onDecidedLoaded will finish the work; a second request
    // would make a second player.
    if (decided.loading) {
        return;
    }
    const bool native = decidedBit == kNativeDecided;
    const std::weak_ptr<FusionGrowBaseItem*> pAlive = m_pAlive;
    // While the flag taken from load is true, runNoticeTurns shows no marks at all.
    decided.loading = ResourceManager::load<FlashResource>(
        decided.path, [pAlive, native](const std::shared_ptr<Resource>& pResource) {
            if (const auto pPanel = pAlive.lock()) {
                (*pPanel)->onDecidedLoaded(native, pResource);
            }
        });
}

void FusionGrowBaseItem::onDecidedLoaded(bool native, const std::shared_ptr<Resource>& pResource)
{
    (native ? m_nativeLoading : m_distributableLoading) = false;
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    FlashPlayer* pPlayer = pFlash ? FlashPlayer::create(pFlash) : nullptr;
    if (!pPlayer) {
        // A failed load leaves its mark out; the other marks go on taking turns.
        log::push(log::Fusion, log::Warning, "FusionGrowBaseItem: the decided-growth animation %s is missing",
                  native ? kNativeDecidedAnimation : kDistributableDecidedAnimation);
        // With no player and the flag cleared, the next change of bits that asks for this
        // animation loads it again.
        runNoticeTurns();
        return;
    }
    (native ? m_pNativeDecided : m_pDistributableDecided) = pPlayer;
    pPlayer->setVisible(true);
    pPlayer->setAnchorPoint(engine::Vec2(0.0F, 0.0F));
    pPlayer->setRepeatCallback(
        this, static_cast<FlashPlayer::RepeatFunction>(&FusionGrowBaseItem::onDecidedRepeat));
    m_pGroupNoticeArea->addChild(pPlayer);
    // The new player starts at opacity 0 and takes its place in a rebuilt cycle.
    runNoticeTurns();
}

void FusionGrowBaseItem::onDecidedRepeat(engine::Ref* pPlayer)
{
    auto* pFlash = dynamic_cast<FlashPlayer*>(pPlayer);
    // A mark that stands alone is left to loop; only marks that take turns are stopped at the end.
    if (!pFlash || !isSkillGrowNoticeAreaChange()) {
        return;
    }
    // The animation holds its last picture while its turn lasts.
    pFlash->pauseAnimation();
    pFlash->seek(pFlash->getLength() - kLastPictureMargin);
}

bool FusionGrowBaseItem::isOptionReleaseShown() const
{
    if (m_pGauge->getAddedExp() <= 0) {
        return false;
    }
    // Works on a copy, since the sort below would otherwise reorder the item's own table.
    std::vector<PotentialPower> table =
        m_item.src ? m_item.src->potentialPowerTable : std::vector<PotentialPower>();
    // Highest level first, so the first row that fits is the highest one reached. With rows at 10,
    // 20 and 30 and a predicted level of 25, the search skips 30 and stops at 20.
    std::stable_sort(table.begin(), table.end(),
                     [](const PotentialPower& a, const PotentialPower& b) { return a.level > b.level; });
    const int predicted = m_pGauge->getPredictedLevel();
    const auto row = std::find_if(table.begin(), table.end(), [predicted](const PotentialPower& power) {
        // The sign test guards the cast: -1 as an unsigned number would be 4294967295 and would
        // match the first row.
        return predicted >= 0 && power.level <= static_cast<std::uint32_t>(predicted);
    });
    if (row == table.end()) {
        return false;
    }
    const std::vector<CoreDetail>& cores = m_item.getCoreDetails();
    // An item without cores shows the mark for any row reached; a single core shows it only if its
    // id differs from the row's itemID.
    return cores.empty() || std::any_of(cores.begin(), cores.end(),
                                        [&row](const CoreDetail& core) { return core.id != row->itemID; });
}

void FusionGrowBaseItem::updateOptionRelease()
{
    const bool shown = isOptionReleaseShown();
    // The image's visibility doubles as the remembered state, so the cycle restarts only when the
    // answer changes.
    if (shown == m_pImageOptionRelease->isVisible()) {
        return;
    }
    m_pImageOptionRelease->setVisible(shown);
    runNoticeTurns();
}

void FusionGrowBaseItem::stopNoticeMarks()
{
    for (engine::Node* pNode : std::initializer_list<engine::Node*>{
             m_pImageOptionRelease, m_pImageNativeChance, m_pImageDistributableChance, m_pNativeDecided.get(),
             m_pDistributableDecided.get()}) {
        // The two players are null until their animations have loaded.
        if (pNode) {
            pNode->stopAllActions();
            // Only the opacity is reset; the visible flags stay, and runNoticeTurns reads the
            // option image's flag right after this.
            pNode->setOpacity(0);
        }
    }
}

void FusionGrowBaseItem::runNoticeTurns()
{
    // Without this, the old endless actions would go on beside the new ones and the marks would
    // overlap.
    stopNoticeMarks();
    m_marks.clear();
    // Marks that are ready wait too, so the cycle starts with its full set; onDecidedLoaded calls
    // this method again.
    if (m_nativeLoading || m_distributableLoading) {
        return;
    }
    // Runs parallel to m_marks, with null for a plain image, so both must be pushed together.
    std::vector<FlashPlayer*> players;
    const auto collect = [this, &players](int decidedBit, FlashPlayer* pDecided, int chanceBit,
                                          gui::Image* pChance) {
        // A decided growth whose animation is missing adds nothing; it does not fall back to the
        // chance image.
        if ((m_skillGrowBits & decidedBit) != 0) {
            if (pDecided) {
                m_marks.push_back(pDecided);
                players.push_back(pDecided);
            }
        } else if ((m_skillGrowBits & chanceBit) != 0) {
            m_marks.push_back(pChance);
            players.push_back(nullptr);
        }
    };
    collect(kNativeDecided, m_pNativeDecided.get(), kNativeChance, m_pImageNativeChance);
    collect(kDistributableDecided, m_pDistributableDecided.get(), kDistributableChance,
            m_pImageDistributableChance);
    if (m_pImageOptionRelease->isVisible()) {
        m_marks.push_back(m_pImageOptionRelease);
        players.push_back(nullptr);
    }
    // A single mark stays fully opaque with no fading. With none, the loop below does not run.
    if (m_marks.size() == 1) {
        m_marks.front()->setOpacity(kOpaque);
        if (players.front()) {
            players.front()->play();
        }
        return;
    }
    // Each mark shows for one turn in its place of an endless cycle of all of them.
    const std::size_t count = m_marks.size();
    // Each sequence is a wait of i turns, its own turn, then a wait for the turns left. A turn is
    // 0.2 + 1.5 + 0.2 = 1.9 seconds, so with three marks the second waits 1.9, shows for 1.9 and
    // waits 1.9. Each sequence lasts 5.7 seconds, which keeps them in step; kTurnSeconds must stay
    // the sum of the two fades and the hold.
    for (std::size_t i = 0; i < count; ++i) {
        std::vector<engine::FiniteTimeAction*> steps;
        if (i > 0) {
            steps.push_back(engine::Delay::create(kTurnSeconds * static_cast<float>(i)));
        }
        steps.push_back(engine::FadeTo::create(kFadeSeconds, kOpaque));
        if (FlashPlayer* pPlayer = players[i]) {
            // The animation starts once its fade-in has ended.
            steps.push_back(engine::Call::create([pPlayer] { pPlayer->play(); }));
        }
        steps.push_back(engine::Delay::create(kHoldSeconds));
        steps.push_back(engine::FadeTo::create(kFadeSeconds, 0));
        if (i + 1 < count) {
            steps.push_back(engine::Delay::create(kTurnSeconds * static_cast<float>(count - 1 - i)));
        }
        m_marks[i]->runAction(engine::RepeatForever::create(engine::Sequence::create(steps)));
    }
}

} // namespace jqv
