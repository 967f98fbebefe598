/*
 * A byte queue for serializing values: pushes append at the used end, pops copy from the front and
 * move the rest down. The storage vector holds the bytes and m_usedSize says how many of them
 * count, so each write first checks the free room and each read the used bytes, throwing when they
 * fall short. Fixed-size values travel as their raw bytes in host order; strings, vectors and
 * nested buffers carry a 4-byte length or count in front. Push and pop return the number of bytes
 * they moved, prefix included.
 */
#include "corelib/buffer/Buffer.h"

#include "corelib/exception/Exceptions.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tavol {

Buffer::Buffer(unsigned int capacity) : m_storage(capacity, 0)
{
}

// Copies the used bytes only: from 10 used of 100, the copy gets a storage of 10 and no spare
// room. The Resource base is default-constructed, not copied.
Buffer::Buffer(const Buffer& other)
    : Resource(), m_storage(other.m_storage.begin(), other.m_storage.begin() + other.m_usedSize),
      m_usedSize(other.m_usedSize)
{
}

Buffer::Buffer(const unsigned char* bytes, unsigned int size)
    : m_storage(bytes, bytes + size), m_usedSize(size)
{
}

// Zero is rejected, which is why callers test for it first. The ranges can overlap, hence memmove:
// removing 4 of 10 used bytes moves 6 to the start. The cost grows with what remains, not with
// what is removed.
void Buffer::removeFront(unsigned int size)
{
    if (size == 0) {
        throw BufferInvalidArgException();
    }
    requireUsed(size);
    std::memmove(m_storage.data(), m_storage.data() + size, m_usedSize - size);
    m_usedSize -= size;
}

unsigned int Buffer::getRemainSize() const
{
    const unsigned int capacity = getCapacity();
    // The used count can exceed the capacity after the storage was cut, and the unsigned
    // difference would then wrap to a huge room.
    return capacity > m_usedSize ? capacity - m_usedSize : 0;
}

// Moves the mark without writing: raising it exposes whatever the storage already holds there.
void Buffer::setUsedSize(unsigned int usedSize)
{
    if (usedSize > getCapacity()) {
        throw BufferInvalidArgException();
    }
    m_usedSize = usedSize;
}

// Shrinking drops the tail and lowers the used count to match; growing adds zero bytes and keeps
// the count.
void Buffer::resize(unsigned int capacity)
{
    m_storage.resize(capacity, 0);
    m_usedSize = std::min(m_usedSize, capacity);
}

void Buffer::swap(Buffer& other) noexcept
{
    m_storage.swap(other.m_storage);
    std::swap(m_usedSize, other.m_usedSize);
}

// Takes 64 bits so that a prefix plus a length near the 32-bit limit does not wrap: 4 + 4294967295
// stays 4294967299 and is refused.
void Buffer::requireRoom(std::uint64_t size) const
{
    if (getRemainSize() < size) {
        throw BufferRemainSizeTooShortException();
    }
}

void Buffer::requireUsed(std::uint64_t size) const
{
    // The storage may have been cut below the used count through getStorage.
    if (std::min<std::uint64_t>(m_usedSize, m_storage.size()) < size) {
        throw BufferUsedSizeTooShortException();
    }
}

// Does no check itself, so callers must have called requireRoom for these bytes.
void Buffer::append(const void* bytes, unsigned int size)
{
    if (size > 0) {
        std::memcpy(m_storage.data() + m_usedSize, bytes, size);
        m_usedSize += size;
    }
}

// Checks before copying, so a failure leaves both the target and the buffer untouched.
void Buffer::take(void* target, unsigned int size)
{
    requireUsed(size);
    if (size > 0) {
        std::memcpy(target, m_storage.data(), size);
        removeFront(size);
    }
}

template <class T> unsigned int Buffer::pushFixed(const T& value)
{
    requireRoom(sizeof(T));
    append(&value, sizeof(T));
    return sizeof(T);
}

template <class T> unsigned int Buffer::popFixed(T& target)
{
    take(&target, sizeof(T));
    return sizeof(T);
}

// Three shorts take 4 + 3 * 2 = 10 bytes, the count first.
template <class Element> unsigned int Buffer::pushVector(const tavol::vector<Element>& elements)
{
    const unsigned int count = static_cast<unsigned int>(elements.size());
    pushFixed(count);
    for (const Element& element : elements) {
        pushFixed(element);
    }
    return 4 + count * static_cast<unsigned int>(sizeof(Element));
}

