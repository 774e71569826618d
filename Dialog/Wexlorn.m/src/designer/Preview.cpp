/*
 * Exports two C entry points per previewable widget class: one makes the widget from a designer's
 * property source, the other applies the rest of the design to it. The first ORs the properties
 * listed in the class's `kStyle` into a creation style and passes that with the father and the
 * name to the constructor. The second runs the steps common to widgets and then the class's own
 * `Take`, except for a dialog box, which has one sequence for everything. The caller carries the
 * widget from the first call to the second, since nothing is kept here between them.
 */
#include "wexlorn/designer/Preview.h"

#include <cstdint>
#include <new>
#include <span>
#include <type_traits>

#include "designer/Design.h"
#include "designer/Steps.h"
#include "wexlorn/controls/KYTDlgCheckButton.h"
#include "wexlorn/controls/KYTDlgEditor.h"
#include "wexlorn/controls/KYTDlgLabel.h"
#include "wexlorn/controls/KYTDlgPushButton.h"
#include "wexlorn/controls/KYTDlgRadioButton.h"
#include "wexlorn/controls/KYTDlgScrollBar.h"
#include "wexlorn/controls/KYTDlgSeparator.h"
#include "wexlorn/controls/KYTDlgSlider.h"
#include "wexlorn/controls/KYTDlgSpinner.h"
#include "wexlorn/layout/KYTDlgContainer.h"
#include "wexlorn/layout/KYTDlgFrame.h"
#include "wexlorn/layout/KYTDlgSplitter.h"
#include "wexlorn/layout/KYTDlgTabContainer.h"
#include "wexlorn/lists/KYTDlgCombo.h"
#include "wexlorn/lists/KYTDlgIconBox.h"
#include "wexlorn/lists/KYTDlgMultiList.h"
#include "wexlorn/lists/KYTDlgSelectorList.h"
#include "wexlorn/windows/KYTDlgDialog.h"

namespace wexlorn::designer {
namespace {

/// A design property that goes into the style that a widget is made with.
struct StyleProperty {
  // `Flag` compares the property's text with "true", `Changed` asks for "/IsDefault" before it
  // reads the enumeration, and `Always` reads the enumeration without that question.
  enum class Reading { Flag, Changed, Always };

