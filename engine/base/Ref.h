#pragma once

#include <atomic>

namespace engine {

// An object with an intrusive reference count. It is born with one reference, owned by whoever
// made it; `autorelease` hands that reference to the frame's autorelease pool, which gives it back
// after drawing. The count is atomic because loads may complete on a worker thread; everything
// else about engine objects is main-thread only.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Deletes the object when the last reference goes.
    void release();
    // Releases one reference when the current autorelease pool drains.
    Ref* autorelease();
    unsigned getReferenceCount() const;

protected:
    Ref() = default;
    virtual ~Ref();

private:
    std::atomic<unsigned> m_referenceCount{1};
};

// The tail of every static `create`: an initialised object is autoreleased and returned, a failed
// one is deleted and null is returned.
template <class T> T* finishCreate(T* object, bool initialised)
{
    if (!initialised) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine
