#pragma once

#include <cstdint>
#include <string>

#include "wexlorn/Api.h"
#include "wexlorn/controls/ButtonImages.h"
#include "wexlorn/controls/KYTDlgControl.h"
#include "wexlorn/core/l_KYTDialog.h"

class KYTSettingRepository;
class l_KYTDlgMfcPushButton;

/// The base of the letters of controls: how a value is presented, the accelerator, and the icons of buttons.
class WEXLORN_API l_KYTDlgControl : public l_KYTDialog {
 public:
  using Magnitude = KYTDlgControl::KYTDlgMagnitude;
  using Unit = KYTDlgControl::KYTDlgUnit;

  struct Change : l_KYTDialog::Change {
    /// The unit or the precision. A control that shows a value writes it again.
    static constexpr std::uint64_t Presentation = 0x1;
    /// What a control holds, such as its check mark.
    static constexpr std::uint64_t State = 0x2000;
  };

  Magnitude GetMagnitude() const { return _magnitude; }
  /// A magnitude or a unit that does not exist is ignored.
  void SetMagnitude(Magnitude magnitude);
  Unit GetUnit() const { return _unit; }
  void SetUnit(Unit unit);
  int GetPrecision() const { return _precision; }
  void SetPrecision(int precision, bool fixed);
  /// The printf format of a value and its unit's symbol.
  std::string GetFormat() const;

  // The unit table. It is constant, so it is ready before any control exists. A value that is no unit, or no
  // magnitude, answers null, zero or `kNoMagnitude`.

  /// Kept for hosts written when the table had to be filled first; there is nothing left to do.
  static void InitUnitArray() {}
  /// The name of the enumeration value, as introspection writes it.
  static const char* GetUnitName(Unit unit);
  /// Written after a value and accepted after a typed number. Empty for plain numbers, null for the three
  /// feet-and-inch units, whose texts have marks of their own.
  static const char* GetUnitSymbol(Unit unit);
  /// A value v in SI units shows as (v + offset) x factor.
  static double GetUnitFactor(Unit unit);
  static double GetUnitOffset(Unit unit);
  static Magnitude GetUnitMagnitude(Unit unit);
  static const char* GetMagnitudeName(Magnitude magnitude);
  /// The unit in which an application first shows the magnitude.
  static Unit GetDefaultUnit(Magnitude magnitude);

  // Numbers in text. Each answers 1 when the text is valid, else 0. Blanks are ignored, the decimal mark is always a
  // point, and a number that is not finite is refused. The text of a number being typed is valid: "1e", "-" or "25mi"
  // in micrometres. None of them keeps the text.

  /// A number, followed or not by the symbol, into `value` in display units (0 when the text is refused).
  static int IsReal(const char* text, double* value, const char* symbol);
  /// A value in the unit, into `value` in SI units (0 when the text is refused).
  static int IsDouble(const char* text, double* value, Unit unit);
  /// A number that a float holds. One too small for a float is 0.
  static int IsFloat(const char* text, float* value);
  /// A 32-bit integer, with blanks around it and at most one sign.
  static int IsInteger(const char* text, int* value);
  /// Each character is a letter, a letter or digit, a digit. An empty text is valid; no text is not.
  static int IsAlphabetical(const char* text);
  static int IsAlphanumerical(const char* text);
  static int IsNumerical(const char* text);
  /// The text of an SI value in the unit, with the printf format of a control ("%.5g %s", or "%d %s" with
  /// `integer`, which truncates). The text is the library's, and is overwritten by the next call: copy it. A format
  /// that does not suit one number and one symbol is interpreted safely, never passed to printf.
  static const char* WriteStringValue(double value, Unit unit, const char* format, unsigned char integer);

  void DefineContentsAsFilePath() { _contentsAreFilePath = true; }
  void GetIconSize(short& width, short& height) const;

  /// Before a text is recorded: puts placeholders in the place of the identifiers of this test run.
  static void ChangeCaptureString(KYTUnicodeString& text);
  /// After a text is replayed: fills the placeholders with this run's identifiers. The names serve the trace.
  static void ChangeReplayString(KYTUnicodeString& text, const KYTString& className, const KYTString& objectName,
                                 bool trace);
  /// For a control whose contents are file paths: rewrites a path under a capture root in its recorded form and
  /// answers true. A path outside the roots stays as it is; with `warn`, a message box tells the user so.
  bool VerifyCaptureStringAsFilePath(KYTUnicodeString& text, bool warn);
  bool AreContentsFilePaths() const { return _contentsAreFilePath; }

  /// Reads by how much the icons of controls in bars are enlarged. The repository may be null.
  static void InitButtonRatio(KYTSettingRepository* repository);
  /// At least 1.
  static float GetButtonRatio();
  /// The faces of an icon on the older image path, shared with every button that shows it; those of a bar are flat.
  static wexlorn::ButtonFaces<wexlorn::MaskedBitmap> ReadOlderFaces(const KYTString& name, HDC dc, bool bar);

  static auto* GetListContextualLineNotification() { return wexlorn::Pooled<KYTDlgListContextualLineNotification>(); }

 protected:
  l_KYTDlgControl(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style,
                  Kind kind = Kind::Control);

  void update(std::uint64_t forced) override;

  /// Whether an icon name or a pixel icon is set.
  bool HasIcon() const;
  /// Creates the window of a check or radio button with its type and style bits beside WS_CHILD, and sizes the button
  /// to its title and mark.
  l_KYTDlgMfcPushButton& MakeToggleWindow(DWORD style);

 private:
  static constexpr int kDefaultPrecision = 5;

  /// A number followed or not by the symbol, into `value` in display units.
  static int Evaluate(const char* text, double* value, const char* symbol);

  void ApplyAccelerator();
  void ApplyIcons(l_KYTDlgMfcPushButton& button);
  /// Whether the button is flat, and so shows its states through its icon.
  bool HasBarLook() const;
  bool WantsSmallIcons() const;
  wexlorn::ButtonImages LoadImages() const;
  /// All three return the button's size.
  CSize ShowImages(l_KYTDlgMfcPushButton& button);
  CSize ShowOlderImages(l_KYTDlgMfcPushButton& button);
  CSize ShowMissingIcon(l_KYTDlgMfcPushButton& button);
  KYTString DescribeMissingIcon(HDC dc) const;
  wexlorn::OlderButtonImages LoadOlderImages(HDC dc) const;

  Unit _unit = KYTDlgControl::Number;
  Magnitude _magnitude = KYTDlgControl::kNoMagnitude;
  int _precision = kDefaultPrecision;
  bool _fixedPoint = false;
  CSize _iconSize;
};
