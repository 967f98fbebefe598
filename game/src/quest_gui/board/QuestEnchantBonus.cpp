/*
 * Lets the player switch on enchants for a quest and works out which cost payment points and which
 * take a free slot earned through nearby players. updateInfo resets the state and builds the
 * icons; a tap, a changed point balance or the closing GPS board then alters the two masks and
 * ends in updateBufEnchant, which settles the icons and the balloons. A bit in the paid mask alone
 * is charged for, and a bit in both masks is a paid choice that a free slot covers for now. init
 * must succeed first, because the layout parts are used unchecked afterwards.
 */
#include "quest_gui/board/QuestEnchantBonus.h"

#include "base/object/CCMakeShared.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/WindowFactory.h"
#include "hud/port/OwnCharacterPort.h"
#include "quest/EnchantBits.h"
#include "quest/QuestIssueManager.h"
#include "quest/QuestIssueOne.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest/QuestSrcEnchantTable.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestSrcOne.h"
#include "quest_gui/board/QuestAcceptEnchantIcon.h"

#include "engine/actions/Call.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"

#include <bitset>

namespace jqv {

namespace {

// The cast to unsigned lets the sign bit count like the others: 0b1011 gives 3 and -1 gives 32.
int countEnchants(int bits)
{
    return static_cast<int>(std::bitset<32>(static_cast<unsigned>(bits)).count());
}

int iconBit(const QuestAcceptEnchantIcon& icon)
{
    return static_cast<int>(quest::enchantBit(icon.getEnchant().index));
}

engine::IntervalAction* easeIn(float rate, engine::IntervalAction* pAction)
{
    return engine::Ease::create(engine::EaseKind::In, pAction, rate);
}

} // namespace

QuestEnchantBonus* QuestEnchantBonus::create(const CreateParam& param)
{
    auto* pBonus = new QuestEnchantBonus();
    return engine::finishCreate(pBonus, pBonus->init(param));
}

QuestEnchantBonus::~QuestEnchantBonus() = default;

bool QuestEnchantBonus::init(const CreateParam& param)
{
    if (!gui::Component::init()) {
        return false;
    }
    // The layout path is virtual, so a derived class brings its own file through the same init.
    m_pRoot =
        cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(getRootComponentFilePath()));
    if (!m_pRoot || !fetchParts()) {
        return false;
    }
    setContentSize(m_pRoot->getContentSize());
    setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    addChildComponent(m_pRoot.get());
    // Comes last because it shows and hides parts that fetchParts has to find first.
    updateInfo(param);
    return true;
}

// One missing part fails the whole creation, which is why the other methods need no null checks.
bool QuestEnchantBonus::fetchParts()
{
    m_pNoticeRoot = m_pRoot->findChildComponentByName<gui::Group>("groupBufEnchantNoticeRoot");
    m_pEnchantRoot = m_pRoot->findChildComponentByName<gui::Group>("groupBufEnchantRoot");
    m_pImage9BufEnchant = m_pRoot->findChildComponentByName<gui::Image9Slice>("image9BufEnchant");
    m_pGroupBufEnchant = m_pRoot->findChildComponentByName<gui::Group>("groupBufEnchant");
    m_pImage9BufEnchantNotice = m_pRoot->findChildComponentByName<gui::Image9Slice>("image9BufEnchantNotice");
    m_pBalloon = m_pRoot->findChildComponentByName<gui::Image>("imageBufBalloon");
    m_pBonusBalloon = m_pRoot->findChildComponentByName<gui::Image>("imageBufBonusBalloon");
    m_pBonusCount = m_pRoot->findChildComponentByName<gui::BMFontLabelNumber>("numBonusCount");
    m_pBtnGPS = m_pRoot->findChildComponentByName<gui::Button>("btnGPS");
    return m_pNoticeRoot && m_pEnchantRoot && m_pImage9BufEnchant && m_pGroupBufEnchant &&
           m_pImage9BufEnchantNotice && m_pBalloon && m_pBonusBalloon && m_pBonusCount && m_pBtnGPS;
}

void QuestEnchantBonus::onEnter()
{
    gui::Component::onEnter();
    // The listener goes in onExit, before the component can go.
    FeaturePorts::get<OwnCharacterPort>().addPaymentPointListener(this, [this] { onPaymentPoint(); });
    m_pBtnGPS->addEventHandler(this, static_cast<EventAction>(&QuestEnchantBonus::onTapGPS),
                               gui::kEvent_TouchUpInside, nullptr);
}

void QuestEnchantBonus::onExit()
{
    FeaturePorts::get<OwnCharacterPort>().removePaymentPointListener(this);
    m_pBtnGPS->removeEventHandler(this, static_cast<EventAction>(&QuestEnchantBonus::onTapGPS),
                                  gui::kEvent_TouchUpInside);
    gui::Component::onExit();
}

