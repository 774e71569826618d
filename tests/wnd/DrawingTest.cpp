#include <utility>
#include <vector>

#include "platform/wnd/CClientDC.h"
#include "platform/wnd/CMemDC.h"
#include "platform/wnd/CPaintDC.h"
#include "platform/wnd/CRect.h"
#include "platform/wnd/CWindowDC.h"
#include "platform/wnd/SavedDC.h"
#include "platform/wnd/SelectedObject.h"
#include "platform/wnd/UniqueHandle.h"
#include "tests/support/Rig.h"
#include "tests/wnd/ScriptedWindow.h"

namespace {

using namespace wexlorn;
using namespace wexlorn::test;

constexpr COLORREF kFace = RGB(0, 200, 0);
constexpr COLORREF kLight = RGB(250, 250, 0);
constexpr COLORREF kShadow = RGB(40, 40, 40);

static_assert(CPoint(LPARAM{0xFFFEFFFF}) == CPoint(-1, -2));
static_assert((CRect(0, 0, 10, 10) & CRect(5, 5, 20, 20)) == CRect(5, 5, 10, 10));
static_assert((CRect(0, 0, 10, 10) & CRect(10, 0, 20, 10)) == CRect());
static_assert((CRect() | CRect(5, 5, 20, 20)) == CRect(5, 5, 20, 20));

class Canvas : public ScriptedWindow {
 protected:
  void OnPaint() override {
    const CPaintDC paint(this);
    const CMemDC buffer(paint, paint.GetPaintRect());
    const UniqueBrush face(CreateSolidBrush(kFace));
    const SelectedObject brush(buffer, face);
    const CRect client = GetClientRect();
    PatBlt(buffer, 0, 0, client.Width(), client.Height(), PATCOPY);
    buffer.Draw3dRect(client, kLight, kShadow);
  }
};

TEST(Drawing, BufferedPaintingReachesTheScreenAndLeaksNothing) {
  Canvas canvas;
  ASSERT_TRUE(canvas.OpenPopup());
  HWND handle = canvas.GetSafeHwnd();
  EXPECT_EQ(PixelAt(handle), kFace);
  EXPECT_EQ(PixelAt({handle, {0, 0}}), kLight);

  const int objects = LiveGdiObjects();
  const CPoint end = canvas.GetClientRect().BottomRight();
  const CRect corner(end - CSize(20, 20), CSize(20, 20));
  CClientDC(&canvas).FillSolidRect(corner, kLight);
  InvalidateRect(handle, &corner, FALSE);
  EXPECT_EQ(PixelAt({handle, end - CSize(1, 1)}), kShadow);
  EXPECT_EQ(PixelAt({handle, corner.TopLeft()}), kFace);
  EXPECT_EQ(LiveGdiObjects(), objects);
}

/// Looks at the buffer as each paint finds it, and leaves it changed in every way for the next.
class UntidyPainter : public ScriptedWindow {
 public:
  struct Found {
    COLORREF pixel;
    COLORREF text;
    int background;
    HGDIOBJ brush;
    UINT alignment;
    CRect clip;
  };
  std::vector<Found> found;

 protected:
  void OnPaint() override {
    const CPaintDC paint(this);
    const CMemDC buffer(paint, GetClientRect());
    CRect clip;
    GetClipBox(buffer, &clip);
    found.push_back({GetPixel(buffer, 5, 5), GetTextColor(buffer), GetBkMode(buffer),
                     GetCurrentObject(buffer, OBJ_BRUSH), GetTextAlign(buffer), clip});
    buffer.FillSolidRect(GetClientRect(), kFace);
    SetTextColor(buffer, kLight);
    SetBkMode(buffer, TRANSPARENT);
    SelectObject(buffer, GetStockObject(BLACK_BRUSH));
    IntersectClipRect(buffer, 0, 0, 2, 2);
    SetTextAlign(buffer, TA_BOTTOM);
  }
};

// Windows that paint one after the other may share a buffer; none sees what another left.
TEST(Drawing, EveryBufferedPaintStartsOnABlackBufferInTheStateOfANewOne) {
  UntidyPainter first;
  UntidyPainter second;
  ASSERT_TRUE(first.OpenPopup());
  ASSERT_TRUE(second.OpenPopup());
  PumpMessages();
  InvalidateRect(first.GetSafeHwnd(), nullptr, FALSE);
  UpdateWindow(first.GetSafeHwnd());

  const CRect client = first.GetClientRect();
  ASSERT_EQ(first.found.size(), 2U);
  ASSERT_EQ(second.found.size(), 1U);
  for (const auto& found : {first.found[0], second.found[0], first.found[1]}) {
    EXPECT_EQ(found.pixel, RGB(0, 0, 0));
    EXPECT_EQ(found.text, RGB(0, 0, 0));
    EXPECT_EQ(found.background, OPAQUE);
    EXPECT_EQ(found.brush, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(found.alignment, UINT{TA_TOP});
    EXPECT_EQ(found.clip, client);
  }
  EXPECT_EQ(PixelAt({first.GetSafeHwnd(), {20, 20}}), kFace);
}

TEST(Drawing, HalftoneInvertsEveryOtherPixelAndUndoesItself) {
  Canvas canvas;
  ASSERT_TRUE(canvas.OpenPopup());
  PumpMessages();
  const CWindowDC dc(&canvas);
  const SavedDC saved(dc);
  const auto untouched = [&] { return (GetPixel(dc, 10, 10) == kFace) + (GetPixel(dc, 11, 10) == kFace); };
  dc.InvertHalftone(CRect(5, 5, 20, 20));
  EXPECT_EQ(untouched(), 1);
  dc.InvertHalftone(CRect(5, 5, 20, 20));
  EXPECT_EQ(untouched(), 2);
}

TEST(Drawing, AHandleIsFreedByItsLastOwnerOnly) {
  HRGN region = CreateRectRgn(0, 0, 1, 1);
  UniqueRegion owner;
  {
    UniqueRegion first(region);
    owner = std::move(first);
  }
  owner.Reset(region);
  EXPECT_EQ(GetObjectType(region), DWORD{OBJ_REGION});
  owner.Reset();
  EXPECT_EQ(GetObjectType(region), 0U);
  EXPECT_FALSE(UniqueKernelHandle(INVALID_HANDLE_VALUE));
}

}  // namespace
