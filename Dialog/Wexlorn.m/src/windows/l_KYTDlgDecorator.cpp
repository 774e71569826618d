#include "wexlorn/windows/l_KYTDlgDecorator.h"

#include <algorithm>
#include <functional>

#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/windows/l_KYTDlgDialog.h"

using namespace wexlorn;

namespace {

/// Visits the descendants of `letter`, each before or after its own children.
void VisitDescendants(l_KYTDialog& letter, bool childrenFirst, const std::function<void(l_KYTDialog&)>& visit) {
  letter.ForEachChild([&](l_KYTDialog& child) {
    if (!childrenFirst) visit(child);
    VisitDescendants(child, childrenFirst, visit);
    if (childrenFirst) visit(child);
  });
}

}  // namespace

l_KYTDlgDecorator::l_KYTDlgDecorator(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDialog(father, name, object, style, Kind::Decorator) {}

l_KYTDlgDecorator::~l_KYTDlgDecorator() = default;

bool l_KYTDlgDecorator::IsCountedDialog(const l_KYTDialog& letter) {
  return letter.IsAKindOf(Kind::Dialog) && !letter.HasStyle(KYTDlgWndChildMDI);
}

l_KYTDlgDialog* l_KYTDlgDecorator::SoleShownDialog() const {
  l_KYTDialog* sole = nullptr;
  for (const _decoItem& item : _items) {
    l_KYTDialog* child = item.child;
    if (!child || item.visibility != KYTDlgShow || !IsCountedDialog(*child)) continue;
    if (sole) return nullptr;
    sole = child;
  }
  return static_cast<l_KYTDlgDialog*>(sole);
}

void l_KYTDlgDecorator::addChild(l_KYTDialog* child) {
  if (!child) return;
  // The child lives under the decorator's father, and names the decorator as the father it was given.
  if (GetParent()) GetParent()->addChild(child);
  _items.push_back({.child = child, .visibility = KYTDlgHide, .dialogs = {}, .visibilities = {}});
  child->SetOriginalFather(this);
}

void l_KYTDlgDecorator::removeChild(l_KYTDialog* child) {
  if (!child) return;
  if (GetParent()) GetParent()->removeChild(child);
  std::erase_if(_items, [child](const _decoItem& item) { return item.child.Get() == child; });
}

void l_KYTDlgDecorator::SetVisibility(unsigned long visibility) {
  if (visibility == _visibility) return;
  _visibility = visibility;
  const Hold hold(this);
  if (visibility == KYTDlgHide) Hide();
  if (visibility == KYTDlgShow) Show();
}

void l_KYTDlgDecorator::Hide() {
  if (l_KYTDlgDialog* dialog = SoleShownDialog()) dialog->ReleasePowerInputFocus();
  for (_decoItem& item : _items) {
    item.visibility = KYTDlgHide;
    l_KYTDialog* child = item.child;
    if (!child || child->GetVisibility() != KYTDlgShow) continue;
    if (child->IsAKindOf(Kind::Dialog) && child->HasStyle(KYTDlgWndChildMDI)) continue;
    child->SetVisibility(KYTDlgHide);
    item.dialogs.clear();
    item.visibilities.clear();
    const auto record = [&item](l_KYTDialog& letter) {
      if (!IsCountedDialog(letter)) return;
      item.dialogs.emplace_back(&letter);
      item.visibilities.push_back(letter.GetVisibility());
      letter.SetVisibility(KYTDlgHide);
    };
    VisitDescendants(*child, true, record);
    record(*child);
    item.visibility = KYTDlgShow;
  }
}

void l_KYTDlgDecorator::Show() {
  if (l_KYTDlgDialog* dialog = SoleShownDialog()) dialog->TakePowerInputFocus();
  // Showing can reach the host, which may change the items.
  const std::vector<_decoItem> items = _items;
  for (const _decoItem& item : items) {
    l_KYTDialog* child = item.child;
    if (!child || item.visibility != KYTDlgShow) continue;
    const auto wasShown = [&item](const l_KYTDialog& letter) {
      for (std::size_t index = 0; index < item.dialogs.size(); ++index) {
        if (item.dialogs[index].Get() == &letter) return item.visibilities[index] == KYTDlgShow;
      }
      return false;
    };
    if (child->IsAKindOf(Kind::Dialog) && wasShown(*child)) child->SetVisibility(KYTDlgShow);
    VisitDescendants(*child, false, [&](l_KYTDialog& letter) {
      if (IsCountedDialog(letter) && wasShown(letter)) letter.SetVisibility(KYTDlgShow);
    });
    if (l_KYTDialog* still = item.child) still->SetVisibility(KYTDlgShow);
  }
}

void l_KYTDlgDecorator::Destroy(bool deleteIt) {
  std::vector<WeakLetter<>> children;
  for (const _decoItem& item : _items) children.push_back(item.child);
  for (const WeakLetter<>& child : children) {
    l_KYTDialog* letter = child;
    if (!letter) continue;
    // The application made the children under the decorator and may still hold their public objects: they outlive
    // their letters, and the application releases them.
    if (KYTDialog* object = letter->GetAPIObject()) object->AddRef();
    letter->Destroy(deleteIt);
  }
  l_KYTDialog::Destroy(deleteIt);
}