void QuestEnchantBonus::updateInfo(const CreateParam& param)
{
    m_questID = param.questID;
    // Emptied before the icons are built, because setupBufEnchant ends in updateBufEnchant, which
    // already counts with the masks and the nearby players.
    m_paidEnchantFlg = 0;
    m_freeEnchantFlg = 0;
    m_nearbyCharacters.clear();
    setupBufEnchant();
}

void QuestEnchantBonus::setupBufEnchant()
{
    // A panel made before its window knows the quest has nothing to look up.
    if (m_questID == 0) {
        return;
    }
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    if (!pSrc) {
        return;
    }
    // Both groups start hidden, so a quest without enchants shows neither; otherwise exactly one
    // is turned on below.
    m_pEnchantRoot->setVisible(false);
    m_pNoticeRoot->setVisible(false);
    if (QuestSrcEnchantTable::getInstance().getEnchants(pSrc->getAvailableEnchant()).empty()) {
        remove();
        return;
    }
    const std::shared_ptr<QuestIssueOne> pIssue = QuestIssueManager::getInstance().getIssueByID(m_questID);
    const QuestOne* pActive = QuestManager::getInstance().getActiveQuestOne();
    // The choice is shown for a quest that can be accepted now or is already running. In other
    // cases the notice takes its place, though the icons are still built.
    const bool offered = (pIssue && pIssue->isAcceptable() && !pIssue->isEventInPreparation()) ||
                         (pActive && pActive->getQuestID() == m_questID);
    (offered ? m_pEnchantRoot : m_pNoticeRoot)->setVisible(true);
    addEnchantIcons();
    updateBufEnchant(false);
}

void QuestEnchantBonus::addEnchantIcons()
{
    // Starts from an empty list, so a second call replaces the icons instead of doubling them.
    remove();
    const std::shared_ptr<QuestSrcOne> pSrc = QuestSrcManager::getInstance().getSrcOne(m_questID);
    if (!pSrc) {
        return;
    }
    for (const QuestSrcEnchant& enchant :
         QuestSrcEnchantTable::getInstance().getEnchants(pSrc->getAvailableEnchant())) {
        std::shared_ptr<QuestAcceptEnchantIcon> pIcon = cc_make_shared(createQuestAcceptEnchantIcon(enchant));
        if (pIcon) {
            m_pGroupBufEnchant->addChildComponent(pIcon.get());
            m_icons.push_back(std::move(pIcon));
        }
    }
}

QuestAcceptEnchantIcon* QuestEnchantBonus::createQuestAcceptEnchantIcon(const QuestSrcEnchant& enchant)
{
    return QuestAcceptEnchantIcon::create(
        enchant, [this](QuestAcceptEnchantIcon* pIcon) { onTapBufEnchantIcon(pIcon); });
}

// The icons leave the group before the list is cleared, since the list supplies the pointers to
// remove.
void QuestEnchantBonus::remove()
{
    for (const std::shared_ptr<QuestAcceptEnchantIcon>& pIcon : m_icons) {
        m_pGroupBufEnchant->removeChildComponent(pIcon.get());
    }
    m_icons.clear();
}

// Reads the toggles, not the masks, so a tapped icon counts before its bit is stored. Icons with
// the bits 1 and 4 switched on give 5.
int QuestEnchantBonus::getBufEnchantFlg() const
{
    if (m_icons.empty()) {
        return 0;
    }
    int bits = 0;
    for (const std::shared_ptr<QuestAcceptEnchantIcon>& pIcon : m_icons) {
        if (pIcon->isSelected()) {
            bits |= iconBit(*pIcon);
        }
    }
    return bits;
}

int QuestEnchantBonus::getAlreadyBonusNum()
{
    const QuestOne* pActive = QuestManager::getInstance().getActiveQuestOne();
    return pActive ? countEnchants(pActive->getUsingFreeEnchantBit()) : 0;
}

int QuestEnchantBonus::getFreeEnchantCount() const
{
    return FeaturePorts::get<LocationBonusPort>().getBonusNum(LocationBonusPort::kBonusQuestEnchant,
                                                              static_cast<int>(m_nearbyCharacters.size()),
                                                              getAlreadyBonusNum());
}

// Paid choices use up the count too: 2 free slots with 3 enchants on give -1.
int QuestEnchantBonus::getBonusRestCount() const
{
    return getFreeEnchantCount() - countEnchants(getBufEnchantFlg());
}

long long QuestEnchantBonus::getPaymentPoints()
{
    const OwnCharacterPort& own = FeaturePorts::get<OwnCharacterPort>();
    // One balance is widened before the addition, so two large values cannot overflow an int.
    return static_cast<long long>(own.getPaymentPoint()) + own.getFreePaymentPoint();
}

