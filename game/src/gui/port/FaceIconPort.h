#pragma once

#include "base/port/FeaturePorts.h"
#include "field_avatar/ShapeInfo.h"
#include "sprite/Sprite.h"

#include <functional>
#include <memory>

namespace jqv {

// The face icon service of the field characters, which is built above the toolkit.
class FaceIconPort {
public:
    static constexpr const char* kName = "FaceIconPort";

    // The request's appearance and the face drawn from it, or null when none could be drawn.
    using Callback = std::function<void(const std::shared_ptr<ShapeInfo>& pShape, Sprite* pFace)>;

    virtual ~FaceIconPort() = default;

    // Queues a request and returns; the callback runs later on the main thread. Without the service no
    // face can be drawn, so the answer is no face, at once.
    virtual void requestFaceIcon(const ShapeInfo& shape, const Callback& callback)
    {
        FeaturePorts::logNotWired(kName, __func__);
        if (callback) {
            callback(std::make_shared<ShapeInfo>(shape), nullptr);
        }
    }
};

} // namespace jqv
