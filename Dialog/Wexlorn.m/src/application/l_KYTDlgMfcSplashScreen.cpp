/*
 * Finds a splash image by name, shows it in a layered window and takes that window down again. The
 * name comes from the application's resource catalog or directly from a caller; the image is then
 * loaded, sized and handed to the window through a shared pointer that OnCreate empties. The
 * window draws itself once during its creation and ends by its timer or by
 * DestroySplashScreenWindow, whichever comes first. A second shared pointer holds the window on
 * show, so a new one is refused while it stands.
 */
#include <array>
#include <cmath>
#include <memory>
#include <string_view>
#include <utility>

#include "core/Switches.h"
#include "platform/GdiPlus.h"
#include "platform/system/KYTRscCatalog.h"
#include "platform/system/SearchPath.h"
#include "platform/wnd/CWnd.h"
#include "platform/wnd/SelectedObject.h"
#include "platform/wnd/UniqueHandle.h"
#include "platform/wnd/WindowClass.h"
#include "wexlorn/application/KYTInteractiveApplication.h"
#include "wexlorn/application/SplashScreen.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDlgMfcCommonClass.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgGdiplus.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"

namespace {

constexpr UINT_PTR kLifeTimer = 1;
constexpr UINT kLifetime = 5000;

/// A borderless window in the middle of the screen, whose image's own transparency shapes it. It goes by itself.
class l_KYTDlgMfcSplashScreen : public CWnd {
 public:
  WEXLORN_RUNTIME_CLASS(l_KYTDlgMfcSplashScreen, CWnd)

