#include "wexlorn/controls/l_KYTDlgMfcProgress.h"

#include <algorithm>
#include <cstdint>

#include "platform/wnd/CPaintDC.h"
#include "platform/wnd/UniqueHandle.h"

int l_KYTDlgMfcProgress::Boundary(int width, int low, int high, int position) {
  // In 64 bits, so that a range of billions neither overflows nor divides by a wrapped length.
  const std::int64_t length = std::int64_t{high} - low;
  if (length <= 0) return 0;
  return static_cast<int>(std::int64_t{width} * (std::int64_t{position} - low) / length);
}

BOOL l_KYTDlgMfcProgress::PreCreateWindow(CREATESTRUCTW& creation) {
  return wexlorn::RenameWindowClass(creation, GetThisClass()->name, GetLetter());
}

void l_KYTDlgMfcProgress::OnPaint() {
  const CPaintDC dc(this);
  Paint(dc.GetSafeHdc());
}

bool l_KYTDlgMfcProgress::PrintHook(HDC dc) {
  Paint(dc);
  return true;
}

// Every column is painted, the one at the boundary in the colour of what is left to do: the window is not erased, so a
// column left out would show whatever was there before, such as the done colour of a higher position.
void l_KYTDlgMfcProgress::Paint(HDC dc) const {
  int low = 0;
  int high = 0;
  GetRange(low, high);
  const CRect client = GetClientRect();
  const int x = Boundary(client.right, low, high, GetPos());
  const auto fill = [dc](const CRect& rect, COLORREF colour) {
    const wexlorn::UniqueBrush brush(CreateSolidBrush(colour));
    FillRect(dc, &rect, brush.Get());
  };
  if (x > client.left) fill(CRect(client.left, client.top, x, client.bottom), kDoneColour);
  if (x < client.right)
    fill(CRect(std::max<LONG>(x, client.left), client.top, client.right, client.bottom), kToDoColour);
}
