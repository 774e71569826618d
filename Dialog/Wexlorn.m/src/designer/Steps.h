#pragma once

#include "designer/Design.h"

class KYTDialog;
class KYTDlgControl;
class KYTDlgDialog;

namespace wexlorn {
class ChildLayout;
}

namespace wexlorn::designer {

/// What every widget takes from its design: texts and icons, from the design or from its catalogs, sensitivity,
/// visibility and the place in the father's grid.
void TakeCommon(KYTDialog& widget, const Design& design);
/// Magnitude, precision and unit.
void TakeControl(KYTDlgControl& control, const Design& design);
/// The rows and columns of a grid that share a change of size.
void TakeResizableLines(ChildLayout& layout, const Design& design);
/// Everything of a dialog box, whose catalogs also name the titles of its standard buttons.
void TakeDialog(KYTDlgDialog& dialog, const Design& design);

}  // namespace wexlorn::designer
