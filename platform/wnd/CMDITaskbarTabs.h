#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/Win32.h"

class CMDIChildWnd;

/// The taskbar tabs of a frame's MDI children. Each child that takes part gets a hidden window of its own, which the
/// system's taskbar list shows as one of the frame's tabs: it carries the child's taskbar text, draws the child's
/// picture when the taskbar asks for it, and hands the user's actions on its thumbnail to the child. A child whose tab
/// the system refuses, or a frame without a taskbar list, simply keeps the frame's one taskbar button.
class WEXLORN_PLATFORM_API CMDITaskbarTabs {
 public:
  CMDITaskbarTabs();
  CMDITaskbarTabs(const CMDITaskbarTabs&) = delete;
  CMDITaskbarTabs& operator=(const CMDITaskbarTabs&) = delete;
  ~CMDITaskbarTabs();

  /// Gives `child` a tab of `frame`, after the others; nothing when it has one or does not take part.
  void Add(CMDIChildWnd& child, HWND frame);
  void Remove(HWND child);
  /// Removes every tab: the frame gets its own button back.
  void Clear();
  /// Puts the tabs in the order of `children`; those not listed keep their places after them.
  void Order(const std::vector<HWND>& children);
  /// Shows the tab of `child` as the frame's active one.
  void Activate(HWND child);
  /// The tab of `child` shows `text`.
  void Rename(HWND child, const std::wstring& text);

  /// The window that stands for `child` on the taskbar, or null when it has no tab.
  HWND TabWindowOf(HWND child) const;

 private:
  class TabWindow;
  TabWindow* Find(HWND child) const;

  std::vector<std::unique_ptr<TabWindow>> _tabs;
};
