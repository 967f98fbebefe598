/*
 * Checks the hash class against published digests and against OpenSSL, and checks the calling
 * order it enforces. The helpers produce the reference digest, repeatable random data and a digest
 * fed piece by piece. Init, any number of Update calls and End have to come in that order before a
 * result can be read; GetHash does the whole sequence in one call. The lengths used are chosen
 * around the 64-byte and 128-byte blocks, where buffering and padding change course.
 */
#include "resource/patch/sha2.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Algorithm {
    sha2::SHA_TYPE type;
    const char* openSslName;
    int digestBytes;
};

// The OpenSSL names are passed to EVP_get_digestbyname, so they must be names that library knows.
// digestBytes is the raw length; the hex text is twice as long.
const Algorithm kAlgorithms[] = {
    {sha2::kSha1, "SHA1", 20},     {sha2::kSha224, "SHA224", 28}, {sha2::kSha256, "SHA256", 32},
    {sha2::kSha384, "SHA384", 48}, {sha2::kSha512, "SHA512", 64},
};

std::string openSslHex(const char* name, const std::vector<unsigned char>& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest, &length, EVP_get_digestbyname(name), nullptr);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // The high four bits come first: the byte 0xa9 gives index 10 and then 9, so "a9". The
        // digits are lower case because the class under test returns lower case.
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 15];
    }
    return hex;
}

