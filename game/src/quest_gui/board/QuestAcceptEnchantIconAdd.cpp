/*
 * Builds an enchant toggle that locks itself when the running quest already carries that enchant.
 * init() settles this once by loading the mark into m_pMark, and isAttached() reads that pointer
 * from then on. The overrides for tapping, clearing, disabling and enabling pass to the base class
 * while the pointer is null and do nothing otherwise. The lock is not worked out again if the
 * quest's enchant bits change later.
 */
#include "quest_gui/board/QuestAcceptEnchantIconAdd.h"

#include "base/object/CCMakeShared.h"
#include "gui/Image.h"
#include "gui/ToggleButton.h"
#include "gui/WindowFactory.h"
#include "quest/EnchantBits.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "sprite/Sprite.h"

#include <cstdio>
#include <utility>

namespace jqv {

namespace {

std::string bonusPath(int iconID)
{
    // snprintf cuts the text at the buffer size instead of overrunning it. An iconID of 7 is
    // padded to "bufficon_07_bonus.png"; 123 keeps all three digits.
    char path[96];
    std::snprintf(path, sizeof(path), "gui/quest/board/bufficon_%02d_bonus.png", iconID);
    return path;
}

} // namespace

QuestAcceptEnchantIconAdd* QuestAcceptEnchantIconAdd::create(const QuestSrcEnchant& enchant,
                                                             TapCallback callback)
{
    auto* pIcon = new QuestAcceptEnchantIconAdd();
    return engine::finishCreate(pIcon, pIcon->init(enchant, std::move(callback)));
}

QuestAcceptEnchantIconAdd::~QuestAcceptEnchantIconAdd() = default;

bool QuestAcceptEnchantIconAdd::isAlreadyAttach(const QuestSrcEnchant& enchant)
{
    const QuestOne* pActive = QuestManager::getInstance().getActiveQuestOne();
    if (!pActive) {
        return false;
    }
    // Merging the masks lets one test cover both kinds: 1 and 4 give 5, so either bit is found.
    const int attached = pActive->getUsingEnchantBit() | pActive->getUsingFreeEnchantBit();
    return quest::testEnchantBit(attached, enchant.index);
}

bool QuestAcceptEnchantIconAdd::init(const QuestSrcEnchant& enchant, TapCallback callback)
{
    if (!QuestAcceptEnchantIcon::init(enchant, std::move(callback))) {
        return false;
    }
    if (!isAlreadyAttach(enchant)) {
        return true;
    }
    // Setting m_pMark is what turns isAttached() true, so the overrides below are inert from here
    // on.
    m_pMark = cc_make_shared(gui::WindowFactory::getInstance()->createWindowFromFile(kMarkLayoutFile));
    if (!m_pMark) {
        return false;
    }
    if (auto* pImage = m_pMark->findChildComponentByName<gui::Image>("image")) {
        if (Sprite* pSprite = Sprite::create(bonusPath(enchant.iconID))) {
            pImage->setSprite(pSprite);
        }
    }
    addChildComponent(m_pMark.get());
    getToggle()->setSelected(true);
    getToggle()->setVisible(false);
    // touchDisabled() is not overridden here, so it still takes effect; disabled() would be
    // swallowed because m_pMark is already set.
    touchDisabled();
    return true;
}

void QuestAcceptEnchantIconAdd::onTap(gui::Component* pSender, gui::EventArgs* pArgs)
{
    if (!isAttached()) {
        QuestAcceptEnchantIcon::onTap(pSender, pArgs);
    }
}

void QuestAcceptEnchantIconAdd::clearSelect()
{
    if (!isAttached()) {
        QuestAcceptEnchantIcon::clearSelect();
    }
}

void QuestAcceptEnchantIconAdd::disabled()
{
    if (!isAttached()) {
        QuestAcceptEnchantIcon::disabled();
    }
}

void QuestAcceptEnchantIconAdd::enabled()
{
    if (!isAttached()) {
        QuestAcceptEnchantIcon::enabled();
    }
}

} // namespace jqv
