#pragma once

#include "RecordingTask.h"

#include "hud/task/FieldEffectController.h"

#include <memory>
#include <string>
#include <vector>

// Runs the field presentation queue for a test and empties and stops it again afterwards.
class QueueGuard {
public:
    QueueGuard()
    {
        reset();
        jqv::FieldEffectController::setStateFlg(jqv::FieldEffectController::kState_Running);
    }
    ~QueueGuard() { reset(); }
    QueueGuard(const QueueGuard&) = delete;
    QueueGuard& operator=(const QueueGuard&) = delete;

    static void reset()
    {
        jqv::FieldEffectController::clear();
        jqv::FieldEffectController::setStateFlg(jqv::FieldEffectController::kState_Stopped);
    }
};
