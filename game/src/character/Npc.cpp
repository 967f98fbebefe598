/*
 * Runs a character that can be talked to and the speech bubble above it. Entering the scene starts
 * loading the bubble's animation, whose completion adds it hidden as a child. From then on each
 * update moves the bubble along with the actor and starts or stops it by the distance to the own
 * character. The same distance decides whether a talk request is sent.
 */
#include "character/Npc.h"

#include "base/object/CCMakeShared.h"
#include "character/CharacterManager.h"
#include "character/actor/CharacterActor.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"

#include "engine/actions/Show.h"

#include "protocol/common/t_CUID.h"
#include "protocol/runtime/PairValue.h"

#include <limits>

namespace jqv::character {

namespace {

constexpr float kBubbleZ = 0.05f;
constexpr int kBubbleZOrder = 3;
constexpr float kBubbleRaise = 25.0f;

const engine::Color3B kNameFill(0, 255, 192);
const engine::Color3B kNameEdge(13, 65, 84);

} // namespace

Npc* Npc::create(unsigned int motionObject)
{
    auto* pNpc = new Npc;
    return engine::finishCreate(pNpc, pNpc->init(motionObject, 0.0f, PlayerFieldNameInfo()));
}

Npc::~Npc()
{
    if (m_pBubble != nullptr) {
        // The bubble may be held elsewhere and outlive this object, so the callback pointing here
        // is removed.
        m_pBubble->setRepeatCallback(nullptr, nullptr);
    }
}

bool Npc::talkedBy()
{
    const bool near = getDistanceWithSelfPlayer() < kTalkRange;
    if (near) {
        if (GmClContract* pContract = NetworkManager::getGmCl()) {
            pContract->C_GMCL_CHAR_TALK_REQ(GmClProto::pairFromUInt64<GmClProto::t_CUID>(getCUID()));
        }
    }
    // Reports the distance alone: true is also returned without a connection, when nothing was
    // sent.
    return near;
}

float Npc::getDistanceWithSelfPlayer() const
{
    const Character* pSelf = CharacterManager::getInstance().getSelfCharacter();
    if (pSelf == nullptr) {
        // Larger than both ranges, so without an own character there is no talk and the bubble is
        // left as it is.
        return std::numeric_limits<float>::max();
    }
    return getPosition().distance(pSelf->getPosition());
}

bool Npc::isPresentSelfPlayerWithinRange(float range) const
{
    return getDistanceWithSelfPlayer() < range;
}

void Npc::onEnter()
{
    Player::onEnter();
    setNameLabelColor(kNameFill, kNameEdge);
    setShadowVisible(false);
    // Entering again reuses the bubble that was already built.
    if (m_pBubble != nullptr) {
        return;
    }
    // The callback's shared pointer keeps this object alive until the load has ended.
    const std::shared_ptr<Npc> pKept = cc_make_shared(this);
    ResourceManager::load<FlashResource>(kBubblePath, [pKept](const std::shared_ptr<Resource>& pResource) {
        pKept->onLoadCompleteResource(pResource);
    });
}

void Npc::onLoadCompleteResource(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    // Entering twice before the first load ends starts two loads; the second one finds the bubble
    // in place and stops here.
    if (pFlash == nullptr || m_pBubble != nullptr) {
        return;
    }
    m_pBubble = FlashPlayer::create(pFlash);
    if (m_pBubble == nullptr) {
        return;
    }
    m_pBubble->setPositionZ(kBubbleZ);
    m_pBubble->setVisible(false);
    addChild(m_pBubble.get(), kBubbleZOrder);
    m_pBubble->setRepeatCallback(this, static_cast<FlashPlayer::RepeatFunction>(&Npc::onRepeateCallback));
}

void Npc::onRepeateCallback(engine::Ref* /*pPlayer*/)
{
    // The bubble loops its tail from the "[loopFrame]" label, or from its start without one.
    const float loopTime = m_pBubble->getLoopTime();
    m_pBubble->seek(loopTime == FlashPlayer::kNoLoopTime ? 0.0f : loopTime);
}

void Npc::update(float dt)
{
    Player::update(dt);
    if (m_pBubble != nullptr) {
        updateBubble();
    }
}

void Npc::updateBubble()
{
    if (getActor() != nullptr) {
        m_pBubble->setPosition(getActor()->getModel().getPivot() + engine::Vec2(0.0f, kBubbleRaise));
    }
    const float distance = getDistanceWithSelfPlayer();
    if (distance < kTalkRange) {
        // A bubble already playing is not restarted, otherwise it would jump back to its first
        // frame on each update.
        if (m_pBubble->getState() != FlashPlayer::kStatePlaying) {
            m_pBubble->play(0.0f);
            m_pBubble->runAction(engine::Show::create());
        }
    } else if (distance < kBubbleStopRange) {
        // At 240 the bubble plays, from 250 up to just under 300 it is paused and hidden, and at
        // 300 or more nothing is called.
        m_pBubble->pauseAnimation();
        m_pBubble->setVisible(false);
    }
}

} // namespace jqv::character
