#pragma once

#include "platform/text/KYTListVal.h"
#include "platform/text/KYTString.h"

class KYTDialog;

/// A control that can be named by voice, with its key in the vocabulary, such as "KYTDlgDialog.OKButton".
class KYTDlgSpeechControl {
 public:
  KYTDlgSpeechControl(KYTDialog* dialog, const char* name) : _dialog(dialog), _name(name) {}

  /// For a standard button, its dialog box.
  KYTDialog* GetDialog() const { return _dialog; }
  const KYTString& GetName() const { return _name; }

  bool operator==(const KYTDlgSpeechControl&) const = default;
  bool Equals(const KYTDlgSpeechControl& other) const { return *this == other; }

 private:
  KYTDialog* _dialog;
  KYTString _name;
};

using KYTListValKYTDlgSpeechControl = KYTListVal<KYTDlgSpeechControl>;
