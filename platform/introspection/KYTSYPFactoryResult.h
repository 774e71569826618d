#pragma once

#include <cstddef>
#include <utility>

#include "platform/objects/KYTBaseUnknown_var.h"
#include "platform/text/KYTUnicodeString.h"

/// What a factory made of a text: a value, of which it holds a reference, or an error.
class KYTSYPFactoryResult {
 public:
  enum Code { kSuccess = 0, kUnpairedAttributes = 8, kUnknownEnumValue = 9, kInvalidBitField = 10 };

  KYTSYPFactoryResult(KYTBaseUnknown_var value) : _value(std::move(value)) {}
  KYTSYPFactoryResult(std::nullptr_t /*noValue*/, int code, KYTUnicodeString message = {})
      : _code(code), _message(std::move(message)) {}

  bool Succeeded() const { return _code == kSuccess; }

  /// Empty after a failure.
  const KYTBaseUnknown_var& GetValue() const { return _value; }
  int GetErrorCode() const { return _code; }
  const KYTUnicodeString& GetErrorMessage() const { return _message; }

 private:
  KYTBaseUnknown_var _value;
  int _code = kSuccess;
  KYTUnicodeString _message;
};