template <class Element> unsigned int Buffer::popVector(tavol::vector<Element>& elements)
{
    unsigned int count = 0;
    popFixed(count);
    // Checked before resizing, so a count from the peer cannot size memory.
    const std::uint64_t size = static_cast<std::uint64_t>(count) * sizeof(Element);
    // The product is 64 bits wide: a count of 1073741824 with 4-byte elements is 4294967296, which
    // would be 0 in 32 bits and pass this check.
    requireUsed(size);
    elements.resize(count);
    if (count > 0) {
        take(elements.data(), static_cast<unsigned int>(size));
    }
    return 4 + static_cast<unsigned int>(size);
}

template <> unsigned int Buffer::push<unsigned int>(const unsigned int& value)
{
    return pushFixed(value);
}

template <> unsigned int Buffer::push<int>(const int& value)
{
    return pushFixed(value);
}

template <> unsigned int Buffer::push<float>(const float& value)
{
    return pushFixed(value);
}

template <> unsigned int Buffer::push<bool>(const bool& value)
{
    // Fixes the width at one byte, whatever sizeof(bool) is; the unsigned char pop reads it back.
    const unsigned char byte = value ? 1 : 0;
    return pushFixed(byte);
}

template <> unsigned int Buffer::push<tavol::string>(const tavol::string& value)
{
    const std::uint64_t length = value.size();
    // Checks prefix and text together, so nothing is written when they do not both fit. It also
    // bounds the length, which makes the narrowing below lossless. "abc" takes 7 bytes.
    requireRoom(4 + length);
    const unsigned int prefix = static_cast<unsigned int>(length);
    append(&prefix, 4);
    append(value.data(), prefix);
    return 4 + prefix;
}

template <> unsigned int Buffer::push<tavol::vector<short>>(const tavol::vector<short>& value)
{
    return pushVector(value);
}

// Uses the same layout as a string and sends the used bytes only, not the spare capacity.
template <> unsigned int Buffer::push<Buffer>(const Buffer& value)
{
    const unsigned int length = value.m_usedSize;
    requireRoom(4 + static_cast<std::uint64_t>(length));
    append(&length, 4);
    append(value.m_storage.data(), length);
    return 4 + length;
}

template <> unsigned int Buffer::pop<unsigned int>(unsigned int& target)
{
    return popFixed(target);
}

template <> unsigned int Buffer::pop<int>(int& target)
{
    return popFixed(target);
}

template <> unsigned int Buffer::pop<float>(float& target)
{
    return popFixed(target);
}

template <> unsigned int Buffer::pop<unsigned char>(unsigned char& target)
{
    return popFixed(target);
}

template <> unsigned int Buffer::pop<tavol::string>(tavol::string& target)
{
    unsigned int length = 0;
    popFixed(length);
    requireUsed(length);
    // The explicit length keeps zero bytes inside the text; the check above has made sure that
    // many bytes are there.
    target.assign(reinterpret_cast<const char*>(m_storage.data()), length);
    if (length > 0) {
        removeFront(length);
    }
    return 4 + length;
}

template <> unsigned int Buffer::pop<tavol::vector<short>>(tavol::vector<short>& target)
{
    return popVector(target);
}

template <> unsigned int Buffer::pop<tavol::vector<unsigned int>>(tavol::vector<unsigned int>& target)
{
    return popVector(target);
}

template <> unsigned int Buffer::pop<tavol::vector<int>>(tavol::vector<int>& target)
{
    return popVector(target);
}

template <> unsigned int Buffer::pop<Buffer>(Buffer& target)
{
    // Every caller passes a fresh buffer; appending to held bytes has no use.
    if (target.m_usedSize != 0) {
        throw BufferInvalidArgException();
    }
    unsigned int length = 0;
    popFixed(length);
    requireUsed(length);
    // Replaces the target's storage, so its earlier capacity is gone and it ends up exactly full,
    // with no room for a push until it is resized.
    target.m_storage.assign(m_storage.begin(), m_storage.begin() + length);
    target.m_usedSize = length;
    if (length > 0) {
        removeFront(length);
    }
    return 4 + length;
}

} // namespace tavol
