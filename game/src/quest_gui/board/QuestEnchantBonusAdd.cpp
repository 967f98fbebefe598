/*
 * Lets the player add enchants to the running quest, using the base class for the choice and the
 * masks. The enchants already attached are left out of the price, the free count and the result,
 * and taps, point changes and GPS results are passed to the owner after the base has settled them.
 * A tap on the GPS button first makes sure the bonus rates are there, then openGPS either opens
 * the board or shows a message and submits the location.
 */
#include "quest_gui/board/QuestEnchantBonusAdd.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "hud/NotifyWindow.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest/QuestSrcEnchantTable.h"
#include "quest_gui/board/QuestAcceptEnchantIconAdd.h"
#include "system/localize/LocalizeText.h"

#include "engine/base/RefPtr.h"

#include <bitset>
#include <utility>

namespace jqv {

namespace {

constexpr int kBonusKind = LocationBonusPort::kBonusQuestEnchant;

int countEnchants(int bits)
{
    return static_cast<int>(std::bitset<32>(static_cast<unsigned>(bits)).count());
}

// An enchant set in both masks still counts once.
int attachedBits(const QuestOne& quest)
{
    return quest.getUsingEnchantBit() | quest.getUsingFreeEnchantBit();
}

} // namespace

QuestEnchantBonusAdd* QuestEnchantBonusAdd::create(const CreateParam& param)
{
    auto* pBonus = new QuestEnchantBonusAdd();
    return engine::finishCreate(pBonus, pBonus->init(param));
}

QuestEnchantBonusAdd::~QuestEnchantBonusAdd() = default;

bool QuestEnchantBonusAdd::init(const CreateParam& param)
{
    QuestEnchantBonus::CreateParam base;
    base.questID = param.questID;
    if (!QuestEnchantBonus::init(base)) {
        return false;
    }
    // Set after the base init, because that builds the icons through the virtual remove, which
    // drops the callback.
    m_onIconUpdate = param.onIconUpdate;
    if (auto* pFrame = m_pRoot->findChildComponentByName<gui::Image9Slice>("image9BufEnchant")) {
        pFrame->setVisible(false);
    }
    const auto* pGps = m_pRoot->findChildComponentByName<gui::Image>("imageGPS");
    // This image is optional: a layout without it gives false and does not fail init.
    m_isGpsVisible = pGps && pGps->isVisible();
    return true;
}

void QuestEnchantBonusAdd::notifyIconUpdate() const
{
    if (m_onIconUpdate) {
        m_onIconUpdate();
    }
}

// The base counts its free slots through this override, so attached enchants take none of them.
// With 7 switched on and 2 attached the result is 5.
int QuestEnchantBonusAdd::getBufEnchantFlg() const
{
    const int bits = QuestEnchantBonus::getBufEnchantFlg();
    const QuestOne* pActive = QuestManager::getInstance().getActiveQuestOne();
    return bits != 0 && pActive ? bits & ~attachedBits(*pActive) : bits;
}

// Skipping an attached icon keeps updateBufEnchant from charging for it or clearing it when no
// slot is left.
bool QuestEnchantBonusAdd::isUpdateBufEnchantClearContinue(QuestAcceptEnchantIcon* pIcon) const
{
    const auto* pAdd = dynamic_cast<const QuestAcceptEnchantIconAdd*>(pIcon);
    return (pAdd && pAdd->isAttached()) || QuestEnchantBonus::isUpdateBufEnchantClearContinue(pIcon);
}

QuestAcceptEnchantIcon* QuestEnchantBonusAdd::createQuestAcceptEnchantIcon(const QuestSrcEnchant& enchant)
{
    return QuestAcceptEnchantIconAdd::create(
        enchant, [this](QuestAcceptEnchantIcon* pIcon) { onTapBufEnchantIcon(pIcon); });
}

void QuestEnchantBonusAdd::onTapBufEnchantIcon(QuestAcceptEnchantIcon* pIcon)
{
    QuestEnchantBonus::onTapBufEnchantIcon(pIcon);
    // Told after the base call, so the owner reads masks that are already settled.
    notifyIconUpdate();
}

void QuestEnchantBonusAdd::onPaymentPoint()
{
    QuestEnchantBonus::onPaymentPoint();
    notifyIconUpdate();
}

void QuestEnchantBonusAdd::onGpsBoardCloseCallback(const Characters& characters)
{
    QuestEnchantBonus::onGpsBoardCloseCallback(characters);
    notifyIconUpdate();
}

void QuestEnchantBonusAdd::remove()
{
    QuestEnchantBonus::remove();
    m_onIconUpdate = nullptr;
}

void QuestEnchantBonusAdd::onTapGPS(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    LocationBonusPort& bonus = FeaturePorts::get<LocationBonusPort>();
    // The board needs the rates; when they are not loaded yet, it opens from
    // recvGpsSearchLocationBonus instead.
    if (bonus.isBonusRatesData(kBonusKind)) {
        openGPS();
        return;
    }
    const engine::RefPtr<QuestEnchantBonusAdd> pKept(this);
    bonus.requestSearchLocationBonus(kBonusKind,
                                     [pKept](int kind) { pKept->recvGpsSearchLocationBonus(kind); });
}

void QuestEnchantBonusAdd::recvGpsSearchLocationBonus(int bonusKind)
{
    if (bonusKind == kBonusKind) {
        openGPS();
        return;
    }
    // An answer of another kind is handled as no nearby players, so the choice is refitted to the
    // slots that remain without them.
    onGpsBoardCloseCallback(Characters());
}

void QuestEnchantBonusAdd::openGPS()
{
    const QuestOne* pActive = QuestManager::getInstance().getActiveQuestOne();
    if (!pActive) {
        return;
    }
    LocationBonusPort& bonus = FeaturePorts::get<LocationBonusPort>();
    const int attached = countEnchants(attachedBits(*pActive));
    std::string key;
    if (bonus.isBonusMax(kBonusKind,
                         bonus.getCharNum(kBonusKind, countEnchants(pActive->getUsingFreeEnchantBit())))) {
        key = "quest_enchantbonus_reselect.aleadyFreeQuestBonusMax";
    }
    // -1 has all bits set and so asks for the whole table. This check comes second, so its message
    // replaces the one about free enchants when both limits are reached.
    if (attached >= static_cast<int>(QuestSrcEnchantTable::getInstance().getEnchants(-1).size())) {
        key = "quest_enchantbonus_reselect.aleadyQuestBonusMax";
    }
    const engine::RefPtr<QuestEnchantBonusAdd> pKept(this);
    if (key.empty()) {
        bonus.openGpsBoard(
            [pKept](const Characters& characters) { pKept->onGpsBoardCloseCallback(characters); }, attached);
        return;
    }
    NotifyWindow::PopUpMessage(LocalizeText::get("quest_texts", key).string_value(),
                               NotifyWindow::Parameter(), nullptr);
    // With nothing left to gain the board stays closed, but the location is still submitted. The
    // buttons are locked just when a request has started, as recvGpsSubmitCharLocation is what
    // unlocks them.
    if (bonus.requestSubmitCharLocation([pKept] { pKept->recvGpsSubmitCharLocation(); })) {
        enableBtnComponent(false);
    }
}

void QuestEnchantBonusAdd::recvGpsSubmitCharLocation()
{
    enableBtnComponent(true);
}

} // namespace jqv
