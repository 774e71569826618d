/*
 * Answers questions about the system and its windows: the Windows version, the DPI factor,
 * monitors and work area, the class a window handle belongs to, the size of a text. Answers that
 * need the registry or a system query, such as version, DPI factor and monitor count, are worked
 * out on the first call and kept in function-local statics, so later changes do not show in them.
 * The class tests build on one helper that accepts both native class names and the library's own
 * windows, and ExcludeChildrenFromClip relies on them to decide which children cover their parent.
 */
#include "wexlorn/application/WindowsUtilities.h"

#include <lm.h>
#include <shellapi.h>

#include <optional>
#include <string>
#include <utility>

#include "core/Switches.h"
#include "platform/commands/KYTApplication.h"
#include "platform/text/Encoding.h"
#include "platform/wnd/CClientDC.h"
#include "platform/wnd/CComboBox.h"
#include "platform/wnd/CEdit.h"
#include "platform/wnd/CListBox.h"
#include "platform/wnd/CListCtrl.h"
#include "platform/wnd/SelectedObject.h"
#include "wexlorn/core/l_KYTDialog.h"

using namespace wexlorn;

namespace {

using Version = std::pair<DWORD, DWORD>;
constexpr Version kVista = {6, 0};
constexpr Version kWindows7 = {6, 1};
constexpr Version kWindows8 = {6, 2};
constexpr Version kWindows10 = {10, 0};

// Stands for a value not known: the work area before SetWorkAreaDimensions, or a Windows 10
// release that cannot be read.
constexpr int kUnknown = -1;
constexpr int kLongestClassName = 256;

constinit SIZE workArea = {kUnknown, kUnknown};

// A failed query gives {0, 0}, which is below every constant above, so all the version tests then
// answer false. Pairs compare by major number first: {10, 0} is above {6, 2} although its minor
// number is smaller.
Version ProbeWindowsVersion() {
  static const Version version = [] {
    constexpr DWORD kInformationLevel = 100;
    WKSTA_INFO_100* station = nullptr;
    if (NetWkstaGetInfo(nullptr, kInformationLevel, reinterpret_cast<BYTE**>(&station)) != NERR_Success || !station) {
      return Version();
    }
    // Copied out before the buffer goes, since the system allocated it and NetApiBufferFree ends
    // its life.
    const Version found(station->wki100_ver_major, station->wki100_ver_minor);
    NetApiBufferFree(station);
    return found;
  }();
  return version;
}

/// A text of the machine's registry, with its variables expanded.
std::optional<KYTUnicodeString> ReadMachineText(const wchar_t* key, const wchar_t* name) {
  // Read twice: the call without a buffer only sets `bytes`, the second fills a string of that
  // size. A value that has grown in between makes the second call fail, and the result is nullopt.
  DWORD bytes = 0;
  const auto read = [&](wchar_t* text) {
    return RegGetValueW(HKEY_LOCAL_MACHINE, key, name, RRF_RT_REG_SZ, nullptr, text, &bytes) == ERROR_SUCCESS;
  };
  if (!read(nullptr)) return std::nullopt;
  std::wstring text(bytes / sizeof(wchar_t), L'\0');
  if (!read(text.data())) return std::nullopt;
  // Going through c_str() ends the text at its first null, so the terminator counted in `bytes`
  // does not become part of it.
  return text.c_str();
}

int CountMonitors() {
  int count = 0;
  const auto countOne = [](HMONITOR, HDC, RECT*, LPARAM counter) -> BOOL {
    ++*reinterpret_cast<int*>(counter);
    return TRUE;
  };
  EnumDisplayMonitors(nullptr, nullptr, countOne, reinterpret_cast<LPARAM>(&count));
  return count;
}

std::wstring ClassNameOf(HWND window) {
  std::wstring name(kLongestClassName, L'\0');
  // The count includes the terminator, which lands in the string's own closing null. A failed call
  // returns 0 and leaves an empty name, which matches no class.
  name.resize(GetClassNameW(window, name.data(), kLongestClassName + 1));
  return name;
}

bool IsOfClass(HWND window, std::wstring_view className) {
  return EqualsIgnoringCase(ClassNameOf(window), className);
}

/// A window of the system's class, or one of the library's windows of that kind: theirs have classes of their own
/// names.
template <class Window>
bool IsOfNativeClass(HWND window, std::wstring_view className) {
  return IsOfClass(window, className) || CWnd::FromHandleAs<Window>(window);
}

/// A simple combo box leaves the strip under its list unpainted.
bool LetsParentShowThrough(HWND window) {
  // The three types share two bits, with CBS_DROPDOWNLIST equal to CBS_SIMPLE | CBS_DROPDOWN.
  // Hence the comparison of the masked value: testing the CBS_SIMPLE bit alone would also accept
  // drop-down lists. Other classes use these bits for other things, so the class is tested as
  // well.
  constexpr LONG kComboTypeBits = CBS_SIMPLE | CBS_DROPDOWN | CBS_DROPDOWNLIST;
  if (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TRANSPARENT) return true;
  return (GetWindowLongW(window, GWL_STYLE) & kComboTypeBits) == CBS_SIMPLE && IsComboBoxWindow(window);
}

/// The part of a window that lies in `area`, or all of it without one, in screen coordinates.
std::optional<RECT> PartWithin(HWND window, const RECT* area) {
  RECT whole = {};
  RECT part = {};
  GetWindowRect(window, &whole);
  // An empty intersection gives nullopt, and so does a window without width or height, even with
  // no `area`.
  if (!IntersectRect(&part, &whole, area ? area : &whole)) return std::nullopt;
  return part;
}

bool StartTouchKeyboard() {
  // The registry is read once, and a missing entry is remembered too. The optional is allocated
  // and not freed, so no destructor runs for it at exit.
  static const auto& server = *new std::optional(
      ReadMachineText(L"Software\\Classes\\CLSID\\{054AAE20-4BEA-4347-8A35-64A533254A9D}\\LocalServer32", nullptr));
  if (!server) return false;
  constexpr INT_PTR kLastErrorCode = 32;
  const HINSTANCE result = ShellExecuteW(nullptr, nullptr, server->c_str(), nullptr, nullptr, SW_SHOW);
  // ShellExecuteW reports success by a value above 32; the HINSTANCE is not a real handle.
  return reinterpret_cast<INT_PTR>(result) > kLastErrorCode;
}

bool CloseTouchKeyboard() {
  const HWND keyboard = FindWindowW(L"IPTip_Main_Window", nullptr);
  // True means that the close request was posted, not that the keyboard has gone.
  return keyboard && IsWindowEnabled(keyboard) && PostMessageW(keyboard, WM_SYSCOMMAND, SC_CLOSE, 0);
}

}  // namespace

