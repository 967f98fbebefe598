/*
 * Pins down how the generated protobuf classes read a flash document: field numbers, required
 * fields, enum ranges, unknown fields and merging. Many of the inputs are invalid or come from a
 * different schema, so their bytes are put together by hand. varint is the base of numberField and
 * messageField, documentWithFrame wraps a frame's fields in the messages around it, and parses
 * gives the verdict. The last test goes the other way and sends a fixture document through the
 * generated writer and back.
 */
#include "flash/resource/qxan.data.pb.h"
#include "game/testing/flash/FlashDocumentFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Protobuf's binary encoding, written by hand where the generated classes refuse to write the value.
std::string varint(std::uint64_t value)
{
    std::string bytes;
    // Seven bits per byte, lowest first, with the top bit set while more follow. 640 gives 0x80
    // and then 0x05, since its low seven bits are 0 and 640 >> 7 is 5. A value of 0 skips the loop
    // and is still written as one zero byte.
    while (value >= 0x80) {
        bytes += static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    return bytes + static_cast<char>(value);
}

// The tag is the field number shifted by three, with wire type 0 for a varint in the low bits.
// Field 1 has the tag 8; field 99 has 792, which already takes two bytes.
std::string numberField(int number, std::uint64_t value)
{
    return varint(static_cast<std::uint64_t>(number) << 3) + varint(value);
}

// Wire type 2 is a length in bytes followed by the content. It serves strings as well as nested
// messages, and an empty message is still present, with length 0.
std::string messageField(int number, const std::string& message)
{
    return varint((static_cast<std::uint64_t>(number) << 3) | 2) + varint(message.size()) + message;
}

// A document whose main clip has one layer with one frame of the given encoded fields.
std::string documentWithFrame(const std::string& frame)
{
    // From the outside in: field 5 of the document is its movieclip, field 2 of that a layer,
    // field 3 of the layer a frame.
    return messageField(5, messageField(2, messageField(3, frame)));
}

// The partial parse accepts missing required fields, so IsInitialized has to look for them
// afterwards, down through the nested messages. False therefore means either broken bytes or a
// required field that is not set.
bool parses(const std::string& bytes, qxan::data::Document& document)
{
    return document.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())) &&
           document.IsInitialized();
}

TEST(FlashDocumentFormat, AnEmptyFileIsAnEmptyDocument)
{
    qxan::data::Document document;
    ASSERT_TRUE(parses("", document));
    EXPECT_FALSE(document.has_width());
    // The movieclip was never set; its getter then gives the default instance, which has no
    // layers.
    EXPECT_EQ(document.movieclip().layers_size(), 0);
    EXPECT_EQ(document.imagies_size(), 0);
    EXPECT_EQ(document.symbols_size(), 0);
}

// The numbers are what the files store. Renumbering a field would make existing files read wrongly
// without any compile error.
TEST(FlashDocumentFormat, FieldNumbersRunFromOneInTheOrderOfTheFormat)
{
    EXPECT_EQ(qxan::data::Document::kWidthFieldNumber, 1);
    EXPECT_EQ(qxan::data::Document::kImagiesFieldNumber, 6);
    EXPECT_EQ(qxan::data::Document::kTimeScaleFieldNumber, 8);
    EXPECT_EQ(qxan::data::Frame::kFrameTypeFieldNumber, 4);
    EXPECT_EQ(qxan::data::Frame::kColorsFieldNumber, 12);
    EXPECT_EQ(qxan::data::Frame::kLabelFieldNumber, 14);
    EXPECT_EQ(qxan::data::Instance::kBlendModeFieldNumber, 6);
    EXPECT_EQ(qxan::data::ColorProperty::kAdvColorFieldNumber, 5);
    EXPECT_EQ(qxan::data::AdvanceColorProperty::kAlphaOffsetFieldNumber, 8);
    EXPECT_EQ(qxan::data::Keyframe::kTimeFieldNumber, 2);
}

