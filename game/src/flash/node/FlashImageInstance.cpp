/*
 * Draws a placed image through a list of shared sprites, which addSprite() keeps sorted by order
 * number with one sprite per order. prepare() places the node and asks the player for sprites;
 * adding a sprite sets its colour, position and scale, and draw() renews colour, blend mode and
 * flip before passing on the world matrix. A listed sprite has this node as its parent, so every
 * way out of the list clears that link.
 */
#include "flash/node/FlashImageInstance.h"

#include "base/debug/AssertLog.h"
#include "flash/player/FlashPlayer.h"
#include "flash/player/FlashSprite.h"
#include "flash/resource/FlashResourceImageItem.h"

#include <algorithm>

namespace jqv {

namespace {

std::uint8_t toByte(float component)
{
    // Clamped before the cast, since converting an out-of-range float to a byte is undefined. The
    // fraction is cut off: 0.5 gives 127, and 1.2 gives 255.
    return static_cast<std::uint8_t>(std::clamp(component * 255.0f, 0.0f, 255.0f));
}

} // namespace

FlashImageInstance::FlashImageInstance(const FlashInitParam& param, FlashFrame* pFrame,
                                       const FlashResource::ImageInstance* pInstance)
    : FlashInstance(param, pFrame), m_pResourceInstance(pInstance)
{
    readElement(pInstance);
}

FlashImageInstance::~FlashImageInstance()
{
    removeAllSprite();
}

std::string FlashImageInstance::getLibraryItemName() const
{
    const FlashResource* pOwner = m_pResourceInstance ? m_pResourceInstance->getOwner() : nullptr;
    if (!pOwner) {
        return std::string();
    }
    // A negative index becomes a huge unsigned number here and fails the range test below.
    const auto index = static_cast<std::size_t>(m_pResourceInstance->getLibraryIndex());
    return index < pOwner->getImages().size() ? pOwner->getImages()[index].getName() : std::string();
}

void FlashImageInstance::setVisible(bool visible)
{
    FlashInstance::setVisible(visible);
}

void FlashImageInstance::prepare()
{
    FlashInstance::prepare();
    if (FlashPlayer* pPlayer = getPlayer()) {
        pPlayer->createSprite(*this);
    }
}

void FlashImageInstance::addSprite(int order, std::shared_ptr<FlashSprite> pSprite)
{
    if (!pSprite) {
        debug::logAssertFailure("null pointer");
        return;
    }
    // Must come before the search, because erasing invalidates iterators, and before setParent(),
    // because a sprite added again at its own order has its parent cleared here. Adding order 3 to
    // 1, 3, 5 first leaves 1, 5, then inserts before 5.
    removeSprite(order);
    const auto at = std::find_if(m_sprites.begin(), m_sprites.end(),
                                 [order](const auto& pOther) { return pOther->getOrder() > order; });
    pSprite->setParent(this);
    pSprite->setOrder(order);
    updateSprite(*m_sprites.insert(at, std::move(pSprite)));
}

void FlashImageInstance::removeSprite(int order)
{
    m_sprites.erase(std::remove_if(m_sprites.begin(), m_sprites.end(),
                                   [order](const auto& pSprite) {
                                       if (pSprite->getOrder() != order) {
                                           return false;
                                       }
                                       // Done inside the predicate, because remove_if leaves
                                       // unspecified values in the tail that is erased afterwards.
                                       pSprite->setParent(nullptr);
                                       return true;
                                   }),
                    m_sprites.end());
}

void FlashImageInstance::removeSprite(const std::shared_ptr<FlashSprite>& pSprite)
{
    const auto from = std::remove(m_sprites.begin(), m_sprites.end(), pSprite);
    if (from != m_sprites.end() && pSprite) {
        pSprite->setParent(nullptr);
    }
    m_sprites.erase(from, m_sprites.end());
}

void FlashImageInstance::removeAllSprite()
{
    // Sprites are shared and may outlive this node, so none may keep it as parent.
    for (const auto& pSprite : m_sprites) {
        pSprite->setParent(nullptr);
    }
    m_sprites.clear();
}

std::shared_ptr<FlashSprite> FlashImageInstance::getSpriteAtOrder(int order) const
{
    const auto it = std::find_if(m_sprites.begin(), m_sprites.end(),
                                 [order](const auto& pSprite) { return pSprite->getOrder() == order; });
    return it != m_sprites.end() ? *it : nullptr;
}

void FlashImageInstance::updateSprite(std::shared_ptr<FlashSprite>& pSprite)
{
    if (!pSprite) {
        return;
    }
    const FlashColorBlending::Color& color = getBlending().getMultiColor();
    pSprite->setColor({toByte(color[0]), toByte(color[1]), toByte(color[2]), toByte(color[3])});
    const Eigen::Vector2f point =
        m_pResourceInstance ? m_pResourceInstance->getTransformPoint() : Eigen::Vector2f::Zero();
    // Shifts the image back by its scaled transform point: (10, 20) at scale 2 gives (-20, -40).
    // draw() renews neither position nor scale, so a later scale change needs another
    // updateSprite().
    pSprite->setPosition(-point.cwiseProduct(getScale()));
    pSprite->setScale(getScale());
}

void FlashImageInstance::draw(const Transform& parent, DrawFlags flags)
{
    if (!isVisible()) {
        return;
    }
    // Has to run before getTransform(), which only returns the stored matrix.
    transform();
    const Transform world = parent * getTransform();
    const FlashColorBlending::Color& color = getBlending().getMultiColor();
    const FlashSprite::Color byteColor{toByte(color[0]), toByte(color[1]), toByte(color[2]),
                                       toByte(color[3])};
    const FlashResource::BlendType blendType = getBlending().getMultiBlendMode();
    for (const auto& pSprite : m_sprites) {
        pSprite->setColor(byteColor);
        pSprite->setBlendType(blendType);
        pSprite->setFlippedX(flags.all());
        pSprite->draw(world, flags);
    }
}

} // namespace jqv