  const char* path;
  Reading reading;
  /// The bit of a flag, and the enumeration type of the others.
  std::uint32_t bit;
  // Null for a flag, which is tested by its text and never reaches `Design::Enum`.
  const char* type;
};

/// A boolean property that sets the bit when it is "true".
constexpr StyleProperty Flag(const char* path, KYTULONG64 bit) {
  // The cast keeps the low 32 bits, so a style constant used here must lie within them.
  return {path, StyleProperty::Reading::Flag, static_cast<std::uint32_t>(bit), nullptr};
}
/// An enumerated property that counts only when the design changed it.
constexpr StyleProperty IfChanged(const char* path, const char* type) {
  return {path, StyleProperty::Reading::Changed, 0, type};
}
/// An enumerated property that always counts: the source gives 0 for one that it lacks.
constexpr StyleProperty Always(const char* path, const char* type) {
  return {path, StyleProperty::Reading::Always, 0, type};
}

/// Values are not checked: whatever the source answers goes into the style, which is put together in 32 bits.
KYTULONG64 StyleOf(std::span<const StyleProperty> properties, const Design& design) {
  // Answers are ORed together, so the order of the list does not alter the result and no entry can
  // clear a bit that another one set. For example, a flag of 0x4 and an enumerated answer of 0x2
  // give 0x6.
  std::uint32_t style = 0;
  for (const StyleProperty& property : properties) {
    switch (property.reading) {
      case StyleProperty::Reading::Flag:
        if (design.IsSet(property.path)) style |= property.bit;
        break;
      // A property whose "/IsDefault" gives anything but "false", an empty text included, adds no
      // bits.
      case StyleProperty::Reading::Changed:
        if (design.Changed(property.path))
          style |= static_cast<std::uint32_t>(design.Enum(property.path, property.type));
        break;
      case StyleProperty::Reading::Always:
        style |= static_cast<std::uint32_t>(design.Enum(property.path, property.type));
        break;
    }
  }
  // Widening an unsigned 32-bit value fills the upper half with zeros: an enumerated answer of -1
  // arrives as 0xFFFFFFFF and is not sign-extended.
  return style;
}

/// One specialisation for each class that a designer can preview: `kStyle`, the creation properties in the order in
/// which they are read, and `Take`, what the class's `Build` adds to the steps of every widget. `Father` is the class
/// that the constructor takes.
template <class Widget>
struct Preview;

/// A class that adds nothing to the steps of every widget.
struct Plain {
  using Father = KYTDialog;
  static void Take(KYTDialog& /*widget*/, const Design& /*design*/) {}
};

/// A control, which also takes its magnitude, precision and unit.
struct Control : Plain {
  // `Take` is static and chosen at compile time, so a specialisation that declares its own hides
  // this one. It must then call `TakeControl` itself, or magnitude, precision and unit are not
  // applied.
  static void Take(KYTDlgControl& control, const Design& design) { TakeControl(control, design); }
};

/// A check or a radio button: its look, and whether it is checked.
template <class Button>
struct Checkable : Control {
  static constexpr StyleProperty kStyle[] = {Flag("UseButtonLook", KYTDlgBtnNoIndicator)};
  static void Take(Button& button, const Design& design) {
    TakeControl(button, design);
    // The state is an enumerated value and not a plain yes or no, so it is read through its type
    // and passed on as it comes.
    if (design.Changed("Checked")) button.SetState(static_cast<unsigned>(design.Enum("Checked", "DLGChecked")), 1);
  }
};

template <>
struct Preview<KYTDlgCheckButton> : Checkable<KYTDlgCheckButton> {};

template <>
struct Preview<KYTDlgCombo> : Control {
  // `ComboType` is merged even when the design left it alone, whereas the palettes and the
  // keyboard entry count only when their text is "true".
  static constexpr StyleProperty kStyle[] = {
      Always("ComboType", "DLGComboType"),
      Flag("AllowKeyboardEntry", KYTDlgCmbEntry),
      Flag("UseDouble", KYTDlgCmbDouble),
      Flag("UseColorPalette", KYTDlgCmbColor),
      Flag("UseLineTypePalette", KYTDlgCmbLineType),
      Flag("UseBitmapPalette", KYTDlgCmbBitmap),
  };
  static void Take(KYTDlgCombo& combo, const Design& design) {
    TakeControl(combo, design);
    design.TakeInt(combo, "DropDownTextWidth", &KYTDlgCombo::SetDropDownTextWidth);
    design.TakeInt(combo, "VisibleTextWidth", &KYTDlgCombo::SetVisibleTextWidth);
    design.TakeInt(combo, "VisibleTextHeight", &KYTDlgCombo::SetVisibleTextHeight);
  }
};

template <>
struct Preview<KYTDlgContainer> : Plain {
  // An empty span stands in because C++ has no array of length zero; `StyleOf` then loops over
  // nothing and returns 0.
  static constexpr std::span<const StyleProperty> kStyle{};
};

// A dialog box runs a sequence of its own.
template <>
struct Preview<KYTDlgDialog> : Plain {
  // Only `Instantiate` uses this specialisation, for the style and for `Father`. `Build` sends a
  // dialog box to `TakeDialog`, so a `Take` added here would not be called.
  static constexpr StyleProperty kStyle[] = {
      Flag("UseOKButton", KYTDlgWndOK),
      Flag("UseCancelButton", KYTDlgWndCANCEL),
      Flag("UseHelpButton", KYTDlgWndHELP),
      Flag("UseApplyButton", KYTDlgWndAPPLY),
      Flag("UseCloseButton", KYTDlgWndBtnClose),
      Flag("UseOKCancelPreviewButtons", KYTDlgWndBtnOKCancelPreview),
      Flag("UseOKApplyCloseButtons", KYTDlgWndBtnOKApplyClose),
      Flag("ModalDialog", KYTDlgWndModal),
      IfChanged("Decoration", "DLGDialogDecoration"),
      Flag("NoButtons", KYTDlgWndNoButton),
      Flag("CreateOnPointer", KYTDlgWndPointerLocation),
      Flag("AutoResize", KYTDlgWndAutoResize),
      Flag("NotResizable", KYTDlgWndNoResize),
      Flag("MDIChild", KYTDlgWndChildMDI),
      Flag("TitleBarHelpButton", KYTDlgWndTitleBarHelp),
      Always("LayoutType", "DLGLayoutType"),
  };
};

template <>
struct Preview<KYTDlgEditor> : Control {
  static constexpr StyleProperty kStyle[] = {
      Flag("ReadOnly", KYTDlgEdtReadOnly),       Flag("MultiLine", KYTDlgEdtMultiline),
      IfChanged("EditorType", "DLGEditorType"),  Flag("Wrap", KYTDlgEdtWrap),
      Flag("NoScrollBar", KYTDlgEdtNoScrollBar), Flag("NoCarriageReturn", KYTDlgEdtNoCR),
  };
  static void Take(KYTDlgEditor& editor, const Design& design) {
    TakeControl(editor, design);
    design.TakeInt(editor, "FirstColumn", &KYTDlgEditor::SetFirstColumn);
    design.TakeInt(editor, "FirstLine", &KYTDlgEditor::SetFirstLine);
    design.TakeInt(editor, "MaxCharacterWidth", &KYTDlgEditor::SetMaxCharacterWidth);
    design.TakeInt(editor, "VisibleTextHeight", &KYTDlgEditor::SetVisibleTextHeight);
    design.TakeInt(editor, "VisibleTextWidth", &KYTDlgEditor::SetVisibleTextWidth);
    // Leaving here also skips the numeric setters below, so an editor with an unchanged text gets
    // neither a text nor a number.
    if (!design.Changed("Text")) return;
    // The text goes as it stands first, quietly; a numeric editor then also takes it as its number, and tells.
    editor.SetText(design.Text("Text"), 0);
    // The type is compared as text, whether or not it was changed, and one answer can match at
    // most one of these names. With a text of 12 and the type "Integer", `SetText` gets "12" with
    // 0, and `SetIntegerValue` then gets the source's integer reading with 1.
    if (design.Is("EditorType", L"Integer")) editor.SetIntegerValue(design.Int("Text"), 1);
    if (design.Is("EditorType", L"Float")) editor.SetFloatValue(design.Float("Text"), 1);
    if (design.Is("EditorType", L"Double")) editor.SetValue(design.Double("Text"), 1);
  }
};

template <>
struct Preview<KYTDlgFrame> : Plain {
  static constexpr StyleProperty kStyle[] = {
      Flag("HideTitle", KYTDlgFraNoTitle),
      Flag("HideFrame", KYTDlgFraNoFrame),
      Always("LayoutType", "DLGLayoutType"),
  };
  // A frame is no `Control` here, so it takes no magnitude, precision or unit; its own addition is
  // the resizable lines of its grid.
  static void Take(KYTDlgFrame& frame, const Design& design) { TakeResizableLines(frame, design); }
};

template <>
struct Preview<KYTDlgIconBox> : Plain {
  static constexpr StyleProperty kStyle[] = {IfChanged("Direction", "DLGDirectionHV")};
};

template <>
struct Preview<KYTDlgLabel> : Control {
  static constexpr StyleProperty kStyle[] = {
      IfChanged("Justification", "DLGJustification"),
      Flag("Framed", KYTDlgLabFramed),
  };
};

template <>
struct Preview<KYTDlgMultiList> : Control {
  static constexpr StyleProperty kStyle[] = {
      Flag("MultiSelection", KYTDlgLstMultisel),
      Flag("AutoSort", KYTDlgLstAutoSort),
  };
};

template <>
struct Preview<KYTDlgPushButton> : Control {
  static constexpr StyleProperty kStyle[] = {
      Flag("TriggerRepetitive", KYTDlgPusRepetitive),
      Flag("NoShadow", KYTDlgPusNoShadow),
      Flag("UseIconAndText", KYTDlgBtnIconAndText),
  };
};

template <>
struct Preview<KYTDlgRadioButton> : Checkable<KYTDlgRadioButton> {};

template <>
struct Preview<KYTDlgScrollBar> : Control {
  static constexpr StyleProperty kStyle[] = {IfChanged("Direction", "DLGDirectionHV")};
  static void Take(KYTDlgScrollBar& bar, const Design& design) {
    TakeControl(bar, design);
    design.TakeInt(bar, "Decimals", &KYTDlgScrollBar::SetScrollBoxSize);
    // The setter takes both ends at once, so a change to one makes the other be read as well, at
    // whatever value the source gives for it.
    if (design.AnyChanged({"MinRange", "MaxRange"})) {
      // The maximum is read into a local because C++ leaves the order in which arguments are
      // evaluated open; this way the source is always asked for it before the minimum.
      const int maximum = design.Int("MaxRange");
      bar.SetScrollRange(design.Int("MinRange"), maximum);
    }
    // The position follows the range, so that it is set on a bar that already has its designed
    // limits.
    if (design.Changed("Position")) bar.SetScrollPos(design.Int("Position"), 1);
  }
};

template <>
struct Preview<KYTDlgSelectorList> : Control {
  static constexpr StyleProperty kStyle[] = {Flag("AllowMultiSelection", KYTDlgLstMultisel)};
  static void Take(KYTDlgSelectorList& list, const Design& design) {
    TakeControl(list, design);
    design.TakeInt(list, "FirstColumn", &KYTDlgSelectorList::SetFirstColumn);
    design.TakeInt(list, "FirstLine", &KYTDlgSelectorList::SetFirstLine);
    design.TakeInt(list, "VisibleTextHeight", &KYTDlgSelectorList::SetVisibleTextHeight);
    design.TakeInt(list, "VisibleTextWidth", &KYTDlgSelectorList::SetVisibleTextWidth);
  }
};

template <>
struct Preview<KYTDlgSeparator> : Control {
  static constexpr StyleProperty kStyle[] = {IfChanged("Direction", "DLGDirectionHV")};
};

template <>
struct Preview<KYTDlgSlider> : Control {
  static constexpr StyleProperty kStyle[] = {
      IfChanged("Direction", "DLGDirectionHV"),
      Flag("HideValue", KYTDlgSldNoValue),
  };
  // The range comes first: the slider refuses a value outside the range that it has at that moment, and a designed
  // value beyond the default range would be lost.
  static void Take(KYTDlgSlider& slider, const Design& design) {
    TakeControl(slider, design);
    // One changed property of the three is enough to send them all. For a designed range of 0 to
    // 200 and a value of 150, the range is in place by the time `SetCurrentValue` gets 150.
    if (design.AnyChanged({"MinRange", "MaxRange", "StepCount"})) {
      const int steps = design.Int("StepCount");
      const float maximum = design.Float("MaxRange");
      slider.SetRange(design.Float("MinRange"), maximum, steps);
    }
    if (design.Changed("Value")) slider.SetCurrentValue(design.Float("Value"), 1);
    design.TakeInt(slider, "DecimalPoint", &KYTDlgSlider::SetDecimalPoint);
  }
};

template <>
struct Preview<KYTDlgSpinner> : Control {
  static constexpr StyleProperty kStyle[] = {
      Flag("Editable", KYTDlgSpnEntry),
      IfChanged("SpinnerType", "DLGSpinnerType"),
  };
  // The text of `SpinnerType` selects the branch, the same property that went into the style as an
  // enumerated value. A type that matches none of the three names gets no range and no text here,
  // but still its width and its format.
  static void Take(KYTDlgSpinner& spinner, const Design& design) {
    TakeControl(spinner, design);
    design.TakeInt(spinner, "VisibleTextWidth", &KYTDlgSpinner::SetVisibleTextWidth);
    if (design.Is("SpinnerType", L"UserIncrement")) TakeUserIncrement(spinner, design);
    if (design.Is("SpinnerType", L"DoublePrecision")) TakeDoublePrecision(spinner, design);
    if (design.Is("SpinnerType", L"Default")) TakeRange(spinner, design);
    if (design.Changed("Format")) spinner.SetFormat(design.Name("Format").c_str());
  }

