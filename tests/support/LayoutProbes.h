#pragma once

// Widgets without native windows, for whatever looks at the layout engine alone.

#include "wexlorn/core/Pairing.h"
#include "wexlorn/layout/ChildLayout.h"
#include "wexlorn/layout/KYTDlgBox.h"
#include "wexlorn/layout/l_KYTDlgBox.h"
#include "wexlorn/layout/l_KYTDlgLayoutManager.h"

namespace wexlorn::test {

/// A control of a given natural size.
class Block : public KYTDialog {
 public:
  Block(KYTDialog* father, const KYTString& name, int width, int height) : KYTDialog(father, name, 0) {
    MakeLetter<BlockLetter>(father, name);
    _letter->SetRectDimensions(1, 1, height, width, false, true);
  }

  DRECT Rect() const { return _letter->GetRect(); }

 private:
  struct BlockLetter : l_KYTDialog {
    BlockLetter(l_KYTDialog* father, const KYTString& name, KYTDialog* object)
        : l_KYTDialog(father, name, object, 0, Kind::Control) {
      SetBuilt(true);
    }
    void Build() override {}
  };
};

/// A frame without margins that drives its layout when told to.
class BareBox : public KYTDlgBox, public ChildLayout {
 public:
  explicit BareBox(KYTULONG64 style = 0)
      : KYTDlgBox(nullptr, "Box", style), ChildLayout(static_cast<KYTDialog&>(*this)) {
    MakeLetter<BoxLetter>(KYTDlgStaticFather::Instance(), "Box", style);
  }

  l_KYTDlgLayoutManager& Manager() const { return *_letter->GetLayoutManager(); }

  /// Returns the natural size.
  CSize LayOut() {
    Manager().initX(0);
    Manager().initY(0);
    Manager().Layout();
    return Size();
  }

  void Resize(int width, int height) { Manager().updateSize(width, height, false); }

  /// Lays out again after attachments changed, and returns the size that the content asks for.
  CSize LayOutAgain() {
    int width = Size().cx;
    int height = Size().cy;
    Manager().updateSize(width, height, true);
    Manager().getRequestedSize(width, height);
    return {width, height};
  }

  CSize Size() const {
    int width = 0;
    int height = 0;
    Manager().getSize(width, height);
    return {width, height};
  }

 private:
  struct BoxLetter : l_KYTDlgBox {
    BoxLetter(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
        : l_KYTDlgBox(father, name, object, style, Kind::Frame) {
      l_KYTDlgBox::SetStyle(style);
    }
    void Build() override {}
  };
};

}  // namespace wexlorn::test
