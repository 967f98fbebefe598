/*
 * Assembles animation documents as protobuf messages and serialises them into named byte samples.
 * The small helpers each append one element and return a reference into the document, which owns
 * it, so callers nest them from document to layer to frame to instance. Instances refer to images
 * and symbols by name only, so an item may be added after its first use, or be left out on
 * purpose. `sampleDocuments` and `refusedDocuments` gather the finished cases.
 */
#include "game/testing/flash/FlashDocumentFixtures.h"

namespace testkit {

namespace {

// One image under a single 60-tick tween that fills every kind of track used in these fixtures.
// Keys are placed unevenly on purpose of coverage: x has one at the start and one midway, y only
// one at the very end, and rotation only one at 15, so a reader meets tracks with no key at time
// 0.
qxan::data::Document tweenSample()
{
    qxan::data::Document document = flashDocument(320, 240, 30);
    addImage(document, "body", "png/body.png");
    qxan::data::Layer& layer = addLayer(*document.mutable_movieclip(), "move", 60);
    qxan::data::Frame& frame = addFrame(layer, qxan::data::FRAME_TYPE_TWEEN, 0, 60, 30);
    addKeyframe(frame.mutable_motionx(), 0, 0.0f);
    addKeyframe(frame.mutable_motionx(), 30, 90.0f);
    addKeyframe(frame.mutable_motiony(), 60, 20.0f);
    addKeyframe(frame.mutable_rotationz(), 15, 45.0f);
    addKeyframe(frame.mutable_scalex(), 15, 100.0f);
    addKeyframe(frame.mutable_scaley(), 45, 50.0f);
    addKeyframe(frame.mutable_skewx(), 20, 10.0f);
    addKeyframe(frame.mutable_skewy(), 40, -10.0f);
    qxan::data::ColorProperty& colors = *frame.mutable_colors();
    // The format names one colour type, yet alpha, tint, brightness and advanced tracks are all
    // filled, so a reader's choice of track by format makes a difference.
    colors.set_format(qxan::data::COLOR_TYPE_4);
    addKeyframe(colors.mutable_alphaamount(), 30, 50.0f);
    addKeyframe(colors.mutable_tintamount(), 0, 20.0f);
    addKeyframe(colors.mutable_brightnessamount(), 0, 30.0f);
    addKeyframe(colors.mutable_advcolor()->mutable_redpct(), 0, 100.0f);
    addKeyframe(colors.mutable_advcolor()->mutable_alphaoffset(), 10, -5.0f);
    qxan::data::Instance& instance = addInstance(frame, qxan::data::INSTANCE_TYPE_IMAGE, "body");
    // Replaces the identity set by `addInstance`. The translation (10, 20) and the transform point
    // (3, 4) share no value, so a mix-up of the two shows in the result.
    setMatrix(instance, 1.0f, 0.0f, 0.0f, 1.0f, 10.0f, 20.0f);
    instance.set_blendmode(qxan::data::BLEND_MODE_9);
    instance.mutable_transformpoint()->set_x(3.0f);
    instance.mutable_transformpoint()->set_y(4.0f);
    return document;
}

// Nests clips three deep: the main clip shows `outer`, which shows `inner`, which shows the image.
// The lengths halve on the way, 48, 24 and 12 ticks, so each inner clip is shorter than the frame
// that holds it.
qxan::data::Document symbolSample()
{
    qxan::data::Document document = flashDocument(100, 100, 24);
    addImage(document, "arm", "png/arm.gif");
    document.mutable_movieclip()->set_linkagename("hum.Upper_walk");
    qxan::data::Frame& main = addFrame(addLayer(*document.mutable_movieclip(), "main", 48),
                                       qxan::data::FRAME_TYPE_STATIC, 0, 48, 24);
    main.set_label("[loopFrame]");
    addInstance(main, qxan::data::INSTANCE_TYPE_SYMBOL, "outer");
    qxan::data::SymbolItem& outer = addSymbol(document, "outer", "enm.Encount_s");
    qxan::data::Frame& outerFrame =
        addFrame(addLayer(*outer.mutable_movieclip(), "o", 24), qxan::data::FRAME_TYPE_TWEEN, 0, 24, 24);
    addKeyframe(outerFrame.mutable_rotationz(), 12, 90.0f);
    addInstance(outerFrame, qxan::data::INSTANCE_TYPE_SYMBOL, "inner");
    qxan::data::SymbolItem& inner = addSymbol(document, "inner", "");
    qxan::data::Frame& innerFrame =
        addFrame(addLayer(*inner.mutable_movieclip(), "i", 12), qxan::data::FRAME_TYPE_STATIC, 0, 12, 24);
    // Here the bracketed tag sits inside other text, while the main frame's label is a tag alone.
    // Matching the whole label would find only the latter.
    innerFrame.set_label("a [not_flip] b");
    addInstance(innerFrame, qxan::data::INSTANCE_TYPE_IMAGE, "arm");
    return document;
}

// The symbol's only instance names the symbol itself. The main clip has no layers, so the loop
// sits in the library and cannot be reached from the stage.
qxan::data::Document cycleSample()
{
    qxan::data::Document document = flashDocument(10, 10, 30);
    qxan::data::SymbolItem& loop = addSymbol(document, "loop", "");
    qxan::data::Frame& frame =
        addFrame(addLayer(*loop.mutable_movieclip(), "l", 30), qxan::data::FRAME_TYPE_STATIC, 0, 30, 30);
    addInstance(frame, qxan::data::INSTANCE_TYPE_SYMBOL, "loop");
    return document;
}

} // namespace

qxan::data::Document flashDocument(int width, int height, int timeScale)
{
    qxan::data::Document document;
    document.set_width(width);
    document.set_height(height);
    document.set_timescale(timeScale);
    document.set_name("fixture");
    // Touching the field marks it as present, so even a document without layers carries an empty
    // clip and not a missing one.
    document.mutable_movieclip();
    return document;
}

qxan::data::Layer& addLayer(qxan::data::MovieClip& clip, const std::string& name, int duration)
{
    qxan::data::Layer& layer = *clip.add_layers();
    layer.set_name(name);
    layer.set_duration(duration);
    return layer;
}

qxan::data::Frame& addFrame(qxan::data::Layer& layer, qxan::data::FrameType type, int index, int duration,
                            int timeScale)
{
    qxan::data::Frame& frame = *layer.add_frames();
    frame.set_frametype(type);
    frame.set_index(index);
    frame.set_duration(duration);
    frame.set_timescale(timeScale);
    return frame;
}

// Keys are appended without sorting, so callers add them in time order. Times count from the start
// of the frame, not of the layer.
void addKeyframe(qxan::data::Property* pTrack, int time, float value)
{
    qxan::data::Keyframe& keyframe = *pTrack->add_keyframes();
    keyframe.set_time(time);
    keyframe.set_value(value);
}

qxan::data::Instance& addInstance(qxan::data::Frame& frame, qxan::data::InstanceType type,
                                  const std::string& libraryName)
{
    qxan::data::Instance& instance = *frame.add_elements();
    instance.set_instancetype(type);
    instance.set_libraryitemname(libraryName);
    // An instance starts unscaled and at the origin. A later `setMatrix` overwrites these six
    // values and does not combine with them.
    setMatrix(instance, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
    return instance;
}

void setMatrix(qxan::data::Instance& instance, float m00, float m01, float m10, float m11, float tx, float ty)
{
    qxan::data::Matrix& matrix = *instance.mutable_matrix();
    matrix.set_m00(m00);
    matrix.set_m01(m01);
    matrix.set_m10(m10);
    matrix.set_m11(m11);
    matrix.set_translatex(tx);
    matrix.set_translatey(ty);
}

qxan::data::BitmapItem& addImage(qxan::data::Document& document, const std::string& name,
                                 const std::string& imagePath)
{
    qxan::data::BitmapItem& image = *document.add_imagies();
    image.set_name(name);
    image.set_imagepath(imagePath);
    // The name doubles as the linkage name, so both always agree for images. Symbols take the two
    // separately.
    image.set_linkagename(name);
    return image;
}

qxan::data::SymbolItem& addSymbol(qxan::data::Document& document, const std::string& name,
                                  const std::string& linkageName)
{
    qxan::data::SymbolItem& symbol = *document.add_symbols();
    symbol.set_name(name);
    // The linkage name is stored on the symbol's clip, not on the item, the same place where the
    // main clip has its own.
    symbol.mutable_movieclip()->set_linkagename(linkageName);
    return symbol;
}

std::vector<unsigned char> serialize(const qxan::data::Document& document)
{
    std::vector<unsigned char> bytes(document.ByteSizeLong());
    document.SerializeToArray(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

// The size grows with both arguments: `layers` times `frames` tweens, all showing one shared
// image. With 3 and 4, each layer lasts 16 ticks and its frames start at 0, 4, 8 and 12.
qxan::data::Document tweenedDocument(int layers, int frames)
{
    constexpr int kTicks = 4;
    qxan::data::Document document = flashDocument(512, 512, 24);
    addImage(document, "part", "png/part.png");
    for (int l = 0; l < layers; ++l) {
        qxan::data::Layer& layer =
            addLayer(*document.mutable_movieclip(), "layer" + std::to_string(l), frames * kTicks);
        for (int f = 0; f < frames; ++f) {
            qxan::data::Frame& frame = addFrame(layer, qxan::data::FRAME_TYPE_TWEEN, f * kTicks, kTicks, 24);
            // The frame number offsets the tracks so that no two frames of a layer are alike.
            // Frame 2 moves x from 2 to 10 over its 4 ticks, and frame 3 starts again from 3.
            const auto shift = static_cast<float>(f);
            addKeyframe(frame.mutable_motionx(), 0, shift);
            addKeyframe(frame.mutable_motionx(), kTicks, shift + 8.0f);
            addKeyframe(frame.mutable_motiony(), 2, shift * 0.5f);
            addKeyframe(frame.mutable_scalex(), 0, 100.0f);
            addKeyframe(frame.mutable_scalex(), kTicks, 120.0f);
            addKeyframe(frame.mutable_rotationz(), 2, 30.0f);
            qxan::data::ColorProperty& colors = *frame.mutable_colors();
            colors.set_format(qxan::data::COLOR_TYPE_3);
            addKeyframe(colors.mutable_alphaamount(), kTicks, 40.0f);
            // The layer number becomes the x translation, which sets otherwise equal layers apart.
            setMatrix(addInstance(frame, qxan::data::INSTANCE_TYPE_IMAGE, "part"), 1.0f, 0.0f, 0.0f, 1.0f,
                      static_cast<float>(l), shift);
        }
    }
    return document;
}

std::vector<std::pair<std::string, std::vector<unsigned char>>> sampleDocuments()
{
    std::vector<std::pair<std::string, std::vector<unsigned char>>> samples;
    // Zero bytes are the protobuf encoding of a message with no field set, which differs from a
    // stage with a size and no layers.
    samples.emplace_back("empty.qxan", std::vector<unsigned char>());
    samples.emplace_back("stage.qxan", serialize(flashDocument(640, 480, 30)));
    samples.emplace_back("tween.qxan", serialize(tweenSample()));
    samples.emplace_back("symbols.qxan", serialize(symbolSample()));
    samples.emplace_back("layers.qxan", serialize(tweenedDocument(3, 4)));
    samples.emplace_back("cycle.qxan", serialize(cycleSample()));
    qxan::data::Document noTimeScale = tweenSample();
    // Only the frame's own time scale becomes 0, while the document keeps 30.
    noTimeScale.mutable_movieclip()->mutable_layers(0)->mutable_frames(0)->set_timescale(0);
    samples.emplace_back("no_time_scale.qxan", serialize(noTimeScale));
    std::vector<unsigned char> truncated = serialize(tweenSample());
    // Cutting at half the length ends the data before the message is complete.
    truncated.resize(truncated.size() / 2);
    samples.emplace_back("truncated.qxan", truncated);
    return samples;
}

// The first entry of each pair describes the case and is not a file name. Each document is kept
// plain apart from the one trait it is named for.
std::vector<std::pair<std::string, std::vector<unsigned char>>> refusedDocuments()
{
    std::vector<std::pair<std::string, std::vector<unsigned char>>> documents;
    qxan::data::Document noTimeScale = flashDocument(100, 100, 30);
    addImage(noTimeScale, "img", "png/img.png");
    // The last argument, 0, is the frame's time scale. The image is in the library, so the name
    // lookup is not what sets this case apart.
    addInstance(addFrame(addLayer(*noTimeScale.mutable_movieclip(), "a", 30), qxan::data::FRAME_TYPE_STATIC,
                         0, 30, 0),
                qxan::data::INSTANCE_TYPE_IMAGE, "img");
    documents.emplace_back("frame time scale 0", serialize(noTimeScale));
    // The same layout with a time scale of 30 but without `addImage`, so the instance names an
    // item that the library lacks.
    qxan::data::Document noImages = flashDocument(100, 100, 30);
    addInstance(
        addFrame(addLayer(*noImages.mutable_movieclip(), "a", 30), qxan::data::FRAME_TYPE_STATIC, 0, 30, 30),
        qxan::data::INSTANCE_TYPE_IMAGE, "img");
    documents.emplace_back("image into an empty library", serialize(noImages));
    qxan::data::Document cycle = cycleSample();
    // Placing the symbol on the main clip makes the loop reachable: expanding `loop` meets `loop`
    // again without end.
    addInstance(
        addFrame(addLayer(*cycle.mutable_movieclip(), "a", 30), qxan::data::FRAME_TYPE_STATIC, 0, 30, 30),
        qxan::data::INSTANCE_TYPE_SYMBOL, "loop");
    documents.emplace_back("symbol containing itself", serialize(cycle));
    return documents;
}

} // namespace testkit
