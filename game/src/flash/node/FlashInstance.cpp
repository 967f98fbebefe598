/*
 * Gives frame elements their common behaviour: play and stop switch visibility together with the
 * state, and the placement comes from the element's resource matrix, not from the actor's scale
 * and rotation.
 */
#include "flash/node/FlashInstance.h"

#include "base/debug/AssertLog.h"

namespace jqv {

FlashInstance::FlashInstance(const FlashInitParam& param, FlashFrame* pFrame)
    : m_pPlayer(param.pPlayer), m_pClip(param.pClip), m_pFrame(pFrame)
{
    if (!m_pPlayer || !m_pClip) {
        debug::logAssertFailure("Null pointer.");
    }
}

void FlashInstance::play()
{
    setVisible(true);
    setState(kStatePlaying);
}

void FlashInstance::stop()
{
    setVisible(false);
    setState(kStateStopped);
}

void FlashInstance::readElement(const FlashResource::Instance* pInstance)
{
    m_blending =
        FlashColorBlending::createFrom(pInstance ? pInstance->getBlendType() : FlashResource::BlendType{});
}

void FlashInstance::prepare()
{
    const FlashResource::Instance* pInstance = getInstanceResource();
    if (!pInstance) {
        return;
    }
    const FlashResource::Matrix& m = pInstance->getMatrix();
    const Eigen::Vector2f& point = pInstance->getTransformPoint();
    // Applies the matrix's linear part to the transform point, with M10 carrying y into x: M00 =
    // 2, M10 = 1 and point (10, 5) give x = 25.
    setPosition(Eigen::Vector2f(m.getM00() * point.x() + m.getM10() * point.y(),
                                m.getM01() * point.x() + m.getM11() * point.y()));
}

void FlashInstance::transform()
{
    // Converts on every call, without the dirty check of FlashActor::transform(); with no resource
    // the matrix stays as it was.
    if (const FlashResource::Instance* pInstance = getInstanceResource()) {
        pInstance->getMatrix().convertToAffineTransform(getPosition(), transformRef());
    }
}

} // namespace jqv
