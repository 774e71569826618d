#include "platform/wnd/CMDITaskbarTabs.h"

#include <algorithm>
#include <cstdint>

#include <dwmapi.h>

#include "platform/wnd/CMDIChildWnd.h"
#include "platform/wnd/SelectedObject.h"
#include "platform/wnd/TaskbarList.h"
#include "platform/wnd/UniqueHandle.h"

using namespace wexlorn;

namespace {

/// A tab's window is never shown: it lies far from every screen, and only its taskbar tab is seen.
constexpr DWORD kTabStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr int kAway = -32000;
constexpr UINT kWholePrint = PRF_CLIENT | PRF_NONCLIENT | PRF_CHILDREN | PRF_ERASEBKGND;

/// A top-down 32-bit bitmap that GDI can draw into; `bits` receives its pixels.
HBITMAP NewBitmap(SIZE size, std::uint32_t** bits) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  return ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(bits), nullptr, 0);
}

/// `window` as it paints itself, shrunk to fit `most` when it is larger, opaque as the taskbar wants it. Null when
/// the window has no size or the bitmap cannot be made.
HBITMAP Picture(HWND window, SIZE most) {
  CRect rect;
  ::GetWindowRect(window, &rect);
  if (rect.IsRectEmpty() || most.cx <= 0 || most.cy <= 0) return nullptr;
  const double scale = std::min({1.0, double(most.cx) / rect.Width(), double(most.cy) / rect.Height()});
  const SIZE size{std::max(1, int(rect.Width() * scale)), std::max(1, int(rect.Height() * scale))};
  std::uint32_t* bits = nullptr;
  UniqueBitmap whole(NewBitmap({rect.Width(), rect.Height()}, &bits));
  UniqueBitmap shown(NewBitmap(size, &bits));
  const UniqueDC from(::CreateCompatibleDC(nullptr));
  const UniqueDC to(::CreateCompatibleDC(nullptr));
  if (!whole || !shown || !from || !to) return nullptr;
  {
    const SelectedObject source(from, whole.Get());
    const SelectedObject target(to, shown.Get());
    // A tab that is not its group's active one is hidden, and prints itself all the same.
    ::SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(from.Get()), kWholePrint);
    ::SetStretchBltMode(to, HALFTONE);
    ::StretchBlt(to, 0, 0, size.cx, size.cy, from, 0, 0, rect.Width(), rect.Height(), SRCCOPY);
  }
  ::GdiFlush();
  std::for_each(bits, bits + std::size_t(size.cx) * size.cy, [](std::uint32_t& pixel) { pixel |= 0xFF000000; });
  return shown.Release();
}

}  // namespace

/// The window that stands for one child on the taskbar.
class CMDITaskbarTabs::TabWindow : public CWnd {
 public:
  explicit TabWindow(HWND child) : _child(child) {}
  TabWindow(const TabWindow&) = delete;
  TabWindow& operator=(const TabWindow&) = delete;
  ~TabWindow() override {
    if (ITaskbarList3* list = _registered ? SystemTaskbarList() : nullptr) list->UnregisterTab(GetSafeHwnd());
  }

  /// Makes the window and registers it as a tab of `frame`; false when the system refuses either.
  bool Open(HWND frame, const std::wstring& text) {
    ITaskbarList3* list = SystemTaskbarList();
    if (!list || !CreateEx(0, nullptr, text.c_str(), kTabStyle, kAway, kAway, 0, 0, nullptr, nullptr)) return false;
    // The taskbar asks the tab for its pictures instead of taking them from the window, which never shows.
    const BOOL on = TRUE;
    ::DwmSetWindowAttribute(GetSafeHwnd(), DWMWA_FORCE_ICONIC_REPRESENTATION, &on, sizeof on);
    ::DwmSetWindowAttribute(GetSafeHwnd(), DWMWA_HAS_ICONIC_BITMAP, &on, sizeof on);
    _registered = SUCCEEDED(list->RegisterTab(GetSafeHwnd(), frame));
    _frame = frame;
    return _registered;
  }

