#pragma once

namespace tavol {

// A cipher over byte buffers; in and out may be the same buffer.
class ICrypto {
public:
    virtual ~ICrypto() = default;

    virtual void encrypt(const unsigned char* in, unsigned char* out, unsigned int length) = 0;
    virtual void decrypt(const unsigned char* in, unsigned char* out, unsigned int length) = 0;
};

} // namespace tavol