TEST(FlashDocumentFormat, EveryRequiredFieldMustBeSet)
{
    const std::string tweenType = numberField(4, 0);
    const std::string imageType = numberField(1, 0);
    struct Case {
        const char* what;
        std::string bytes;
        bool parses;
    };
    // Each message with a required field appears once with it and once without. The frame lacking
    // its type carries another field, so it fails for the type and not for being empty. The last
    // case puts the bad frame inside a symbol, which shows that the check reaches beyond the main
    // clip.
    const Case cases[] = {
        {"frame with its type", documentWithFrame(tweenType), true},
        {"frame without its type", documentWithFrame(numberField(2, 10)), false},
        {"instance with its type", documentWithFrame(tweenType + messageField(13, imageType)), true},
        {"instance without its type", documentWithFrame(tweenType + messageField(13, numberField(6, 3))),
         false},
        {"colours with their format", documentWithFrame(tweenType + messageField(12, numberField(1, 2))),
         true},
        {"colours without their format", documentWithFrame(tweenType + messageField(12, "")), false},
        {"symbol frame without its type",
         messageField(7, messageField(2, messageField(2, messageField(3, "")))), false},
    };
    for (const Case& entry : cases) {
        qxan::data::Document document;
        EXPECT_EQ(parses(entry.bytes, document), entry.parses) << entry.what;
    }
}

// In proto2 an enum number the schema does not know is moved to the unknown fields, as if the
// field had not been sent.
TEST(FlashDocumentFormat, AnEnumValueOutsideItsRangeIsDropped)
{
    qxan::data::Document blended;
    ASSERT_TRUE(parses(
        documentWithFrame(numberField(4, 0) + messageField(13, numberField(1, 1) + numberField(6, 14))),
        blended));
    const qxan::data::Instance& instance = blended.movieclip().layers(0).frames(0).elements(0);
    EXPECT_FALSE(instance.has_blendmode());
    // The getter falls back to the default, so callers see 0 and not 14.
    EXPECT_EQ(instance.blendmode(), 0);

    // Here the dropped value belongs to a required field, so the field counts as missing and the
    // whole document is refused.
    qxan::data::Document framed;
    EXPECT_FALSE(parses(documentWithFrame(numberField(4, 2)), framed));
    qxan::data::Document colored;
    EXPECT_FALSE(parses(documentWithFrame(numberField(4, 0) + messageField(12, numberField(1, 5))), colored));
}

TEST(FlashDocumentFormat, UnknownFieldsOfANewerExporterAreSkipped)
{
    // The unknown fields are placed both at the document's level and between two known fields of
    // the frame, and values that come after them must still be read.
    const std::string unknown = numberField(99, 7) + messageField(100, "future");
    const std::string frame = numberField(4, 1) + unknown + numberField(1, 30);
    qxan::data::Document document;
    ASSERT_TRUE(parses(unknown + documentWithFrame(frame) + numberField(1, 640), document));
    EXPECT_EQ(document.width(), 640);
    EXPECT_EQ(document.movieclip().layers(0).frames(0).timescale(), 30);
}

TEST(FlashDocumentFormat, ALaterScalarWinsAndARepeatedMessageIsMerged)
{
    // Width is sent as 10 and then 20, and the last one counts. The movieclip also comes twice,
    // once with a name and once with a layer, and the result is one clip that has both.
    const std::string bytes = numberField(1, 10) + numberField(1, 20) +
                              messageField(5, messageField(1, "a")) +
                              messageField(5, messageField(2, numberField(1, 4)));
    qxan::data::Document document;
    ASSERT_TRUE(parses(bytes, document));
    EXPECT_EQ(document.width(), 20);
    EXPECT_EQ(document.movieclip().linkagename(), "a");
    ASSERT_EQ(document.movieclip().layers_size(), 1);
    EXPECT_EQ(document.movieclip().layers(0).duration(), 4);
}

TEST(FlashDocumentFormat, TheFixtureDocumentsRoundTrip)
{
    const qxan::data::Document original = testkit::tweenedDocument(2, 3);
    const std::vector<unsigned char> bytes = testkit::serialize(original);
    qxan::data::Document read;
    ASSERT_TRUE(read.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
    // Generated messages have no equality operator, so their serialized bytes are compared.
    EXPECT_EQ(read.SerializeAsString(), original.SerializeAsString());
    EXPECT_EQ(read.movieclip().layers_size(), 2);
    EXPECT_EQ(read.movieclip().layers(1).frames_size(), 3);
}

} // namespace