std::vector<unsigned char> bytesOf(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

std::vector<unsigned char> randomBytes(std::size_t count, unsigned seed)
{
    // A fixed seed yields the same bytes in each run, so a failure can be repeated. The cast keeps
    // the lowest 8 bits of each number.
    std::mt19937 random(seed);
    std::vector<unsigned char> bytes(count);
    for (auto& byte : bytes) {
        byte = static_cast<unsigned char>(random());
    }
    return bytes;
}

std::string hashInPieces(sha2::SHA_TYPE type, const std::vector<unsigned char>& data, std::mt19937& random,
                         std::size_t largestPiece)
{
    sha2 digest;
    digest.Init(type);
    std::size_t offset = 0;
    while (offset < data.size()) {
        // Adding 1 to the divisor makes both 0 and largestPiece possible, so empty updates are
        // covered as well. The minimum cuts the last piece to what is left. With largestPiece 1,
        // pieces are 0 or 1 byte long.
        const std::size_t piece = std::min(data.size() - offset, std::size_t(random() % (largestPiece + 1)));
        digest.Update(data.data() + offset, static_cast<unsigned int>(piece));
        offset += piece;
    }
    digest.End();
    return digest.StringHash();
}

struct PublishedExample {
    sha2::SHA_TYPE type;
    std::string message;
    std::string digest;
};

// 56 bytes long. With one padding byte and the 8-byte length that makes 65, one more than a
// 64-byte block, so the padding needs a second block.
const std::string kTwoBlockMessage = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
// The same case for SHA-384 and SHA-512: 112 bytes, one padding byte and a 16-byte length make
// 129, one more than their 128-byte block.
const std::string kLongBlockMessage =
    "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopq"
    "klmnopqrlmnopqrsmnopqrstnopqrstu";

TEST(Sha2Test, PublishedExamplesComeOutInLowerCase)
{
    const PublishedExample examples[] = {
        {sha2::kSha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {sha2::kSha1, kTwoBlockMessage, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {sha2::kSha224, "abc", "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7"},
        {sha2::kSha224, kTwoBlockMessage, "75388b16512776cc5dba5da1fd890150b0c6455cb4f58b1952522525"},
        {sha2::kSha256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {sha2::kSha256, kTwoBlockMessage, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {sha2::kSha384, "abc",
         "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
        {sha2::kSha384, kLongBlockMessage,
         "09330c33f71147e83d192fc782cd1b4753111b173b3b05d22fa08086e3b0f712fcc7c71a557e2db966c3e9fa91746039"},
        {sha2::kSha512, "abc",
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd"
         "454d4423643ce80e2a9ac94fa54ca49f"},
        {sha2::kSha512, kLongBlockMessage,
         "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018501d289e4900f7e4331b99dec4b5433a"
         "c7d329eeb6dd26545e96e55b874be909"},
    };
    for (const auto& example : examples) {
        const auto data = bytesOf(example.message);
        sha2 digest;
        EXPECT_EQ(digest.GetHash(example.type, data.data(), static_cast<unsigned int>(data.size())),
                  example.digest)
            << example.type << " " << example.message;
        // Reading the digest again after GetHash has to give the same text, so fetching a result
        // must not use it up.
        EXPECT_STREQ(digest.HexHash(), example.digest.c_str());
    }
}

TEST(Sha2Test, AgreesWithOpenSslAroundEveryBlockBoundary)
{
    const auto data = randomBytes(300, 1);
    for (const auto& algorithm : kAlgorithms) {
        // Lengths 0 to 300 include the places where padding spills over: 55 bytes still fit one
        // 64-byte block and 56 do not, and the same happens at 111 and 112 for 128-byte blocks.
        for (std::size_t length = 0; length <= data.size(); ++length) {
            const std::vector<unsigned char> message(data.begin(), data.begin() + length);
            sha2 digest;
            ASSERT_EQ(digest.GetHash(algorithm.type, message.data(), static_cast<unsigned int>(length)),
                      openSslHex(algorithm.openSslName, message))
                << algorithm.openSslName << " length " << length;
        }
    }
}

TEST(Sha2Test, DataFedInPiecesOfAnySizeGivesTheDigestOfTheWhole)
{
    const auto large = randomBytes(1 << 20, 2);
    const std::vector<unsigned char> small(large.begin(), large.begin() + 20000);
    // One generator serves the whole test, so each call gets different piece sizes, yet the
    // sequence is the same on every run.
    std::mt19937 random(3);
    for (const auto& algorithm : kAlgorithms) {
        // Sizes just below, at and above both block lengths, to catch errors in joining a partly
        // filled buffer with new data. The short data keeps the many tiny updates quick.
        for (std::size_t largestPiece : {1u, 7u, 63u, 64u, 65u, 127u, 128u, 129u}) {
            EXPECT_EQ(hashInPieces(algorithm.type, small, random, largestPiece),
                      openSslHex(algorithm.openSslName, small))
                << algorithm.openSslName << " pieces up to " << largestPiece;
        }
        // Here single updates can span many blocks, so the full megabyte is used.
        for (std::size_t largestPiece : {4096u, 100000u}) {
            EXPECT_EQ(hashInPieces(algorithm.type, large, random, largestPiece),
                      openSslHex(algorithm.openSslName, large))
                << algorithm.openSslName << " pieces up to " << largestPiece;
        }
    }
}

TEST(Sha2Test, AMillionLettersGiveThePublishedSha1)
{
    // A million bytes are exactly 15625 blocks of 64, so the padding fills one more block of its
    // own.
    const std::vector<unsigned char> letters(1000000, 'a');
    sha2 digest;
    EXPECT_EQ(digest.GetHash(sha2::kSha1, letters.data(), static_cast<unsigned int>(letters.size())),
              "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

TEST(Sha2Test, RawHashGivesTheDigestBytesAndTheirCount)
{
    const auto data = bytesOf("abc");
    for (const auto& algorithm : kAlgorithms) {
        sha2 digest;
        const std::string hex = digest.GetHash(algorithm.type, data.data(), 3);
        // Starts at -1 so that the check below shows RawHash has set it.
        int length = -1;
        const unsigned char* raw = digest.RawHash(length);
        ASSERT_EQ(length, algorithm.digestBytes);
        std::string rawHex;
        for (int i = 0; i < length; ++i) {
            static constexpr char kDigits[] = "0123456789abcdef";
            rawHex += kDigits[raw[i] >> 4];
            rawHex += kDigits[raw[i] & 15];
        }
        EXPECT_EQ(rawHex, hex);
    }
}

TEST(Sha2Test, AnObjectIsReusedByANewInit)
{
    const auto first = bytesOf("first message");
    const auto second = bytesOf("abc");
    sha2 digest;
    digest.GetHash(sha2::kSha512, first.data(), static_cast<unsigned int>(first.size()));
    // Init has to discard the state left by the longer SHA-512. Anything carried over would spoil
    // the well-known SHA-1 of "abc" expected at the end.
    digest.Init(sha2::kSha1);
    digest.Update(second.data(), 3);
    digest.End();
    EXPECT_EQ(digest.StringHash(), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

// Passes only if the call throws a runtime_error with exactly this text. Other exception types are
// not caught here and fail the calling test.
void expectRuntimeError(const std::function<void()>& call, const std::string& message)
{
    try {
        call();
        ADD_FAILURE() << "no exception, expected " << message;
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), message);
    }
}

TEST(Sha2Test, MisusedCallingOrderThrows)
{
    const unsigned char byte = 0;
    int length = 0;
    sha2 unstarted;
    expectRuntimeError([&] { unstarted.Update(&byte, 1); }, "Invalid SHA_TYPE type!");
    expectRuntimeError([&] { unstarted.End(); }, "Invalid SHA_TYPE type!");
    // Both a number outside the known types and kShaNone are refused by Init itself, with the same
    // message as an object that was never started.
    expectRuntimeError([&] { unstarted.Init(static_cast<sha2::SHA_TYPE>(6)); }, "Invalid SHA_TYPE type!");
    expectRuntimeError([&] { unstarted.Init(sha2::kShaNone); }, "Invalid SHA_TYPE type!");

    sha2 digest;
    digest.Init(sha2::kSha256);
    // An update of zero bytes is allowed and adds nothing, so the digest read after End is the
    // SHA-256 of an empty message.
    digest.Update(&byte, 0);
    expectRuntimeError([&] { digest.HexHash(); }, "Unfinished execution!");
    expectRuntimeError([&] { digest.StringHash(); }, "Unfinished execution!");
    expectRuntimeError([&] { digest.RawHash(length); }, "Unfinished execution!");
    digest.End();
    EXPECT_EQ(digest.StringHash(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // Starting again makes the finished digest unreadable at once, so an old result cannot be
    // taken for the new one.
    digest.Init(sha2::kSha256);
    expectRuntimeError([&] { digest.HexHash(); }, "Unfinished execution!");
}

} // namespace
