/*
 * Redirects descriptors 1 and 2 into two unnamed temporary files, so output is caught whether it
 * comes through iostreams, stdio or plain writes. The constructor saves the old descriptors,
 * restore() puts them back, and take() restores before it reads the files. A descriptor of -1
 * marks what is already given back, which lets the destructor follow take().
 */
#include "testing/output/ProcessOutputCapture.h"

#include <cstdio>
#include <iostream>

#include <stdlib.h>
#include <unistd.h>

namespace testkit {

namespace {

// An unnamed file: it goes with its last descriptor.
int anonymousFile()
{
    char name[] = "/tmp/process-output-XXXXXX";
    const int descriptor = ::mkstemp(name);
    if (descriptor >= 0) {
        ::unlink(name);
    }
    return descriptor;
}

void flushEverything()
{
    std::cout.flush();
    std::cerr.flush();
    std::clog.flush();
    std::fflush(nullptr);
}

std::string readFrom(int descriptor)
{
    std::string text;
    // The writes moved the offset this descriptor shares with the redirected stream, so reading
    // starts with a rewind.
    if (descriptor < 0 || ::lseek(descriptor, 0, SEEK_SET) < 0) {
        return text;
    }
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(descriptor, buffer, sizeof(buffer))) > 0) {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
}

} // namespace

ProcessOutputCapture::ProcessOutputCapture()
    : m_savedOutput(::dup(STDOUT_FILENO)), m_savedError(::dup(STDERR_FILENO)), m_outputFile(anonymousFile()),
      m_errorFile(anonymousFile())
{
    // Text buffered before the capture must reach the old streams, or it would land in the files.
    flushEverything();
    ::dup2(m_outputFile, STDOUT_FILENO);
    ::dup2(m_errorFile, STDERR_FILENO);
}

ProcessOutputCapture::~ProcessOutputCapture()
{
    restore();
    for (int descriptor : {m_outputFile, m_errorFile}) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
}

std::string ProcessOutputCapture::take()
{
    restore();
    // After a first take both descriptors are -1 and read as empty text.
    std::string text = readFrom(m_outputFile) + readFrom(m_errorFile);
    for (int* pDescriptor : {&m_outputFile, &m_errorFile}) {
        if (*pDescriptor >= 0) {
            ::close(*pDescriptor);
            *pDescriptor = -1;
        }
    }
    return text;
}

void ProcessOutputCapture::restore()
{
    if (m_savedOutput < 0 && m_savedError < 0) {
        return;
    }
    // Text still buffered belongs to the capture, so it is flushed before the streams switch back.
    flushEverything();
    if (m_savedOutput >= 0) {
        ::dup2(m_savedOutput, STDOUT_FILENO);
        ::close(m_savedOutput);
        m_savedOutput = -1;
    }
    if (m_savedError >= 0) {
        ::dup2(m_savedError, STDERR_FILENO);
        ::close(m_savedError);
        m_savedError = -1;
    }
}

} // namespace testkit
