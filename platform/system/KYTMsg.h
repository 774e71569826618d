#pragma once

#include <span>

#include "platform/Api.h"
#include "platform/text/KYTUnicodeString.h"

/// One message of a catalog: a text in which "{1}" to "{99}" stand for parameters, and "{{" for "{".
class WEXLORN_PLATFORM_API KYTMsg {
 public:
  /// The message of a missing key.
  KYTMsg() = default;
  explicit KYTMsg(KYTUnicodeString pattern);

  /// True for a missing key; a key whose text is "" is not missing.
  bool IsEmpty() const { return !_exists; }

  /// The highest parameter number in the text.
  int GetNbParameters() const { return _parameterCount; }

  /// `parameters` is null, or holds GetNbParameters() texts.
  KYTUnicodeString BuildMessage(const KYTUnicodeString* parameters = nullptr) const;

  /// A parameter that is not given stays in the text as its mark.
  KYTUnicodeString BuildMessage(std::span<const KYTUnicodeString> parameters) const;

 private:
  KYTUnicodeString _pattern;
  int _parameterCount = 0;
  bool _exists = false;
};
