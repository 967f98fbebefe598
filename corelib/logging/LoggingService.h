#pragma once

#include "corelib/foundation/Mutex.h"
#include "corelib/task/Task.h"

#include <ostream>

namespace tavol {

// Writes "[time] [PRIORITY] [TAG] text" lines whose priority is within the
// threshold. Each line is written whole under the service's mutex.
class LoggingService : public Task {
public:
    enum LOG_PRIORITY {
        EMERGENCY = 0,
        ALERT = 1,
        CRITICAL = 2,
        ERROR = 3,
        WARN = 4,
        NOTICE = 5,
        INFO = 6,
        DEBUG = 7,
    };

    static constexpr unsigned int TEXT_SIZE = 512;

    LoggingService();

    void onPreStart() override;
    int onStart() override;
    int onExecute() override;
    int onEnd() override;
    void onHandleMessage(const SmartPtr<Message>& message) override;

    // Raises LoggingServiceNoDestinationException without a stream and
    // LoggingServiceTooLongMessageException when the text cannot be formatted.
    void loggingEvent(LOG_PRIORITY priority, const char* tag, const char* format, ...)
        __attribute__((format(printf, 4, 5)));

    // The one entry used everywhere: finds the service by task id on the
    // engine and never raises.
    static void loggingEvent(int taskId, LOG_PRIORITY priority, const char* tag, const char* format, ...)
        __attribute__((format(printf, 4, 5)));

    // The deferred form: posts the line to the engine, written in a later update.
    static void dispatchLoggingEventMessage(int taskId, LOG_PRIORITY priority, const char* tag,
                                            const char* format, ...) __attribute__((format(printf, 4, 5)));

    void setOutputStream(std::ostream* stream);
    std::ostream* getOutputStream();
    void setThreshold(int threshold);
    int getThreshold();
    bool isWritable(int priority);

protected:
    ~LoggingService() override;

private:
    // The text is written as it stands; a "%" in it is not read again.
    void writeText(int priority, const char* tag, const char* text);

    std::ostream* m_pStream;
    int m_threshold = 0;
    // Guards m_pStream and m_threshold, so lines from any thread come out whole.
    foundation::Mutex m_mutex;
};

std::ostream& operator<<(std::ostream& out, LoggingService::LOG_PRIORITY priority);

} // namespace tavol
