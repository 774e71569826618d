#include <cstdint>
#include <vector>

#include "tests/support/Rig.h"
#include "wexlorn/replay/l_KYTDlgMarshalling.h"

namespace wexlorn::test {
namespace {

using Item = KYTMarshal::Item;
using Marshalling = l_KYTDlgMarshalling;

TEST(MarshallingTest, WideValuesAreAMarkerAndTwoHalves) {
  KYTMarshal stream;
  Marshalling::SaveValue(stream, std::uint64_t{0x5'0000'0007}, true);
  EXPECT_EQ(stream.GetItems(), (std::vector<Item>{static_cast<unsigned char>(2), 5U, 7U}));

  for (const std::int64_t value : {std::int64_t{-1}, std::int64_t{0x1'8000'0000}, INT64_MIN}) {
    for (const bool withMarker : {false, true}) {
      KYTMarshal round;
      Marshalling::SaveValue(round, value, withMarker);
      std::int64_t restored = 0;
      Marshalling::RestoreValue(round, restored, withMarker);
      EXPECT_EQ(restored, value);
    }
  }
}

TEST(MarshallingTest, AnOlderNarrowValueIsWidenedByItsSignedness) {
  KYTMarshal stream({-2, 0xFFFF'FFFEU}, "old");
  std::int64_t withSign = 0;
  std::uint64_t withoutSign = 0;
  Marshalling::RestoreValue(stream, withSign, true);
  Marshalling::RestoreValue(stream, withoutSign, true);
  EXPECT_EQ(withSign, -2);
  EXPECT_EQ(withoutSign, 0xFFFF'FFFEU);
}

TEST(MarshallingTest, AnEmptyTextIsAnItemAndANullOneIsNot) {
  KYTMarshal stream;
  SaveValues(stream, static_cast<const char*>(nullptr), "", KYTUnicodeString(L"\u00E9t\u00E9"), 2.5);

  char* empty = nullptr;
  Marshalling::RestoreValue(stream, empty);
  EXPECT_STREQ(empty, "");
  delete[] empty;
  EXPECT_EQ(Restored<KYTUnicodeString>(stream), L"\u00E9t\u00E9");
  EXPECT_EQ(Restored<double>(stream), 2.5);
  EXPECT_FALSE(stream.HasFailed());
}

}  // namespace
}  // namespace wexlorn::test
