/*
 * Converts bytes to Base64 text and back. The two underscore functions do the work on buffers the
 * caller supplies, sized by the buffer size functions, and the other functions wrap them with
 * storage of their own. Decoding is lenient: it stops at the first '=' and skips characters
 * outside the alphabet.
 */
#include "system/storage/Base64.h"

#include <cstdio>
#include <memory>

namespace jqv::base64 {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(unsigned char ch)
{
    if (ch >= 'A' && ch <= 'Z') {
        return ch - 'A';
    }
    if (ch >= 'a' && ch <= 'z') {
        return ch - 'a' + 26;
    }
    if (ch >= '0' && ch <= '9') {
        return ch - '0' + 52;
    }
    if (ch == '+') {
        return 62;
    }
    if (ch == '/') {
        return 63;
    }
    return -1;
}

} // namespace

unsigned encodedBufferSize(unsigned size)
{
    // Room for the text and its terminator, exact for multiples of 3 and slightly large otherwise:
    // 3 bytes give 4 + 0 + 1 = 5, while 1 byte gives 1 + 4 + 1 = 6, of which 5 are used.
    return 4 * size / 3 + (size % 3 != 0 ? 4 : 0) + 1;
}

unsigned decodedBufferSize(unsigned size)
{
    return 1 + size * 3 / 4;
}

int _base64Encode(const unsigned char* data, unsigned size, char* out)
{
    int length = 0;
    unsigned i = 0;
    // Written as i + 2 < size because the unsigned size - 2 would wrap round for sizes below 2.
    for (; i + 2 < size; i += 3) {
        const unsigned group = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out[length++] = kAlphabet[(group >> 18) & 0x3F];
        out[length++] = kAlphabet[(group >> 12) & 0x3F];
        out[length++] = kAlphabet[(group >> 6) & 0x3F];
        out[length++] = kAlphabet[group & 0x3F];
    }
    if (size - i == 1) {
        // One byte fills two characters, the low 4 of their 12 bits being zero: 0x4D gives the
        // indices 19 and 16, so the text is "TQ==".
        const unsigned group = data[i] << 16;
        out[length++] = kAlphabet[(group >> 18) & 0x3F];
        out[length++] = kAlphabet[(group >> 12) & 0x3F];
        out[length++] = '=';
        out[length++] = '=';
    } else if (size - i == 2) {
        const unsigned group = (data[i] << 16) | (data[i + 1] << 8);
        out[length++] = kAlphabet[(group >> 18) & 0x3F];
        out[length++] = kAlphabet[(group >> 12) & 0x3F];
        out[length++] = kAlphabet[(group >> 6) & 0x3F];
        out[length++] = '=';
    }
    out[length] = '\0';
    return length;
}

int _base64Decode(const unsigned char* data, unsigned size, unsigned char* out)
{
    int length = 0;
    unsigned group = 0;
    int pending = 0;
    for (unsigned i = 0; i < size && data[i] != '='; ++i) {
        const int value = sextet(data[i]);
        if (value < 0) {
            continue;
        }
        group = (group << 6) | static_cast<unsigned>(value);
        if (++pending == 4) {
            out[length++] = static_cast<unsigned char>(group >> 16);
            out[length++] = static_cast<unsigned char>(group >> 8);
            out[length++] = static_cast<unsigned char>(group);
            group = 0;
            pending = 0;
        }
    }
    // A lone character carries 6 bits, too few for a byte; this is the only case in which decoding
    // fails.
    if (pending == 1) {
        std::fputs("base64Decode: encoding incomplete: at least 2 bits missing\n", stderr);
        return -1;
    }
    if (pending == 2) {
        // Two characters hold 12 bits, of which the low 4 are padding: "TQ" gives 1232, and 1232
        // >> 4 is 0x4D. Three hold 18 bits and drop the low 2.
        out[length++] = static_cast<unsigned char>(group >> 4);
    } else if (pending == 3) {
        out[length++] = static_cast<unsigned char>(group >> 10);
        out[length++] = static_cast<unsigned char>(group >> 2);
    }
    return length;
}

// The caller owns the array and must release it with delete[]; the returned length leaves out the
// terminator.
int base64Encode(const unsigned char* data, unsigned size, char** pOut)
{
    *pOut = new char[encodedBufferSize(size)];
    return _base64Encode(data, size, *pOut);
}

int base64Decode(const unsigned char* data, unsigned size, unsigned char** pOut)
{
    // The buffer frees itself when decoding fails; otherwise it passes to the caller, to be
    // released with delete[].
    auto pBuffer = std::make_unique<unsigned char[]>(decodedBufferSize(size));
    const int length = _base64Decode(data, size, pBuffer.get());
    *pOut = length < 0 ? nullptr : pBuffer.release();
    return length;
}

std::string Encode(const void* pData, unsigned size)
{
    // The string is made large enough for the terminator that _base64Encode writes, and the resize
    // cuts that off again.
    std::string text(encodedBufferSize(size), '\0');
    const int length = _base64Encode(static_cast<const unsigned char*>(pData), size, text.data());
    text.resize(static_cast<std::size_t>(length));
    return text;
}

bool Decode(const std::string& text, std::vector<unsigned char>& out)
{
    const auto size = static_cast<unsigned>(text.size());
    out.resize(decodedBufferSize(size));
    const int length = _base64Decode(reinterpret_cast<const unsigned char*>(text.data()), size, out.data());
    if (length < 0) {
        std::fputs("Base64Utils: error decoding\n", stdout);
        out.clear();
        return false;
    }
    out.resize(static_cast<std::size_t>(length));
    return true;
}

} // namespace jqv::base64
