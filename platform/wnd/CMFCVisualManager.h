#pragma once

#include <memory>

#include "platform/Api.h"
#include "platform/Win32.h"
#include "platform/wnd/CDC.h"
#include "platform/wnd/CRect.h"
#include "platform/wnd/UniqueHandle.h"

class CMFCTabCtrl;

/// How tab strips are drawn, for the whole process. An application replaces the default manager with an object of a
/// derived class, and overrides the hooks it wants to draw differently.
class WEXLORN_PLATFORM_API CMFCVisualManager {
 public:
  /// The small buttons of a tab strip.
  enum class TabButton { ScrollLeft, ScrollRight, Close };

  /// The colours of a tab strip's frame, which the hooks may change. The face brush belongs to the manager and lives
  /// as long as it; a hook may put another brush in it.
  struct TabFrameColors {
    COLORREF dark;
    COLORREF black;
    COLORREF highlight;
    COLORREF face;
    COLORREF darkShadow;
    COLORREF light;
    wexlorn::UniqueBrush* faceBrush;
  };

  /// The colours with which tab edges are drawn in relief. They are shared by every tab strip: a hook that draws one
  /// tab differently changes them for the time of its drawing.
  struct TabEdgeColors {
    COLORREF shadow;
    COLORREF darkShadow;
    COLORREF light;
  };

  CMFCVisualManager() = default;
  CMFCVisualManager(const CMFCVisualManager&) = delete;
  CMFCVisualManager& operator=(const CMFCVisualManager&) = delete;
  virtual ~CMFCVisualManager();

  /// The manager in use: the one given to SetDefaultManager, else a plain one made on first use.
  static CMFCVisualManager* GetInstance();
  /// Makes `manager` the one in use until the end of the process or the next call, and repaints no window.
  static void SetDefaultManager(std::unique_ptr<CMFCVisualManager> manager);
  static TabEdgeColors& SharedTabEdgeColors();

  /// Draws one tab: its fill, its edges, its label and, on the active tab, its close button.
  virtual void OnDrawTab(CDC* dc, CRect tab, int index, bool active, CMFCTabCtrl* tabs);
  /// Fills a tab's background with `brush`.
  virtual void OnFillTab(CDC* dc, CRect tab, HBRUSH brush, int index, bool active, CMFCTabCtrl* tabs);
  /// The background of one of the small buttons.
  virtual void OnEraseTabsButton(CDC* dc, CRect rect, TabButton button, CMFCTabCtrl* tabs);
  /// The border of one of the small buttons; `hot` while the cursor is over it.
  virtual void OnDrawTabsButtonBorder(CDC* dc, CRect& rect, TabButton button, bool hot, CMFCTabCtrl* tabs);
  virtual void GetTabFrameColors(const CMFCTabCtrl* tabs, TabFrameColors& colors);
  /// Fills the strip behind the tabs. False leaves it to the face colour.
  virtual BOOL OnEraseTabsFrame(CDC* dc, CRect rect, const CMFCTabCtrl* tabs);
  virtual COLORREF GetTabTextColor(const CMFCTabCtrl* tabs, int index, bool active);

 protected:
  /// The colours of the frame of `tabs`, after the hook.
  TabFrameColors FrameColorsOf(const CMFCTabCtrl* tabs);

 private:
  wexlorn::UniqueBrush _faceBrush;
};
