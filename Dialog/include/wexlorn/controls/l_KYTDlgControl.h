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
  // TODO(editors): the unit table, and numbers to and from text.

  void DefineContentsAsFilePath() { _contentsAreFilePath = true; }
  void GetIconSize(short& width, short& height) const;

  /// Before a text is recorded: puts placeholders in the place of the identifiers of this test run.
  static void ChangeCaptureString(KYTUnicodeString& text);
  /// After a text is replayed: fills the placeholders with this run's identifiers. The names serve the trace.
  static void ChangeReplayString(KYTUnicodeString& text, const KYTString& className, const KYTString& objectName,
                                 bool trace);
  // TODO(boxes): VerifyCaptureStringAsFilePath, which records a file path relative to its root.

  /// Reads by how much the icons of controls in bars are enlarged. The repository may be null.
  static void InitButtonRatio(KYTSettingRepository* repository);
  /// At least 1.
  static float GetButtonRatio();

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
