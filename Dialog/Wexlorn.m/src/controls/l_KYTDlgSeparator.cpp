#include "wexlorn/controls/l_KYTDlgSeparator.h"

#include "wexlorn/controls/l_KYTDlgMfcSeparator.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/replay/l_KYTDlgVersioning.h"

namespace {

constexpr KYTULONG64 kDirections = KYTDlgCtrHorizontal | KYTDlgCtrVertical;
constexpr CRect kInitialRect(1, 1, 3, 3);
/// Across its direction; along it, the layout stretches it from 1.
constexpr int kThickness = 2;

}  // namespace

l_KYTDlgSeparator::l_KYTDlgSeparator(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgControl(father, name, object, style, wexlorn::Kind::Separator) {
  const KYTULONG64 directions = style & kDirections;
  ReplaceStyle(kDirections, directions ? directions : KYTDlgCtrHorizontal);
}

void l_KYTDlgSeparator::Build() {
  if (BeginBuild()) {
    auto& separator = MakeWindow<l_KYTDlgMfcSeparator>(this);
    const KYTUnicodeString name = GetName();
    // It starts a group of the system's too, or an automatic radio button would uncheck those beyond it.
    separator.Create(name.c_str(), WS_CHILD | WS_GROUP | SS_NOTIFY, kInitialRect, GetParent()->GetCWnd(), GetID());
    if (l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) {
      MarkWindowTransparent(separator.GetSafeHwnd(), true);
    } else {
      separator.ModifyStyleEx(0, WS_EX_STATICEDGE);
    }
    MakeDropTarget();
    SetRectWidth(IsHorizontal() ? 1 : kThickness);
    SetRectHeight(IsHorizontal() ? kThickness : 1);
    SetUpdateStateFlag(Change::Visibility);
  }
  update(0);
}

void l_KYTDlgSeparator::update(std::uint64_t forced) {
  if (IsBuilt()) l_KYTDlgControl::update(forced);
}
