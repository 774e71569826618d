#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "wexlorn/Api.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/lists/ComboItem.h"
#include "wexlorn/lists/KYTDlgCombo.h"

class l_KYTDlgMfcCombo;
class l_KYTDlgMfcEditor;

/// The letter of a combo: its lines, the text and value of its field and the selection. It builds the native combo box
/// and, for a field that takes typing, the edit window, and turns their events into the combo's notifications.
class WEXLORN_API l_KYTDlgCombo : public l_KYTDlgControl {
 public:
  struct Change : l_KYTDlgControl::Change {
    static constexpr std::uint64_t Lines = 0x40;
    static constexpr std::uint64_t DropDownGeometry = 0x1000;
    static constexpr std::uint64_t Selection = 0x2000;
    static constexpr std::uint64_t Field = 0x80000000;
  };

  /// The kind of native combo box that the combo bits give.
  enum class NativeKind { Simple = CBS_SIMPLE, DropDown = CBS_DROPDOWN, DropDownList = CBS_DROPDOWNLIST };

  l_KYTDlgCombo(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgCombo() override;

  bool IsDouble() const { return HasStyle(KYTDlgCmbDouble); }
  bool IsPalette() const { return HasStyle(KYTDlgCmbColor | KYTDlgCmbLineType | KYTDlgCmbBitmap); }
  bool IsEntry() const { return HasStyle(KYTDlgCmbEntry); }
  NativeKind GetNativeKind() const;

  /// Takes over the items, and leaves their places empty. Returns the new line count.
  int InsertItems(std::span<std::unique_ptr<ComboItem>> items, int index, unsigned long mode);
  std::unique_ptr<ComboItem> MakeValueItem(double value) const;
  void ClearLine();
  void ClearLine(const int* indices, int count);
  int GetLineCount() const { return static_cast<int>(_items.size()); }
  /// Null outside the lines.
  ComboItem* GetComboItem(int index) const;
  ComboItem* GetSelectedItem() const { return GetComboItem(_selection); }
  /// The line at the index, or the last one for an index outside the lines; null when there is none.
  ComboItem* GetLineOrLast(int index) const;
  int Locate(const KYTUnicodeString& text) const;
  /// Destroys the line's item and leaves its place empty, which every reader of the lines passes over.
  void deleteComboItem(int index);
  /// The longest period times repeat of the line types, in pixels, with which the older layout makes room for their
  /// samples; it never shrinks.
  short GetMaxLineTypeLength() const { return _maxLineTypeLength; }
  /// The height of the dropped list: its border and the lines that it shows at once.
  int ComputeDropDownListHeight() const;

  int SetSelect(int index, bool notify);
  int SetSelect(const KYTUnicodeString& text, bool notify);
  int SetSelect(double value, bool notify);
  int GetSelection() const { return _selection; }
  void ClearSelect();

  void SetField(const KYTUnicodeString& text);
  void SetField(double value);
  const KYTUnicodeString& GetFieldText() const { return _fieldText; }
  double GetFieldValue() const { return _fieldValue; }
  void ClearField();

  void SetVisibleTextWidth(int characters);
  int GetVisibleTextWidth() const { return _visibleWidth; }
  void SetVisibleTextHeight(int lines);
  int GetVisibleTextHeight() const { return _visibleLines; }
  void SetDropDownTextWidth(int characters);
  int GetDropDownTextWidth() const { return _dropDownWidth < 0 ? _visibleWidth : _dropDownWidth; }
  void SetInputCallback(KYTDlgCombo::InputCallback callback, void* data);

  /// Opens or closes the native list.
  void ShowDropDown(bool show);
  bool IsAutoResize() const;
  /// Measures the lines when that is not done, and sizes the dropped list and its horizontal extent.
  void SetUnsetHorizontalScrollBar();
  /// The widest line of the older layout, icon and text, in pixels, as the lines were last shown.
  int GetMaxLineWidth() const { return _maxLineWidth; }

  static auto* GetComboSelectNotification() { return wexlorn::Pooled<KYTDlgComboSelectNotification>(); }
  static auto* GetComboModifyNotification() { return wexlorn::Pooled<KYTDlgComboModifyNotification>(); }
  static auto* GetComboModifyExtNotification() { return wexlorn::Pooled<KYTDlgComboModifyExtNotification>(); }
  static auto* GetComboDropNotification() { return wexlorn::Pooled<KYTDlgComboDropNotification>(); }
  static auto* GetComboCloseUpNotification() { return wexlorn::Pooled<KYTDlgComboCloseUpNotification>(); }
  static auto* GetComboSingleClickNotification() { return wexlorn::Pooled<KYTDlgComboSingleClickNotification>(); }
  static auto* GetEditModifyNotification() { return wexlorn::Pooled<KYTDlgEditModifyNotification>(); }

  void Build() override;
  CWnd* GetTabstopCWnd() const override;
  bool HasBuilt(const CWnd* window) const override;
  void DeleteCWnd() override;
  l_KYTDialog* GetFirstEditable() override;
  bool IsUndefinedSensitivityAuthorized() const override { return true; }
  void BuildSpeechDlgList(KYTListValKYTDlgSpeechControl* list) override;
  bool DispatchEvent(int code, HWND window) override;
  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;

 protected:
  void update(std::uint64_t forced) override;

 private:
  l_KYTDlgMfcCombo* Combo() const;
  /// Creates the window and gives the combo its size, in the layout in force.
  void CreateNewerWindow(l_KYTDlgMfcCombo& combo);
  void CreateOlderWindow(l_KYTDlgMfcCombo& combo);
  /// The text that a value shows in the combo's unit and format.
  KYTUnicodeString FormatValue(double value) const;
  void ApplyVisibleHeightRule();
  int VisibleListLines() const;
  void RewriteValuesInUnit();
  void ApplySensitivity();
  void ShowLines();
  void MeasureOlderLines();
  void ComputeMaxLineTypeLength();
  void ShowDropDownGeometry();
  /// The older layout sizes the window itself, with room for the dropped list.
  void ShowPositionAndSize(std::uint64_t forced);
  void ShowField();
  void ShowSelection();
  void SetWindowText(const KYTUnicodeString& text);
  /// Takes the native selection as the combo's when it names a line.
  void TakeNativeSelection();
  void CommitEntry(bool always);

  // The record
  int SaveSelection(KYTMarshal& stream);
  void RestoreModify(KYTMarshal& stream);
  /// Selects the first line that holds the recorded value, and answers that value.
  double RestoreDoubleSelect(KYTMarshal& stream);
  /// Answers whether the recorded line was found; the text is the one the bubble shows.
  bool RestoreSelect(KYTMarshal& stream, KYTUnicodeString& text);
  bool RestoreOlderSelect(KYTMarshal& stream, KYTUnicodeString& text);
  /// Selects a line found at replay, shows it at once and sends the selection.
  void SelectReplayedLine(int line);
  /// Tells why the recorded line cannot be selected, and reports the replay's failure; the selection stays.
  void LineNotFoundOnReplay(const KYTUnicodeString& recorded) const;
  static void SortieCombo(int code);

  int _visibleWidth = 10;
  int _visibleLines = -1;
  int _dropDownWidth = -1;
  std::vector<std::unique_ptr<ComboItem>> _items;
  KYTDlgCombo::InputCallback _inputCallback = nullptr;
  void* _inputData = nullptr;
  int _widestLine = -1;
  short _maxLineTypeLength = 0;
  int _selection = -1;
  KYTUnicodeString _fieldText;
  double _typedValue = 0;
  double _fieldValue = 0;
  bool _blanked = false;
  bool _visibleHeightSet = false;
  std::unique_ptr<l_KYTDlgMfcEditor> _edit;
  /// What the older layout adds to the field's height for the dropped list, which is part of the window there.
  int _dropDownExtraHeight = 0;
  int _maxLineWidth = 0;
  bool _cancelled = false;
  bool _selectEnded = false;
};
