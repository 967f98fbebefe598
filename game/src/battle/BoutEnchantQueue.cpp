/*
 * Stacks the status names of one character and retires them from the front on the sequencer's
 * clock. Callers add names first and then call startPlay, which builds the labels, starts the
 * first three and sets the time of the first flick. From then on stateActive slides the names
 * towards their lines, removes the front one at each flick and lets the next hidden one appear.
 * The character is found by its id each time, so its departure or death empties the stack.
 */
#include "battle/BoutEnchantQueue.h"

#include "battle/BattleSystem.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutEnchantName.h"
#include "battle/BoutField.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSystem.h"

#include <algorithm>
#include <array>

namespace jqv {

namespace {

// One delay for each line from the top, so the array must have as many entries as there are shown
// names.
constexpr std::array<float, BoutEnchantQueue::kShownNames> kAppearDelays{0.1f, 0.15f, 0.2f};
constexpr float kTopY = 90.0f;
constexpr float kLineHeight = 30.0f;
constexpr float kFollowShare = 0.05f;

const BoutSequencer* activeSequencer()
{
    const BoutSystem* pBout = BattleSystem::getActiveBout();
    return pBout ? pBout->getBoutSequencer() : nullptr;
}

} // namespace

BoutEnchantQueue::~BoutEnchantQueue() = default;

BoutEnchantQueue* BoutEnchantQueue::create(std::uint64_t character, float x, float y)
{
    auto* pQueue = new BoutEnchantQueue(character);
    return engine::finishCreate(pQueue, pQueue->init(x, y));
}

bool BoutEnchantQueue::init(float x, float y)
{
    // Finding the character also proves that a bout is active, which is why pBout is used below
    // without a null test.
    if (!BoutObject<BoutEnchantQueue>::init() || !findCharacter()) {
        return false;
    }
    setPosition(x, y);
    BoutSystem* pBout = BattleSystem::getActiveBout();
    if (BoutField* pField = pBout->getField()) {
        pField->addObject(kDisplayPriority, this);
    }
    changeState(&BoutEnchantQueue::stateActive);
    return true;
}

BoutCharacter* BoutEnchantQueue::findCharacter() const
{
    const BoutSystem* pBout = BattleSystem::getActiveBout();
    const BoutCharacterManager* pCharacters = pBout ? pBout->getCharacterManager() : nullptr;
    return pCharacters ? pCharacters->getCharacterByCUID(m_character) : nullptr;
}

void BoutEnchantQueue::onEnter()
{
    BoutObject<BoutEnchantQueue>::onEnter();
    scheduleUpdate();
}

void BoutEnchantQueue::onExit()
{
    unscheduleUpdate();
    removeAll();
    BoutObject<BoutEnchantQueue>::onExit();
}

void BoutEnchantQueue::addEnchantName(const std::string& text)
{
    const auto found = std::find_if(m_names.begin(), m_names.end(),
                                    [&text](const auto& pName) { return pName->getText() == text; });
    // Adding the same text three times leaves one entry with count 3. A name that has already been
    // flicked out is no longer found and starts a new entry.
    if (found != m_names.end()) {
        (*found)->countOnce();
        return;
    }
    if (BoutEnchantName* pName = BoutEnchantName::create(*this, text)) {
        pName->countOnce();
        m_names.emplace_back(pName);
    }
}

void BoutEnchantQueue::startPlay()
{
    // Labels come first, for hidden names too, because the appearance animation needs a label to
    // act on.
    for (const auto& pName : m_names) {
        pName->setupEnchantCount();
    }
    for (std::size_t k = 0; k < kShownNames && k < m_names.size(); ++k) {
        if (!m_names[k]->isStarted()) {
            m_names[k]->startAnimating(kAppearDelays[k]);
        }
    }
    if (const BoutSequencer* pSequencer = activeSequencer()) {
        // Each call restarts the wait: at clock 5000 the next flick is due at 6000.
        m_nextFlickTime = pSequencer->getClock() + kFirstFlick;
        return;
    }
    // Without a sequencer there is no clock to retire the names by, so they are dropped at once.
    removeAll();
}

void BoutEnchantQueue::removeAll()
{
    // The names hold the queue; letting go of them breaks that cycle.
    const std::vector<engine::RefPtr<BoutEnchantName>> names = std::move(m_names);
    m_names.clear();
    for (const auto& pName : names) {
        pName->removeFromParent(true);
    }
}

float BoutEnchantQueue::stateActive(float time)
{
    moveNames();
    if (m_names.empty()) {
        return time;
    }
    const BoutCharacter* pCharacter = findCharacter();
    if (!pCharacter || pCharacter->isDead()) {
        // This empties m_names, and a flick falling due in the same update then finds nothing to
        // do.
        quitAll();
    }
    const BoutSequencer* pSequencer = activeSequencer();
    if (pSequencer && pSequencer->getClock() >= m_nextFlickTime) {
        flick();
        // Counted from the current clock, so a late update is not caught up: a flick due at 6000
        // but run at 6010 sets the next to 6260.
        m_nextFlickTime = pSequencer->getClock() + kFlickInterval;
    }
    return time;
}

void BoutEnchantQueue::moveNames()
{
    for (std::size_t k = 0; k < m_names.size(); ++k) {
        BoutEnchantName& name = *m_names[k];
        const float target = kTopY - kLineHeight * static_cast<float>(k);
        // Covers 5% of the remaining gap per update: lines lie at 90, 60, 30 and so on, and a name
        // moving from 60 to 90 goes to 61.5 first.
        name.setPositionY(name.getPositionY() + (target - name.getPositionY()) * kFollowShare);
    }
}

void BoutEnchantQueue::quitAll()
{
    const std::vector<engine::RefPtr<BoutEnchantName>> names = std::move(m_names);
    m_names.clear();
    for (const auto& pName : names) {
        pName->startQuiting();
    }
}

void BoutEnchantQueue::flick()
{
    if (!m_names.empty() && m_names.front()->isStarted()) {
        // Keeps the name alive after the erase drops the vector's reference.
        const engine::RefPtr<BoutEnchantName> pFirst = m_names.front();
        m_names.erase(m_names.begin());
        pFirst->startQuiting();
    }
    // With four names, removing the front moves the fourth to index 2, where it appears without
    // delay. With fewer than three left, nothing is waiting to be shown.
    if (m_names.size() >= kShownNames && !m_names[kShownNames - 1]->isStarted()) {
        m_names[kShownNames - 1]->startAnimating(0.0f);
    }
}

} // namespace jqv
