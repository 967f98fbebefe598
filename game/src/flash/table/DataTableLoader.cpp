/*
 * Runs the loads of the two flash tables and logs a failed one with its result code, without
 * passing the failure on to the caller. A reload puts both loads into one posted call, so they run
 * back to back, motion table first.
 */
#include "flash/table/DataTableLoader.h"

#include "base/logging/Log.h"
#include "base/schedule/Synchronizer.h"
#include "flash/table/MatchTbl.h"
#include "flash/table/MotionTbl.h"

namespace jqv {

void DataTableLoader::loadMotionTable()
{
    const int result = MotionTbl::initialize(kBaseDirectory);
    if (result != 0) {
        log::push(log::Flash, log::Error, "[MotionTbl] initialize failed. result:%d", result);
    }
}

void DataTableLoader::loadPrefixMatchTable()
{
    const int result = prefix_matchtbl::MatchTbl::initialize(kBaseDirectory);
    if (result != 0) {
        log::push(log::Flash, log::Error, "[MatchTbl] initialize failed. result:%d", result);
    }
}

void DataTableLoader::reloadAfterPatch()
{
    schedule::Synchronizer::call([] {
        loadMotionTable();
        loadPrefixMatchTable();
    });
}

void DataTableLoader::terminate()
{
    MotionTbl::terminate();
    prefix_matchtbl::MatchTbl::terminate();
}

} // namespace jqv