 protected:
  BOOL PreCreateWindow(CREATESTRUCTW& creation) override {
    return CWnd::PreCreateWindow(creation) && l_KYTDlgMfcPreCreateWindow(creation, "l_KYTDlgMfcSplashScreen", nullptr);
  }
  int OnCreate(CREATESTRUCTW* creation) override;
  void CenterOnScreen();
  void OnTimer(UINT_PTR id) override;
  void PostNcDestroy() override;
};

l_KYTDlgMfcSplashScreen* splashScreen = nullptr;
/// The image of the window being created, which its creation takes.
Gdiplus::Bitmap* pendingImage = nullptr;

// One file ending to try, with the number of image pixels along each axis that stand for one
// unscaled pixel.
struct Candidate {
  std::wstring_view suffix;
  int scale;
  bool onlyOnNewerPath;
};

// The order is the preference: larger scales come first, and at the same scale a PNG comes before
// a BMP. Without the newer bitmap path, the last two are the only ones tried.
constexpr std::array kCandidates = {
    Candidate{L"@4x.png", 4, true}, Candidate{L"@4x.bmp", 4, true}, Candidate{L"@3x.png", 3, true},
    Candidate{L"@3x.bmp", 3, true}, Candidate{L"@2x.png", 2, true}, Candidate{L"@2x.bmp", 2, true},
    Candidate{L".png", 1, false},   Candidate{L".bmp", 1, false},
};

int l_KYTDlgMfcSplashScreen::OnCreate(CREATESTRUCTW* creation) {
  // Emptying the shared pointer tells ShowSplashScreenWindow that the image now belongs here, even
  // if the creation fails afterwards.
  std::unique_ptr<Gdiplus::Bitmap> image(std::exchange(pendingImage, nullptr));
  if (!image || CWnd::OnCreate(creation) == -1) return -1;
  // Centring comes first because the position read next is given to UpdateLayeredWindow.
  CenterOnScreen();
  const CRect place = GetWindowRect();

  const wexlorn::UniqueScreenDC screen(GetDC(nullptr));
  const wexlorn::UniqueDC memory(CreateCompatibleDC(screen.Get()));
  const wexlorn::UniqueBitmap picture(CreateCompatibleBitmap(screen.Get(), place.Width(), place.Height()));
  {
    const wexlorn::SelectedObject selected(memory.Get(), picture.Get());
    {
      // The inner block ends the GDI+ drawing before the bitmap is used, and the outer one takes
      // the bitmap out of the device context before both are deleted.
      Gdiplus::Graphics graphics(memory.Get());
      graphics.DrawImage(image.get(), 0, 0, place.Width(), place.Height());
    }
    POINT origin = place.TopLeft();
    SIZE size = place.Size();
    POINT source{};
    // A constant alpha of 255 adds no fading of its own, so the image's pixels alone decide the
    // transparency.
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // Windows keeps the content of a layered window set this way, so no paint handler is needed
    // and the bitmap may go.
    UpdateLayeredWindow(GetSafeHwnd(), screen.Get(), &origin, &size, memory.Get(), &source, 0, &blend, ULW_ALPHA);
  }
  SetTimer(GetSafeHwnd(), kLifeTimer, kLifetime, nullptr);
  return 0;
}

void l_KYTDlgMfcSplashScreen::CenterOnScreen() {
  RECT workArea{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  const CRect place = GetWindowRect();
  const CRect screen(workArea);
  // The work area leaves out the taskbar. One of 1920 by 1040 at the origin puts an image of 400
  // by 300 at 760, 370.
  SetWindowPos(nullptr, screen.left + (screen.Width() - place.Width()) / 2,
               screen.top + (screen.Height() - place.Height()) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void l_KYTDlgMfcSplashScreen::OnTimer(UINT_PTR) {
  // Destroying the window also ends its timer and, through PostNcDestroy, deletes this object, so
  // nothing may follow that uses it.
  DestroyWindow();
}

void l_KYTDlgMfcSplashScreen::PostNcDestroy() {
  if (splashScreen == this) splashScreen = nullptr;
  delete this;
}

/// The file of a splash image and how many pixels its pixels stand for; an empty path when there is none.
std::pair<KYTUnicodeString, int> FindSplashImage(const KYTUnicodeString& name, const KYTUnicodeString& graphicPath) {
  const bool newerPath = l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated();
  for (const Candidate& candidate : kCandidates) {
    if (candidate.onlyOnNewerPath && !newerPath) continue;
    const KYTUnicodeString file = KYTUnicodeString(L"splashscreens\\") + name + std::wstring(candidate.suffix).c_str();
    if (KYTUnicodeString path = KYTFindPath(file, graphicPath); !path.IsEmpty()) return {path, candidate.scale};
  }
  return {};
}

}  // namespace

bool wexlorn::IsSplashScreenAllowed(KYTUnicodeString& commandLine) {
  // The modes below are in lower case, so the line is lowered before the search. The caller's own
  // string is changed and stays so.
  commandLine.ToLower();
  for (const char* mode :
       {"regserver", "-h", "/h", "-help", "/help", "-?", "/?", "-embedding", "/embedding", "-batch", "/batch"}) {
    if (commandLine.SearchSubString(mode) >= 0) return false;
  }
  return true;
}

void wexlorn::ShowApplicationSplashScreen() {
  l_KYTInteractiveApplication* letter = The_l_KYTInteractiveApplication;
  if (!letter) return;
  KYTInteractiveApplication* application = l_KYTInteractiveApplication::GetApplication();
  const KYTString catalogName = application ? application->GetApplicationName() : KYTString();
  KYTRscCatalog catalog;
  if (!catalog.LoadRscCatalog(catalogName)) return;
  KYTString name;
  // The application's own entry wins; the general one is looked up only when the first is missing.
  if (catalog.GetCatalogRsc("ApplicationSplashScreen.Name", name) || catalog.GetCatalogRsc("SplashScreen.Name", name))
    letter->SetSplashScreen(name);
}

void wexlorn::ShowSplashScreenWindow(const KYTUnicodeString& name) {
  const KYTUnicodeString graphicPath = SwitchValue<"KYTGraphicPath">().value_or(KYTUnicodeString());
  if (splashScreen || name.IsEmpty() || graphicPath.IsEmpty()) return;
  const auto [path, scale] = FindSplashImage(name, graphicPath);
  if (path.IsEmpty()) return;

  // Declared before the image, so it is destroyed after it on every way out.
  const l_KYTDlgGdiplus guard;
  auto image = std::make_unique<Gdiplus::Bitmap>(path.c_str());
  if (image->GetLastStatus() != Gdiplus::Ok) return;
  auto width = static_cast<int>(image->GetWidth());
  auto height = static_cast<int>(image->GetHeight());
  if (l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) {
    const double ratio = l_KYTInteractiveApplication::GetDPIScaleRatio();
    // An image 800 pixels wide at scale 2 on a screen ratio of 1.5 gives a window 600 wide.
    // Rounding up keeps a small image from shrinking to nothing.
    width = static_cast<int>(std::ceil(width * ratio / scale));
    height = static_cast<int>(std::ceil(height * ratio / scale));
  }

  auto* window = new l_KYTDlgMfcSplashScreen;
  // PostNcDestroy deletes the window when its creation fails.
  pendingImage = image.get();
  const bool created = window->CreateEx(WS_EX_LAYERED, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, 0, 0, width,
                                        height, nullptr, nullptr);
  // An empty shared pointer means that OnCreate took the image, and freeing it here as well would
  // delete it twice. If the creation failed before OnCreate, the image is still ours and is freed
  // at the end.
  if (!pendingImage) image.release();
  pendingImage = nullptr;
  // After a failed creation the object is already deleted, so the pointer is kept only on success.
  if (created) splashScreen = window;
}

bool wexlorn::DestroySplashScreenWindow() {
  if (!splashScreen) return false;
  // The pointer is cleared before the window goes, so a new splash screen is no longer refused.
  std::exchange(splashScreen, nullptr)->DestroyWindow();
  return true;
}
