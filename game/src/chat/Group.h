#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace GmClProto {
class destination_t;
}

namespace jqv::chat {

// A chat address: a server category and up to three ids under it. A zero part is absent and ends
// the address for printing and for `length`.
class Group {
public:
    enum class Param : int { Root = -1, Category = 0, Channel = 1, Topic = 2, Auxiliary = 3 };

    static constexpr std::uint64_t kInvalidParam = 0;
    static constexpr int kPartCount = 4;

    Group() = default;
    Group(std::initializer_list<std::uint64_t> parts);
    explicit Group(const std::string& text);
    explicit Group(const GmClProto::destination_t& destination);

    GmClProto::destination_t destination_t() const;

    // Parts outside 0 to 3 read 0; writes to them go to a scratch value no address shows.
    std::uint64_t operator[](int index) const;
    std::uint64_t operator[](Param index) const { return (*this)[static_cast<int>(index)]; }
    std::uint64_t& operator[](int index);
    std::uint64_t& operator[](Param index) { return (*this)[static_cast<int>(index)]; }

    bool operator==(const Group& other) const;
    bool operator!=(const Group& other) const { return !(*this == other); }

    int length() const;
    // The parts before the first absent one, the rest absent: the address as printed and as the
    // message store files a message posted to it.
    Group leadingParts() const;
    bool isValid() const { return m_parts[0] != kInvalidParam; }
    // Zero parts on either side match anything, so the test is symmetric.
    bool contains(const Group& other) const;
    std::string toString(Param last) const;
    std::string toString(int last = kPartCount) const;

    // Reads like strtoull: white space, an optional sign, leading digits; saturates at the maximum.
    static std::uint64_t parseUnsigned(const std::string& text);

private:
    std::uint64_t m_parts[kPartCount] = {};
};

// The world channel's number, part 1 of the world address.
constexpr std::uint64_t kWorldChannelID = 946652400;

struct GroupHash {
    std::size_t operator()(const Group& group) const;
};

} // namespace jqv::chat
