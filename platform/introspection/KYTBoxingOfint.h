#pragma once

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/introspection/KYTISYPValues.h"

/// A boxed `int`; enumerations travel as these.
class WEXLORN_PLATFORM_API KYTBoxingOfint : public KYTISYPValues {
  WEXLORN_DECLARE_CLASS;

  explicit KYTBoxingOfint(int value) : _value(value) {}

  /// The answer holds the only reference to a new box.
  static KYTBaseUnknown_var Box(const int& value);

  /// `E_FAIL`, with `value` untouched, when `box` is empty or holds something else.
  static HRESULT Unbox(const KYTBaseUnknown_var& box, int& value);

  /// Empty when the stream is too short.
  static KYTBaseUnknown_var BinaryUnstream(KYTSYPCodedInputStream& stream);

  int Equals(const KYTBaseUnknown_var& other) const override;
  const char* GetType() const override;
  int BinaryStream(KYTSYPCodedOutputStream& stream) const override;

 private:
  int _value;
};
