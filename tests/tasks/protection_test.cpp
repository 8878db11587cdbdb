#include "tasks/protection.h"

#include <gtest/gtest.h>

namespace truvex {
namespace {

const std::string kBody = "%GT\r\nTipTime=2\r\nbody text\r\n";

TEST(ProtectionTest, SealedBodyOpensOnlyWithTheRightPassword) {
  const std::string sealed = SealTaskFile(kBody, "secret");
  EXPECT_TRUE(IsSealedFile(sealed));
  EXPECT_EQ(sealed.find('\r'), kSealedSignature.size());  // the signature is one line
  EXPECT_EQ(UnsealTaskFile(sealed, "secret"), kBody);
  for (const char* wrong : {"Secret", "secre", "secret ", ""}) {
    EXPECT_FALSE(UnsealTaskFile(sealed, wrong).has_value()) << wrong;
  }
  EXPECT_EQ(sealed.find("secret"), std::string::npos);
  EXPECT_EQ(sealed.find("TipTime"), std::string::npos);
  // A fresh salt and nonce every time.
  EXPECT_NE(SealTaskFile(kBody, "secret"), sealed);
}

TEST(ProtectionTest, AnyChangedOrMissingByteIsRefused) {
  const std::string sealed = SealTaskFile(kBody, "pw");
  // Every byte of the sealed body and a sample of the signature, each flipped in one bit.
  for (size_t i = 0; i < sealed.size(); i += i < kSealedSignature.size() ? 7 : 1) {
    std::string damaged = sealed;
    damaged[i] = static_cast<char>(damaged[i] ^ (1 << (i % 8)));
    EXPECT_FALSE(UnsealTaskFile(damaged, "pw").has_value()) << "byte " << i;
  }
  for (size_t length : {size_t{0}, kSealedSignature.size() + 2, sealed.size() - 1}) {
    EXPECT_FALSE(UnsealTaskFile(sealed.substr(0, length), "pw").has_value()) << length;
  }
  EXPECT_FALSE(UnsealTaskFile(sealed + "x", "pw").has_value());
}

TEST(ProtectionTest, EmptyBodySealsToo) {
  EXPECT_EQ(UnsealTaskFile(SealTaskFile("", "pw"), "pw"), "");
}

}  // namespace
}  // namespace truvex
