#pragma once

namespace jqv {

// Loads the motion table (with its animation index) and the prefix match table from the base
// directory "./": at start-up, and again once a patch run has completed, so that they read the
// patched files.
class DataTableLoader {
public:
    static constexpr const char* kBaseDirectory = "./";

    DataTableLoader() = delete;

    // Main thread.
    static void loadMotionTable();
    // Main thread.
    static void loadPrefixMatchTable();
    // Any thread: the patcher reports a completed run on its own thread, while the tables belong to
    // the main thread. Queues both loads on the main thread's call queue, behind the patch file
    // list's refresh when that was posted first.
    static void reloadAfterPatch();
    // Main thread.
    static void terminate();
};

} // namespace jqv
