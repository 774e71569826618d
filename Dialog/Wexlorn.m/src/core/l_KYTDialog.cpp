#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <utility>

#include "core/Catalogs.h"
#include "core/RefusedWindows.h"
#include "core/Trace.h"
#include "platform/record/KYTRecord.h"
#include "platform/system/Process.h"
#include "wexlorn/application/l_KYTDlgDropTarget.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/layout/l_KYTDlgLayoutManager.h"
#include "wexlorn/replay/KYTDlgR5MWatcherObject.h"
#include "wexlorn/windows/l_KYTDlgWindow.h"

using namespace wexlorn;

namespace {

// clang-format off
constexpr std::array kWidgetClassNames = {
    "KYTDlgToolBar", "KYTDlgStatusBar", "KYTDlgBlackBox", "KYTDlgFrame", "KYTDlgIconBox", "KYTDlgContainer",
    "KYTDlgSplitter", "KYTDlgTabContainer", "KYTDlgTabPage", "KYTDlgCheckButton", "KYTDlgCombo", "KYTDlgEditor",
    "KYTDlgMultiList", "KYTDlgPushButton", "KYTDlgRadioButton", "KYTDlgScrollBar", "KYTDlgSelectorList", "KYTDlgSlider",
    "KYTDlgSpinner", "KYTDlgLabel", "KYTDlgProgress", "KYTDlgSeparator", "KYTDlgBarMenu", "KYTDlgSubMenu",
    "KYTDlgContextualMenu", "KYTDlgCheckItem", "KYTDlgPushItem", "KYTDlgRadioItem", "KYTDlgSeparatorItem",
    "KYTDlgDialog", "KYTDlgDocument", "KYTDlgFile", "KYTDlgNotify"};
// clang-format on

bool IsNameCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

/// A record finds its objects again by their names, so developers hear of odd ones while they can still capture.
void ReportInvalidName(const KYTString& name) {
  const KYTRecord* record = KYTRecord::GetMain();
  if (!record || record->IsReplay() || !KYTDevelopmentStage()) return;
  if (name.IsEmpty() || !std::ranges::all_of(name.View(), IsNameCharacter)) {
    PrintError("Dialog object name is invalid >%s<\n", name.c_str());
  }
}

KYTULONG64 InitialStyle(KYTULONG64 asked) {
  const KYTULONG64 visibility = (asked & l_KYTDialog::kVisibilityBits) == KYTDlgHide ? KYTDlgHide : KYTDlgShow;
  KYTULONG64 sensitivity = KYTDlgEnable;
  if (asked & KYTDlgUndefined) sensitivity = KYTDlgUndefined;
  if (asked & KYTDlgDisable) sensitivity = KYTDlgDisable;
  if (asked & KYTDlgEnable) sensitivity = KYTDlgEnable;
  return visibility | sensitivity | (asked & (KYTDlgPowerInputLink | KYTDlgNoExternResource));
}

}  // namespace

l_KYTDialog::l_KYTDialog(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style, Kind kind)
    : _title(name), _lineage(kind), _object(object), _name(name), _style(InitialStyle(style)) {
  ReportInvalidName(name);
  if (HasStyle(KYTDlgDisable)) _changes |= Change::Sensitivity;
  if (!father || father->_destroyed) return;

  _father = father;
  _originalFather = father;
  _fatherObject = father->_object;
  father->addChild(this);
}

l_KYTDialog::~l_KYTDialog() {
  KYTDlgR5MWatcherObject::DestroyElement(this);
  if (_name == "EnglobingFrame" && _object && !IsCapture() && !IsReplay()) {
    while (_children.Count() > 0) GetChildren().back()->LeaveFather();
  }
  // The letter's other windows, such as a list's cell editor, hear of their end as its window goes, and must find no
  // letter then: what derives from it is gone already.
  _life.reset();
  l_KYTDialog::DeleteCWnd();
  const bool wasLingering = std::exchange(_destroyed, true) && _father;

  // The host's code runs from here on, and may still ask about the father or delete the public object itself.
  if (_object) _object->LogicalDeath();
  if (KYTDialog* object = std::exchange(_object, nullptr)) {
    object->ResetLetterObject();
    KYTCommandDeletion(object);
  }
  if (wasLingering) --_father->_lingeringChildren;
}

