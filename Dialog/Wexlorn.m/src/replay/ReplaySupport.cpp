/*
 * Takes a picture of the screen before each replayed block and manages the long help window that
 * serves as easy warning. A static object registers the three hook functions with the replay
 * engine at load and clears them at unload. The notification hook picks the folder and the motion
 * policy, waits for new windows to settle, then captures, masks and saves the image. The switches,
 * the counter and the list of known windows are file-wide state kept without a lock between
 * blocks.
 */
#include "wexlorn/replay/KYTDlgReplaySupport.h"

#include <dwmapi.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/GdiPlus.h"
#include "platform/record/ReplaySettings.h"
#include "platform/system/Environment.h"
#include "platform/system/Files.h"
#include "platform/system/KYTStackTrace.h"
#include "platform/text/Lists.h"
#include "platform/wnd/UniqueHandle.h"
#include "replay/Screenshots.h"
#include "wexlorn/application/l_KYTDlgMfcLongHelp.h"
#include "wexlorn/graphics/l_KYTDlgGdiplus.h"

using namespace wexlorn;

namespace {

/// A block of these leaves an easy warning up: it opens, moves or answers a window rather than acting in one.
constexpr std::array<const char*, 29> kKeepOpen = {
    "KYTDlgVisibilityNotification",
    "KYTDlgCreateNotification",
    "KYTDlgResizeNotification",
    "KYTDlgDragEnterNotification",
    "KYTDlgDragOverNotification",
    "KYTDlgDragLeaveNotification",
    "KYTDlgDropNotification",
    "KYTDlgEndDropNotification",
    "KYTDlgCancelDragNotification",
    "KYTDlgDragButtonNotification",
    "KYTDlgMDIRestoreNotification",
    "KYTDlgMDIMinimizeNotification",
    "KYTDlgMDIMaximizeNotification",
    "KYTDlgMDICloseNotification",
    "KYTDlgMDINextNotification",
    "KYTDlgMDIPreviousNotification",
    "KYTDlgMDIActivateNotification",
    "KYTDlgNfyAbortNotification",
    "KYTDlgNfyRetryNotification",
    "KYTDlgNfyIgnoreNotification",
    "KYTDlgNfyOKNotification",
    "KYTDlgNfyCancelNotification",
    "KYTDlgNfyYesNotification",
    "KYTDlgNfyNoNotification",
    "KYTDlgWindDockNotification",
    "KYTDlgToolBarMButtonNotification",
    "KYTDlgDocToolbarConfigChangedNotification",
    "KYTDlgHtmlViewDownloadCompleteNotification",
    "KYTDlgHtmlViewNavigationErrorNotification",
};
constexpr DWORD kSettleMilliseconds = 2000;
constexpr BYTE kGrey = 125;
constexpr std::size_t kFileNameLength = 4096;

// Filled from kKeepOpen on the first request to hide a warning, not at load.
KYTListValKYTUnicodeString keepOpen;
// The thread's windows as last seen, sorted by handle, so that a change between two pictures can
// be noticed.
KYTRawCollPV knownWindows;
// Number of the next picture. Skipped motion events use up a number too, so numbers follow the
// blocks and not the files.
int screenshotCounter = 1;

struct ScreenshotSwitches {
  KYTUnicodeString logName;
  bool fullScreen = false;
  KYTUnicodeString folder;
  KYTUnicodeString noMotion;
};

// The environment is read once, on the first call; changes made to it later have no effect. An
// unset variable reads as an empty text, because a null pointer must not reach the string.
const ScreenshotSwitches& Switches() {
  static ScreenshotSwitches switches;
  static std::once_flag once;
  std::call_once(once, [] {
    const auto read = [](const char* name) {
      const char* value = KYTGetEnv(name);
      return KYTUnicodeString(value ? value : "");
    };
    switches = {read("QTR_LOG_NAME"), read("KYTReplayFullScreenshot") == "1", read("KYTReplayScreenshot"),
                read("KYTReplayNoScreenshotAfterMotionEvents")};
  });
  return switches;
}

KYTRawCollPV ThreadWindows() {
  KYTRawCollPV windows;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM list) {
        reinterpret_cast<KYTRawCollPV*>(list)->Append(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  // Enumeration follows the stacking order, which changes when a window is merely activated.
  // Sorting by handle makes two lists equal whenever they hold the same windows.
  std::ranges::sort(windows, {}, [](void* window) { return reinterpret_cast<std::uintptr_t>(window); });
  return windows;
}

/// New windows get time to draw themselves before the first picture, and whenever the thread's windows change.
void LetNewWindowsSettle() {
  // An empty list stands for the first call. A thread that still has no window therefore takes
  // this branch again next time and waits again.
  if (knownWindows.IsEmpty()) {
    knownWindows = ThreadWindows();
    Sleep(kSettleMilliseconds);
    return;
  }
  KYTRawCollPV windows = ThreadWindows();
  // A closed window changes the list as much as an opened one, so both cause the wait.
  if (windows == knownWindows) return;
  knownWindows = std::move(windows);
  std::printf("\n \n wait to let new window time to appear \n \n");
  std::fflush(stdout);
  Sleep(kSettleMilliseconds);
}

/// The window as the desktop draws it, shadows left out where the window manager knows them.
CRect OnScreenRect(HWND window) {
  RECT bounds{};
  // The window manager can fail or give an all-zero rectangle; the plain window rectangle then
  // takes its place.
  if (FAILED(DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &bounds, sizeof bounds)) ||
      (bounds.left == 0 && bounds.top == 0 && bounds.right == 0 && bounds.bottom == 0)) {
    GetWindowRect(window, &bounds);
  }
  return CRect(bounds);
}

// Turns screen coordinates into image coordinates. The origin is the top left of the virtual
// screen, which is negative when a monitor lies left of the primary one: with origin x = -1920, a
// window at x = -1800 lands at 120 in the image.
void AddWindow(Gdiplus::Region& region, HWND window, POINT origin) {
  CRect rect = OnScreenRect(window);
  if (rect.IsRectEmpty()) return;
  rect.OffsetRect(-origin.x, -origin.y);
  region.Union(Gdiplus::Rect(rect.left, rect.top, rect.Width(), rect.Height()));
}

struct Covering {
  Gdiplus::Region* region;
  POINT origin;
};

/// The windows of other programs in front of this one's topmost.
void AddWindowsInFront(Gdiplus::Region& region, POINT origin) {
  Covering covering{&region, origin};
  EnumWindows(
      [](HWND window, LPARAM data) {
        auto& [into, at] = *reinterpret_cast<Covering*>(data);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == GetCurrentProcessId()) return FALSE;
        if (IsWindowVisible(window)) AddWindow(*into, window, at);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&covering));
}