bool IsWindowsVista() {
  return ProbeWindowsVersion() >= kVista;
}

bool IsAeroGlass() {
  return IsWindowsVista();
}

// Like its neighbours, true for this version and all later ones, so Windows 10 passes here too.
bool IsWindows7() {
  return ProbeWindowsVersion() >= kWindows7;
}

bool IsWindows8() {
  return ProbeWindowsVersion() >= kWindows8;
}

bool IsWindows10() {
  return ProbeWindowsVersion() >= kWindows10;
}

// The release as a number, so a text "1809" gives 1809; -1 before Windows 10 or when the value
// cannot be read.
int GetWindows10Version() {
  static const int release = [] {
    if (!IsWindows10()) return kUnknown;
    const auto text = ReadMachineText(L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", L"ReleaseId");
    return text ? _wtoi(text->c_str()) : kUnknown;
  }();
  return release;
}

// A DPI-aware process gets 1, as does a failed read. Otherwise the user's DPI is divided by 96:
// 120 gives 1.25.
float GetDPIScalingFactor() {
  static const float factor = [] {
    DWORD dpi = 0;
    DWORD size = sizeof dpi;
    if (IsProcessDPIAware() || RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop\\WindowMetrics", L"AppliedDPI",
                                            RRF_RT_REG_DWORD, nullptr, &dpi, &size) != ERROR_SUCCESS) {
      return 1.0F;
    }
    return static_cast<float>(dpi) / USER_DEFAULT_SCREEN_DPI;
  }();
  return factor;
}

// With `byRect` the whole rectangle picks the monitor, otherwise its top left corner alone. `out`
// receives the work area, without the taskbar; on a return of 0 it is left as it was, though
// `monitorCount` is already set.
int KYTGetNearestMonitorRect(const CRect& in, CRect& out, int& monitorCount, int byRect) {
  static int count = 0;
  if (count == 0) count = CountMonitors();
  monitorCount = count;

  const HMONITOR monitor = byRect ? MonitorFromRect(&in, MONITOR_DEFAULTTONEAREST)
                                  : MonitorFromPoint({in.left, in.top}, MONITOR_DEFAULTTONEAREST);
  MONITORINFO information = {};
  information.cbSize = sizeof information;
  if (!GetMonitorInfoW(monitor, &information)) return 0;
  out = information.rcWork;
  return 1;
}

