#pragma once

#include <string>

#include "wexlorn/Api.h"
#include "wexlorn/controls/l_KYTDlgControl.h"

class KYTDlgSYPInterval;
class l_KYTDlgMfcSpinner;

/// The letter of a spinner.
class WEXLORN_API l_KYTDlgSpinner : public l_KYTDlgControl {
 public:
  struct Change : l_KYTDlgControl::Change {
    static constexpr std::uint64_t Text = 0x40;
    static constexpr std::uint64_t TextWidth = 0x1000;
    /// The range, the value or the format.
    static constexpr std::uint64_t Value = State;
    static constexpr std::uint64_t UpArrow = 0x40000000;
    static constexpr std::uint64_t DownArrow = 0x80000000;
  };

  /// What the window asks of the letter, in the high word of a command.
  enum Code : int {
    kStepUp = 12345,
    kStepDown = 12346,
    kTakeText = 12347,
    kTextChanged = 12348,
  };

  /// What the last change was, as records keep it.
  enum UpdateKind : int {
    kArrowPressed = 0,
    kRangeValue = 1,
    kDoubleValue = 2,
    kTypedText = -1,
  };

  l_KYTDlgSpinner(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgSpinner() override;

  bool IsDoubleMode() const { return HasStyle(KYTDlgSpnDoublePrecision); }
  bool IsUserIncrementMode() const { return HasStyle(KYTDlgSpnUserIncrement); }
  bool IsRangeMode() const { return !IsDoubleMode() && !IsUserIncrementMode(); }
  bool IsEditable() const { return HasStyle(KYTDlgSpnEntry); }

  void SetStyle(KYTULONG64 style) override;

  void SetRange(float minimum, float maximum, float steps, bool notify);
  float GetMinimum() const { return _minimum; }
  float GetMaximum() const { return _maximum; }
  float GetSteps() const { return _steps; }
  float SetCurrentValue(float value, bool notify);
  float GetCurrentValue() const { return _value; }
  /// The printf format of a range value; `GetFormat` is that of a value in its unit.
  void SetRangeFormat(const char* format);
  const char* GetRangeFormat() const { return _format.c_str(); }

  void SetMinMaxStep(double minimum, double maximum, double step, bool notify);
  double GetDoubleMinimum() const { return _doubleMinimum; }
  double GetDoubleMaximum() const { return _doubleMaximum; }
  double GetDoubleStep() const { return _doubleStep; }
  void SetValue(double value, bool notify);
  double GetValue() const { return _doubleValue; }

  void SetCurrentText(const KYTUnicodeString& text, bool notify);
  const KYTUnicodeString& GetCurrentText() const { return _text; }
  void SetButtonUpSensitivity(unsigned sensitivity);
  void SetButtonDownSensitivity(unsigned sensitivity);
  unsigned GetButtonUpSensitivity() const { return _upSensitivity; }
  unsigned GetButtonDownSensitivity() const { return _downSensitivity; }

  void SetVisibleTextWidth(int characters);
  int GetVisibleTextWidth() const { return _visibleWidth; }

  void SetSYPRange(const KYTDlgSYPInterval* range);
  KYTDlgSYPInterval* GetSYPRange() const;
  void SetSYPMinMaxStep(const KYTDlgSYPInterval* bounds);
  KYTDlgSYPInterval* GetSYPMinMaxStep() const;

  static auto* GetSpinnerModifyNotification() { return wexlorn::Pooled<KYTDlgSpinnerModifyNotification>(); }
  static auto* GetSpinnerBtnUpNotification() { return wexlorn::Pooled<KYTDlgSpinnerBtnUpNotification>(); }
  static auto* GetSpinnerBtnDownNotification() { return wexlorn::Pooled<KYTDlgSpinnerBtnDownNotification>(); }

  /// The text of a range or user-increment value in a format, as the field shows it. A format is used only when it
  /// holds a single floating conversion; any other is taken as "%f". The text is at most a few hundred characters.
  static std::string WriteRangeValue(const char* format, double value);
  /// Whether printf may write a double with `format`: one conversion of f, F, e, E, g, G, a or A, with flags, a width
  /// and a precision of at most two digits each, and any number of "%%".
  static bool IsFloatingFormat(const char* format);

  bool IsUndefinedSensitivityAuthorized() const override { return true; }
  void Build() override;
  void BuildSpeechDlgList(KYTListValKYTDlgSpeechControl* list) override;
  void BuildPowerInputFieldList(l_KYTDlgList& fields, int force) override;
  void SetInputText(const KYTUnicodeString& text) override;
  KYTUnicodeString& GetInputText() override;
  void ActivateInput(void* data) override;
  l_KYTDialog* GetFirstEditable() override;
  CWnd* GetTabstopCWnd() const override;
  bool HasBuilt(const CWnd* window) const override;
  bool DispatchEvent(int code, HWND window) override;
  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;

 protected:
  void update(std::uint64_t forced) override;
  void KYTDlgSpinnerUp() { Step(true); }
  void KYTDlgSpinnerDown() { Step(false); }
  /// Whether a text is only the start of a number: blanks, or one or two characters the first of which is a sign, a
  /// point or an exponent mark.
  static bool splChars(const char* text);

 private:
  l_KYTDlgMfcSpinner* Spinner() const;
  /// Editable, shown and enabled: what takes part in the power input.
  bool IsInputField() const;
  /// Stores an arrow's sensitivity of the user-increment mode, and tells whether it changed.
  bool StoreArrowSensitivity(unsigned given, unsigned& stored) const;

  void Step(bool up);
  bool StepDouble(bool up);
  bool StepRange(bool up);
  void TextChanged();
  void TakeText();
  void TakeDoubleText(const KYTUnicodeString& typed);
  void TakePlainText(const KYTUnicodeString& typed);
  /// Notes what changed, tells the host and shows it now.
  void Modified(UpdateKind kind, KYTNotification* notification);

  void ApplyUnit(std::uint64_t forced);
  void ApplySensitivity();
  void ShowValue();
  void ShowText();
  void ShowArrowSensitivities(std::uint64_t forced);
  void ShowTextWidth();

  float _minimum = 0;
  float _maximum = 10;
  float _value = 0;
  float _steps = 10;
  int _visibleWidth = 5;
  std::string _format = "%f";
  KYTUnicodeString _text;
  bool _textSet = false;
  unsigned _upSensitivity = KYTDlgEnable;
  unsigned _downSensitivity = KYTDlgEnable;
  double _doubleMinimum = 0;
  double _doubleMaximum = 10;
  double _doubleStep = 1;
  double _doubleValue = 0;
  int _updateKind = kArrowPressed;
  int _timer = 0;
};
