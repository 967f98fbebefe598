/*
 * Numbers the states of a patch run; in `Patcher`, only `kRunningStateCompleted` publishes a
 * cache, and `kRunningStateInvalid` is the answer when there is no scheduler.
 */
#pragma once

namespace jqv::patcher {

// The patcher's state; callers compare these numbers.
enum RunningState : int {
    kRunningStateInvalid = 0,
    kRunningStateNotInitialized = 1,
    kRunningStateIdle = 2,
    kRunningStatePreparing = 3,
    kRunningStateErasing = 4,
    kRunningStateComparing = 5,
    kRunningStateDownloading = 6,
    kRunningStateReporting = 7,
    kRunningStateCompleted = 8,
    kRunningStateCanceled = 9,
    kRunningStateNetworkFailure = 10,
    kRunningStateNotEnoughStorage = 11,
};

} // namespace jqv::patcher
