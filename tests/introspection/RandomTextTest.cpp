// Texts from a designer's files may be anything. Whatever a factory makes of one, what its serializer writes of that
// reads back to the same text.
#include <gmock/gmock.h>

#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Checks.h"
#include "wexlorn/introspection/Enumerations.h"
#include "wexlorn/introspection/StyleBoxing.h"
#include "wexlorn/introspection/ValueTextForms.h"

namespace {

using Factory = decltype(KYTSYPOrientationFactory);
using Serializer = decltype(KYTSYPOrientationSerializer);

struct TextForm {
  const char* name;
  Factory* factory;
  Serializer* serializer;
};

#define WEXLORN_FORM(prefix) {#prefix, prefix##Factory, prefix##Serializer}
#define WEXLORN_STYLE_FORM(Class) WEXLORN_FORM(KYTSYP##Class##__Style),
#define WEXLORN_ENUMERATION_FORM(E) WEXLORN_FORM(KYTSYP##E),

const std::vector<TextForm> kForms = {WEXLORN_FORM(KYTSYPKYTDlgSYPColor),
                                      WEXLORN_FORM(KYTSYPKYTDlgSYPIconName),
                                      WEXLORN_FORM(KYTSYPKYTDlgSYPInterval),
                                      WEXLORN_FORM(KYTSYPKYTDlgSYPPoint),
                                      WEXLORN_FORM(KYTSYPKYTDlgSYPRectDimensions),
                                      WEXLORN_FORM(KYTSYPKYTDlgIndexedConstraints),
                                      WEXLORN_BOXED_STYLES(WEXLORN_STYLE_FORM)
                                          WEXLORN_DESCRIBED_ENUMERATIONS(WEXLORN_ENUMERATION_FORM)};

#undef WEXLORN_ENUMERATION_FORM
#undef WEXLORN_STYLE_FORM
#undef WEXLORN_FORM

/// A text made of pieces that the forms know, and of characters that they must survive.
std::string RandomText(std::mt19937& random) {
  static constexpr std::array<std::string_view, 36> kPieces = {"=",
                                                               " ",
                                                               "|",
                                                               "  ",
                                                               "-",
                                                               "1",
                                                               "0.5",
                                                               "99999999999",
                                                               "1e308",
                                                               "nan",
                                                               "Red=",
                                                               "Green=",
                                                               "Blue=",
                                                               "Row=",
                                                               "Column=",
                                                               "xSpan=",
                                                               "X=",
                                                               "Y=",
                                                               "End=",
                                                               "Dx=",
                                                               "Normal=",
                                                               "ForceSmall=",
                                                               "Top",
                                                               "Center",
                                                               "4Sides",
                                                               "Cross",
                                                               "Herz",
                                                               "KYTDlgShow",
                                                               "KYTDlgDisable",
                                                               "KYTDlgMnuPinnable",
                                                               "\xC3\xA9",
                                                               "\t",
                                                               "==",
                                                               "Justification=",
                                                               "Left|",
                                                               "CstWidth"};
  std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
  std::string text;
  for (int count = std::uniform_int_distribution(0, 12)(random); count > 0; --count) text += kPieces[piece(random)];
  return text;
}

TEST(RandomTextTest, WhatAFactoryReadsOfAnyTextIsWrittenBackTheSameWay) {
  constexpr unsigned kSeed = 1229;
  SCOPED_TRACE("seed " + std::to_string(kSeed));
  std::mt19937 random(kSeed);
  // Malformed texts are answered, never reported.
  std::vector<std::string> reports;
  const wexlorn::CheckObserver observer([&](const wexlorn::CheckReport& report) { reports.push_back(report.message); });

  int rewrittenCount = 0;
  for (int round = 0; round < 200; ++round) {
    const std::string text = RandomText(random);
    for (const TextForm& form : kForms) {
      const KYTSYPFactoryResult read = form.factory(KYTUnicodeString(text));
      if (!read.Succeeded()) {
        EXPECT_FALSE(read.GetValue()) << form.name << " of '" << text << "'";
        continue;
      }
      KYTUnicodeString written;
      if (FAILED(form.serializer(read.GetValue(), written))) continue;
      KYTUnicodeString rewritten;
      const KYTSYPFactoryResult reread = form.factory(written);
      ASSERT_TRUE(reread.Succeeded()) << form.name << " of '" << text << "' wrote '" << written << "'";
      EXPECT_EQ(form.serializer(reread.GetValue(), rewritten), S_OK);
      EXPECT_EQ(rewritten, written) << form.name << " of '" << text << "'";
      ++rewrittenCount;
    }
  }
  // Most texts name nothing of most forms, yet what they do name must have been read.
  EXPECT_GT(rewrittenCount, 1000);
  EXPECT_THAT(reports, testing::IsEmpty());
}

}  // namespace