const char* l_KYTDialog::IsA() const {
  return _object ? _object->IsA() : nullptr;
}

const char* l_KYTDialog::GetCharType() const {
  if (!_object) return "";
  const auto* found =
      std::ranges::find_if(kWidgetClassNames, [&](const char* name) { return _object->IsAKindOf(name); });
  return found == kWidgetClassNames.end() ? "" : *found;
}

l_KYTInteractiveApplication* l_KYTDialog::GetApplication() {
  return The_l_KYTInteractiveApplication;
}

std::weak_ptr<const void> l_KYTDialog::LifeToken() const {
  if (!_life) _life = std::make_shared<const bool>();
  return _life;
}

void l_KYTDialog::SetStyle(KYTULONG64 style) {
  _style |= style;
}

void l_KYTDialog::SetPowerInputLink(int link) {
  if (link == 0 || link == 1) ReplaceStyle(KYTDlgPowerInputLink, link == 1 ? KYTDlgPowerInputLink : 0);
}

void l_KYTDialog::ModifyPowerInput() {
  if (_father && _father->_children.Count() > 0) _father->ModifyPowerInput();
}

KYTUnicodeString& l_KYTDialog::GetInputText() {
  static KYTUnicodeString withoutPool;
  return Static ? Static->emptyInputText : withoutPool;
}

l_KYTDialog* l_KYTDialog::FindFirstEditableChild() const {
  if (!HasStyle(KYTDlgShow) || !HasStyle(KYTDlgEnable)) return nullptr;
  for (l_KYTDialog* child : GetChildren()) {
    if (l_KYTDialog* editable = child->GetFirstEditable()) return editable;
  }
  return nullptr;
}

bool l_KYTDialog::BeginBuild(ControlId id) {
  if (_built || !_father || _keepQuiet) return false;
  EnsureResources();
  _built = true;
  if (id == ControlId::Own) idServer(this);
  return true;
}

namespace wexlorn {

void ReportRefusedWindow(const l_KYTDialog& letter) {
  const DWORD error = GetLastError();
  PrintError("Warning: the system refused a window for %s (error %lu)\n", letter.GetName().c_str(), error);
}

}  // namespace wexlorn

void l_KYTDialog::WindowRefused(const CWnd& window) {
  ReportRefusedWindow(*this);
  if (_window.get() == &window) {
    ForgetContextWindow(_window.get());
    _dropTarget.reset();
    _refusedWindow = std::move(_window);
  }
  _built = false;
  _changes &= ~Change::BuildWindow;
  if (_id) idRemove(_id);
  // Not at once, which would spin while the system keeps refusing, but when this or a father of it is shown again.
  for (l_KYTDialog* father = _father; father; father = father->_father) father->_refusedWithin = true;
}

void l_KYTDialog::RetryRefusedWindows() {
  if (!std::exchange(_refusedWithin, false)) return;
  RequestChange(Change::Children);
  for (l_KYTDialog* child : GetChildren()) child->RetryRefusedWindows();
}

void l_KYTDialog::MakeDropTarget(CWnd* window) {
  _dropTarget = std::make_unique<l_KYTDlgDropTarget>(window ? window : GetCWnd(), this);
}

unsigned l_KYTDialog::idServer(l_KYTDialog* letter) {
  return GetApplication() ? GetApplication()->idServer(letter) : 0;
}

void l_KYTDialog::idRemove(unsigned id) {
  if (GetApplication()) GetApplication()->idRemove(id);
  if (l_KYTDlgDocument* document = GetDocumentWindow()) document->ForgetAccelerator(id);
}

l_KYTDialog* l_KYTDialog::GetObjectFromId(unsigned id) {
  return GetApplication() ? GetApplication()->GetObjectFromId(id) : nullptr;
}
