#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "wexlorn/Api.h"
#include "wexlorn/bars/KYTDlgStatusBar.h"
#include "wexlorn/bars/l_KYTDlgBar.h"
#include "wexlorn/core/WeakLetter.h"
#include "wexlorn/core/l_KYTDlgList.h"

class l_KYTDlgDialog;
class l_KYTDlgMfcEditor;
class l_KYTDlgMfcPushButton;
class l_KYTDlgMfcStatusBar;
class l_KYTDlgWindow;

/// The letter of a status bar: the permanent and the temporary texts, the special background colour, the child widgets
/// at its right end, the easy-warning button and, in power-input mode, the power-input field. It registers itself as
/// the status bar of its window.
///
/// The power-input field mirrors the input fields of the dialog box that holds it: its text is their texts joined by
/// the field separator, and what the user types there goes into them. A dialog box takes and releases it.
class WEXLORN_API l_KYTDlgStatusBar : public l_KYTDlgBar {
 public:
  struct Change : l_KYTDlgBar::Change {
    static constexpr std::uint64_t EasyWarningButton = 0x10000000;
    static constexpr std::uint64_t EditFieldPlacement = 0x20000000;
    static constexpr std::uint64_t PowerInputButton = 0x40000000;
    static constexpr std::uint64_t FieldList = 0x80000000;
  };

  /// What reaches `DispatchEvent` from the buttons and the edit field.
  enum Code : int {
    kClicked = BN_CLICKED,
    kFocusLost = EN_KILLFOCUS,
    kTextChanged = EN_UPDATE,
    kEnter = 0x401,
    kTab = 0x402,
    kUp = 0x403,
    kDown = 0x404,
  };

  /// The lines that Up and Down recall.
  static constexpr int kHistoryLength = 20;
  /// During a capture or a replay, a shown text is cut to this length.
  static constexpr std::size_t kRecordedTextLength = 128;