// Turning on gives touch back just to the icons that are enabled, so one that updateBufEnchant
// locked stays locked. Turning off blocks all icons and the GPS button.
void QuestEnchantBonus::enableBtnComponent(bool enable)
{
    for (const std::shared_ptr<QuestAcceptEnchantIcon>& pIcon : m_icons) {
        if (enable && pIcon->isEnabled()) {
            pIcon->touchEnabled();
        } else {
            pIcon->touchDisabled();
        }
    }
    m_pBtnGPS->setTouchEnabled(enable);
    m_pBtnGPS->setEnabled(enable);
}

void QuestEnchantBonus::onTapBufEnchantIcon(QuestAcceptEnchantIcon* pIcon)
{
    if (!pIcon) {
        return;
    }
    const int bit = iconBit(*pIcon);
    if (pIcon->isSelected()) {
        // The tapped icon is already counted here. With 2 free slots, the second enchant gives 2 -
        // 2 = 0 and is marked free, the third gives -1 and is marked paid.
        if (getBonusRestCount() < 0) {
            m_paidEnchantFlg |= bit;
        } else {
            m_freeEnchantFlg |= bit;
        }
    } else {
        m_paidEnchantFlg &= ~bit;
        // A slot given back goes to the first icon in list order that is paid alone. Its paid bit
        // stays: with A free and B paid, turning A off leaves B in both masks, so B costs nothing
        // now but can be charged again if slots are lost.
        if ((m_freeEnchantFlg & bit) != 0) {
            m_freeEnchantFlg &= ~bit;
            for (const std::shared_ptr<QuestAcceptEnchantIcon>& pOther : m_icons) {
                const int other = iconBit(*pOther);
                if ((m_paidEnchantFlg & other) != 0 && (m_freeEnchantFlg & other) == 0) {
                    m_freeEnchantFlg |= other;
                    break;
                }
            }
        }
    }
    updateBufEnchant(true);
}

bool QuestEnchantBonus::isUpdateBufEnchantClearContinue(QuestAcceptEnchantIcon* pIcon) const
{
    return !pIcon->isSelected();
}

// The first pass adds up the paid choices, lets the others take free slots and clears those that
// find none. The second pass locks or unlocks the icons that are off, so it has to see what the
// first one cleared.
void QuestEnchantBonus::updateBufEnchant(bool animate)
{
    if (m_icons.empty()) {
        return;
    }
    int free = getFreeEnchantCount();
    long long sum = 0;
    for (const std::shared_ptr<QuestAcceptEnchantIcon>& pIcon : m_icons) {
        if (isUpdateBufEnchantClearContinue(pIcon.get())) {
            continue;
        }
        const int bit = iconBit(*pIcon);
        if ((m_paidEnchantFlg & bit) != 0 && (m_freeEnchantFlg & bit) == 0) {
            sum += pIcon->getEnchant().price;
        } else if (free > 0) {
            --free;
        } else {
            // A cleared enchant leaves both masks, so it is never sent as chosen.
            pIcon->clearSelect();
            m_paidEnchantFlg &= ~bit;
            m_freeEnchantFlg &= ~bit;
        }
    }
    const long long points = getPaymentPoints();
    const bool noFreeLeft = getBonusRestCount() < 1;
    for (const std::shared_ptr<QuestAcceptEnchantIcon>& pIcon : m_icons) {
        if (pIcon->isSelected()) {
            continue;
        }
        // The price matters once no slot is left: with 10 points, 8 already spent and a price of
        // 5, 10 < 13 locks the icon, while one free slot would keep it open.
        if (points < sum + pIcon->getEnchant().price && noFreeLeft) {
            pIcon->disabled();
        } else {
            pIcon->enabled();
        }
    }
    updateBufBalloon(animate);
}

void QuestEnchantBonus::updateBufBalloon(bool animate)
{
    const int rest = getBonusRestCount();
    const bool wasPlainVisible = m_pBalloon->isVisible();
    m_pBalloon->setVisible(rest < 1);
    m_pBonusBalloon->setVisible(rest > 0);
    if (!animate) {
        return;
    }
    // The balloon is the same as before, so just its number changes: it shrinks and fades out, and
    // updateBufBonusCount then sets the new value and brings it back.
    if (wasPlainVisible == m_pBalloon->isVisible()) {
        m_pBonusCount->stopAllActions();
        m_pBonusCount->runAction(engine::Sequence::create(
            {engine::Spawn::create(
                 {easeIn(1.4f, engine::ScaleTo::create(0.08f, 0.2f)), engine::FadeTo::create(0.07f, 0)}),
             engine::Call::create(engine::weakCallback(this, &QuestEnchantBonus::updateBufBonusCount))}));
        return;
    }
    // The other balloon takes over. Two zero-length steps make it transparent and sizeless, then
    // it grows past its full size and settles at 1.0.
    gui::Image* pShown = m_pBalloon->isVisible() ? m_pBalloon.get() : m_pBonusBalloon.get();
    pShown->stopAllActions();
    pShown->runAction(engine::Sequence::create(
        {engine::FadeTo::create(0.0f, 0), engine::ScaleTo::create(0.0f, 0.0f),
         engine::Spawn::create(
             {engine::FadeTo::create(0.05f, 255),
              engine::Sequence::create({easeIn(1.4f, engine::ScaleTo::create(0.18f, 1.2f, 1.3f)),
                                        easeIn(1.2f, engine::ScaleTo::create(0.08f, 1.0f))})})}));
    updateBufBonusCount();
}

