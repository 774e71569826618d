/*
 * Checks the window helpers on real windows: recognising control classes, clipping, cursor
 * windows, invalidation and placement on the monitor. Create makes a child when it is given a
 * parent and a popup otherwise; the tests own just the top window, since destroying it also
 * destroys its children. Expected placements are worked out from the system's own work area, so
 * they follow the screen on which the tests run.
 */
#include <utility>

#include "platform/wnd/UniqueHandle.h"
#include "tests/support/Rig.h"
#include "wexlorn/application/WCharHelper.h"
#include "wexlorn/application/WindowsUtilities.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/l_KYTDialog.h"

namespace wexlorn::test {
namespace {

using Window = UniqueHandle<HWND, FreeWith<::DestroyWindow>>;

// `rect` holds edges, relative to the parent for a child and to the screen for a popup; {100, 0,
// 150, 50} makes a window 50 wide.
HWND Create(const wchar_t* className, HWND parent = nullptr, const CRect& rect = {}, DWORD extendedStyle = 0) {
  return CreateWindowExW(extendedStyle, className, L"", WS_VISIBLE | (parent ? WS_CHILD : WS_POPUP), rect.left,
                         rect.top, rect.Width(), rect.Height(), parent, nullptr, nullptr, nullptr);
}

CRect WorkArea() {
  CRect work;
  int monitors = 0;
  EXPECT_TRUE(KYTGetNearestMonitorRect({}, work, monitors, false));
  return work;
}

TEST(WindowsUtilitiesTest, TextFieldsAreKnownByTheirClass) {
  const std::pair<const wchar_t*, bool> cases[] = {
      {L"Edit", true},
      {L"TEdit", true},
      {L"Qt6Anything", true},
      {L"WindowsForms10.EDIT.app", true},
      {L"Static", false},
      {L"CreditEDIT", false},
      {L"WindowsForms10.BUTTON", false},
  };
  for (const auto& [name, isEdit] : cases) {
    WNDCLASSW windowClass = {};
    // Classes that the system does not have are registered with the default procedure, so nothing
    // but the name can tell what they are.
    if (!GetClassInfoW(nullptr, name, &windowClass)) {
      windowClass.lpfnWndProc = DefWindowProcW;
      windowClass.lpszClassName = name;
      RegisterClassW(&windowClass);
    }
    EXPECT_EQ(IsEditLikeWindow(Window(Create(name))), isEdit) << name;
  }
  const Window parent(Create(L"Static"));
  EXPECT_TRUE(IsComboBoxWindow(Create(L"COMBOBOX", parent)));
  EXPECT_FALSE(IsListBoxWindow(nullptr));
}

TEST(WindowsUtilitiesTest, OnlyOpaqueDescendantsLeaveTheClipRegion) {
  const Window owner(Create(L"Static", nullptr, {50, 50, 250, 150}));
  Create(L"Static", owner, {0, 0, 20, 20});
  const HWND transparent = Create(L"Static", owner, {100, 0, 150, 50}, WS_EX_TRANSPARENT);
  // In the owner's coordinates this one reaches from 130 to 190, but its parent stops at 150. So
  // the point at 140 leaves the region and the one at 160 stays.
  Create(L"Static", transparent, {30, 0, 90, 20});

  const HDC dc = GetDC(owner);
  ExcludeChildrenFromClip(owner, owner, nullptr, dc);
  EXPECT_FALSE(PtVisible(dc, 10, 10));
  EXPECT_TRUE(PtVisible(dc, 110, 10));
  EXPECT_FALSE(PtVisible(dc, 140, 10));
  EXPECT_TRUE(PtVisible(dc, 160, 10)) << "the grandchild ends with its parent";
  ReleaseDC(owner, dc);
}

TEST(WindowsUtilitiesTest, ACursorWindowTakesTheSizeOfItsImage) {
  // A BMP file of 2 by 1 pixels.
  const unsigned char image[] = {'B', 'M', 62, 0, 0, 0, 0, 0,  0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0,
                                 0,   1,   0,  0, 0, 1, 0, 24, 0, 0, 0,  0, 0, 8, 0,  0, 0, 0, 0, 0, 0,
                                 0,   0,   0,  0, 0, 0, 0, 0,  0, 0, 0,  0, 9, 9, 9,  9, 9, 9, 0, 0};
  const Window window(CreateCursorWnd(sizeof image, image));
  CRect rect;
  ASSERT_TRUE(GetWindowRect(window, &rect));
  EXPECT_EQ(rect, CRect(0, 0, 2, 1));
  // Bytes taken from the middle and cut short are no image, and then no window is made.
  EXPECT_EQ(CreateCursorWnd(4, image + 2), nullptr);
}

TEST(WindowsUtilitiesTest, AHolderMayBeAssignedAPartOfItself) {
  WCharHelper text(L"a text that is too long for any small buffer");
  // The source lies inside the holder's own buffer, 38 characters in, where "buffer" starts. It
  // must be copied before the old buffer is freed or overwritten.
  text = static_cast<const wchar_t*>(text) + 38;
  EXPECT_STREQ(text, L"buffer");
}

TEST(ClearWindowTest, TheOlderBehaviourInvalidatesUpToTheFirstOpaqueAncestor) {
  RUN_WITH_VARIABLES({"DIALOG_VERSION", "4"});
  const Window top(Create(L"Static", nullptr, {0, 0, 200, 200}));
  const HWND opaque = Create(L"Static", top, {10, 10, 190, 190});
  const HWND transparent = Create(L"Static", opaque, {10, 10, 100, 100}, WS_EX_TRANSPARENT);
  const CWnd* leaf = CWnd::FromHandle(Create(L"Static", transparent, {5, 5, 25, 25}));
  // New visible windows start out invalid. Validating the whole tree first means that whatever is
  // invalid later was invalidated by ClearWindow.
  RedrawWindow(top, nullptr, nullptr, RDW_VALIDATE | RDW_NOERASE | RDW_NOFRAME | RDW_ALLCHILDREN);

  l_KYTInteractiveApplication::LookY2 = false;
  l_KYTDialog::ClearWindow(leaf, false);
  EXPECT_FALSE(GetUpdateRect(leaf->GetSafeHwnd(), nullptr, FALSE));

  l_KYTInteractiveApplication::LookY2 = true;
  l_KYTDialog::ClearWindow(leaf, false);
  CRect invalid;
  GetUpdateRect(opaque, &invalid, FALSE);
  // The leaf's corner at 5 plus its parent's offset of 10 gives 15 in the opaque window's
  // coordinates.
  EXPECT_EQ(invalid, CRect(15, 15, 35, 35));
  EXPECT_FALSE(GetUpdateRect(top, nullptr, FALSE));
}

TEST(ScreenPlacementTest, ARectangleIsMovedOrShrunkIntoTheWorkArea) {
  const CRect work = WorkArea();
  DRECT rect = {-50, work.bottom, 100, 40};
  l_KYTDialog::MakeRectVisible(rect, false);
  // DRECT holds left, top, width and height. Moved up to bottom - 41 with a height of 40, the
  // rectangle ends one pixel above the edge of the work area.
  EXPECT_EQ(rect, (DRECT{work.left, work.bottom - 41, 100, 40}));

  for (const bool clampSize : {false, true}) {
    rect = {30, 30, 9000, 40};
    l_KYTDialog::MakeRectVisible(rect, clampSize);
    // A rectangle that is too wide starts at the left edge in both cases; its width of 9000 is cut
    // down only when clamping is asked for.
    EXPECT_EQ(rect, (DRECT{work.left, 30, clampSize ? work.Width() - 1 : 9000, 40}));
  }
}

TEST(ScreenPlacementTest, HelpGoesBelowItsObjectExceptInTheFarCorner) {
  const CRect size(0, 0, 200, 50);
  CRect help;
  l_KYTDialog::MakeHelpVisible({20, 20}, size, {10, 10, 90, 90}, help);
  // The left edge comes from the point's 20 and the top from the object's bottom, 90; adding 200
  // by 50 gives 220 and 140.
  EXPECT_EQ(help, CRect(20, 90, 220, 140));

  const CPoint corner = WorkArea().BottomRight();
  const CRect object(corner.x - 40, corner.y - 30, corner.x, corner.y);
  l_KYTDialog::MakeHelpVisible(object.CenterPoint(), size, object, help);
  // There is no room below or to the right of the corner, so the help lies above the object and
  // ends at the point.
  EXPECT_EQ(help.BottomRight(), CPoint(object.CenterPoint().x, object.top));
}

}  // namespace
}  // namespace wexlorn::test
