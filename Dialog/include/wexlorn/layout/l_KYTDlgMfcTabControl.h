#pragma once

#include <memory>
#include <vector>

#include "platform/objects/Ref.h"
#include "platform/text/KYTUnicodeString.h"
#include "platform/wnd/CObject.h"
#include "platform/wnd/CWnd.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/Icons.h"
#include "wexlorn/graphics/l_KYTDlgBitmap.h"

class KBITMAP;
class l_KYTDlgMfcTabContainer;

namespace Gdiplus {
class Graphics;
}

/// One tab of a strip.
class WEXLORN_API l_KYTDlgMfcTabItem : public CObject {
 public:
  l_KYTDlgMfcTabItem(const KYTUnicodeString& text, COLORREF light) : text(text), light(light) {}

  /// Shown completely: placed, and as wide as it wants.
  bool IsFullyShown() const;
  bool IsPlaced() const { return rect.left || rect.top || rect.right || rect.bottom; }
  bool HasIcon() const { return icon && imageWidth > 0 && imageHeight > 0; }

  KYTUnicodeString text;
  bool enabled = true;
  CRect rect;
  int fullWidth = kUnmeasured;
  KBITMAP* image = nullptr;  ///< Of the older image path; not owned.
  KBITMAP* mask = nullptr;
  wexlorn::Ref<l_KYTDlgBitmap> icon;  ///< Of the newer one.
  int imageWidth = 0;
  int imageHeight = 0;
  COLORREF light = 0;

  static constexpr int kUnmeasured = -1;
};

/// The row of tabs at the top of a tab container, which lays out, scrolls and paints its tabs itself. A tab index is
/// its page's. The user's choice goes to the container window.
class WEXLORN_API l_KYTDlgMfcTabControl : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcTabControl, CWnd)

  /// What `HitTest` answers beside a tab index.
  enum Element : int { kNothing = -1, kLeftArrow = -5, kRightArrow = -6, kNonePressed = -7 };
  static constexpr UINT kId = 12320;
  static constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP;

  l_KYTDlgMfcTabControl();
  ~l_KYTDlgMfcTabControl() override;

  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
  void SetContainer(l_KYTDlgMfcTabContainer* container) { _container = container; }

  void AddItem(const KYTUnicodeString& text);
  void RemoveItem(int index);
  /// Puts the old tab `order[k]` at place k.
  void ReorderItems(const std::vector<int>& order);
  void SetItemText(int index, const KYTUnicodeString& text);
  void SetItemSensitivity(int index, bool enabled);
  void SetItemImage(int index, KBITMAP* image, KBITMAP* mask, int width, int height);
  void SetItemIcon(int index, const KYTString& name);
  int GetItemCount() const { return static_cast<int>(_items.size()); }
  const l_KYTDlgMfcTabItem* GetItem(int index) const;
  int GetCurSel() const { return _current; }
  /// False when nothing changed. `notify` shows the page and tells the container's letter.
  bool SetCurSel(int index, bool notify);
  bool NeedsArrows() const;
  int HitTest(CPoint point) const;

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;
  /// The container shows its pages without tabs and asks for the strip again at its next layout: the refusal is only
  /// reported, since making the container anew would take its pages' windows down with it.
  void OnCreateRefused() override;
  BOOL PreTranslateMessage(MSG* message) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  LRESULT OnPrint(CDC* dc, UINT flags) override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnKeyDown(UINT key, UINT repeats, UINT flags) override;
  UINT OnGetDlgCode() override;
  void OnLButtonDown(UINT keys, CPoint point) override;
  void OnLButtonUp(UINT keys, CPoint point) override;
  void OnMouseMove(UINT keys, CPoint point) override;
  void OnTimer(UINT_PTR id) override;
  void OnSetFocus(HWND previous) override;
  void OnKillFocus(HWND next) override;
  void OnSize(UINT type, int width, int height) override;

 private:
  l_KYTDlgMfcTabItem* Item(int index);
  void Remeasure(int index);
  void LayoutItems(int first);
  void SetFirstVisible(int first);
  void EnsureVisible(int index);
  void Scroll(int element);
  void SetPressedElement(int element);
  void InvalidateElement(int element, bool grow);
  void Repaint();
  void MeasureItems(HDC dc);
  bool PassKeyToViewer(UINT key, UINT repeats, UINT flags);
  void SelectNeighbour(int step);

  void PaintOlder(HDC dc);
  void DrawOlder(HDC dc, const l_KYTDlgMfcTabItem& item, bool selected) const;
  void DrawArrows(HDC dc) const;
  void DrawFocus(HDC dc);
  void ShowFocusChange();
  void PrintNewer(HDC dc);
  void DrawGdiplus(Gdiplus::Graphics& graphics, const l_KYTDlgMfcTabItem& item, bool selected) const;
  HBITMAP ArrowBitmap(bool left) const;

  bool _inSize = false;
  int _height = 0;
  std::vector<std::unique_ptr<l_KYTDlgMfcTabItem>> _items;
  int _current = 0;
  int _first = 0;
  l_KYTDlgMfcTabContainer* _container = nullptr;
  CRect _arrows;
  int _pressed = kNonePressed;
  bool _pressedOutside = false;
};
