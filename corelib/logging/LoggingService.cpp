/*
 * Turns log calls into lines on an output stream, by three routes. The member loggingEvent formats
 * and writes at once, raising on failure; the static one finds the service through the engine and
 * swallows exceptions; dispatchLoggingEventMessage formats in the caller and posts a
 * LoggingMessage, which onHandleMessage writes later. Lines that get through are written by
 * writeText, which checks the threshold and writes under m_mutex. A lower number is more urgent,
 * and a line passes when its priority is not above the threshold.
 */
#include "corelib/logging/LoggingService.h"

#include "corelib/foundation/TimeUtil.h"
#include "corelib/logging/LoggingMessage.h"
#include "corelib/task/Engine.h"

#include <cstdarg>
#include <cstdio>
#include <iostream>
#include <mutex>

namespace tavol {

namespace {

const char* priorityName(int priority)
{
    static const char* const names[] = {"EMERGENCY", "ALERT",  "CRITICAL", "ERROR",
                                        "WARN",      "NOTICE", "INFO",     "DEBUG"};
    // A priority outside 0 to 7 gets an empty name, so its line shows "[]" in that place.
    if (priority < 0 || priority > LoggingService::DEBUG) {
        return "";
    }
    return names[priority];
}

// Formats into text; false when the formatter fails.
bool formatText(char (&text)[LoggingService::TEXT_SIZE], const char* format, va_list arguments)
{
    // vsnprintf returns the full length even when it cuts the text, so a 600-character result
    // counts as success and is kept as its first 511 characters; only a negative return means
    // failure.
    return std::vsnprintf(text, sizeof(text), format, arguments) >= 0;
}

} // namespace

LoggingService::LoggingService() : m_pStream(&std::cout)
{
}

LoggingService::~LoggingService() = default;

void LoggingService::onPreStart()
{
}

int LoggingService::onStart()
{
    return 1;
}

int LoggingService::onExecute()
{
    return 0;
}

int LoggingService::onEnd()
{
    return 1;
}

void LoggingService::onHandleMessage(const SmartPtr<Message>& message)
{
    if (message.isNull()) {
        throw NullPointerException();
    }
    if (message->getType() != Message::TYPE_LOGGING) {
        return;
    }
    const LoggingMessage* logging = dynamic_cast<const LoggingMessage*>(message.get());
    // setType is public, so the type number alone does not prove the class; the cast does.
    if (logging == nullptr) {
        return;
    }
    writeText(logging->getPriority(), logging->getTag().c_str(), logging->getText().c_str());
}

void LoggingService::loggingEvent(LOG_PRIORITY priority, const char* tag, const char* format, ...)
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    // With a threshold of 4, WARN (4) and ERROR (3) pass and INFO (6) is dropped. The initial
    // threshold of 0 lets only EMERGENCY through until setThreshold is called.
    if (m_threshold < priority) {
        return;
    }
    if (m_pStream == nullptr) {
        throw LoggingServiceNoDestinationException();
    }
    char text[TEXT_SIZE];
    va_list arguments;
    va_start(arguments, format);
    const bool formatted = formatText(text, format, arguments);
    va_end(arguments);
    if (!formatted) {
        throw LoggingServiceTooLongMessageException();
    }
    // writeText locks m_mutex again on this thread while it is already held here, so the call
    // relies on the mutex being recursive.
    writeText(priority, tag, text);
}

void LoggingService::loggingEvent(int taskId, LOG_PRIORITY priority, const char* tag, const char* format, ...)
{
    try {
        Engine* engine = DynamicSingleton<Engine>::m_pPtr;
        if (engine == nullptr || taskId == Task::INVALID_ID) {
            return;
        }
        SmartPtr<LoggingService> service = engine->search<LoggingService>(taskId);
        // Tested before formatting to spare the work for a filtered line. writeText tests again,
        // because the threshold can change once isWritable has released the mutex.
        if (service.isNull() || !service->isWritable(priority)) {
            return;
        }
        char text[TEXT_SIZE];
        va_list arguments;
        va_start(arguments, format);
        const bool formatted = formatText(text, format, arguments);
        va_end(arguments);
        if (formatted) {
            service->writeText(priority, tag, text);
        }
    } catch (...) {
    }
}

void LoggingService::dispatchLoggingEventMessage(int taskId, LOG_PRIORITY priority, const char* tag,
                                                 const char* format, ...)
{
    char text[TEXT_SIZE];
    va_list arguments;
    va_start(arguments, format);
    // Formatted now rather than on handling, since the arguments and the strings they point to
    // need not outlive this call.
    const bool formatted = formatText(text, format, arguments);
    va_end(arguments);
    if (!formatted) {
        throw LoggingServiceTooLongMessageException();
    }
    Engine* engine = DynamicSingleton<Engine>::m_pPtr;
    if (engine == nullptr) {
        return;
    }
    // The threshold is not consulted here; it applies when the service handles the message.
    engine->dispatchMsg(0, SmartPtr<Message>(new LoggingMessage(0, taskId, priority, tag, text)));
}

// Adds no newline, so the caller's text must end with its own or the next line follows on
// directly.
void LoggingService::writeText(int priority, const char* tag, const char* text)
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    if (m_threshold < priority) {
        return;
    }
    if (m_pStream == nullptr) {
        throw LoggingServiceNoDestinationException();
    }
    *m_pStream << "[" << foundation::TimeUtil::getNowTime() << "] "
               << "[" << priorityName(priority) << "] "
               << "[" << (tag != nullptr ? tag : "") << "] " << text;
}

// The stream is not owned: it must outlive its use here. After a null, lines within the threshold
// raise LoggingServiceNoDestinationException.
void LoggingService::setOutputStream(std::ostream* stream)
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    m_pStream = stream;
}

std::ostream* LoggingService::getOutputStream()
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    return m_pStream;
}

void LoggingService::setThreshold(int threshold)
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    m_threshold = threshold;
}

int LoggingService::getThreshold()
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    return m_threshold;
}

bool LoggingService::isWritable(int priority)
{
    std::lock_guard<foundation::Mutex> lock(m_mutex);
    return m_threshold >= priority;
}

std::ostream& operator<<(std::ostream& out, LoggingService::LOG_PRIORITY priority)
{
    return out << priorityName(priority);
}

} // namespace tavol
