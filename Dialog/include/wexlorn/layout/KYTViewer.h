#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/layout/KYTDlgFrame.h"

/// The frame of a viewer: the box whose black box "MotifObject" holds the drawing window of the host's 3D view.
class WEXLORN_API KYTViewer : public KYTDlgFrame {
  WEXLORN_DECLARE_CLASS;

  KYTViewer(KYTDialog* father, const KYTString& name, KYTULONG64 style = KYTDlgFraNoMargin);
};
