#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <shobjidl.h>

#include "platform/wnd/ComObject.h"

namespace wexlorn::test {

/// Stands in for the system's taskbar list, which shows nothing here, and tells what it was asked to show.
class TaskBarList : public ComObject<ITaskbarList3> {
 public:
  /// Progress: "init", "37 of 100", and the states "none", "normal" or "other", in the order asked.
  static std::vector<std::string>& Calls();

  /// A call about a tab: "register", "unregister", "order" or "active", and the tab's window.
  struct TabCall {
    std::string call;
    HWND tab;
    bool operator==(const TabCall&) const = default;
  };
  static std::vector<TabCall>& TabCalls();
  /// What RegisterTab answers; S_OK unless a test refuses tabs.
  static HRESULT& RegisterAnswer();

  HRESULT STDMETHODCALLTYPE HrInit() override { return Note("init"); }
  HRESULT STDMETHODCALLTYPE AddTab(HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE DeleteTab(HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE ActivateTab(HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetActiveAlt(HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE MarkFullscreenWindow(HWND, BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetProgressValue(HWND, ULONGLONG done, ULONGLONG total) override;
  HRESULT STDMETHODCALLTYPE SetProgressState(HWND, TBPFLAG state) override;
  HRESULT STDMETHODCALLTYPE RegisterTab(HWND tab, HWND) override;
  HRESULT STDMETHODCALLTYPE UnregisterTab(HWND tab) override { return NoteTab("unregister", tab); }
  HRESULT STDMETHODCALLTYPE SetTabOrder(HWND tab, HWND) override { return NoteTab("order", tab); }
  HRESULT STDMETHODCALLTYPE SetTabActive(HWND tab, HWND, DWORD) override { return NoteTab("active", tab); }
  HRESULT STDMETHODCALLTYPE ThumbBarAddButtons(HWND, UINT, LPTHUMBBUTTON) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE ThumbBarUpdateButtons(HWND, UINT, LPTHUMBBUTTON) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE ThumbBarSetImageList(HWND, HIMAGELIST) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetOverlayIcon(HWND, HICON, LPCWSTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetThumbnailTooltip(HWND, LPCWSTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetThumbnailClip(HWND, RECT*) override { return S_OK; }

  /// Has the process make its taskbar lists out of this class, while the returned registration lasts (give it to
  /// CoRevokeClassObject).
  static DWORD Register();

 private:
  static HRESULT Note(std::string call);
  static HRESULT NoteTab(const char* call, HWND tab);
};

/// While one lives, the pictures that the platform hands the window manager for the taskbar's thumbnails are looked
/// at here instead, which shows nothing of them under Wine.
class TaskbarThumbnails {
 public:
  TaskbarThumbnails();
  ~TaskbarThumbnails();
  TaskbarThumbnails(const TaskbarThumbnails&) = delete;
  TaskbarThumbnails& operator=(const TaskbarThumbnails&) = delete;

  /// The last picture: its size, and its top-left pixel as 0xAARRGGBB.
  struct Picture {
    SIZE size;
    std::uint32_t corner;
  };
  static Picture& Last();
};

}  // namespace wexlorn::test