void AddThreadWindows(Gdiplus::Region& region, POINT origin) {
  for (void* window : ThreadWindows()) {
    if (IsWindowVisible(static_cast<HWND>(window))) AddWindow(region, static_cast<HWND>(window), origin);
  }
}

void FillRegion(Gdiplus::Bitmap& image, const Gdiplus::Region& region, Gdiplus::Color colour) {
  Gdiplus::Graphics graphics(&image);
  // Source copy replaces the pixels, alpha included. With the default blending, a fully
  // transparent colour would leave the image unchanged.
  graphics.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
  const Gdiplus::SolidBrush brush(colour);
  graphics.FillRegion(&brush, &region);
}

// GDI+ must be running at the first call, since the result of that one search is kept, even when
// no encoder was found.
std::optional<CLSID> PngEncoder() {
  static std::optional<CLSID> encoder;
  static std::once_flag once;
  std::call_once(once, [] { encoder = FindPngEncoder(); });
  return encoder;
}

// Copies the screen, greys out the windows of other programs in front, then, unless the full
// screen is wanted, makes all but this thread's windows transparent. The order of the two fills
// matters: grey stays visible only where a foreign window covers one of ours.
void SaveScreenshot(const KYTUnicodeString& folder, const char* blockName) {
  // Declared first so that it is destroyed last, after the GDI+ images, regions and brushes below.
  const l_KYTDlgGdiplus gdiplus;
  const POINT origin = {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN)};
  const int width = GetSystemMetrics(SM_CXMAXTRACK);
  const int height = GetSystemMetrics(SM_CYMAXTRACK);
  const HDC screen = GetDC(nullptr);
  const UniqueDC memory(CreateCompatibleDC(screen));
  const UniqueBitmap copy(CreateCompatibleBitmap(screen, width, height));
  const HGDIOBJ former = SelectObject(memory, copy.Get());
  BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
  // GDI+ must not be given a bitmap that is still selected into a device context, so the former
  // one goes back first.
  SelectObject(memory, former);
  ReleaseDC(nullptr, screen);

  Gdiplus::Bitmap captured(copy.Get(), nullptr);
  std::unique_ptr<Gdiplus::Bitmap> image(
      captured.GetLastStatus() == Gdiplus::Ok ? captured.Clone(0, 0, width, height, PixelFormat32bppARGB) : nullptr);
  if (!image || image->GetLastStatus() != Gdiplus::Ok) return;

  Gdiplus::Region others;
  // A new GDI+ region is infinite. Without this, the grey would cover the whole image.
  others.MakeEmpty();
  AddWindowsInFront(others, origin);
  FillRegion(*image, others, Gdiplus::Color(255, kGrey, kGrey, kGrey));
  if (!Switches().fullScreen) {
    Gdiplus::Region outside;
    Gdiplus::Region application;
    application.MakeEmpty();
    AddThreadWindows(application, origin);
    // Here the infinite start is wanted: taking the application's windows out of it leaves
    // everything around them.
    outside.Exclude(&application);
    FillRegion(*image, outside, Gdiplus::Color(0, 0, 0, 0));
  }

  const std::optional<CLSID> encoder = PngEncoder();
  if (!encoder) return;
  std::array<wchar_t, kFileNameLength> name{};
  // With log name "run", counter 7 and block "Click", the file is run_before_00007_Click.png in
  // the folder.
  std::swprintf(name.data(), name.size(), L"%ls\\%ls_before_%05d_%ls.png", folder.c_str(), Switches().logName.c_str(),
                screenshotCounter, KYTUnicodeString(blockName).c_str());
  image->Save(name.data(), &*encoder, nullptr);
}

