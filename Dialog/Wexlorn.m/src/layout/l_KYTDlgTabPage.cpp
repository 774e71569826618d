/*
 * Ties a tab page to its container: the page registers on construction, gets its native window and
 * tab in Build, and gives both up when it is destroyed or moves to another father. Its window is a
 * child of the container's window, so the container has to be built first. update lays out the
 * content and passes title, icon and sensitivity on to the container's side, which owns the tab.
 */
#include <memory>

#include "layout/ContainerTools.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/graphics/KBITMAP.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/graphics/l_KYTDlgPng.h"
#include "wexlorn/layout/l_KYTDlgLayoutManager.h"
#include "wexlorn/layout/l_KYTDlgMfcTabContainer.h"
#include "wexlorn/layout/l_KYTDlgTabContainer.h"

using namespace wexlorn;

l_KYTDlgTabPage::l_KYTDlgTabPage(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgBox(father, name, object, style, Kind::TabPage) {
  // Registers the page before it has a window, so that the container's BuildPages finds it and
  // builds it. Under a father of another kind the page joins no list.
  if (l_KYTDlgTabContainer* container = Container()) container->addPage(this);
}

l_KYTDlgTabPage::~l_KYTDlgTabPage() = default;

l_KYTDlgTabContainer* l_KYTDlgTabPage::Container() const {
  l_KYTDialog* father = GetParent();
  return father && father->IsAKindOf(Kind::TabContainer) ? static_cast<l_KYTDlgTabContainer*>(father) : nullptr;
}

l_KYTDlgMfcTabPage* l_KYTDlgTabPage::GetPageWindow() const {
  return static_cast<l_KYTDlgMfcTabPage*>(GetCWnd());
}

void l_KYTDlgTabPage::Build() {
  const Hold hold(this);
  l_KYTDlgTabContainer* container = Container();
  l_KYTDlgMfcTabContainer* containerWindow = container ? container->GetContainerWindow() : nullptr;
  // BeginBuild is asked last, so no build starts while the container has no native window. In that
  // case update below returns at once, and the page can be built later.
  if (containerWindow && containerWindow->GetSafeHwnd() && BeginBuild()) {
    auto& window = MakeWindow<l_KYTDlgMfcTabPage>(this);
    // A page whose window the system refused gets no tab until it is built again.
    if (!window.Create(CRect(1, 1, 30, 23), containerWindow, GetID()) || !GetHwnd()) return;
    window.name = GetTitle();
    window.SetWindowText(window.name.c_str());
    MakeDropTarget();
    window.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
    SetRectWidth(0);
    // A later page takes over the place of the first one immediately. The lookup comes before
    // AddPage, so the first page to be built does not find itself here.
    if (const l_KYTDlgMfcTabPage* first = containerWindow->GetPage(0); first && first->GetSafeHwnd()) {
      const CRect place = RectInParent(*first);
      SetRectDimensions(place.left, place.top, place.Height(), place.Width(), false, true);
      // Only moves the window; the size follows from the update that ends this method.
      window.SetWindowPos(nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    containerWindow->AddPage(&window);
    SetUpdateStateFlag(Change::Children | Change::Size | Change::Visibility);
  }
  update(0);
}

// Takes the page out of the list and then removes its tab. Container() reads the current father,
// so this has to run while the page still belongs to the container it leaves.
void l_KYTDlgTabPage::LeaveContainer() {
  l_KYTDlgTabContainer* container = Container();
  if (!container) return;
  container->removePage(this);
  l_KYTDlgMfcTabContainer* window = container->GetContainerWindow();
  if (window && window->GetSafeHwnd() && GetPageWindow()) window->RemovePage(GetPageWindow());
}

void l_KYTDlgTabPage::Destroy(bool deleteIt) {
  const Hold hold(this);
  // Comes before the base class destroys the page, because removing the tab needs the page's
  // window.
  LeaveContainer();
  l_KYTDlgBox::Destroy(deleteIt);
}

// A page that moves takes its tab along.
bool l_KYTDlgTabPage::Reparent(l_KYTDialog* newFather) {
  const Hold hold(this);
  l_KYTDlgTabContainer* former = Container();
  // Under the same father the page keeps its tab and its rank.
  if (newFather != former) LeaveContainer();
  if (!l_KYTDlgBox::Reparent(newFather)) return false;
  // In a new container the page goes to the end of the list. Its tab moves at once only if both
  // windows exist; otherwise it is added when the page is built.
  if (l_KYTDlgTabContainer* container = Container(); container && container != former) {
    container->addPage(this);
    l_KYTDlgMfcTabContainer* window = container->GetContainerWindow();
    if (window && window->GetSafeHwnd() && GetPageWindow()) window->AddPage(GetPageWindow());
  }
  return true;
}

void l_KYTDlgTabPage::DeleteCWnd() {
  l_KYTDlgBox::DeleteCWnd();
}

void l_KYTDlgTabPage::update(std::uint64_t forced) {
  if (!IsBuilt()) return;
  const Hold hold(this);
  if (TakeChange(Change::Children, forced)) {
    ForEachChild(&l_KYTDialog::Build);
    // New children change the space needed, so the size step below runs in the same update.
    SetUpdateStateFlag(Change::Size);
  }
  if (!IsBuilt()) return;
  if (TakeChange(Change::Size)) {
    l_KYTDlgLayoutManager& layout = *GetLayoutManager();
    // The first layout goes from the content outwards: the layout starts at the margin and its
    // result plus the margin becomes the page size. Later the page size is given, and the layout
    // has to fit into it less the margin.
    if (layout.isFirstLayoutDone()) {
      layout.updateSize(GetRectWidth() - kMargin, GetRectHeight() - kMargin, false);
    } else {
      layout.initX(kMargin);
      layout.initY(kMargin);
      layout.Layout();
      int width = 0;
      int height = 0;
      layout.getSize(width, height);
      SetRectWidth(width + kMargin);
      SetRectHeight(height + kMargin);
    }
    if (CWnd* window = GetCWnd()) {
      const auto changing = ChangingNativeWindow();
      window->SetWindowPos(nullptr, 0, 0, GetRectWidth(), GetRectHeight(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  // The title is the tab's: the container relabels every tab and keeps its own title, which the page's would
  // otherwise overwrite with that of whichever page changed last.
  if (TakeChange(Change::Title) && Container()) {
    if (GetPageWindow()) GetPageWindow()->name = GetTitle();
    Container()->RequestChange(Change::Title);
  }
  if (TakeChange(Change::Icon) && GetApplication()) ApplyIcon();
  // The flag is only looked at here, not taken, so the base class update below still finds it.
  if (CheckUpdateStateFlag(Change::Sensitivity) && Container() && Container()->GetContainerWindow()) {
    Container()->GetContainerWindow()->SetPageSensitivity(GetPageWindow(), IsGloballySensitive());
  }
  l_KYTDlgBox::update(forced);
}

// Chooses one of three ways to set the tab's icon: by name through the newer bitmap interface, as
// a PNG image, or as a bitmap with a mask. Without a container window, a page window or an icon
// name, the tab stays as it is.
void l_KYTDlgTabPage::ApplyIcon() {
  l_KYTDlgMfcTabContainer* window = Container() ? Container()->GetContainerWindow() : nullptr;
  const KYTString& icon = _iconNames.normal;
  if (!window || !GetPageWindow() || icon.GetLengthInByte() == 0) return;
  if (l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) return window->SetPageIcon(GetPageWindow(), icon);

  // The icon cache keeps the images of the older path.
  KBITMAP* image = nullptr;
  int width = 0;
  int height = 0;
  if (l_KYTDlgBmp::PngActivated() && l_KYTDlgBmp::PriorityBmpPng(icon)) {
    // The image counts only if it carries a GDI+ bitmap or pixels. Once the PNG way is chosen, a
    // failed read leaves the tab unchanged and does not fall back to the bitmap reader.
    if (l_KYTDlgPng::ReadPng(icon, &image, nullptr, nullptr, nullptr, width, height) && image &&
        (image->GetGdiplusBitmap() || !image->GetPixels().empty())) {
      window->SetPageImage(GetPageWindow(), image, nullptr, width, height);
    }
    return;
  }
  KBITMAP* mask = nullptr;
  const DlgRGB background = DlgRGB::From(l_KYTInteractiveApplication::GetIconBackgroundColor());
  const HDC screen = GetDC(nullptr);
  l_KYTDlgBmp::ReadBmp(icon, screen, &image, nullptr, nullptr, &mask, nullptr, &background, nullptr, width, height);
  // The screen context is released before the result is looked at, so it is given back whether or
  // not an image was read.
  ReleaseDC(nullptr, screen);
  // The reader answers 0 when it succeeds; what counts is the image that it yields.
  if (image) window->SetPageImage(GetPageWindow(), image, mask, width, height);
}
