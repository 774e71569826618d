#pragma once

#include "platform/wnd/CWnd.h"
#include "wexlorn/Api.h"
#include "wexlorn/core/l_KYTDlgList.h"

class l_KYTDialog;

/// The window that holds docked tool bars, on one side of the main window or in a floating frame.
// TODO(toolbars): the tool-bar list with its placeholders, DockControlBar, RemoveControlBar, FindNearestToolBar, the
// rows and columns of CalcFixedLayout, dockable frames with their sashes, the floating frame, and the painting.
class WEXLORN_API l_KYTDlgDockBar : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgDockBar, CWnd)

  /// The control-bar ids of the dock bars.
  enum Id : int {
    Top = 59419,
    Left = 59420,
    Right = 59421,
    Bottom = 59422,
    Float = 59423,
    TaskBar = 59424,
    Vindrel = 59425,
    Action = 59426,
  };

  /// The sides to which a dock bar aligns its tool bars, in its window style.
  static constexpr DWORD kAlignLeft = 0x1000;
  static constexpr DWORD kAlignTop = 0x2000;
  static constexpr DWORD kAlignRight = 0x4000;
  static constexpr DWORD kAlignBottom = 0x8000;
  static constexpr DWORD kAlignments = 0xF000;
  /// What a size that stretches along a bar stands for.
  static constexpr int kStretched = 32767;

  /// Every dock bar of the process, in creation order.
  static l_KYTDlgList sDockBarList;

  explicit l_KYTDlgDockBar(int floating = 0);
  ~l_KYTDlgDockBar() override;

  /// Creates the window, empty and visible, with the name and the borders of its id. Does nothing when it exists.
  BOOL Create(CWnd* parent, DWORD style, int id);

  int GetnID() const { return _id; }
  DWORD GetBarStyle() const { return _style; }
  DWORD GetAlignments() const { return _style & kAlignments; }
  bool IsFloating() const { return _floating != 0; }
  void SetFloating(int floating) { _floating = floating; }
  void SetDialogParent(l_KYTDialog* letter) { _dialogParent = letter; }
  l_KYTDialog* GetDialogParent() const { return _dialogParent; }

  /// The tool bars docked here, placeholders left out.
  int GetDockedCount() const { return 0; }
  /// The size that the bar needs for its tool bars. A stretched side takes `kStretched`.
  CSize CalcFixedLayout(bool stretch, bool horizontal) const;

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override;

 private:
  l_KYTDialog* _dialogParent = nullptr;
  int _floating;
  int _id = 0;
  DWORD _style = 0;
};
