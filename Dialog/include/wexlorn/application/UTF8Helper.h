#pragma once

#include <string>

#include "platform/text/KYTUnicodeString.h"

/// Owns a text as zero-terminated UTF-8, for a call that takes a character buffer.
class UTF8Helper {
 public:
  UTF8Helper(const KYTUnicodeString& text) : _text(text.Utf8()) {}
  UTF8Helper& operator=(const KYTUnicodeString& text) {
    _text = text.Utf8();
    return *this;
  }

  operator const char*() const { return _text.c_str(); }
  operator char*() { return _text.data(); }

 private:
  std::string _text;
};
