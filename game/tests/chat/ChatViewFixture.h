/*
 * Prepares chat view tests: it fills a storage package with generated pictures, starts the GUI
 * fixture on it and enters the names in the character cache, so views can be built without real
 * assets or a server. The constructor's order matters, as the package has to be complete before
 * start() receives it. Static builders then turn a few arguments into messages, two of them by way
 * of JSON, so those pass through the same parsing as received messages.
 */
#pragma once

#include "ChatGuiFixture.h"

#include "chat/ChatCharInfo.h"
#include "chat/ChatCharInfoBox.h"
#include "chat/DialogMessageOne.h"
#include "chat/NormalMessageOne.h"
#include "chat/StampMessageOne.h"
#include "chat/chatlog/CandidateButton.h"
#include "chat/chatlog/ChatLogView.h"
#include "gui/FaceIcon.h"

#include "base/json11/Json.h"

#include <functional>
#include <memory>
#include <string>

// The message rows over pictures whose widths tell them apart: balloon i is (40 + i) points wide
// and of a colour of its own,
// the two answer pictures 30 and 31; characters 202 "Bob", 303 "Carol" and the own "Me" are known to
// the cache.
class ChatViewFixture : public ChatGuiFixture {
protected:
    static constexpr std::uint64_t kBob = 202;
    static constexpr std::uint64_t kCarol = 303;

    using PackageAdditions = std::function<void(resourcetest::StorageContents&)>;

    explicit ChatViewFixture(const PackageAdditions& additions = nullptr)
    {
        resourcetest::StorageContents package;
        for (int i = 0; i < jqv::chat::ChatLogView::kBalloonCount; ++i) {
            const auto type = static_cast<jqv::chat::ChatLogView::BalloonType>(i);
            // The player's direct balloon gets no picture of its own here, so the width 40 + i is
            // never seen for that type.
            if (type != jqv::chat::ChatLogView::kBalloon_OwnDirect) {
                package.file(jqv::chat::ChatLogView::balloonImagePath(type),
                             png(40 + i, 40 + i, balloonColor(i)));
            }
        }
        package
            .file(jqv::chat::CandidateButton::imagePath(jqv::chat::CandidateButton::kType_Normal),
                  png(30, 30, engine::Color4B(60, 120, 220, 255)))
            .file(jqv::chat::CandidateButton::imagePath(jqv::chat::CandidateButton::kType_Last),
                  png(31, 31, engine::Color4B(220, 90, 60, 255)))
            .file(jqv::chat::ChatLogView::kDirectMarkPath, white(20, 24))
            .file(jqv::gui::FaceIcon::kBackgroundPath, png(48, 48, engine::Color4B(120, 90, 160, 255)))
            .file(jqv::gui::FaceIcon::kFramePath, png(48, 48, engine::Color4B(255, 255, 255, 80)))
            .file("icon/stamp/stamp_04.png", png(128, 128, [](int x, int y) {
                      // Squares of 16 pixels alternate: at (0, 0) the sum is 0 and gives white, at
                      // (16, 0) it is 1 and gives yellow. A shifted or scaled stamp is thus easy
                      // to see.
                      return (x / 16 + y / 16) % 2 ? engine::Color4B(255, 200, 0, 255)
                                                   : engine::Color4B(255, 255, 255, 255);
                  }));
        // Runs after the defaults are in and before the package is used, so a derived fixture can
        // still add files. The default argument leaves the function empty, and calling an empty
        // std::function would throw.
        if (additions) {
            additions(package);
        }
        start(package);
        m_pInfoBox->updateCharInfo(kBob, "Bob", jqv::ShapeInfo());
        m_pInfoBox->updateCharInfo(kCarol, "Carol", jqv::ShapeInfo());
        m_pInfoBox->updateCharInfo(kOwn, "Me", jqv::ShapeInfo());
    }

    // The type indexes the table directly and must lie between 0 and 8; a further balloon type
    // needs a further colour here.
    static engine::Color4B balloonColor(int type)
    {
        static const engine::Color4B kColors[] = {
            {250, 250, 210, 255}, {210, 250, 210, 255}, {210, 230, 250, 255},
            {250, 220, 180, 255}, {200, 200, 200, 255}, {180, 240, 120, 255},
            {250, 200, 230, 255}, {150, 150, 160, 255}, {180, 240, 120, 255}};
        return kColors[type];
    }

    // The id is made from the time, so two messages with the same time share an id and a store
    // would treat them as one. Give separate messages separate times.
    static std::shared_ptr<jqv::chat::MessageOne> normal(std::uint64_t from, jqv::chat::Group to,
                                                         const std::string& text, std::uint64_t time = kNow)
    {
        return std::make_shared<jqv::chat::NormalMessageOne>(jqv::chat::MessageID(time, 1),
                                                             jqv::chat::Group({1, from}), to, time, text);
    }

    // The candidates are pasted in as they are and must be a JSON array, such as ["Yes","No"]. The
    // id is fixed, so two of these dialogs count as the same message. The dialog runs out 600
    // after kNow unless told otherwise; pass a value before kNow for one that has expired.
    static std::shared_ptr<jqv::chat::DialogMessageOne>
    dialog(std::uint64_t from, const std::string& candidates, std::uint64_t expired = kNow + 600)
    {
        std::string error;
        const std::string json =
            R"({"id":"1700000060.3","from":"1.)" + std::to_string(from) +
            R"(","to":"32.7","time":"1700000060","body":{"type":"select","id":"4294967298",)"
            R"("title":"Join raid?","candidates":)" +
            candidates + R"(,"expired":")" + std::to_string(expired) + R"("}})";
        return std::make_shared<jqv::chat::DialogMessageOne>(json11::Json::parse(json, error));
    }

    // Id, time and address {8, 101} are fixed, and only the sender and the picture vary. The
    // default package holds stamp_04.png alone, so other stamps need their picture added through
    // the constructor.
    static std::shared_ptr<jqv::chat::MessageOne> stamp(std::uint64_t from, std::uint32_t id)
    {
        std::string error;
        const std::string json = R"({"id":"1700000070.1","from":"1.)" + std::to_string(from) +
                                 R"(","to":"8.101","time":"1700000070","body":{"type":"stamp","id":)" +
                                 std::to_string(id) + "}}";
        return std::make_shared<jqv::chat::StampMessageOne>(json11::Json::parse(json, error));
    }

    std::shared_ptr<jqv::chat::ChatCharInfoBox> m_pInfoBox = jqv::chat::ChatCharInfoBox::create(nullptr);
};
