#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The dispatcher target's input: a sequence of steps, each a kind byte, a little-endian 16-bit length
// and that many bytes (cut at the input's end). A receive step's bytes are one received message; a
// frames step's first byte counts the frames.
namespace dispatchsteps {

enum class Kind : std::uint8_t { Receive, Frames };
constexpr std::uint8_t kKindCount = 2;
constexpr std::size_t kHeaderBytes = 3;
constexpr int kMostFrames = 16;

struct Step {
    Kind kind = Kind::Receive;
    const std::uint8_t* pBody = nullptr;
    std::size_t length = 0;

    // 1 to kMostFrames.
    int frames() const { return 1 + (length > 0 ? pBody[0] % kMostFrames : 0); }
};

// The step at `at`, which moves past it; false when no whole header is left.
inline bool next(const std::uint8_t* pData, std::size_t size, std::size_t& at, Step& step)
{
    if (size < kHeaderBytes || at > size - kHeaderBytes) {
        return false;
    }
    step.kind = static_cast<Kind>(pData[at] % kKindCount);
    const std::size_t length = pData[at + 1] | (std::size_t{pData[at + 2]} << 8U);
    step.pBody = pData + at + kHeaderBytes;
    step.length = std::min(length, size - at - kHeaderBytes);
    at += kHeaderBytes + step.length;
    return true;
}

// Writes an input step by step.
class Script {
public:
    Script& message(const std::string& bytes)
    {
        step(Kind::Receive, bytes);
        return *this;
    }

    Script& frames(std::uint8_t count)
    {
        step(Kind::Frames, std::string(1, static_cast<char>(count - 1)));
        return *this;
    }

    const std::vector<unsigned char>& bytes() const { return m_bytes; }

private:
    void step(Kind kind, const std::string& body)
    {
        m_bytes.push_back(static_cast<unsigned char>(kind));
        m_bytes.push_back(static_cast<unsigned char>(body.size() & 0xFFU));
        m_bytes.push_back(static_cast<unsigned char>((body.size() >> 8U) & 0xFFU));
        m_bytes.insert(m_bytes.end(), body.begin(), body.end());
    }

    std::vector<unsigned char> m_bytes;
};

} // namespace dispatchsteps
