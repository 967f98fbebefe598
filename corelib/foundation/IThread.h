#pragma once

namespace tavol {
namespace foundation {

class IThread {
public:
    virtual bool onCreate() = 0;
    virtual bool onRun() = 0;
    virtual void onDestroy() = 0;
    virtual bool create(long long period, int priority) = 0;
    virtual void resume() = 0;
    virtual void suspend() = 0;
    virtual void stop() = 0;
    virtual void waitUntilEnding() = 0;
    virtual int setIdealProcessor(int processor) const = 0;
    virtual void adjustRunTime() = 0;
    virtual int getState() const = 0;
    virtual void initialize() = 0;
    virtual void finalize() = 0;

protected:
    ~IThread() = default;
};

} // namespace foundation
} // namespace tavol
