#pragma once

#include <string>

namespace standin {

// The priorities of the Android log.
enum AndroidLogPriority : int {
    kAndroidLogUnknown = 0,
    kAndroidLogDefault = 1,
    kAndroidLogVerbose = 2,
    kAndroidLogDebug = 3,
    kAndroidLogInfo = 4,
    kAndroidLogWarn = 5,
    kAndroidLogError = 6,
    kAndroidLogFatal = 7,
    kAndroidLogSilent = 8,
};

// The Android log calls with their shape: here each call writes one line "[priority][tag] text" to
// the engine log's sink, the priority as its number and the text as given. They return 1.
int androidLogWrite(int priority, const char* tag, const char* text);
int androidLogPrint(int priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

std::string androidLogLine(int priority, const char* tag, const char* text);

} // namespace standin
