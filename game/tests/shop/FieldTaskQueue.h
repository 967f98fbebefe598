#pragma once

#include "hud/task/FieldEffectController.h"

#include "engine/loop/Director.h"

// The field's presentation queue, running on the scheduler's frames as the field scene runs it.
class FieldTaskQueue {
public:
    FieldTaskQueue()
    {
        jqv::FieldEffectController::initialize();
        jqv::FieldEffectController::setStateFlg(jqv::FieldEffectController::kState_Running);
        engine::Director::getInstance().getScheduler().scheduleUpdate(
            this, 0, false, [](float dt) { jqv::FieldEffectController::update(dt); });
    }
    ~FieldTaskQueue()
    {
        engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
        jqv::FieldEffectController::terminate();
    }
    FieldTaskQueue(const FieldTaskQueue&) = delete;
    FieldTaskQueue& operator=(const FieldTaskQueue&) = delete;
};
