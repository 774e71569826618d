/*
 * Applies a design to a widget that already exists, reading properties through `Design` and
 * handing them to the widget's setters. Tables pair a property's name with a setter and loops walk
 * them, so the order of a table is the order of the calls. Texts come either from the design,
 * where only changed ones are set, or from catalogs keyed by the widget's path, where no change is
 * asked for. The dialog box's sequence reuses the steps for texts, states and grid placement and
 * adds resizable lines, buttons and size.
 */
#include "designer/Steps.h"

#include <string>

#include "platform/system/KYTMsgCatalog.h"
#include "platform/system/KYTRscCatalog.h"
#include "wexlorn/controls/KYTDlgControl.h"
#include "wexlorn/layout/ChildLayout.h"
#include "wexlorn/windows/KYTDlgDialog.h"

namespace wexlorn::designer {
namespace {

template <class Widget>
struct TextProperty {
  // Serves both as the property's path in the design and as the suffix of its catalog key, so
  // changing it affects both lookups.
  const char* name;
  void (Widget::*set)(const KYTUnicodeString&);
};

constexpr TextProperty<KYTDialog> kTexts[] = {
    {"Title", &KYTDialog::SetTitle},
    {"Help", &KYTDialog::SetHelp},
    {"ShortHelp", &KYTDialog::SetShortHelp},
    {"LongHelp", &KYTDialog::SetLongHelp},
    {"Accelerator", &KYTDialog::SetAcceleratorString},
};

// A dialog box's catalog texts, in the order in which they are asked for.
constexpr TextProperty<KYTDlgDialog> kDialogCatalogTexts[] = {
    {"Title", &KYTDlgDialog::SetTitle},
    {"CancelBtnTitle", &KYTDlgDialog::SetCANCELTitle},
    {"OKBtnTitle", &KYTDlgDialog::SetOKTitle},
    {"PreviewBtnTitle", &KYTDlgDialog::SetPREVIEWTitle},
    {"ApplyBtnTitle", &KYTDlgDialog::SetAPPLYTitle},
    {"FinishBtnTitle", &KYTDlgDialog::SetFINISHTitle},
    {"Help", &KYTDlgDialog::SetHelp},
    {"ShortHelp", &KYTDlgDialog::SetShortHelp},
    {"LongHelp", &KYTDlgDialog::SetLongHelp},
    {"Accelerator", &KYTDlgDialog::SetAcceleratorString},
};

constexpr TextProperty<KYTDlgDialog> kButtonTitles[] = {
    {"ApplyBtnTitle", &KYTDlgDialog::SetAPPLYTitle},     {"CancelBtnTitle", &KYTDlgDialog::SetCANCELTitle},
    {"HelpBtnTitle", &KYTDlgDialog::SetHELPTitle},       {"OKBtnTitle", &KYTDlgDialog::SetOKTitle},
    {"PreviewBtnTitle", &KYTDlgDialog::SetPREVIEWTitle},
};

struct SensitivityProperty {
  const char* name;
  void (KYTDlgDialog::*set)(unsigned long);
};

constexpr SensitivityProperty kButtonSensitivities[] = {
    {"ApplyBtnEnabled", &KYTDlgDialog::SetAPPLYSensitivity},
    {"CancelBtnEnabled", &KYTDlgDialog::SetCANCELSensitivity},
    {"CloseBtnEnabled", &KYTDlgDialog::SetCLOSESensitivity},
    {"HelpBtnEnabled", &KYTDlgDialog::SetHELPSensitivity},
    {"OKBtnEnabled", &KYTDlgDialog::SetOKSensitivity},
    {"PreviewBtnEnabled", &KYTDlgDialog::SetPREVIEWSensitivity},
};

struct Anchor {
  const char* path;
  unsigned side;
};

// The sides are independent bits that `TakeGridPlacement` ORs together.
constexpr Anchor kAnchors[] = {
    {"GridLayoutConstraint/Anchor/AttachedToLeft", KYTDlgGridLeft},
    {"GridLayoutConstraint/Anchor/AttachedToRight", KYTDlgGridRight},
    {"GridLayoutConstraint/Anchor/AttachedToTop", KYTDlgGridTop},
    {"GridLayoutConstraint/Anchor/AttachedToBottom", KYTDlgGridBottom},
    {"GridLayoutConstraint/Anchor/ConstantWidth", KYTDlgGridCstWidth},
    {"GridLayoutConstraint/Anchor/ConstantHeight", KYTDlgGridCstHeight},
};

/// The catalogs of a design, whose keys are the widget's path with a suffix right after it.
class Catalog {
 public:
  // The name and the path are read once, here, and then serve all lookups made through this
  // object.
  explicit Catalog(const Design& design)
      : _name(design.Name("MsgCatalog")), _widgetPath(design.Name("WidgetPath").c_str()) {}