  HWND Child() const { return _child; }
  HWND Frame() const { return _frame; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    CMDIChildWnd* child = FromHandleAs<CMDIChildWnd>(_child);
    if (!child) return CWnd::WindowProc(message, wParam, lParam);
    switch (message) {
      case WM_ACTIVATE:
        child->OnTaskbarTabThumbnailActivate(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return 0;
      case WM_MOUSEACTIVATE:
        return child->OnTaskbarTabThumbnailMouseActivate(reinterpret_cast<HWND>(wParam), LOWORD(lParam),
                                                         HIWORD(lParam));
      case WM_CLOSE: child->OnTaskbarTabThumbnailClose(); return 0;
      case WM_GETICON: return ::SendMessageW(_frame, message, wParam, lParam);
      case WM_DWMSENDICONICTHUMBNAIL: {
        const UniqueBitmap picture(Picture(PreviewOf(*child), {HIWORD(lParam), LOWORD(lParam)}));
        if (picture) ::DwmSetIconicThumbnail(GetSafeHwnd(), picture, 0);
        return 0;
      }
      case WM_DWMSENDICONICLIVEPREVIEWBITMAP: {
        // The live preview is the child where it lies in its frame.
        const HWND preview = PreviewOf(*child);
        CRect frame;
        CRect place;
        ::GetWindowRect(_frame, &frame);
        ::GetWindowRect(preview, &place);
        const UniqueBitmap picture(Picture(preview, place.Size()));
        POINT offset{place.left - frame.left, place.top - frame.top};
        if (picture) ::DwmSetIconicLivePreviewBitmap(GetSafeHwnd(), picture, &offset, 0);
        return 0;
      }
      default: return CWnd::WindowProc(message, wParam, lParam);
    }
  }

 private:
  static HWND PreviewOf(CMDIChildWnd& child) {
    const CWnd* preview = child.GetTaskbarPreviewWnd();
    return preview && preview->GetSafeHwnd() ? preview->GetSafeHwnd() : child.GetSafeHwnd();
  }

  HWND _child;
  HWND _frame = nullptr;
  bool _registered = false;
};

CMDITaskbarTabs::CMDITaskbarTabs() = default;
CMDITaskbarTabs::~CMDITaskbarTabs() = default;

void CMDITaskbarTabs::Add(CMDIChildWnd& child, HWND frame) {
  if (!frame || Find(child.GetSafeHwnd()) || !child.CanShowOnTaskBarTabs()) return;
  auto tab = std::make_unique<TabWindow>(child.GetSafeHwnd());
  const std::wstring& text = child.GetTaskbarTabText();
  if (tab->Open(frame, text.empty() ? child.GetWindowText() : text)) _tabs.push_back(std::move(tab));
}

void CMDITaskbarTabs::Remove(HWND child) {
  std::erase_if(_tabs, [child](const auto& tab) { return tab->Child() == child; });
}

void CMDITaskbarTabs::Clear() {
  _tabs.clear();
}

void CMDITaskbarTabs::Order(const std::vector<HWND>& children) {
  ITaskbarList3* list = _tabs.empty() ? nullptr : SystemTaskbarList();
  if (!list) return;
  // Each tab moved to the end in turn leaves them all in the order of the list.
  for (HWND child : children) {
    if (const TabWindow* tab = Find(child)) list->SetTabOrder(tab->GetSafeHwnd(), nullptr);
  }
}

void CMDITaskbarTabs::Activate(HWND child) {
  const TabWindow* tab = Find(child);
  ITaskbarList3* list = tab ? SystemTaskbarList() : nullptr;
  if (!list) return;
  list->SetTabActive(tab->GetSafeHwnd(), tab->Frame(), 0);
  // The children have changed since the taskbar took their pictures: it asks again when it shows them next.
  for (const auto& each : _tabs) ::DwmInvalidateIconicBitmaps(each->GetSafeHwnd());
}

void CMDITaskbarTabs::Rename(HWND child, const std::wstring& text) {
  if (TabWindow* tab = Find(child))
    tab->SetWindowText((text.empty() ? CWnd::FromHandle(child)->GetWindowText() : text).c_str());
}

HWND CMDITaskbarTabs::TabWindowOf(HWND child) const {
  const TabWindow* tab = Find(child);
  return tab ? tab->GetSafeHwnd() : nullptr;
}

CMDITaskbarTabs::TabWindow* CMDITaskbarTabs::Find(HWND child) const {
  const auto found = std::ranges::find(_tabs, child, &TabWindow::Child);
  return found == _tabs.end() ? nullptr : found->get();
}
