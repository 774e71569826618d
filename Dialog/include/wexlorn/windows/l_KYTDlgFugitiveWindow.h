#pragma once

#include <memory>
#include <vector>

#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDlgList.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

class l_KYTDlgMfcFugitiveWindow;

/// The letter of a fugitive window. It watches its father's window, and those of its sensitive objects, by subclassing
/// them; each window is subclassed once, whatever the number of fugitive windows that watch it, and gets its own
/// procedure back when the last of them goes.
class WEXLORN_API l_KYTDlgFugitiveWindow : public l_KYTDlgWindow {
 public:
  /// The leave watch's timer on the popup window.
  static constexpr UINT_PTR kLeaveTimer = 0xCAFEFADE;
  static constexpr UINT kLeaveTimerPeriod = 200;
  /// Every fugitive window of the process, in creation order.
  static l_KYTDlgList sInstanceList;

  l_KYTDlgFugitiveWindow(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgFugitiveWindow() override;

  void AddSensitiveObject(KYTDialog* object);
  void RemoveSensitiveObject(KYTDialog* object);
  std::vector<l_KYTDialog*> GetSensitiveObjectList() const;
  /// In screen coordinates: the popup also stays while the cursor is in one of them.
  void AddRect(const CRect& rect) { _keepRects.push_back(rect); }
  void InitRectList() { _keepRects.clear(); }
  /// Starts the leave watch.
  void StartIn();
  void FatherMoved();
  /// Puts the popup directly above the father, as large as its content.
  void Position();
  void OnTimer();
  /// Shows the popup without activating it, when the letter is shown, and starts the leave watch.
  void OnMouseOverWatchedWindow();

  /// A plain widget's: showing lets the popup show when the cursor comes over the father, and never raises it.
  void SetVisibility(unsigned long visibility) override;
  CWnd* GetCWnd() const override;
  void DeleteCWnd() override;
  void BuildWindow() override;
  /// The father has gone elsewhere, maybe off the screen: the popup hides until the cursor comes over it again.
  void AncestorsChanged() override;

  static LRESULT CALLBACK FatherSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  void update(std::uint64_t forced) override;

 private:
  bool IsCursorInside(CPoint cursor) const;
  HWND FatherHwnd() const;

  std::vector<wexlorn::WeakLetter<>> _sensitiveObjects;
  std::unique_ptr<l_KYTDlgMfcFugitiveWindow> _popup;
  std::vector<CRect> _keepRects;
};
