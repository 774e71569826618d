#include "wexlorn/windows/l_KYTDlgDecorator.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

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

std::vector<WeakLetter<>> l_KYTDlgDecorator::Children() const {
  std::vector<WeakLetter<>> children;
  for (const _decoItem& item : _items) children.push_back(item.child);
  return children;
}

l_KYTDlgDecorator::_decoItem* l_KYTDlgDecorator::ItemOf(const l_KYTDialog* child) {
  const auto found = std::ranges::find_if(_items, [child](const _decoItem& item) { return item.child.Get() == child; });
  return child && found != _items.end() ? &*found : nullptr;
}

// Hiding tells the host, whose callbacks may take children from the decorator or give it new ones: the children are
// read first, and the item of each is looked up again once it is hidden.
void l_KYTDlgDecorator::Hide() {
  if (l_KYTDlgDialog* dialog = SoleShownDialog()) dialog->ReleasePowerInputFocus();
  for (const WeakLetter<>& each : Children()) {
    l_KYTDialog* child = each;
    _decoItem* item = ItemOf(child);
    if (!item) continue;
    item->visibility = KYTDlgHide;
    if (child->GetVisibility() != KYTDlgShow) continue;
    if (child->IsAKindOf(Kind::Dialog) && child->HasStyle(KYTDlgWndChildMDI)) continue;
    child->SetVisibility(KYTDlgHide);
    _decoItem hidden{.child = each, .visibility = KYTDlgShow, .dialogs = {}, .visibilities = {}};
    const auto record = [&hidden](l_KYTDialog& letter) {
      if (!IsCountedDialog(letter)) return;
      hidden.dialogs.emplace_back(&letter);
      hidden.visibilities.push_back(letter.GetVisibility());
      letter.SetVisibility(KYTDlgHide);
    };
    VisitDescendants(*child, true, record);
    record(*child);
    if (_decoItem* still = ItemOf(each)) *still = std::move(hidden);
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
  for (const WeakLetter<>& child : Children()) {
    l_KYTDialog* letter = child;
    if (!letter) continue;
    // The application made the children under the decorator and may still hold their public objects: they outlive
    // their letters, and the application releases them.
    if (KYTDialog* object = letter->GetAPIObject()) object->AddRef();
    letter->Destroy(deleteIt);
  }
  l_KYTDialog::Destroy(deleteIt);
}
