#pragma once

#include "hud/task/FieldEffectTask.h"
#include "system/warp/IWarpObserver.h"

#include <list>
#include <memory>

namespace jqv {

// Plays the field presentations one at a time, highest priority first, only while the field scene
// runs it and it is not stopped. Its state is static; the one instance exists to observe warps.
class FieldEffectController : public warp::IWarpObserver {
public:
    enum State : int { kState_Running = 0, kState_Stopped = 1 };

    static bool initialize();
    static void terminate();
    static std::shared_ptr<FieldEffectController> getInstance();

    static bool addTask(std::shared_ptr<FieldEffectTask> pTask);
    // Called once per frame by the field scene; starts at most one task.
    static void update(float dt);
    static bool isExistPlayingTask();
    static void setStateFlg(State state);
    static State getStateFlg() { return s_stateFlg; }
    static void clear();
    static std::size_t getWaitingTaskCount() { return s_listTask.size(); }
    static const std::shared_ptr<FieldEffectTask>& getExecutiveTask() { return s_taskExecutive; }

    // A warp stops the queue until the field scene runs it again.
    void onWarpBegan();
    bool onWarpBegan(const warp::WarpData& data) override;

private:
    static void deleteTask();

    static std::list<std::shared_ptr<FieldEffectTask>> s_listTask;
    static std::shared_ptr<FieldEffectTask> s_taskExecutive;
    // Stopped until the field scene has faded in for the first time.
    static State s_stateFlg;
};

} // namespace jqv
