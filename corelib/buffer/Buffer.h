#pragma once

#include "corelib/foundation/Mutex.h"
#include "corelib/memory/Containers.h"
#include "corelib/resource/Resource.h"

#include <cstdint>

namespace tavol {

// A fixed-capacity byte buffer: values are appended at the end of the used
// bytes and taken from the front, the rest moving down. Integers and lengths
// are little-endian. No operation takes the mutex; code that shares the
// buffer between threads holds it.
class Buffer : public Resource {
public:
    explicit Buffer(unsigned int capacity);
    // The copy holds exactly the other buffer's used bytes, as its capacity.
    Buffer(const Buffer& other);
    // Holds exactly these bytes, as its capacity and used size.
    Buffer(const unsigned char* bytes, unsigned int size);
    Buffer& operator=(const Buffer&) = delete;

    // Appends the encoding of value and returns its size in bytes; raises
    // BufferRemainSizeTooShortException when it does not fit.
    template <class T> unsigned int push(const T& value);

    // Takes the encoding of one value from the front into target and returns
    // the bytes consumed; raises BufferUsedSizeTooShortException when fewer
    // bytes are held. A length or count prefix already read stays consumed.
    template <class T> unsigned int pop(T& target);

    // Drops the first size bytes unread. Zero raises BufferInvalidArgException.
    void removeFront(unsigned int size);

    tavol::vector<unsigned char>& getStorage() { return m_storage; }
    const tavol::vector<unsigned char>& getStorage() const { return m_storage; }
    unsigned int getCapacity() const { return static_cast<unsigned int>(m_storage.size()); }
    unsigned int getUsedSize() const { return m_usedSize; }
    unsigned int getRemainSize() const;
    // Beyond the capacity raises BufferInvalidArgException.
    void setUsedSize(unsigned int usedSize);
    // Zero-fills growth; the used bytes are cut to a smaller capacity.
    void resize(unsigned int capacity);
    void swap(Buffer& other) noexcept;

    foundation::Mutex& getMutex() { return m_mutex; }

private:
    void requireRoom(std::uint64_t size) const;
    void requireUsed(std::uint64_t size) const;
    void append(const void* bytes, unsigned int size);
    // Copies size bytes from the front into target, then drops them.
    void take(void* target, unsigned int size);

    template <class T> unsigned int pushFixed(const T& value);
    template <class T> unsigned int popFixed(T& target);
    template <class Element> unsigned int pushVector(const tavol::vector<Element>& elements);
    template <class Element> unsigned int popVector(tavol::vector<Element>& elements);

    tavol::vector<unsigned char> m_storage;
    unsigned int m_usedSize = 0;
    // Not taken by the buffer itself: threads that share one lock it through getMutex.
    foundation::Mutex m_mutex;
};

template <> unsigned int Buffer::push<unsigned int>(const unsigned int& value);
template <> unsigned int Buffer::push<int>(const int& value);
template <> unsigned int Buffer::push<float>(const float& value);
template <> unsigned int Buffer::push<bool>(const bool& value);
template <> unsigned int Buffer::push<tavol::string>(const tavol::string& value);
template <> unsigned int Buffer::push<tavol::vector<short>>(const tavol::vector<short>& value);
template <> unsigned int Buffer::push<Buffer>(const Buffer& value);

template <> unsigned int Buffer::pop<unsigned int>(unsigned int& target);
template <> unsigned int Buffer::pop<int>(int& target);
template <> unsigned int Buffer::pop<float>(float& target);
template <> unsigned int Buffer::pop<unsigned char>(unsigned char& target);
template <> unsigned int Buffer::pop<tavol::string>(tavol::string& target);
template <> unsigned int Buffer::pop<tavol::vector<short>>(tavol::vector<short>& target);
template <> unsigned int Buffer::pop<tavol::vector<unsigned int>>(tavol::vector<unsigned int>& target);
template <> unsigned int Buffer::pop<tavol::vector<int>>(tavol::vector<int>& target);
template <> unsigned int Buffer::pop<Buffer>(Buffer& target);

} // namespace tavol
