#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"
#include "wexlorn/controls/l_KYTDlgControl.h"
#include "wexlorn/core/Geometry.h"
#include "wexlorn/lists/SelectorLines.h"

class l_KYTDlgMfcSelectorList;

/// The letter of a selector list: its lines, their selection flags, and the native list box that shows them.
class WEXLORN_API l_KYTDlgSelectorList : public l_KYTDlgControl {
 public:
  struct Change : l_KYTDlgControl::Change {
    static constexpr std::uint64_t Contents = 0x40;
    static constexpr std::uint64_t Appended = 0x4000000;  ///< Applied as `Contents`.
    static constexpr std::uint64_t Selection = 0x2000;
    static constexpr std::uint64_t FirstLine = 0x8000000;
    static constexpr std::uint64_t FirstColumn = 0x2000000;  ///< The window has no use for it.
    static constexpr std::uint64_t ScrollBar = 0x1000;
  };

  l_KYTDlgSelectorList(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgSelectorList() override;

  int SetLine(const KYTUnicodeString* texts, int count, int line, unsigned long mode);
  void GetLine(KYTUnicodeString& text, int line) const;
  int GetLineCount() const { return static_cast<int>(_lines.Count()); }
  void DelLine(const int* lines, int count);
  void Clear();

  int SetSelect(const int* lines, int count, bool notify);
  int SetSelect(const KYTUnicodeString* texts, int count, bool notify);
  void ClearSelect();
  int GetSelect(int* lines, int max) const;
  int GetSelect(KYTUnicodeString* texts, int max) const;
  int GetSelectCount() const { return _selectedCount; }
  short IsSelect(int line) const;
  short IsSelect(const KYTUnicodeString& text) const;
  bool IsMultipleSelection() const { return HasStyle(KYTDlgLstMultisel); }

  int SetFirstLine(int line);
  int GetFirstLine();
  int SetFirstColumn(int column);
  int GetFirstColumn() const { return _firstColumn; }
  void SetVisibleTextHeight(int lines);
  int GetVisibleTextHeight() const { return _visibleLines; }
  void SetVisibleTextWidth(int characters);
  int GetVisibleTextWidth() const { return _visibleWidth; }

  int GetContextualLine() const { return _contextualLine - 1; }
  /// Stores the line and sends the contextual-line notification.
  void SetContextualLine(int line);
  bool GetItemRect(int line, DRECT& rect) const;
  /// After a drop on the list, at a point in client coordinates: sends the list's drop notification with the line
  /// under it, when there is one.
  void ManageDrop(const POINTL& point);
  /// Reads the selection back from the native list box.
  void UpdateInternalSelectionState(bool notify);

  static auto* GetListSelectNotification() { return wexlorn::Pooled<KYTDlgListSelectNotification>(); }
  static auto* GetListSingleClickNotification() { return wexlorn::Pooled<KYTDlgListSingleClickNotification>(); }
  static auto* GetListActivateNotification() { return wexlorn::Pooled<KYTDlgListActivateNotification>(); }
  static auto* GetListDropNotification() { return wexlorn::Pooled<KYTDlgListDropNotification>(); }

  void Build() override;
  void BuildSpeechDlgList(KYTListValKYTDlgSpeechControl* list) override;
  void DeleteCWnd() override;
  bool DispatchEvent(int code, HWND window) override;
  int SaveState(KYTNotification* notification, KYTMarshal& stream) override;
  int RestoreState(KYTNotification* notification, KYTMarshal& stream) override;

 protected:
  void update(std::uint64_t forced) override;

 private:
  l_KYTDlgMfcSelectorList* ListBox() const;
  void ShowContents();
  void ShowSelection();
  void BringIntoView(int line);
  void ShowScrollBar();
  /// Flags a whole set of lines at once; the count follows.
  void Select(int line);
  void ClearFlags();
  int IndexOf(const KYTUnicodeString& text) const;
  KYTUnicodeString TextOf(int line) const { return KYTUnicodeString(_lines.Text(static_cast<size_t>(line))); }
  /// Each text of the lines, with the first line that has it: the lines stay as they are while it is used.
  std::unordered_map<std::wstring_view, int> FirstLineOfEachText() const;

  /// A line's text as the record holds it, and a recorded text as this run knows it; file paths of selected and
  /// dropped lines go by their authorized folders.
  KYTUnicodeString CaptureText(KYTUnicodeString text, bool asFilePath);
  KYTUnicodeString ReplayText(KYTUnicodeString text, bool asFilePath) const;
  int RestoreSelection(KYTMarshal& stream, KYTNotification* notification);
  int RestoreDrag(KYTMarshal& stream, KYTNotification* notification);
  int RestoreDrop(KYTMarshal& stream, KYTNotification* notification);
  /// The abort report of a line that the replay cannot find, and the failure it reports.
  void ReportMissingLine(const char* what, const KYTUnicodeString& text) const;

  int _contextualLine = 0;  ///< Plus 1; 0 for none. Also the line that a drag starts from.
  int _visibleWidth = 10;
  int _visibleLines = 10;
  int _firstLine = 0;
  int _firstColumn = 0;
  wexlorn::SelectorLines _lines;
  int _selectedCount = 0;
};
