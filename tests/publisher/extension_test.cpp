#include "publisher/extension/velmora.h"
#include "runtime/runtime.h"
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
    native.dispose();
    EXPECT_NE(&Velmora::service(), &native);
}

TEST(PublisherExtension, AnswersWithoutNativeCodeElsewhere) {
    TestGame game;
    extension::DefaultVelmora plain;
    EXPECT_EQ(plain.version(), "1");
    EXPECT_EQ(plain.nativeVersion(), "0");
    EXPECT_EQ(plain.implementation(), "default");
    EXPECT_EQ(plain.uniqueId(Velmora::VENDOR).find_first_not_of("0123456789abcdef:"),
              std::string::npos);
}

} // namespace
} // namespace pawkeep::test