  l_KYTDlgStatusBar(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgStatusBar() override;

  /// The status bar of the main window in which `letter` lies, or else of the application's main window; null when
  /// that window has none.
  static l_KYTDlgStatusBar* OfMainWindow(const l_KYTDialog& letter);

  // Texts. The permanent text is the title.

  /// Makes `text` the permanent text, and shows it.
  void UpdateText(const KYTUnicodeString& text);
  /// Shows `text` until another comes; an empty one shows the permanent text again. Nothing before the build.
  void UpdateTemporaryText(const KYTUnicodeString& text);
  const KYTUnicodeString& GetShownText() const { return _shownText; }
  /// Hears each text that the bar shows.
  virtual void UpdateAdditionalText(const KYTUnicodeString& /*text*/) {}

  // The background

  /// False, and nothing repainted, when that colour is set already.
  bool SetSpecialBackgroundColor(unsigned char red, unsigned char green, unsigned char blue);
  /// Whether a colour was set.
  bool UnSetSpecialBackgroundColor();
  /// The special colour, else the look's; answers whether a special one is set.
  bool GetSpecialBackgroundColor(unsigned char& red, unsigned char& green, unsigned char& blue) const;
  COLORREF GetBackgroundColor() const;
  /// Black on a light background, white on a dark one.
  static COLORREF GetTextColor(unsigned char red, unsigned char green, unsigned char blue);

  // Buttons, viewer and layout

  /// 8 enables the easy-warning button, 16 disables it.
  void SetEasyWarningButtonSensitivity(unsigned long sensitivity) override;
  void warningButtonPressed();
  /// Shows or hides the whole bar.
  void ShowRegular(bool show);
  void ShowPowerInputEditor(bool show);
  /// The edit field then lies in the viewer's window, as long as the main window lets it.
  void SetViewer(KYTDialog* viewer);
  /// Places the child widgets, the buttons and the edit field within the bar's window.
  void PositionChildren();
  void CreatePowerInputEditor();
  /// The library makes none; one that a host gives is kept up to date.
  CWnd* GetTextPopup() const { return _textPopup; }
  CWnd* GetPowerInputTextCWnd() const;
  CWnd* GetPowerInputButtonCWnd() const;
  CWnd* GetEasyWarningButtonCWnd() const;
  /// The height that the main window gives the bar.
  int GetBarHeight() const;

  // Power input

  /// 1 turns the mode on; it counts only when set before the build.
  void SetPowerInputMode(unsigned long mode) { _powerInputMode = mode == 1 ? 1 : 0; }
  unsigned long GetPowerInputMode() const { return _powerInputMode; }
  /// What the application answers, from its edit-modification callback, once it has taken the line: 1 or 2.
  void SetPowerInputState(unsigned long state) { _powerInputState = state == 1 || state == 2 ? state : 0; }
  KYTUnicodeChar GetFieldSeparator() const { return _separator; }

  /// The dialog box takes the field with 1 and releases it with 0.
  void SetPowerInputFocus(l_KYTDlgDialog* dialog, int mode);
  l_KYTDlgDialog* GetPowerInputFocus() const { return _dialog; }
  /// The controls that the field mirrors, which the dialog box fills.
  l_KYTDlgList& GetPowerInputControlsList() { return _controls; }
  /// 2 shows a dialog box, 4 hides it: what the field asks of its own dialog box, and 2 for any other.
  unsigned long GetPowerInputPanelVisibility(const l_KYTDlgDialog* dialog) const;

  /// Takes the label and the text of the current dialog box again.
  void UpdatePowerInput();
  /// The titles of the controls, joined by the separator.
  KYTUnicodeString& BuildPowerInputLabel();
  /// Their input texts, joined by the separator. A text that holds the separator is quoted when there are several.
  KYTUnicodeString& BuildPowerInputText();
  /// A control's text has become `text`: the field shows it, and changes no control.
  void ModifyPowerInputField(l_KYTDialog* control, const KYTUnicodeString& text);
  /// Shows what the controls hold, which goes into none of them.
  void ShowMirroredText(const KYTUnicodeString& text);
  /// Splits the text into at most `count` fields, and answers how many it holds.
  int ParsePowerInputText(KYTUnicodeString* fields, int count) const;

  void SetPowerInputLabel(const KYTUnicodeString& label);
  void SetDefaultPowerInputLabel(const KYTUnicodeString& label);
  void SetPowerInputText(const KYTUnicodeString& text);
  KYTUnicodeString& GetPowerInputLabel() { return _label; }
  KYTUnicodeString& GetPowerInputText() { return _text; }
  /// The label shown left of the edit field; set only while the bar and the field have windows.
  void SetPowerInputCurrentLabel(const KYTUnicodeString& label);
  KYTUnicodeString& GetPowerInputCurrentLabel() { return _currentLabel; }

  /// Enter: the line goes to the history, the application hears it, and unless it took it the controls take their
  /// texts and the dialog box's default button is pressed.
  void PowerInputEnterAction(void* unused = nullptr);
  /// Escape: the dialog box's Cancel, when it has one.
  void PowerInputEscapeAction();
  void PowerInputUpAction();
  void PowerInputDownAction();
  /// Hides the dialog box, or shows it again.
  void pushButtonPressed();
  /// The dialog box's fields changed: the next update takes them again.
  void RemapDialog();

  /// A link with a box of another module, which the bar keeps for it without calling the callbacks. Answers the link.
  int SetPowerInputCallbacks(const KYTUnicodeString& label, const KYTUnicodeString& text,
                             KYTDlgStatusBarProtected::TextCallback textCallback,
                             KYTDlgStatusBarProtected::NumberCallback numberCallback, void* data);
  void ResetPowerInputCallbacks(int link);

  /// Hears the label that the field shows.
  virtual void updateAdditionalPowerInput(const KYTUnicodeString& /*label*/) {}

  // The letter's own

  void Build() override;
  void Destroy(bool deleteIt) override;
  void DeleteCWnd() override;
  bool DispatchEvent(int code, HWND window) override;
  void FillFocusList(bool logicalVisibility) override;
  /// Over a field of the edit text, that of its control.
  l_KYTDlgContextualMenu* GetContextualMenuByPosition(CPoint screenPoint) override;
  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;

  static auto* GetEditModifyNotification() { return wexlorn::Pooled<KYTDlgEditModifyNotification>(); }

 protected:
  void update(std::uint64_t forced) override;

 private:
  struct Buttons;

  l_KYTDlgMfcStatusBar* Bar() const;
  bool IsPowerInputOn() const { return _powerInputMode == 1 && IsBuilt(); }
  bool HasEditWindow() const;
  bool IsInViewerMode() const;
  /// The children that the bar places at its right end: controls and frames.
  bool IsBarWidget(const l_KYTDialog& child) const;
  void BuildButtons();
  void BuildChildren();
  void PlaceEditField();
  void RepaintLabelArea();
  void RepaintAll();
  /// Shows `text` in the edit field, without the field writing it into the controls.
  void MirrorText(const KYTUnicodeString& text);
  KYTUnicodeString JoinFields(l_KYTDialog* replaced, const KYTUnicodeString& replacement) const;
  /// The text's fields, one for each of `count` controls; none when it holds another number of them.
  std::optional<std::vector<KYTUnicodeString>> FieldsFor(std::size_t count) const;
  void TypeText();
  void RememberLine();
  void EmptyField();
  void ShowLine(int index);
  void PressDefaultButton();
  void ActivateControls();
  void ForgetEditWindow();
  void Unregister();

  unsigned long _powerInputMode = 0;
  unsigned long _powerInputState = 0;
  bool _textUpdate = true;
  unsigned long _panelVisibility = KYTDlgShow;

  KYTUnicodeString _label;
  KYTUnicodeString _text;
  KYTUnicodeString _defaultLabel;
  KYTUnicodeString _work;

  wexlorn::WeakLetter<l_KYTDlgDialog> _dialog;
  l_KYTDlgList _controls;
  unsigned long _powerInputButtonSensitivity = 0;
  KYTUnicodeChar _separator;
  unsigned long _easyWarningSensitivity = 0;

  std::array<KYTUnicodeString, kHistoryLength> _history;
  int _historyCursor = -1;
  int _historyLast = -1;

  std::unique_ptr<l_KYTDlgMfcEditor> _edit;
  std::unique_ptr<Buttons> _buttons;
  KYTUnicodeString _currentLabel;
  KYTUnicodeString _shownText;
  HWND _editHandle = nullptr;
  CWnd* _textPopup = nullptr;
  wexlorn::WeakRef<KYTDialog> _viewer;

  unsigned char _specialRed = 0;
  unsigned char _specialGreen = 0;
  unsigned char _specialBlue = 0;
  bool _specialColorSet = false;

  KYTDlgStatusBarProtected::TextCallback _textCallback = nullptr;
  KYTDlgStatusBarProtected::NumberCallback _numberCallback = nullptr;
  int _linkCounter = 0;
  void* _callbackData = nullptr;

  wexlorn::WeakLetter<l_KYTDlgWindow> _window;
};