  KYTUnicodeString Message(const char* suffix) const { return KYTMsgCatalog::BuildMessage(_name, Key(suffix)); }
  /// Empty when the resource catalog, which has the message catalog's name, lacks the key.
  KYTString Resource(const char* suffix) const {
    KYTString value;
    KYTRscCatalog::BuildResource(_name, Key(suffix), value);
    return value;
  }

 private:
  // No separator is put in, so the path must bring its own: "Dlg." and "Title" give "Dlg.Title".
  KYTString Key(const char* suffix) const { return KYTString(_widgetPath + suffix); }

  KYTString _name;
  std::string _widgetPath;
};

/// All three icons go when any one changed.
void TakeIcons(KYTDialog& widget, const Design& design) {
  // The setter takes the three names together, so the unchanged ones are read and passed along
  // with the changed one.
  if (!design.AnyChanged({"IconNormal", "IconSelected", "IconFocussed"})) return;
  widget.SetIconName(design.Name("IconNormal"), design.Name("IconSelected"), design.Name("IconFocussed"), {}, 0);
}

void TakeTexts(KYTDialog& widget, const Design& design) {
  for (const auto& [name, set] : kTexts) {
    if (design.Changed(name)) (widget.*set)(design.Text(name));
  }
  TakeIcons(widget, design);
}

/// The icons are set even when the catalog names none.
void TakeCatalogIcons(KYTDialog& widget, const Catalog& catalog) {
  widget.SetIconName(catalog.Resource("Icon"), catalog.Resource("IconSel"), catalog.Resource("IconFocus"), {}, 0);
}

/// What the catalog is to give a widget's texts when it lacks one of them.
enum class Lacking { Empties, Keeps };

/// Every text of the list is set from the catalog, changed or not, and then the icons.
template <class Widget, std::size_t kCount>
void TakeCatalogTexts(Widget& widget, const Design& design, const TextProperty<Widget> (&texts)[kCount],
                      Lacking lacking) {
  const Catalog catalog(design);
  for (const auto& [name, set] : texts) {
    // With `Empties` a missing message overwrites the widget's text with an empty one; with
    // `Keeps` the setter is skipped and the present text stays.
    const KYTUnicodeString text = catalog.Message(name);
    if (lacking == Lacking::Empties || !text.IsEmpty()) (widget.*set)(text);
  }
  TakeCatalogIcons(widget, catalog);
}

void TakeStates(KYTDialog& widget, const Design& design) {
  if (design.Changed("Enabled")) widget.SetSensitivity(design.Enum("Enabled", "DLGEnabled"));
  if (design.Changed("Visible")) widget.SetVisibility(design.Enum("Visible", "DLGVisible"));
}

void TakeGridPlacement(KYTDialog& widget, const Design& design) {
  // An empty answer means that the design places the widget in no grid, and its constraints stay
  // untouched.
  if (design.IsEmpty("GridLayoutConstraint")) return;
  // Left and right both "true" give `KYTDlgGridLeft | KYTDlgGridRight`; with no anchor set, 0 is
  // passed.
  unsigned justification = 0;
  for (const auto& [path, side] : kAnchors) {
    if (design.IsSet(path)) justification |= side;
  }
  // The design is asked for height, width, column and row, whereas the setter wants row, column, x
  // span and y span; mind the order when editing. Values are cut to 16 bits, so 65537 becomes 1.
  const short ySpan = design.Short("GridLayoutConstraint/Height");
  const short xSpan = design.Short("GridLayoutConstraint/Width");
  const short column = design.Short("GridLayoutConstraint/Col");
  const short row = design.Short("GridLayoutConstraint/Row");
  widget.SetGridConstraints(row, column, xSpan, ySpan, justification);
}

void TakeButtons(KYTDlgDialog& dialog, const Design& design) {
  // With catalogs, `TakeDialog` has already set the button titles, and the design's own must not
  // replace them.
  if (!design.HandlesResources()) {
    for (const auto& [name, set] : kButtonTitles) {
      if (design.Changed(name)) (dialog.*set)(design.Text(name));
    }
  }
  if (design.Changed("DefaultButton"))
    dialog.SetDefaultButton(static_cast<int>(design.Enum("DefaultButton", "DLGDialogButton")));
  for (const auto& [name, set] : kButtonSensitivities) {
    if (design.Changed(name)) (dialog.*set)(design.Enum(name, "DLGEnabled"));
  }
}

/// Both sides must have changed; the dialog box then lies at 0, 0.
void TakeSize(KYTDlgDialog& dialog, const Design& design) {
  // A width of 400 alone changes nothing. With a height of 300 as well, the call is
  // `SetRectDimensions(0, 0, 300, 400, 0)`, height before width.
  if (!design.Changed("Width") || !design.Changed("Height")) return;
  const int width = design.Int("Width");
  const int height = design.Int("Height");
  dialog.SetRectDimensions(0, 0, height, width, 0);
}

}  // namespace

void TakeCommon(KYTDialog& widget, const Design& design) {
  if (design.HandlesResources()) {
    TakeCatalogTexts(widget, design, kTexts, Lacking::Empties);
  } else {
    TakeTexts(widget, design);
  }
  TakeStates(widget, design);
  TakeGridPlacement(widget, design);
}

void TakeControl(KYTDlgControl& control, const Design& design) {
  if (design.Changed("Magnitude"))
    control.SetMagnitude(static_cast<KYTDlgControl::KYTDlgMagnitude>(design.Enum("Magnitude", "KYTDlgMagnitude")));
  // One setter takes both, so a change to either sends the pair. Only the low 8 bits of the flag
  // count: 1 gives true, 256 gives false.
  if (design.AnyChanged({"Precision", "UseDecimalPrecision"})) {
    const bool fixed = static_cast<unsigned char>(design.Bool("UseDecimalPrecision")) != 0;
    control.SetPrecision(design.Int("Precision"), fixed);
  }
  // A control with a magnitude follows the application's unit for it, and ignores this one.
  if (design.Changed("Unit"))
    control.SetUnit(static_cast<KYTDlgControl::KYTDlgUnit>(design.Enum("Unit", "KYTDlgUnit")));
}

void TakeResizableLines(ChildLayout& layout, const Design& design) {
  if (design.IsEmpty("GridResizableData")) return;
  // Inside an item, the path "this" reads the item itself, here the number of a row.
  design.ForEachItem("GridResizableData/ResizableRows", [&] { layout.SetGridRowResizable(design.Short("this"), 1); });
  design.ForEachItem("GridResizableData/ResizableColumns",
                     [&] { layout.SetGridColumnResizable(design.Short("this"), 1); });
}

// Runs in place of `TakeCommon`, so a step added there for widgets in general must be added here
// too if dialog boxes are to have it.
void TakeDialog(KYTDlgDialog& dialog, const Design& design) {
  if (design.HandlesResources()) {
    // A dialog box keeps its own texts, its buttons' titles among them, where the catalog has none.
    TakeCatalogTexts(dialog, design, kDialogCatalogTexts, Lacking::Keeps);
  } else {
    TakeTexts(dialog, design);
  }
  TakeStates(dialog, design);
  TakeGridPlacement(dialog, design);
  TakeResizableLines(dialog, design);
  TakeButtons(dialog, design);
  TakeSize(dialog, design);
}

}  // namespace wexlorn::designer
