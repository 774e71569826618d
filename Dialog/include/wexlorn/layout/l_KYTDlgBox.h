#pragma once

#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDialog.h"

/// The base of the letters of boxes. It has a layout manager, which each kind of box drives from its own `update`.
class WEXLORN_API l_KYTDlgBox : public l_KYTDialog {
 public:
  l_KYTDialog* GetFirstEditable() override { return FindFirstEditableChild(); }
  void BuildPowerInputFieldList(l_KYTDlgList& fields, int linked) override;

  /// Turns the present size into the minimum size, for a box that knows it better than its layout does: the splitter.
  virtual void computeMinSize(int& /*width*/, int& /*height*/) {}

 protected:
  l_KYTDlgBox(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style, Kind kind = Kind::Box);
};

/// Whether the application's frame is embedded in another program. The first answer is kept.
WEXLORN_API bool IsFrameProjectModeActive();
