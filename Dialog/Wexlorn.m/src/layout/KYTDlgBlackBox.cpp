/*
 * Gives the black box, drawing area and decorator widgets their public side, with letters of
 * matching classes made in their constructors. Queries for the native window go through
 * GetNativeWidgetEx, whose kind field tells whether the widget pointer may be read as a CWnd.
 * GetDrawingArea ties the classes together: it searches a viewer's children for the black box,
 * then finds or creates the drawing area inside it.
 */
#include "wexlorn/layout/KYTDlgBlackBox.h"

#include <string_view>

#include "wexlorn/bars/KYTDlgContextualMenu.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/layout/KYTViewer.h"
#include "wexlorn/layout/l_KYTDlgBlackBox.h"
#include "wexlorn/windows/l_KYTDlgDecorator.h"

WEXLORN_DEFINE_WIDGET(KYTDlgBlackBox, KYTDialog)
WEXLORN_DEFINE_WIDGET(KYTDlgDrawingArea, KYTDlgBox)
WEXLORN_DEFINE_WIDGET(KYTDlgDecorator, KYTDialog)
WEXLORN_DEFINE_CLASS(KYTViewer, KYTDlgFrame)

namespace {

constexpr const char* kViewerBlackBox = "MotifObject";
constexpr const char* kViewerDrawingArea = "DialogDrawingArea";

/// The first child of `father` of the public class `className` and named `name`, or null.
KYTDialog* ChildOf(const KYTDialog& father, const char* className, const char* name) {
  const l_KYTDialog* letter = father.GetLetterObject();
  if (!letter) return nullptr;
  for (const l_KYTDialog* child : letter->GetChildren()) {
    KYTDialog* object = child->GetAPIObject();
    // Children whose letter has no public object are passed over. The class is tested as well as
    // the name, which is what lets GetDrawingArea cast the result.
    if (object && object->IsAKindOf(className) && child->GetName() == name) return object;
  }
  return nullptr;
}

}  // namespace

KYTDlgBlackBox::KYTDlgBlackBox(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDialog(father, name, style) {
  MakeLetter<l_KYTDlgBlackBox>(father, name, style);
}

KYTDlgBlackBox::KYTDlgBlackBox() : KYTDialog(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgBlackBox>();
}

CWnd* KYTDlgBlackBox::GetNativeWidget() const {
  const KYTSysWidgetEx widget = GetNativeWidgetEx();
  // The pointer is read as a CWnd for kind 1 alone; any other kind gives null instead of a cast to
  // the wrong type.
  return widget.kind == 1 ? static_cast<CWnd*>(widget.widget) : nullptr;
}

KYTSysWidgetEx KYTDlgBlackBox::GetNativeWidgetEx() const {
  return _letter ? Letter()->GetNativeWidgetEx() : KYTSysWidgetEx{};
}

KYTDlgContextualMenu* KYTDlgBlackBox::GetContextualMenu() const {
  return wexlorn::PublicContextualMenuOf(_letter);
}

const char* KYTDlgBlackBox::WindowCreated() {
  return wexlorn::DeclareEvent(l_KYTDlgBlackBox::kWindowCreatedEvent);
}

CWnd* KYTDlgBlackBoxProtected::GetParentWidget(CWnd* widget) {
  return widget ? widget->GetParent() : nullptr;
}

KYTSysWidgetEx KYTDlgBlackBoxProtected::GetParentWidgetEx(KYTSysWidgetEx widget) {
  if (widget.kind != 1 || !widget.widget) return {};
  // A window without a parent gives kind 1 with a null widget, so a caller must test the pointer
  // and not just the kind.
  return {.kind = 1, .widget = GetParentWidget(static_cast<CWnd*>(widget.widget))};
}

KYTDlgDrawingArea::KYTDlgDrawingArea(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgBox(father, name, style) {
  MakeLetter<l_KYTDlgDrawingArea>(father, name, style);
}

KYTDlgDrawingArea::KYTDlgDrawingArea() : KYTDlgBox(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgDrawingArea>();
}

KYTDlgDrawingArea* KYTDlgDrawingArea::GetDrawingArea(KYTViewer* viewer, unsigned char) {
  if (!viewer || viewer->GetChildCount() == 0) return nullptr;
  KYTDialog* blackBox = ChildOf(*viewer, "KYTDlgBlackBox", kViewerBlackBox);
  if (!blackBox) return nullptr;
  if (KYTDialog* area = ChildOf(*blackBox, "KYTDlgDrawingArea", kViewerDrawingArea)) {
    return static_cast<KYTDlgDrawingArea*>(area);
  }
  // Made under the black box with the name searched for above, so that a later call can find it
  // instead of making a second one. The black box itself is never created here: a viewer without
  // it gets null.
  return new KYTDlgDrawingArea(blackBox, kViewerDrawingArea, 0);
}

KYTDlgDecorator::KYTDlgDecorator(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDialog(father, name, style) {
  MakeLetter<l_KYTDlgDecorator>(father, name, style);
}

KYTDlgDecorator::KYTDlgDecorator() : KYTDialog(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgDecorator>();
}

void KYTDlgDecorator::ResetLetterObject() {
  KYTDialog::ResetLetterObject();
}

KYTViewer::KYTViewer(KYTDialog* father, const KYTString& name, KYTULONG64 style) : KYTDlgFrame(father, name, style) {}