 private:
  // Any answer other than 0 enables the button.
  static unsigned Sensitivity(const Design& design, const char* path) {
    return design.Bool(path) ? KYTDlgEnable : KYTDlgDisable;
  }

  // This kind takes its text as it stands and reads no range; in its place come the two buttons'
  // sensitivities.
  static void TakeUserIncrement(KYTDlgSpinner& spinner, const Design& design) {
    if (design.Changed("Text")) spinner.SetCurrentText(design.Text("Text"), 1);
    if (design.Changed("UseButtonDown")) spinner.SetButtonDownSensitivity(Sensitivity(design, "UseButtonDown"));
    if (design.Changed("UseButtonUp")) spinner.SetButtonUpSensitivity(Sensitivity(design, "UseButtonUp"));
  }

  // Works in double precision with a step value, where `TakeRange` works in float with a step
  // count. MinRange 0, MaxRange 10 and StepValue 0.5 become `SetMinMaxStep(0, 10, 0.5, 1)`; the
  // value follows, once the limits are set.
  static void TakeDoublePrecision(KYTDlgSpinner& spinner, const Design& design) {
    if (design.AnyChanged({"MinRange", "MaxRange", "StepValue"})) {
      const double step = design.Double("StepValue");
      const double maximum = design.Double("MaxRange");
      spinner.SetMinMaxStep(design.Double("MinRange"), maximum, step, 1);
    }
    if (design.Changed("Text")) spinner.SetValue(design.Double("Text"), 1);
  }

