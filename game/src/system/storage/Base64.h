#pragma once

#include <string>
#include <vector>

namespace jqv::base64 {

// RFC 4648 with "=" padding and no line breaks.
std::string Encode(const void* pData, unsigned size);
// Lenient: characters outside the alphabet are skipped and the first "=" ends the input. False,
// with `out` empty, when a single character is left over.
bool Decode(const std::string& text, std::vector<unsigned char>& out);

// Allocate the result with new[] (the caller deletes it) and return its length; base64Decode
// gives -1 and no buffer when the input cannot be decoded.
int base64Encode(const unsigned char* data, unsigned size, char** pOut);
int base64Decode(const unsigned char* data, unsigned size, unsigned char** pOut);

// Work in the caller's buffer, sized as encodedBufferSize / decodedBufferSize say.
int _base64Encode(const unsigned char* data, unsigned size, char* out);
int _base64Decode(const unsigned char* data, unsigned size, unsigned char* out);

unsigned encodedBufferSize(unsigned size);
unsigned decodedBufferSize(unsigned size);

} // namespace jqv::base64
