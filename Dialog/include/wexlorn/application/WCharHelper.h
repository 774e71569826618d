#pragma once

#include <optional>
#include <string>

#include "platform/text/KYTUnicodeString.h"

/// Owns a text as zero-terminated UTF-16, for a call that takes a character buffer. A null text stays null.
class WCharHelper {
 public:
  WCharHelper(const KYTUnicodeString& text) : _text(text.View()) {}
  WCharHelper(const wchar_t* text) {
    if (text) _text = text;
  }
  WCharHelper& operator=(const KYTUnicodeString& text) { return *this = WCharHelper(text); }
  /// `text` may point into this object's own buffer.
  WCharHelper& operator=(const wchar_t* text) { return *this = WCharHelper(text); }

  operator const wchar_t*() const { return _text ? _text->c_str() : nullptr; }

 private:
  std::optional<std::wstring> _text;
};