/// The replay calls these before each block.
struct HookRegistration {
  HookRegistration() {
    SetReplayHooks({CallbackOnReplayNotification, extern_C_KYTDlgIsEasyWarningDisplayedDuringReplay,
                    extern_C_KYTDlgDestroyEasyWarningDuringReplay});
  }
  ~HookRegistration() { SetReplayHooks({}); }
  HookRegistration(const HookRegistration&) = delete;
  HookRegistration& operator=(const HookRegistration&) = delete;
};
// Its constructor registers the hooks during static initialisation, so no other code has to call
// anything to enable them.
const HookRegistration registration;

}  // namespace

// Hides the long help window unless the class is in the list. Locate gives 0 for a name it does
// not find.
void extern_C_KYTDlgDestroyEasyWarningDuringReplay(const char* notificationClass) {
  if (keepOpen.IsEmpty()) {
    for (const char* name : kKeepOpen) keepOpen.Append(name);
    keepOpen.RemoveDuplicates();
  }
  if (keepOpen.Locate(KYTUnicodeString(notificationClass ? notificationClass : "")) == 0) {
    l_KYTDlgMfcLongHelp::HideLongHelpWindow();
  }
}

bool extern_C_KYTDlgIsEasyWarningDisplayedDuringReplay() {
  return l_KYTDlgMfcLongHelp::IsLongHelpWindowDisplayed();
}

// Runs before a block is replayed. Without a block, a folder or the screenshot setting it returns
// early and leaves the counter alone.
void CallbackOnReplayNotification(void* /*unused*/, KYTRecordBlock* block) {
  const bool taking = KYTSysGetTakingScreenshots() != 0;
  const ScreenshotSwitches& switches = Switches();
  // The folder from the environment wins over the one from the settings.
  const KYTUnicodeString folder = switches.folder.IsEmpty() ? KYTSysGetScreenshotsFolder() : switches.folder;
  if (!block || folder.IsEmpty() || !taking) return;

  // A variable that is set overrides the setting both ways: "1" skips motion events, while "0"
  // captures them even if the setting says to ignore them.
  const bool skipsMotion =
      switches.noMotion.IsEmpty() ? KYTSysGetIgnoreMotionEventsForScreenshots() != 0 : switches.noMotion == "1";
  const std::string_view kind = block->GetKind() ? block->GetKind() : "";
  KYTCreateDirectoryR(folder);
  if (skipsMotion && kind == "KYTMotionEvent") {
    // The skipped event still takes its number: if block 2 is a motion event, the files are
    // numbered 00001 and 00003.
    ++screenshotCounter;
    return;
  }
  if (screenshotCounter == 1) {
    std::printf(
        "==KYTRecord information : KYTReplayScreenshot variable is set to %ls . A screenshot will be stored into this "
        "directory before each block read by the Replay engine. \n",
        folder.c_str());
    if (!skipsMotion) std::printf("mousemove are captured \n\n");
    std::fflush(stdout);
  }
  // Must come before the capture, or windows that have just opened could be pictured half drawn.
  LetNewWindowsSettle();
  SaveScreenshot(folder, block->GetName() ? block->GetName() : "");
  ++screenshotCounter;
}

void KYTDlgStackTrace::Dump() {
  KYTStackTrace trace;
  trace.GetTrace();
  trace.Print(0, 0);
  std::fflush(stdout);
}

void KYTDlgStackTraceDump() {
  KYTDlgStackTrace::Dump();
}
