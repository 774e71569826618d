#pragma once

#include <utility>

#include "platform/Win32.h"
#include "platform/wnd/CDC.h"
#include "platform/wnd/CMemDC.h"
#include "platform/wnd/CPaintDC.h"
#include "platform/wnd/CWnd.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/WeakLetter.h"
#include "wexlorn/core/l_KYTDialog.h"

/// For `PreCreateWindow`: replaces a generated window class by a copy named after the letter's class and
/// `nativeClassName`. False when that cannot be registered.
WEXLORN_API bool l_KYTDlgMfcPreCreateWindow(CREATESTRUCTW& creation, const char* nativeClassName,
                                            const l_KYTDialog* letter);

namespace wexlorn {

/// The same for any window class, a control's too.
WEXLORN_API bool RenameWindowClass(CREATESTRUCTW& creation, const char* nativeClassName, const l_KYTDialog* letter);

/// Hands a scroll message that a child scroll bar of the library sent to its parent to the bar's letter. False, and
/// nothing done, for any other sender, such as the parent's own scroll bars.
WEXLORN_API bool ReportScroll(HWND scrollBar, UINT code, UINT position);

/// Who draws a native window.
enum class Painter {
  Library,
  System,  ///< The control's own window class, unless the Y2 look is on.
};

/// A native window's way back to its letter: the part of `l_KYTDlgMfcCommonClass` that does not depend on its base.
class WEXLORN_API LetterLink {
 public:
  LetterLink(const LetterLink&) = delete;
  LetterLink& operator=(const LetterLink&) = delete;
  virtual ~LetterLink();

  /// The letter behind a native window of the library; null for any other window.
  static l_KYTDialog* LetterOf(HWND window);
  /// Called for each message before its window sees it. A move over a window that is none of the library's reaches
  /// the short help through the nearest library window around it, as a move away from the widgets.
  static void TrapForeignMove(const MSG& message);

  /// Null once the letter has let go of the window, or has been freed: a second window of a letter, such as a list's
  /// cell editor, may outlive it while the window that holds them goes.
  l_KYTDialog* GetLetter() const { return _letter.Get(); }
  void ForgetLetter() { _letter = nullptr; }

 protected:
  LetterLink(l_KYTDialog* letter, Painter painter) : _letter(letter), _painter(painter) {}

  bool IsPaintedBySystem() const;
  /// Whether painting goes through a buffer, which the newer image path does.
  static bool IsDoubleBuffered();
  /// Erases with the button face when painting will not cover the window.
  static void EraseBackground(const CWnd& window, const CDC& dc);
  static void PaintParentBackground(CWnd& window, CDC& dc);
  /// Fills with the button face, unless the look lets the parent show through.
  static void PaintOwnBackground(const CWnd& window, const CDC* dc);
  /// Hands the message to the short help with the letter; without `showBubble` only the status text follows the cursor.
  void TrapMessage(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam, bool showBubble = true) const;
  /// Whether the moves over the foreign windows inside this one take down the help that the widgets left.
  virtual bool TrapsForeignMoves() const { return true; }
  void ReportMenuSelection(UINT item, UINT flags) const;
  static bool MeasureMenuEntry(MEASUREITEMSTRUCT& item);
  static bool DrawMenuEntry(DRAWITEMSTRUCT& item);
  /// Finds the entry of a library menu that has the typed mnemonic; false for any other menu.
  static bool AnswerMenuChar(WPARAM wParam, LPARAM lParam, bool skip, LRESULT& result);
  const wchar_t* RegisterWindowClass(const char* nativeClassName, UINT classStyle, HCURSOR cursor, HBRUSH background,
                                     HICON icon) const;

 private:
  WeakLetter<> _letter;
  Painter _painter;
};

}  // namespace wexlorn

/// What every native window of the library does alike, on top of the window class `Base`. Its letter is held while it
/// handles a message, so neither is freed under a handler.
template <class Base>
class l_KYTDlgMfcCommonClass : public Base, public wexlorn::LetterLink {
 public:
  explicit l_KYTDlgMfcCommonClass(l_KYTDialog* letter, wexlorn::Painter painter = wexlorn::Painter::Library)
      : LetterLink(letter, painter) {}

  ~l_KYTDlgMfcCommonClass() override { l_KYTDialog::ForgetContextWindow(this); }

