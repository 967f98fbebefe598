/*
 * Reads the placement data that image and symbol instances share, turning it to the y-up space.
 */
#include "flash/resource/FlashResourceInstance.h"

#include "base/debug/AssertLog.h"
#include "flash/resource/qxan.data.pb.h"

namespace jqv {

void FlashResource::Instance::read(const qxan::data::Instance& instance)
{
    const int blendMode = instance.blendmode();
    if (blendMode >= 0 && blendMode < kBlendTypeCount) {
        m_blendType = static_cast<BlendType>(blendMode);
    } else {
        // An out-of-range number is logged, and the blend type keeps its previous value.
        debug::logAssertFailure("Not implement, InstanceType");
    }
    m_matrix.read(instance.matrix());
    // A file point (10, 20) becomes (10, -20).
    m_transformPoint = Eigen::Vector2f(instance.transformpoint().x(), -instance.transformpoint().y());
}

} // namespace jqv
