// Buttons, editors, values and labels.

#include "tests/random/Tables.h"
#include "wexlorn/controls/KYTDlgLock.h"
#include "wexlorn/controls/KYTDlgTooltip.h"

namespace wexlorn::test::random {
namespace {

unsigned AnyState(Driver& d) {
  return d.random().Pick(std::array<unsigned, 4>{KYTDlgCheck, KYTDlgUncheck, 0, 0xffff});
}

Class PushButton() {
  using T = KYTDlgPushButton;
  return {"KYTDlgPushButton",
          Role::Button,
          Maker<T>({KYTDlgPusRepetitive, KYTDlgPusNoShadow, KYTDlgBtnIconAndText, KYTDlgDisable}),
          {
              Do<T>("SetColor",
                    [](Driver& d, T& w) {
                      w.SetColor(static_cast<unsigned char>(d.random().Between(0, 255)), 0,
                                 static_cast<unsigned char>(d.random().Between(0, 255)));
                    }),
              Do<T>("SetPixelImage",
                    [](Driver& d, T& w) {
                      static const std::string bits(64, '\x5a');
                      w.SetPixelImage(bits.data(), d.random().Between(-1, 8), d.random().Between(-1, 8));
                    }),
              Do<T>("Tooltip", [](Driver& d, T& w) { KYTDlgTooltip::Show(&w, d.random().Text()); }),
          },
          Reacting<T>(&T::GetPushBActivateNotification, &T::GetPushBRepetitiveNotification)};
}

Class CheckButton() {
  using T = KYTDlgCheckButton;
  return {"KYTDlgCheckButton",
          Role::Button,
          Maker<T>({KYTDlgBtnNoIndicator, KYTDlgBtnIconAndText}),
          {Do<T>("SetState", [](Driver& d, T& w) { w.SetState(AnyState(d), Notify(d)); })},
          Reacting<T>(&T::GetChkBModifyNotification, &T::GetChkBDoubleClickNotification)};
}

Class RadioButton() {
  using T = KYTDlgRadioButton;
  return {"KYTDlgRadioButton",
          Role::Button,
          Maker<T>({KYTDlgBtnNoIndicator, KYTDlgBtnIconAndText}),
          {Do<T>("SetState", [](Driver& d, T& w) { w.SetState(AnyState(d), Notify(d)); })},
          Reacting<T>(&T::GetRadBModifyNotification)};
}

Class Editor() {
  using T = KYTDlgEditor;
  return {
      "KYTDlgEditor",
      Role::Control,
      Maker<T>({KYTDlgEdtMultiline, KYTDlgEdtPassword, KYTDlgEdtReadOnly, KYTDlgEdtInteger, KYTDlgEdtFloat,
                KYTDlgEdtDouble, KYTDlgEdtRichText, KYTDlgEdtWrap, KYTDlgEdtNoScrollBar, KYTDlgEdtAlphabetical,
                KYTDlgEdtNumerical, KYTDlgEdtNoCR, KYTDlgEdtStealFocus}),
      {
          Do<T>("SetText", [](Driver& d, T& w) { w.SetText(d.random().Text(), Notify(d)); }),
          Do<T>("SetValue", [](Driver& d, T& w) { w.SetValue(d.random().Number(), Notify(d)); }),
          Do<T>("SetIntegerValue", [](Driver& d, T& w) { w.SetIntegerValue(d.random().Size(), Notify(d)); }),
          Do<T>("SetLine", [](Driver& d, T& w) { w.SetLine(d.random().Text(), d.random().Index(w.GetLineCount())); }),
          Do<T>("GetLine",
                [](Driver& d, T& w) {
                  KYTUnicodeString line;
                  w.GetLine(line, d.random().Index(w.GetLineCount()));
                }),
          Do<T>("ClearLine", [](Driver& d, T& w) { w.ClearLine(d.random().Index(w.GetLineCount())); }),
          Do<T>("SetSelection", [](Driver& d, T& w) { w.SetSelection(d.random().Index(20), d.random().Index(20)); }),
          Do<T>("SetFirstLine", [](Driver& d, T& w) { w.SetFirstLine(d.random().Index(w.GetLineCount())); }),
          Do<T>("SetFirstColumn", [](Driver& d, T& w) { w.SetFirstColumn(d.random().Index(20)); }),
          Do<T>("SetVisibleTextWidth", [](Driver& d, T& w) { w.SetVisibleTextWidth(d.random().Size()); }),
          Do<T>("SetVisibleTextHeight", [](Driver& d, T& w) { w.SetVisibleTextHeight(d.random().Size()); }),
          Do<T>("SetMaxCharacterWidth", [](Driver& d, T& w) { w.SetMaxCharacterWidth(d.random().Size()); }),
          Do<T>("SetReadOnly",
                [](Driver& d, T& w) { w.SetReadOnly(static_cast<unsigned char>(d.random().Between(0, 2))); }),
          Do<T>("SetFocus", [](Driver&, T& w) { KYTDlgEditorProtected::SetFocus(&w); }),
          Do<T>("SetFontHeight", [](Driver& d, T& w) { KYTDlgEditorProtected::SetFontHeight(&w, d.random().Size()); }),
          Do<T>("SetFontName", [](Driver& d, T& w) { KYTDlgEditorProtected::SetFontName(&w, d.random().Text()); }),
          Do<T>("SetLineCount",
                [](Driver& d, T& w) { KYTDlgEditorProtected::SetLineCount(&w, d.random().Size() % 1000); }),
          Do<T>("SetLines",
                [](Driver& d, T& w) {
                  const std::array<KYTUnicodeString, 3> lines = {d.random().Text(), {}, d.random().Text()};
                  KYTDlgEditorProtected::SetLines(&w, lines.data(), d.random().Between(0, 3), d.random().Between(0, 1));
                }),
          Do<T>("SetTextColor",
                [](Driver& d, T& w) {
                  KYTDlgEditorProtected::SetTextColor(&w, 200, 0, 0, d.random().Index(20), d.random().Index(20));
                }),
      },
      Reacting<T>(&T::GetEditModifyNotification, &T::GetEditFocusInNotification, &T::GetEditFocusOutNotification,
                  &T::GetSelectionChangeNotification)};
}

Class Slider() {
  using T = KYTDlgSlider;
  return {"KYTDlgSlider",
          Role::Control,
          Maker<T>({KYTDlgCtrVertical, KYTDlgSldNoValue}),
          {
              Do<T>("SetRange",
                    [](Driver& d, T& w) {
                      w.SetRange(static_cast<float>(d.random().Number()), static_cast<float>(d.random().Number()),
                                 d.random().Size());
                    }),
              Do<T>("SetCurrentValue",
                    [](Driver& d, T& w) { w.SetCurrentValue(static_cast<float>(d.random().Number()), Notify(d)); }),
              Do<T>("SetDecimalPoint", [](Driver& d, T& w) { w.SetDecimalPoint(d.random().Index(8)); }),
          },
          Reacting<T>(&T::GetSliderModifyNotification, &T::GetSliderDragNotification)};
}

Class Spinner() {
  using T = KYTDlgSpinner;
  return {
      "KYTDlgSpinner",
      Role::Control,
      Maker<T>({KYTDlgSpnEntry, KYTDlgSpnDoublePrecision, KYTDlgSpnUserIncrement}),
      {
          Do<T>("SetRange",
                [](Driver& d, T& w) {
                  w.SetRange(static_cast<float>(d.random().Number()), static_cast<float>(d.random().Number()),
                             d.random().Size(), Notify(d));
                }),
          Do<T>("SetMinMaxStep",
                [](Driver& d, T& w) {
                  w.SetMinMaxStep(d.random().Number(), d.random().Number(), d.random().Number(), Notify(d));
                }),
          Do<T>("SetCurrentValue",
                [](Driver& d, T& w) { w.SetCurrentValue(static_cast<float>(d.random().Number()), Notify(d)); }),
          Do<T>("SetValue", [](Driver& d, T& w) { w.SetValue(d.random().Number(), Notify(d)); }),
          Do<T>("SetFormat",
                [](Driver& d, T& w) {
                  w.SetFormat(d.random().Pick(std::array{"%.1f", "", "%s", "%d %%", "%n", "%.400f", "%f%f"}));
                }),
          Do<T>("SetCurrentText", [](Driver& d, T& w) { w.SetCurrentText(d.random().Text(), Notify(d)); }),
          Do<T>("SetButtonUpSensitivity", [](Driver& d, T& w) { w.SetButtonUpSensitivity(d.random().Sensitivity()); }),
          Do<T>("SetButtonDownSensitivity",
                [](Driver& d, T& w) { w.SetButtonDownSensitivity(d.random().Sensitivity()); }),
          Do<T>("SetVisibleTextWidth", [](Driver& d, T& w) { w.SetVisibleTextWidth(d.random().Size()); }),
          Do<T>("SetUnit",
                [](Driver& d, T& w) {
                  w.SetUnit(d.random().Pick(std::array{KYTDlgControl::Millimeter, KYTDlgControl::Degree}));
                }),
      },
      Reacting<T>(&T::GetSpinnerModifyNotification, &T::GetSpinnerBtnUpNotification,
                  &T::GetSpinnerBtnDownNotification)};
}

Class Label() {
  using T = KYTDlgLabel;
  return {"KYTDlgLabel",
          Role::Control,
          Maker<T>({KYTDlgLabCenter, KYTDlgLabRight, KYTDlgLabFramed, KYTDlgLabLeftTEXT}),
          {}};
}

Class Separator() {
  using T = KYTDlgSeparator;
  return {"KYTDlgSeparator", Role::Control, Maker<T>({KYTDlgCtrHorizontal, KYTDlgCtrVertical}), {}};
}

Class Progress() {
  using T = KYTDlgProgress;
  return {"KYTDlgProgress",
          Role::Control,
          Maker<T>({KYTDlgCtrVertical}),
          {
              Do<T>("SetRange", [](Driver& d, T& w) { w.SetRange(d.random().Size(), d.random().Size()); }),
              Do<T>("SetPos", [](Driver& d, T& w) { w.SetPos(d.random().Size()); }),
              Do<T>("OffsetPos", [](Driver& d, T& w) { w.OffsetPos(d.random().Size()); }),
              Do<T>("SetStep", [](Driver& d, T& w) { w.SetStep(d.random().Size()); }),
              Do<T>("StepIt", [](Driver&, T& w) { w.StepIt(); }),
          }};
}

Class ScrollBar() {
  using T = KYTDlgScrollBar;
  return {"KYTDlgScrollBar",
          Role::Control,
          Maker<T>({KYTDlgCtrVertical}),
          {
              Do<T>("SetScrollRange", [](Driver& d, T& w) { w.SetScrollRange(d.random().Size(), d.random().Size()); }),
              Do<T>("SetScrollPos", [](Driver& d, T& w) { w.SetScrollPos(d.random().Size(), Notify(d)); }),
              Do<T>("SetScrollBoxSize", [](Driver& d, T& w) { w.SetScrollBoxSize(d.random().Size()); }),
          },
          Reacting<T>(&T::GetScrollBarModifyNotification, &T::GetScrollBarDragNotification)};
}

Class Lock() {
  using T = KYTDlgLock;
  return {"KYTDlgLock", Role::Control, Maker<T>({}), {Do<T>("ViewLock", [](Driver& d, T& w) {
            w.ViewLock(d.random().Pick(std::array{'V', 'O', 'R', '\0', 'x'}));
          })}};
}

}  // namespace

void AddControlClasses(std::vector<Class>& classes) {
  for (Class (*make)() :
       {PushButton, CheckButton, RadioButton, Editor, Slider, Spinner, Label, Separator, Progress, ScrollBar, Lock}) {
    classes.push_back(make());
  }
}

}  // namespace wexlorn::test::random