  // Numbers pass through float, the step count too, so integers above 16777216 can lose their last
  // digit: 16777217 arrives as 16777216.
  static void TakeRange(KYTDlgSpinner& spinner, const Design& design) {
    if (design.AnyChanged({"MinRange", "MaxRange", "StepCount"})) {
      const float steps = design.Float("StepCount");
      const float maximum = design.Float("MaxRange");
      spinner.SetRange(design.Float("MinRange"), maximum, steps, 1);
    }
    if (design.Changed("Text")) spinner.SetCurrentValue(design.Float("Text"), 1);
  }
};

template <>
struct Preview<KYTDlgSplitter> : Plain {
  static constexpr StyleProperty kStyle[] = {
      IfChanged("AlignmentDirection", "DLGDirectionHV"),
      Flag("ResizeFirstPane", KYTDlgSplResizeFirstPane),
  };
};

template <>
struct Preview<KYTDlgTabContainer> : Plain {
  static constexpr std::span<const StyleProperty> kStyle{};
  // The container refuses an index outside the pages that it has.
  static void Take(KYTDlgTabContainer& container, const Design& design) {
    // The pages must therefore exist before the container's build step runs, or the designed
    // selection does not take effect.
    if (design.Changed("SelectedPage")) container.SetSelectedPage(design.Int("SelectedPage"), 0);
  }
};

// `Father` replaces the wider one from `Plain`: a page can only be made inside a tab container,
// and any other father reaches the constructor as null.
template <>
struct Preview<KYTDlgTabPage> : Plain {
  using Father = KYTDlgTabContainer;
  static constexpr StyleProperty kStyle[] = {Always("LayoutType", "DLGLayoutType")};
  static void Take(KYTDlgTabPage& page, const Design& design) { TakeResizableLines(page, design); }
};

// A null source makes no widget, and a failed allocation gives null because of `std::nothrow`, so
// the caller must be ready for null in both cases. The widget comes from plain `new`, and nothing
// in this code deletes it.
template <class Widget>
Widget* Instantiate(QZxDevPropertySource* source, KYTDialog* father) {
  if (!source) return nullptr;
  using Class = Preview<Widget>;
  const Design design(*source);
  // Put together before the constructor runs, since the style is one of its arguments; the source
  // is thus asked for the style properties first and for the name after them.
  const KYTULONG64 style = StyleOf(Class::kStyle, design);
  // A father of another class than the constructor's gives a widget without letter, as a null one does.
  return new (std::nothrow) Widget(dynamic_cast<typename Class::Father*>(father), design.Name("Name"), style);
}

template <class Widget>
void Build(Widget* widget, QZxDevPropertySource* source) {
  // The designer may hand over a widget that it failed to make: there is nothing to apply the design to.
  if (!source || !widget) return;
  const Design design(*source);
  // The choice must be made at compile time: `TakeDialog` accepts only a dialog box, and an
  // ordinary `if` would not compile for the other classes.
  if constexpr (std::is_same_v<Widget, KYTDlgDialog>) {
    TakeDialog(*widget, design);
  } else {
    // The class's own steps run on a widget that already has its texts, states and grid place.
    TakeCommon(*widget, design);
    Preview<Widget>::Take(*widget, design);
  }
}

}  // namespace
}  // namespace wexlorn::designer