// Height comes first here and in the setter, while SIZE holds the width first. Both are -1 until
// the setter has run.
void KYTDlgGetWorkAreaDimensions(int& height, int& width) {
  height = workArea.cy;
  width = workArea.cx;
}

void wexlorn::SetWorkAreaDimensions(int height, int width) {
  workArea = {width, height};
}

bool IsDocumentMaximizedWithoutBorders() {
  // Settled by the first call. Unless the test switch is set, the main application must exist by
  // then, or false stays the answer.
  static const bool answer = [] {
    if (IsSwitchSet<"KYTDlgDocumentMaximizedWithoutBordersTest">()) return true;
    const KYTApplication* application = KYTApplication::MainApplication();
    return IsSwitchSet<"KYTDlgDocumentMaximizedWithoutBorders">() && application &&
           EqualsIgnoringCase(application->IsA(), "Brumo");
  }();
  return answer;
}

bool KYTDlgShowVirtualKeyboard(bool show) {
  if (IsSwitchSet<"KYTDlgNoVirtualKeyboard">()) return false;
  const bool isOffered =
      IsSwitchSet<"KYTDlgVirtualKeyboardTest">() || (IsWindows7() && (GetSystemMetrics(SM_DIGITIZER) & NID_READY));
  return isOffered && (show ? StartTouchKeyboard() : CloseTouchKeyboard());
}

bool IsComboBoxWindow(HWND window) {
  return IsOfNativeClass<CComboBox>(window, L"ComboBox");
}

bool IsListViewWindow(HWND window) {
  return IsOfNativeClass<CListCtrl>(window, L"SysListView32");
}

bool IsListBoxWindow(HWND window) {
  return IsOfNativeClass<CListBox>(window, L"ListBox");
}

// The native names are compared without regard to case, the toolkit names exactly. A name such as
// "WindowsForms10.EDIT.app" passes by its beginning and the EDIT inside it.
bool IsEditLikeWindow(HWND window) {
  if (CWnd::FromHandleAs<CEdit>(window)) return true;
  const std::wstring name = ClassNameOf(window);
  const auto isName = [&](std::wstring_view native) { return EqualsIgnoringCase(name, native); };
  if (isName(L"Edit") || isName(L"RichEdit20W") || isName(L"RichEdit50W")) return true;
  return name == L"TEdit" || name == L"QWidget" || name.starts_with(L"Qt") ||
         (name.starts_with(L"WindowsForm") && name.find(L"EDIT") != std::wstring::npos);
}

// Takes the areas of visible children out of the clip of `dc`, so that painting the owner does not
// touch them. A child that lets its parent show through is not excluded itself; the recursion
// excludes its children, cut to the part of it that can be seen. `area` is in screen coordinates
// and is ignored for the owner itself.
void ExcludeChildrenFromClip(HWND owner, HWND window, const RECT* area, HDC dc) {
  const std::optional<RECT> clip = PartWithin(window, window == owner ? nullptr : area);
  if (!clip) return;

  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if ((GetWindowLongW(child, GWL_STYLE) & (WS_POPUP | WS_VISIBLE)) != WS_VISIBLE) continue;
    if (LetsParentShowThrough(child)) {
      ExcludeChildrenFromClip(owner, child, &*clip, dc);
    } else if (std::optional<RECT> covered = PartWithin(child, &*clip)) {
      // ExcludeClipRect needs the coordinates of the owner's client area, and the rectangle is in
      // screen coordinates. It is mapped as two points.
      MapWindowPoints(nullptr, owner, reinterpret_cast<POINT*>(&*covered), sizeof(RECT) / sizeof(POINT));
      ExcludeClipRect(dc, covered->left, covered->top, covered->right, covered->bottom);
    }
  }
}

void KYTDlgSizeOfText(const KYTUnicodeString& text, int* height, int* width) {
  // Both outputs stay untouched in these cases, so the caller has to set them beforehand.
  if (!height || !width || text.IsEmpty()) return;
  const CClientDC screen(nullptr);
  const SelectedObject font(screen.GetSafeHdc(), l_KYTDialog::hFont);
  SIZE extent = {};
  GetTextExtentPoint32W(screen.GetSafeHdc(), text.c_str(), text.GetLengthInChar(), &extent);
  *height = extent.cy;
  *width = extent.cx;
}

void KYTDlgSplitMessage(const KYTUnicodeString& in, KYTUnicodeString& out, int) {
  out = in;
}
