#include "corelib/crypto/Blowfish.h"
#include "corelib/exception/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavol {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes fromHex(const std::string& hex)
{
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<unsigned char>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

Blowfish::Block blockFromHex(const std::string& hex)
{
    return bytesToBlock(fromHex(hex).data());
}

Bytes encrypt(Blowfish& cipher, const Bytes& plain)
{
    Bytes out(plain.size());
    cipher.encrypt(plain.data(), out.data(), static_cast<unsigned int>(plain.size()));
    return out;
}

Bytes decrypt(Blowfish& cipher, const Bytes& encrypted)
{
    Bytes out(encrypted.size());
    cipher.decrypt(encrypted.data(), out.data(), static_cast<unsigned int>(encrypted.size()));
    return out;
}

Blowfish makeCipher(Blowfish::MODE mode, const Bytes& key, const Blowfish::Block& iv = Blowfish::Block())
{
    Blowfish cipher(mode);
    cipher.initialize(key.data(), static_cast<unsigned int>(key.size()), iv);
    return cipher;
}

struct EcbVector {
    const char* key;
    const char* plain;
    const char* encrypted;
};

class BlowfishEcbTest : public ::testing::TestWithParam<EcbVector> {};

TEST_P(BlowfishEcbTest, ReproducesThePublishedVector)
{
    Blowfish cipher = makeCipher(Blowfish::MODE_ECB, fromHex(GetParam().key));
    EXPECT_EQ(encrypt(cipher, fromHex(GetParam().plain)), fromHex(GetParam().encrypted));
    EXPECT_EQ(decrypt(cipher, fromHex(GetParam().encrypted)), fromHex(GetParam().plain));
}

INSTANTIATE_TEST_SUITE_P(
    PublishedVectors, BlowfishEcbTest,
    ::testing::Values(EcbVector{"0000000000000000", "0000000000000000", "4EF997456198DD78"},
                      EcbVector{"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
                      EcbVector{"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
                      EcbVector{"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
                      EcbVector{"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
                      EcbVector{"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"}));

// "7654321 Now is the time for " with its terminator, zero-padded to 32 bytes.
const char kChainKey[] = "0123456789ABCDEFF0E1D2C3B4A59687";
const char kChainIv[] = "FEDCBA9876543210";
const char kChainPlain[] = "37363534333231204E6F77206973207468652074696D6520666F722000000000";

TEST(BlowfishTest, CbcReproducesThePublishedVector)
{
    Blowfish cipher = makeCipher(Blowfish::MODE_CBC, fromHex(kChainKey), blockFromHex(kChainIv));
    EXPECT_EQ(encrypt(cipher, fromHex(kChainPlain)),
              fromHex("6B77B4D63006DEE605B156E27403979358DEB9E7154616D959F1652BD5FF92CC"));
}

TEST(BlowfishTest, CfbReproducesThePublishedStream)
{
    Blowfish cipher = makeCipher(Blowfish::MODE_CFB, fromHex(kChainKey), blockFromHex(kChainIv));
    Bytes encrypted = encrypt(cipher, fromHex(kChainPlain));
    encrypted.resize(29);
    EXPECT_EQ(encrypted, fromHex("E73214A2822139CAF26ECF6D2EB9E76E3DA3DE04D1517200519D57A6C3"));
}

TEST(BlowfishTest, ChainedModesRoundTripAndContinueAcrossCalls)
{
    const Bytes key = fromHex(kChainKey);
    const Bytes plain = fromHex(kChainPlain);
    for (Blowfish::MODE mode : {Blowfish::MODE_CBC, Blowfish::MODE_CFB}) {
        Blowfish whole = makeCipher(mode, key, blockFromHex(kChainIv));
        const Bytes encrypted = encrypt(whole, plain);

        Blowfish pieces = makeCipher(mode, key, blockFromHex(kChainIv));
        const Bytes first = encrypt(pieces, Bytes(plain.begin(), plain.begin() + 8));
        const Bytes rest = encrypt(pieces, Bytes(plain.begin() + 8, plain.end()));
        Bytes joined = first;
        joined.insert(joined.end(), rest.begin(), rest.end());
        EXPECT_EQ(joined, encrypted) << "mode " << mode;

        Blowfish decipher = makeCipher(mode, key, blockFromHex(kChainIv));
        EXPECT_EQ(decrypt(decipher, encrypted), plain) << "mode " << mode;
    }
}

TEST(BlowfishTest, EncryptsInPlace)
{
    Blowfish cipher = makeCipher(Blowfish::MODE_CBC, fromHex(kChainKey), blockFromHex(kChainIv));
    Bytes buffer = fromHex(kChainPlain);
    cipher.encrypt(buffer.data(), buffer.data(), static_cast<unsigned int>(buffer.size()));
    EXPECT_EQ(buffer, fromHex("6B77B4D63006DEE605B156E27403979358DEB9E7154616D959F1652BD5FF92CC"));
}

TEST(BlowfishTest, KeysBeyond56BytesAreCut)
{
    Bytes longKey(60);
    for (std::size_t i = 0; i < longKey.size(); ++i) {
        longKey[i] = static_cast<unsigned char>(i * 7 + 1);
    }
    const Bytes cutKey(longKey.begin(), longKey.begin() + 56);
    Blowfish withLong = makeCipher(Blowfish::MODE_ECB, longKey);
    Blowfish withCut = makeCipher(Blowfish::MODE_ECB, cutKey);
    const Bytes plain = fromHex("0123456789ABCDEF");
    EXPECT_EQ(encrypt(withLong, plain), encrypt(withCut, plain));
}

TEST(BlowfishTest, RefusesBadKeysBuffersAndUseBeforeInitialize)
{
    Blowfish cipher(Blowfish::MODE_ECB);
    Bytes buffer(16);
    EXPECT_THROW(cipher.encrypt(buffer.data(), buffer.data(), 16), BlowfishHasNotBeenInitializedException);
    EXPECT_THROW(cipher.initialize(buffer.data(), 0, Blowfish::Block()), BlowfishIncorrectKeyLengthException);
    EXPECT_FALSE(cipher.isInitialized());

    cipher.initialize(buffer.data(), 8, Blowfish::Block());
    EXPECT_THROW(cipher.encrypt(buffer.data(), buffer.data(), 12), BlowfishIncorrectBufferLengthException);
    EXPECT_THROW(cipher.decrypt(buffer.data(), buffer.data(), 0), BlowfishIncorrectBufferLengthException);
}

TEST(BlowfishTest, BlocksAreBigEndian)
{
    const Bytes bytes = fromHex("0102030405060708");
    const Blowfish::Block block = bytesToBlock(bytes.data());
    EXPECT_EQ(block.left, 0x01020304u);
    EXPECT_EQ(block.right, 0x05060708u);
    Bytes back(8);
    blockToBytes(block, back.data());
    EXPECT_EQ(back, bytes);
}

} // namespace
} // namespace tavol