void QuestEnchantBonus::updateBufBonusCount()
{
    const int rest = getBonusRestCount();
    if (rest <= 0) {
        return;
    }
    m_pBonusCount->setNumber(rest, true);
    m_pBonusCount->stopAllActions();
    m_pBonusCount->runAction(engine::Spawn::create(
        {engine::Sequence::create({easeIn(1.4f, engine::ScaleTo::create(0.08f, 1.4f, 1.5f)),
                                   easeIn(1.4f, engine::ScaleTo::create(0.04f, 1.0f))}),
         engine::FadeTo::create(0.05f, 255)}));
}

// Toggles and masks are cleared together, because getBufEnchantFlg would still count a toggle left
// on.
void QuestEnchantBonus::clearChoice()
{
    for (const std::shared_ptr<QuestAcceptEnchantIcon>& pIcon : m_icons) {
        pIcon->clearSelect();
    }
    m_paidEnchantFlg = 0;
    m_freeEnchantFlg = 0;
}

void QuestEnchantBonus::onPaymentPoint()
{
    clearChoice();
    updateBufEnchant(true);
}

void QuestEnchantBonus::onTapGPS(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The callback holds this reference, so the component stays alive until the board lets go of
    // it.
    const engine::RefPtr<QuestEnchantBonus> pKept(this);
    FeaturePorts::get<LocationBonusPort>().openGpsBoard(
        [pKept](const Characters& characters) { pKept->onGpsBoardCloseCallback(characters); }, 0);
}

// Fits the choice to a new number of free slots: choices in both masks are tested as payments,
// then the slots are handed out anew. If A costs 5 and is in both masks when the slots fall from 1
// to 0, a balance of 5 keeps A as paid; with 4 it loses both bits and updateBufEnchant clears it.
void QuestEnchantBonus::onGpsBoardCloseCallback(const Characters& characters)
{
    m_nearbyCharacters = characters;
    const QuestSrcEnchantTable& table = QuestSrcEnchantTable::getInstance();
    const long long points = getPaymentPoints();
    const int paidOnly = m_paidEnchantFlg & ~m_freeEnchantFlg;
    long long spent = table.getPrice(paidOnly);
    int slots = getFreeEnchantCount() - countEnchants(m_freeEnchantFlg & ~m_paidEnchantFlg);
    int both = m_paidEnchantFlg & m_freeEnchantFlg;
    for (const std::shared_ptr<QuestAcceptEnchantIcon>& pIcon : m_icons) {
        const int bit = iconBit(*pIcon);
        if ((both & bit) == 0) {
            continue;
        }
        const int price = pIcon->getEnchant().price;
        if (points < spent + price) {
            // Without its paid bit the enchant counts as free-only further down, where it may
            // still get a slot.
            both &= ~bit;
            continue;
        }
        // A choice covered by a slot adds no cost. With 1 slot and two icons at 5, the first is
        // free and the second raises spent to 5.
        if (slots <= 0) {
            spent += price;
        }
        --slots;
    }
    m_paidEnchantFlg = both | paidOnly;
    int unused = getFreeEnchantCount();
    // Read before the free mask is reset. The order is the priority: free-only choices first, as
    // they have no payment to fall back on, then those in both masks, then the paid ones. The last
    // mask contains the second, hence the test for bits already placed.
    const int candidates[] = {m_freeEnchantFlg & ~m_paidEnchantFlg, both, m_paidEnchantFlg};
    m_freeEnchantFlg = 0;
    for (const int candidate : candidates) {
        for (const std::shared_ptr<QuestAcceptEnchantIcon>& pIcon : m_icons) {
            if (unused <= 0) {
                break;
            }
            const int bit = iconBit(*pIcon);
            if ((m_freeEnchantFlg & bit) == 0 && (candidate & bit) != 0) {
                m_freeEnchantFlg |= bit;
                --unused;
            }
        }
    }
    updateBufEnchant(true);
}

} // namespace jqv