  virtual const char* GetRuntimeClassName() const { return this->GetRuntimeClass()->name; }

  /// The window class "<letter's class> [ <run-time class> ]", registered on first use. The name stays valid. Null, and
  /// a message, when it cannot be registered or exists with another style.
  virtual const wchar_t* GetWindowClassName(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                            HICON icon = nullptr) const {
    return RegisterWindowClass(GetRuntimeClassName(), classStyle, cursor, background, icon);
  }

 protected:
  void OnCreateRefused() override {
    if (GetLetter()) GetLetter()->WindowRefused(*this);
  }

  /// Paints on the older image path. The base only validates the window.
  virtual void DefaultPaint() { const CPaintDC dc(this); }
  /// Draws the content over the background, on the newer image path. False leaves it to the window's own class.
  virtual bool PrintHook(HDC) { return true; }
  /// Whether the window fills its own background over the parent's before the content, on the newer image path.
  virtual bool FillsOwnBackground() const { return true; }

  /// Whether the short help of the letter may show its bubble over this window.
  virtual bool ShowsHelpBubble() const { return true; }

  // Only the messages of this window go to the trap. A move over a child widget reaches no trap of its ancestors, which
  // would take its bubble down; a move over a foreign child reaches one through `TrapForeignMove`.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    const l_KYTDialog::Hold hold(GetLetter());
    TrapMessage(*this, message, wParam, lParam, ShowsHelpBubble());
    return Base::WindowProc(message, wParam, lParam);
  }

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    return GetLetter() && GetLetter()->OnEvent(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
  }

  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    return lParam && GetLetter() && GetLetter()->OnNotify(wParam, reinterpret_cast<NMHDR*>(lParam), result);
  }

  void OnMenuSelect(UINT item, UINT flags, HMENU) override { ReportMenuSelection(item, flags); }

  // The entries of the library's menus are drawn from their records, in whichever window owns the menu.
  void OnMeasureItem(int id, MEASUREITEMSTRUCT* item) override {
    if (!MeasureMenuEntry(*item)) Base::OnMeasureItem(id, item);
  }
  void OnDrawItem(int id, DRAWITEMSTRUCT* item) override {
    if (!DrawMenuEntry(*item)) Base::OnDrawItem(id, item);
  }

  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    if (message == WM_MENUCHAR && AnswerMenuChar(wParam, lParam, false, *result)) return TRUE;
    return Base::OnWndMsg(message, wParam, lParam, result);
  }

  void OnHScroll(UINT code, UINT position, HWND scrollBar) override {
    if (!wexlorn::ReportScroll(scrollBar, code, position)) Base::OnHScroll(code, position, scrollBar);
  }
  void OnVScroll(UINT code, UINT position, HWND scrollBar) override {
    if (!wexlorn::ReportScroll(scrollBar, code, position)) Base::OnVScroll(code, position, scrollBar);
  }

  BOOL OnSetCursor(HWND window, UINT hitTest, UINT message) override {
    if (GetLetter() && GetLetter()->OnSetCursor(CWnd::FromHandle(window), hitTest, message)) return TRUE;
    return Base::OnSetCursor(window, hitTest, message);
  }

  BOOL OnEraseBkgnd(CDC* dc) override {
    if (IsPaintedBySystem()) return Base::OnEraseBkgnd(dc);
    if (dc) EraseBackground(*this, *dc);
    return dc != nullptr;
  }

  void OnPaint() override {
    if (IsPaintedBySystem()) return Base::OnPaint();
    if (!IsDoubleBuffered()) return DefaultPaint();
    const CPaintDC screen(this);
    CMemDC buffer(screen, screen.GetPaintRect());
    PaintParentBackground(*this, buffer);
    if (!Print(&buffer)) this->DefWindowProc(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(buffer.GetSafeHdc()), PRF_CLIENT);
  }

  LRESULT OnPrint(CDC* dc, UINT flags) override {
    if (!IsPaintedBySystem() && IsDoubleBuffered() && Print(dc)) return TRUE;
    return Base::OnPrint(dc, flags);
  }

 private:
  bool Print(CDC* dc) {
    if (FillsOwnBackground()) PaintOwnBackground(*this, dc);
    return dc && PrintHook(*dc);
  }
};
