#pragma once

#include <optional>

#include "wexlorn/Api.h"
#include "wexlorn/layout/l_KYTDlgBox.h"

class l_KYTDlgMfcContainer;

namespace wexlorn {

/// The arithmetic of one axis of a scrolling view, apart from any window. Lengths are pixels; the origin is where the
/// content starts relative to the view, 0 or less.
struct ScrollAxis {
  /// The range of a scroll bar, in which the thumb's place and size are given.
  static constexpr int kRange = 32767;
  /// The code that scrolls to the origin as it stands, and repaints.
  static constexpr int kRefresh = 659091;

  int origin = 0;
  int view = 0;
  int content = 0;

  /// The origin after a scroll-bar code (SB_LINEUP ... SB_BOTTOM), or nothing for a code that changes nothing.
  std::optional<int> Scrolled(int code, int position) const;
  /// Keeps the content over the view where it can, and never past its start.
  int Clamped(int value) const;
  int ThumbPosition() const;
  int ThumbPage() const;
};

/// Which bars a content of `content` pixels needs in a view of `view`, when a bar is `bar` thick.
struct ScrollBars {
  bool horizontal = false;
  bool vertical = false;
};
ScrollBars NeededBars(CSize view, CSize content, int bar);

}  // namespace wexlorn

/// The letter of a scrolling container. Its first shown child that is a control or a box is the content.
class WEXLORN_API l_KYTDlgContainer : public l_KYTDlgBox {
 public:
  struct Change : l_KYTDlgBox::Change {
    static constexpr std::uint64_t ScrollGeometry = 0x80000000;
    static constexpr std::uint64_t ContentPosition = 0x40000000;
  };
  /// Marks a letter whose focus order asks the letters what shows, and which scrolls a focused control into view.
  static constexpr KYTULONG64 kScrollingStyle = 0x400000;
  /// A frame with this style follows the container's size.
  static constexpr KYTULONG64 kFollowingFrameStyle = 0x200000;

  l_KYTDlgContainer(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style);
  ~l_KYTDlgContainer() override;

  void Build() override;
  void SetRectDimensions(int x, int y, int height, int width, bool immediate, bool flag) override;
  void SetRectDimensions(const DRECT& rect, bool immediate, bool flag) override;
  void GetRectDimensions(DRECT* rect) const override;
  void GetRectDimensions(int* x, int* y, int* height, int* width) const override;
  void GetMinRectDimensions(int* height, int* width) override;
  void ChildMoved() override;
  /// The content lies at the origin, whatever the rectangle.
  bool TranslateCoordinates(const DRECT& rect, DPOS& position) const override;
  void ScrollIntoView(const CRect& screenRect) override;

  void ScrollHorz(int code, int position);
  void ScrollVert(int code, int position);
  /// Keeps the origin within the content, returns it through the arguments, and asks for the bars to follow. The
  /// content moves at the next refresh scroll.
  void setOrigin(int& x, int& y);
  DPOS GetOrigin() const { return {_x.origin, _y.origin}; }
  void updateFrameDimensions(int = 0, int = 0);

 protected:
  void update(std::uint64_t forced) override;
  void removeChild(l_KYTDialog* child) override;

 private:
  l_KYTDlgMfcContainer* Container() const;
  void ScrollAlong(bool vertical, int code, int position);
  void Repaint(int code, bool moved);
  void FindContent();
  void SizeWindowAndContent();
  void StretchContentWindow(const DRECT& own);
  void ApplyScrollGeometry();
  void PlaceContent();
  CSize ContentSize() const;

  wexlorn::ScrollAxis _x;
  wexlorn::ScrollAxis _y;
  l_KYTDialog* _content = nullptr;

  // What the frame that follows the container's size remembers.
  l_KYTDialog* _trackedFrame = nullptr;
  bool _firstSizePass = true;
  CSize _frameBase{-1, -1};
  CSize _previousSize{-1, -1};
  CSize _currentSize{-1, -1};
};
