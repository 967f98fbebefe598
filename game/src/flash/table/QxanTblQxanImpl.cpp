/*
 * Keeps an in-memory index of play times and labels by name, filled from a protobuf table file.
 * Loading reads the file, parses it and merges its documents into the map, and both queries go
 * through the same lookup. Durations stay in ticks until asked for, while label times are
 * converted once, during loading.
 */
#include "flash/table/QxanTblQxanImpl.h"

#include "base/logging/Log.h"
#include "flash/table/TableFile.h"
#include "flash/table/qxan.table.pb.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qxan {

namespace {

// Covers a null path or a failed read only; bytes that fail to parse still end in 0.
constexpr int kUnreadable = -100;

} // namespace

int QxanTbl::QxanImpl::initialize(const char* path)
{
    jqv::TableFile file;
    if (path == nullptr || !file.read(path)) {
        return kUnreadable;
    }
    onLoad(file.data(),
           static_cast<int>(std::min<std::size_t>(file.size(), std::numeric_limits<int>::max())));
    return 0;
}

int QxanTbl::QxanImpl::getPlayTime(const char* name) const
{
    const QxanOne* pEntry = find(name);
    return pEntry != nullptr ? toMilliseconds(pEntry->duration, pEntry->timeScale) : 0;
}

const std::vector<LabelInfo>& QxanTbl::QxanImpl::getLabels(const char* name) const
{
    // Static, so the reference returned for an unknown name outlives the call.
    static const std::vector<LabelInfo> s_none;
    const QxanOne* pEntry = find(name);
    return pEntry != nullptr ? pEntry->labels : s_none;
}

void QxanTbl::QxanImpl::onLoad(const void* data, int size)
{
    table::Table table;
    if (!jqv::TableFile::parse(table, data, size > 0 ? static_cast<std::size_t>(size) : 0)) {
        jqv::log::push(jqv::log::Flash, jqv::log::Error,
                       "[QxanTbl] the animation index did not parse whole; its decoded part is used.");
    }
    for (const table::Document& document : table.documents()) {
        // A repeated name keeps the duration and time scale of its first document. With 30 ticks
        // per second stored, frame index 60 of a later document becomes 2000 ms whatever scale
        // that document carries.
        const auto [position, inserted] = m_entries.try_emplace(document.name());
        QxanOne& entry = position->second;
        if (inserted) {
            entry.duration = document.duration();
            entry.timeScale = document.timescale();
        }
        for (const table::Frame& frame : document.frames()) {
            entry.labels.push_back(LabelInfo{frame.label(), toMilliseconds(frame.index(), entry.timeScale),
                                             toMilliseconds(frame.duration(), entry.timeScale)});
        }
    }
}

int QxanTbl::QxanImpl::toMilliseconds(int ticks, int timeScale)
{
    if (timeScale <= 0) {
        return 0;
    }
    // Widened first: 3,000,000 ticks times 1000 overflows 32 bits, though at 30 ticks per second
    // the result, 100,000,000, fits.
    const std::int64_t milliseconds = static_cast<std::int64_t>(ticks) * 1000 / timeScale;
    if (milliseconds > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (milliseconds < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(milliseconds);
}

const QxanTbl::QxanImpl::QxanOne* QxanTbl::QxanImpl::find(const char* name) const
{
    if (name == nullptr) {
        return nullptr;
    }
    const auto found = m_entries.find(name);
    return found != m_entries.end() ? &found->second : nullptr;
}

} // namespace qxan
