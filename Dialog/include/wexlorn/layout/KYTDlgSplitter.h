#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/layout/KYTDlgBox.h"

class l_KYTDlgSplitter;

/// Two children side by side, or with `KYTDlgCtrVertical` one above the other, with a bar between them that the user
/// drags to share the space.
class WEXLORN_API KYTDlgSplitter : public KYTDlgBox {
  WEXLORN_DECLARE_WIDGET(KYTDlgSplitter);
  using Style = KYTDlgSplitterStyle;

  KYTDlgSplitter(KYTDialog* father, const KYTString& name, KYTULONG64 style = 0);

  void SetStyle(const Style& style);
  /// The share of the first child, above 0 and up to 1. Left alone until the splitter is built and laid out.
  void GetSashPosition(double& ratio) const;
  /// A ratio outside (0, 1] changes nothing.
  void SetSashPosition(double ratio);
  /// Swaps the two children, and mirrors the bar.
  void SwitchChildren();

 private:
  friend struct KYTDialogIntrospection;
  KYTDlgSplitter();
};
