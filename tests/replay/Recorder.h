#pragma once

#include "wexlorn/core/Pairing.h"
#include "wexlorn/replay/Payload.h"

namespace wexlorn::test {

/// A windowless widget that records a text with its help notification, in the way of the real ones.
class Recorder : public KYTDialog {
 public:
  class OwnLetter : public l_KYTDialog {
   public:
    OwnLetter(l_KYTDialog* father, const KYTString& name, KYTDialog* object) : l_KYTDialog(father, name, object, 0) {}

    void Build() override {}

    int SaveState(KYTNotification* notification, KYTMarshal& stream) override {
      if (!IsOneOf<KYTDlgHelpNotification>(notification)) return l_KYTDialog::SaveState(notification, stream);
      return SavePayload(*this, stream, _help);
    }

    int RestoreState(KYTNotification* notification, KYTMarshal& stream) override {
      if (!IsOneOf<KYTDlgHelpNotification>(notification)) return l_KYTDialog::RestoreState(notification, stream);
      RestorePayload(*this, stream, _help);
      TraceRestore("Recorder", *this, *notification);
      TraceRestoreDetail("_help= %s\n", _help.ConvertToChar());
      return AdviseRestored(*this, notification);
    }
  };

  Recorder(KYTDialog* father, const KYTString& name) : KYTDialog(father, name, 0) {
    _letter = new OwnLetter(LetterOf(father), name, this);
  }
};

}  // namespace wexlorn::test
