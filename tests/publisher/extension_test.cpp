/*
 * Exercises the publisher extension's service with a sample native side, without one, and against
 * direct construction. The service is shared and made on demand: the first call picks the native
 * or the default form by whether extension contexts are registered, and dispose() lets go so that
 * a later call makes it anew. Status messages from the native side reach listeners as typed
 * events, and the last test follows them from raw text to callback.
 */
#include "publisher/extension/velmora.h"
#include "runtime/runtime.h"
#include "standin/sample_publisher_extension.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

using extension::Velmora;

TEST(PublisherExtension, SpeaksToItsNativeSideWhereThereIsOne) {
    TestGame game;
    ASSERT_TRUE(Velmora::isSupported());
    Velmora& native = Velmora::service();
    EXPECT_EQ(native.version(), "1.1.129");
    EXPECT_EQ(native.nativeVersion(), "1.1.129");
    EXPECT_EQ(native.implementation(), "sample");
    EXPECT_EQ(native.uniqueId(), "sample-vendor-0f3a9c");
    // A disposed service lets go of its native side; the next one asked for speaks to it again.
    auto& nativeSide = dynamic_cast<standin::SampleExtensionContexts&>(
        game.runtime().services().get<ExtensionContexts>());
    // The result tells whether anyone on the other side took the message, so it serves here to see
    // whether the service is still attached.
    EXPECT_TRUE(nativeSide.sendStatus("extension:status", ""));
    native.dispose();
    EXPECT_FALSE(nativeSide.sendStatus("extension:status", ""));
    // The reference taken above belongs to the disposed service, so the service is asked for again
    // instead of being used through it.
    EXPECT_EQ(Velmora::service().implementation(), "sample");
    EXPECT_TRUE(nativeSide.sendStatus("extension:status", ""));
}

TEST(PublisherExtension, AnswersWithoutNativeCodeElsewhere) {
    TestGame game;
    // The contexts go before service() is first called in this test, as that call settles which
    // form answers.
    game.runtime().services().remove<ExtensionContexts>();
    Velmora& plain = Velmora::service();
    EXPECT_TRUE(Velmora::isSupported());
    EXPECT_EQ(plain.version(), "1");
    EXPECT_EQ(plain.nativeVersion(), "0");
    EXPECT_EQ(plain.implementation(), "default");
    // Finding no character outside the set means that the identifier is made of hexadecimal digits
    // and colons only. Its value is not compared.
    EXPECT_EQ(plain.uniqueId(Velmora::VENDOR).find_first_not_of("0123456789abcdef:"),
              std::string::npos);
}

TEST(PublisherExtension, IsMadeOnlyThroughItsServiceOrInit) {
    TestGame game;
    EXPECT_THAT([] { extension::DefaultVelmora stray; },
                testing::ThrowsMessage<std::logic_error>(
                    "The extension has already been created. Use ExtensionClass.service to access "
                    "the functionality of the class"));
    // A real context is needed to get as far as the native constructor, which takes it over and
    // still refuses.
    auto context =
        game.runtime().services().get<ExtensionContexts>().create(Velmora::EXT_CONTEXT_ID);
    EXPECT_THAT([&] { extension::NativeVelmora stray(std::move(context)); },
                testing::ThrowsMessage<std::logic_error>(
                    "The singleton has already been created. Use Velmora.service to access the "
                    "functionality"));
    // The refused constructions must leave nothing behind that keeps the regular way from working.
    Velmora::init();
    EXPECT_EQ(Velmora::service().implementation(), "sample");
}

TEST(PublisherExtension, PassesOnRemovedPackagesAndDropsWhatItCannotRead) {
    TestGame game;
    auto& native = dynamic_cast<standin::SampleExtensionContexts&>(
        game.runtime().services().get<ExtensionContexts>());
    Velmora& service = Velmora::service();
    Owner listener;
    std::vector<std::optional<std::string>> removed;
    std::vector<std::string> errors;
    service.listenForRemovedPackages(&listener, [&](extension::PackageManagerEvent& event) {
        removed.push_back(event.packageName());
    });
    service.addEventListener(Velmora::ERROR, &listener, [&](ValueEvent<std::string>& event) {
        errors.push_back(event.value());
    });
    const std::string code = extension::PackageManagerEvent::PACKAGE_REMOVED;
    // Five messages give four events. The first names its package; the empty object, the number
    // and the array each give an event without a name; "not json" gives none.
    for (const char* level : {R"({"packageName":"com.corvanta.hotel"})", "{}",
                              R"({"packageName":7})", "not json", "[1,2]"}) {
        EXPECT_TRUE(native.sendStatus(code, level)) << level;
    }
    EXPECT_TRUE(native.sendStatus("extension:error", "no disk"));
    // A code that the service does not know is still taken, but it adds to neither list.
    EXPECT_TRUE(native.sendStatus("something:else", "{}"));
    // Only the text that is not JSON at all is dropped; a message without a name names none.
    EXPECT_THAT(removed, testing::ElementsAre("com.corvanta.hotel", std::nullopt, std::nullopt,
                                              std::nullopt));
    EXPECT_THAT(errors, testing::ElementsAre("no disk"));

    service.dispose();
    EXPECT_FALSE(native.sendStatus(code, R"({"packageName":"late"})"));
    // The count of four from before dispose() still stands, so the late message reached no
    // listener.
    EXPECT_EQ(removed.size(), 4U);
}

} // namespace
} // namespace pawkeep::test
