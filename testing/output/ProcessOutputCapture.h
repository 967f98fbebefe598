#pragma once

#include <string>

namespace testkit {

// Sends the process's standard output and standard error into a file of its own while it lives,
// so that a test can show that nothing at all was printed. Not for tests that run threads which
// print meanwhile.
class ProcessOutputCapture {
public:
    ProcessOutputCapture();
    ~ProcessOutputCapture();

    ProcessOutputCapture(const ProcessOutputCapture&) = delete;
    ProcessOutputCapture& operator=(const ProcessOutputCapture&) = delete;

    // Puts both streams back and gives what they received, output first; empty once taken.
    std::string take();

private:
    void restore();

    int m_savedOutput = -1;
    int m_savedError = -1;
    int m_outputFile = -1;
    int m_errorFile = -1;
};

} // namespace testkit