// The class name is pasted into both function names: `KYTDlgLabel` gives
// `QZxDevSimulateKYTDlgLabelInst` and `QZxDevSimulateKYTDlgLabelBuild`. Renaming a class here
// therefore renames its entry points.
#define WEXLORN_PREVIEW(Class)                                                                        \
  WEXLORN_C_API Class* QZxDevSimulate##Class##Inst(QZxDevPropertySource* source, KYTDialog* father) { \
    return wexlorn::designer::Instantiate<Class>(source, father);                                     \
  }                                                                                                   \
  WEXLORN_C_API void QZxDevSimulate##Class##Build(Class* widget, QZxDevPropertySource* source) {      \
    wexlorn::designer::Build(widget, source);                                                         \
  }

// A class listed here needs a `Preview` specialisation above; without one the build stops, as the
// primary template is declared but never defined.
WEXLORN_PREVIEW(KYTDlgCheckButton)
WEXLORN_PREVIEW(KYTDlgCombo)
WEXLORN_PREVIEW(KYTDlgContainer)
WEXLORN_PREVIEW(KYTDlgDialog)
WEXLORN_PREVIEW(KYTDlgEditor)
WEXLORN_PREVIEW(KYTDlgFrame)
WEXLORN_PREVIEW(KYTDlgIconBox)
WEXLORN_PREVIEW(KYTDlgLabel)
WEXLORN_PREVIEW(KYTDlgMultiList)
WEXLORN_PREVIEW(KYTDlgPushButton)
WEXLORN_PREVIEW(KYTDlgRadioButton)
WEXLORN_PREVIEW(KYTDlgScrollBar)
WEXLORN_PREVIEW(KYTDlgSelectorList)
WEXLORN_PREVIEW(KYTDlgSeparator)
WEXLORN_PREVIEW(KYTDlgSlider)
WEXLORN_PREVIEW(KYTDlgSpinner)
WEXLORN_PREVIEW(KYTDlgSplitter)
WEXLORN_PREVIEW(KYTDlgTabContainer)
WEXLORN_PREVIEW(KYTDlgTabPage)

#undef WEXLORN_PREVIEW
