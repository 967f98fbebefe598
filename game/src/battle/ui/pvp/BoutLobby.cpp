/*
 * Steps through the phases before a bout, using the clock value passed to update. The initialise
 * phase ends by itself and leads to stand-by, which creates the plates. The countdown is entered
 * only by a setStatus call from outside, and update ends it once the phase end has passed. Screen
 * and hint can both be absent, after terminate for example, so they are checked before use.
 */
#include "battle/ui/pvp/BoutLobby.h"

#include "battle/BattleSystem.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutField.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSystem.h"
#include "battle/ui/CharacterTapHint.h"
#include "battle/ui/pvp/PvPLobbyScreen.h"

namespace jqv::battlePvP {

BoutLobby* BoutLobby::create(std::uint64_t phaseEnd, BoutSystem& bout)
{
    auto* pLobby = new BoutLobby();
    return engine::finishCreate(pLobby, pLobby->init(phaseEnd, bout));
}

BoutLobby::~BoutLobby() = default;

std::uint64_t BoutLobby::getRemainingTimeInSecond(std::uint64_t now, std::uint64_t end)
{
    // Clock values are in milliseconds and unsigned, so the comparison keeps a passed end from
    // wrapping to a huge number. Seconds are rounded down: with 2900 ms left the result is 2, and
    // during the last second it is 0.
    return now < end ? (end - now) / 1000 : 0;
}

bool BoutLobby::init(std::uint64_t phaseEnd, BoutSystem& bout)
{
    m_phaseEnd = phaseEnd;
    m_pScreen = PvPLobbyScreen::create();
    if (!m_pScreen) {
        return false;
    }
    if (BoutField* pField = bout.getField()) {
        pField->addComponent(kScreenPriority, m_pScreen.get());
    }
    // Without a sequencer the status stays kLobbyConstructed, and update does nothing until
    // someone calls setStatus.
    if (const BoutSequencer* pSequencer = bout.getBoutSequencer()) {
        m_initializeEnd = pSequencer->getClock() + kInitializeTime;
        // The black screen stays for a moment and then fades to show the plates.
        setStatus(kLobbyInitialize, phaseEnd);
    }
    return true;
}

void BoutLobby::setupLayout(const engine::Rect& rectangle, float scale)
{
    if (m_pScreen) {
        m_pScreen->setupLayout(rectangle, scale);
    }
}

void BoutLobby::registerCharacterTapHint(const engine::RefPtr<CharacterTapHint>& pHint)
{
    m_pHint = pHint;
}

void BoutLobby::setStatus(LobbyStatus status, std::uint64_t phaseEnd)
{
    // Phase end and status are stored before the screen check, so the phases keep advancing
    // without a screen and only the visible effects are skipped.
    m_phaseEnd = phaseEnd;
    m_status = status;
    if (!m_pScreen) {
        return;
    }
    switch (status) {
    case kLobbyInitialize:
        m_pScreen->fadeIn(kFadeInDuration);
        break;
    case kLobbyStandBy:
        enterEveryCharacter();
        if (m_pHint) {
            m_pHint->setStatus(kHintStandBy);
        }
        break;
    case kLobbyCountdown:
        if (m_pHint) {
            m_pHint->setStatus(kHintCountdown);
        }
        break;
    default:
        break;
    }
}

void BoutLobby::enterEveryCharacter()
{
    // The bout given to init is not kept, so the fighters come from the bout that is active when
    // stand-by begins.
    const BoutSystem* pBout = BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
    const BoutCharacterManager* pCharacters = pBout ? pBout->getCharacterManager() : nullptr;
    if (!pCharacters) {
        return;
    }
    for (const engine::RefPtr<BoutCharacter>& pCharacter : pCharacters->getCharacters()) {
        // The sign of the home direction picks the side: above zero is blue, zero or below is red.
        enterCharacter(pCharacter->getJobID(), pCharacter->getAvatarShape(), pCharacter->getElemental(),
                       pCharacter->getHomeDir() > 0.0f, pCharacter->getHomePosition());
    }
}

void BoutLobby::update(std::uint64_t now)
{
    switch (m_status) {
    case kLobbyInitialize:
        // The end itself still belongs to this phase: with a start at 10000, stand-by begins at
        // the first update after 12000.
        if (now > m_initializeEnd) {
            setStatus(kLobbyStandBy, m_phaseEnd);
        }
        break;
    case kLobbyStandBy:
        // Stand-by does not end here. Past the phase end the hint merely stops being updated until
        // setStatus is called.
        if (now <= m_phaseEnd) {
            showRemainingTime(now);
        }
        break;
    case kLobbyCountdown:
        // The start does not wait for a hint, so the plates never stay for the whole bout.
        if (now <= m_phaseEnd) {
            showRemainingTime(now);
        } else {
            setStatus(kLobbyStarted, m_phaseEnd);
            if (m_pScreen) {
                m_pScreen->fadeOut();
            }
        }
        break;
    default:
        break;
    }
}

void BoutLobby::showRemainingTime(std::uint64_t now) const
{
    if (m_pHint) {
        m_pHint->setRemainingTime(static_cast<int>(getRemainingTimeInSecond(now, m_phaseEnd)));
    }
}

void BoutLobby::enterCharacter(int jobId, const ShapeInfo* pShape, int element, bool blue,
                               const engine::Vec2& position)
{
    if (m_pScreen) {
        // After the start the common fade-out has already run, so a fighter who enters then gets a
        // plate that leaves on its own.
        m_pScreen->insertCharacterInfo(jobId, pShape, element, blue, position, m_status == kLobbyStarted);
    }
}

void BoutLobby::terminate()
{
    // The field was given the screen as a component, so the screen is detached first; dropping the
    // reference alone would not take it off the display.
    if (m_pScreen) {
        m_pScreen->removeFromParent();
    }
    m_pScreen = nullptr;
    m_pHint = nullptr;
}

} // namespace jqv::battlePvP
