// Pops values of every kind from a buffer holding the fuzz bytes, in an order
// the first bytes choose. Each pop must consume exactly what it reports, and
// the values it gives must push back to the bytes it consumed.
#include "corelib/buffer/Buffer.h"
#include "corelib/exception/Exceptions.h"
#include "corelib/object/SmartPtr.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using tavol::Buffer;
using tavol::SmartPtr;

// Input bytes are mapped to these values by remainder, so kKindCount must stay last, and inserting
// or reordering kinds changes what every stored input does. kRemove has no case of its own in pop
// and runs through the default branch.
enum PopKind {
    kUnsigned,
    kSigned,
    kFloat,
    kByte,
    kString,
    kShorts,
    kUnsigneds,
    kSigneds,
    kNested,
    kRemove,
    kKindCount,
};

void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// The bytes a pop took must be what pushing its value writes.
template <class T> void checkPushesBack(const T& value, const tavol::vector<unsigned char>& consumed)
{
    SmartPtr<Buffer> again(new Buffer(static_cast<unsigned int>(consumed.size())));
    // The size is compared first, so the memcmp below stays inside both byte runs. Comparing bytes
    // instead of values also lets a popped NaN pass, which would not equal itself.
    check(again->push(value) == consumed.size());
    check(std::memcmp(again->getStorage().data(), consumed.data(), consumed.size()) == 0);
}

// Vectors of 32-bit elements have no push; their layout is checked by hand.
template <class Element>
void checkVectorLayout(const tavol::vector<Element>& elements, const tavol::vector<unsigned char>& consumed)
{
    // A vector is a 4-byte count followed by its elements, so three ints take 4 + 3 * 4 = 16
    // bytes. Passing this check also guarantees the four count bytes read next.
    check(consumed.size() == 4 + elements.size() * sizeof(Element));
    const unsigned int count = static_cast<unsigned int>(elements.size());
    check(std::memcmp(consumed.data(), &count, 4) == 0);
    // An empty vector may have a null data pointer, which memcmp must not be given even for zero
    // bytes.
    if (count > 0) {
        check(std::memcmp(consumed.data() + 4, elements.data(), count * sizeof(Element)) == 0);
    }
}

class PopRunner {
public:
    explicit PopRunner(Buffer& buffer) : m_buffer(buffer) {}

    void run(int kind, unsigned char argument)
    {
        const unsigned int before = m_buffer.getUsedSize();
        // Popping moves the remaining bytes to the front of the storage, so the consumed ones can
        // only be compared through a copy taken beforehand.
        const tavol::vector<unsigned char> held(m_buffer.getStorage().begin(),
                                                m_buffer.getStorage().begin() + before);
        unsigned int reported = 0;
        try {
            reported = pop(kind, argument, held);
        } catch (const tavol::BufferUsedSizeTooShortException&) {
            // A pop that runs short may already have taken some bytes, so the check is only that
            // the buffer did not grow. The next pop goes on with what is left.
            check(m_buffer.getUsedSize() <= before);
            return;
        } catch (const tavol::BufferInvalidArgException&) {
            // Only a removal of zero bytes may be refused as an invalid argument.
            check(kind == kRemove && argument == 0);
            return;
        }
        check(before - m_buffer.getUsedSize() == reported);
        // With 10 bytes held and an int popped, 4 are reported and the 6 left must equal held
        // bytes 4 to 9.
        check(std::memcmp(m_buffer.getStorage().data(), held.data() + reported, m_buffer.getUsedSize()) == 0);
    }

private:
    unsigned int pop(int kind, unsigned char argument, const tavol::vector<unsigned char>& held)
    {
        switch (kind) {
        case kUnsigned:
            return popAndCheck<unsigned int>(held);
        case kSigned:
            return popAndCheck<int>(held);
        case kFloat:
            return popAndCheck<float>(held);
        case kByte: {
            unsigned char byte = 0;
            const unsigned int consumed = m_buffer.pop(byte);
            check(consumed == 1 && byte == held[0]);
            return consumed;
        }
        case kString: {
            // Reused, so a stale text would show up on an empty one.
            const unsigned int consumed = m_buffer.pop(m_text);
            checkPushesBack(m_text, prefix(held, consumed));
            return consumed;
        }
        case kShorts:
            return popAndCheck<tavol::vector<short>>(held);
        case kUnsigneds:
            return popVectorAndCheck<unsigned int>(held);
        case kSigneds:
            return popVectorAndCheck<int>(held);
        case kNested: {
            SmartPtr<Buffer> nested(new Buffer(0));
            const unsigned int consumed = m_buffer.pop(*nested);
            // The target starts with no capacity, so the pop has to size it exactly. A nested
            // buffer of 5 bytes consumes 9, its 4-byte length included.
            check(nested->getCapacity() == nested->getUsedSize() && nested->getUsedSize() + 4 == consumed);
            checkPushesBack(*nested, prefix(held, consumed));
            return consumed;
        }
        default:
            m_buffer.removeFront(argument);
            // The requested count is reported as consumed, so the size check in run proves that
            // exactly that many bytes went.
            return argument;
        }
    }

    template <class T> unsigned int popAndCheck(const tavol::vector<unsigned char>& held)
    {
        T value{};
        const unsigned int consumed = m_buffer.pop(value);
        checkPushesBack(value, prefix(held, consumed));
        return consumed;
    }

    template <class Element> unsigned int popVectorAndCheck(const tavol::vector<unsigned char>& held)
    {
        // Starts filled so that a pop which appends instead of replacing gives too many elements
        // and fails the layout check.
        tavol::vector<Element> elements{1, 2, 3};
        const unsigned int consumed = m_buffer.pop(elements);
        checkVectorLayout(elements, prefix(held, consumed));
        return consumed;
    }

    static tavol::vector<unsigned char> prefix(const tavol::vector<unsigned char>& held, unsigned int size)
    {
        // Must come before the copy, since a pop reporting more than was held would otherwise
        // build a range past the end.
        check(size <= held.size());
        return tavol::vector<unsigned char>(held.begin(), held.begin() + size);
    }

    Buffer& m_buffer;
    tavol::string m_text = "stale";
};

} // namespace

// Input: a count byte, then that many kind bytes (a kind's high nibble is the
// argument of a removal), then the buffer's bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const size_t kindCount = data[0] % 64;
    // Keeps payload within the input and payloadSize from wrapping. A first byte of 66 means 2
    // kinds and needs at least 3 bytes, which leaves an empty payload.
    if (size < 1 + kindCount) {
        return 0;
    }
    const uint8_t* kinds = data + 1;
    const uint8_t* payload = kinds + kindCount;
    const unsigned int payloadSize = static_cast<unsigned int>(size - 1 - kindCount);

    SmartPtr<Buffer> buffer(new Buffer(payloadSize));
    if (payloadSize > 0) {
        std::memcpy(buffer->getStorage().data(), payload, payloadSize);
    }
    // The bytes were copied straight into the storage, so the used size has to be set by hand.
    buffer->setUsedSize(payloadSize);

    PopRunner runner(*buffer);
    for (size_t i = 0; i < kindCount; ++i) {
        // Both parts come from the same byte: 0x31 is 49, which gives kind 9, a removal, with
        // argument 3.
        runner.run(kinds[i] % kKindCount, static_cast<unsigned char>(kinds[i] >> 4));
    }
    return 0;
}
