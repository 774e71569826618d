#include "wexlorn/windows/l_KYTDlgDialog.h"

#include "wexlorn/application/l_KYTInteractiveApplication.h"

#include <string_view>

#include "core/Switches.h"
#include "wexlorn/application/KYTSpeechDlgInterface.h"
#include "wexlorn/core/KYTDlgStaticFather.h"
#include "wexlorn/layout/l_KYTDlgBox.h"
#include "wexlorn/windows/KYTDlgDialog.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "windows/StandardButtons.h"

using namespace wexlorn;

namespace {

constexpr std::string_view kResetSuffix = "_WithResetButton";

constexpr KYTULONG64 kPassedThrough = KYTDlgWndSavePreferences | KYTDlgWndModal | KYTDlgWndSmallDecoration |
                                      KYTDlgWndNoResize | KYTDlgWndNoDecoration | KYTDlgWndPointerLocation |
                                      KYTDlgWndAutoResize | KYTDlgWndTopRight | KYTDlgWndKeepRatio |
                                      l_KYTDlgDialog::kOwnedByFatherStyle | l_KYTDlgDialog::kNoActivationStyle;
constexpr KYTULONG64 kOnlyForPopups =
    KYTDlgWndModal | kButtonBits | KYTDlgWndSmallDecoration | KYTDlgWndNoResize | KYTDlgWndAutoResize;
constexpr KYTULONG64 kForms = KYTDlgWndChildMDI | l_KYTDialog::kEmbeddedDialogStyle;

/// The low bits of a system command are the system's own.
constexpr UINT kSystemCommandMask = 0xFFF0;

/// The buttons of the preset that wins; 0 without one.
KYTULONG64 PresetButtons(KYTULONG64 asked) {
  if (asked & KYTDlgWndBtnOKCancelPreview) return KYTDlgWndOK | KYTDlgWndCANCEL | KYTDlgWndPREVIEW;
  if (asked & KYTDlgWndBtnOKCancel) return KYTDlgWndOK | KYTDlgWndCANCEL;
  if (asked & KYTDlgWndBtnOKApplyClose) return KYTDlgWndOK | KYTDlgWndAPPLY | KYTDlgWndCLOSE;
  return asked & KYTDlgWndBtnClose ? KYTDlgWndCLOSE : 0;
}

KYTULONG64 IndividualButtons(KYTULONG64 asked) {
  if (asked & KYTDlgWndBtnWizard) return KYTDlgWndOK | KYTDlgWndCANCEL | KYTDlgWndAPPLY | KYTDlgWndPREVIEW;
  if (asked & KYTDlgWndNoButton) return KYTDlgWndNoButton;
  const KYTULONG64 buttons = asked & kButtonBits & ~KYTDlgWndCLOSE;
  return buttons != 0 ? buttons : KYTDlgWndOK | KYTDlgWndCANCEL | KYTDlgWndHELP;
}

/// The form that is asked for, if the father can hold it; 0 for a popup.
KYTULONG64 GrantedForm(KYTULONG64 asked, const l_KYTDialog* father) {
  if (!father) return 0;
  const bool inMDIFrame = father->HasStyle(KYTDlgWndFrameMDI);
  if (asked & KYTDlgWndChildMDI) return inMDIFrame && father->IsAKindOf(Kind::Document) ? KYTDlgWndChildMDI : 0;
  const KYTULONG64 embedded = asked & l_KYTDialog::kEmbeddedDialogStyle;
  return embedded && !inMDIFrame && IsFrameProjectModeActive() ? embedded : 0;
}

}  // namespace

unsigned short l_KYTDlgDialog::sClassAtom = 0;

l_KYTDlgDialog::l_KYTDlgDialog(l_KYTDialog* father, const KYTString& name, KYTDialog* object, KYTULONG64 style)
    : l_KYTDlgWindow(father, name, object, style, Kind::Dialog) {
  if (father && !dynamic_cast<KYTDlgStaticFather*>(father->GetAPIObject())) commonInit(style);
}

l_KYTDlgDialog::l_KYTDlgDialog(l_KYTInteractiveApplication* application, const KYTString& name, KYTDialog* object,
                               KYTULONG64 style)
    : l_KYTDlgWindow(application, name, object, style, Kind::Dialog) {
  commonInit(style);
  KeepRatio(HasStyle(KYTDlgWndKeepRatio));
}

l_KYTDlgDialog::~l_KYTDlgDialog() {
  if (IsMonitorStarted()) {
    StopMonitor();
    l_KYTInteractiveApplication* application = GetApplication();
    if (application && application->GetCurrentDlgDialog() == this) application->SetCurrentDlgDialog(nullptr);
  }
  l_KYTDlgDialog::DeleteCWnd();
}

void l_KYTDlgDialog::commonInit(KYTULONG64 style) {
  TakeResetSuffix();
  setFieldSeparator();
  _wizard = (style & KYTDlgWndBtnWizard) != 0;
  ReplaceStyle(kButtonBits | KYTDlgWndNoButton | KYTDlgWndTitleBarHelp | kVisibilityBits,
               ResolveStyle(style) | KYTDlgHide);
  if (IsMDIChild()) CountAsMDIChild(true);
  if (!IsMDIChild() && SwitchValue<"PowerInputAnyPanel">() == KYTUnicodeString("On")) SetPowerInputLink(1);

  for (Button& button : _buttons) button.enabled = true;
  _defaultButton = KYTDlgWndOK;
  _response = Response::None;
  SetUpdateStateFlag(Change::ButtonTitles);

  _placementPending = true;
  _geometrySet = false;
  SetRectX(kUnplaced.x);
  SetRectY(kUnplaced.y);
  _ignoresEscape = false;
  if (_topMost) SetTopMost(false);
  setFocusOn(nullptr);

  _viewer = nullptr;
  _viewerColor.reset();
  _mdiState = MDIState::Unspecified;
  _mdiFake = _sizeToUpdate = false;
}

void l_KYTDlgDialog::TakeResetSuffix() {
  const std::string_view name = GetName().View();
  _hasResetButton = name.ends_with(kResetSuffix) && name.find(kResetSuffix) == name.size() - kResetSuffix.size();
  if (_hasResetButton) SetName(GetName().SubString(0, static_cast<int>(name.size() - kResetSuffix.size())));
}

KYTULONG64 l_KYTDlgDialog::ResolveStyle(KYTULONG64 asked) const {
  const KYTULONG64 preset = _wizard ? 0 : PresetButtons(asked);
  KYTULONG64 style = (asked & kPassedThrough) | KYTDlgWndBtnBottom | (preset != 0 ? preset : IndividualButtons(asked));
  if (_hasResetButton) style |= KYTDlgWndAPPLY;

  // A native window cannot change its form.
  const KYTULONG64 form = (GetStyle() & kForms) | (GetHwnd() ? 0 : GrantedForm(asked, GetParent()));
  if (form != 0) style = (style & ~kOnlyForPopups) | form | KYTDlgWndNoButton;

  const bool helpInTitleBar = (preset != 0 && form == 0) || (asked & KYTDlgWndTitleBarHelp);
  return helpInTitleBar ? (style & ~KYTDlgWndHELP) | KYTDlgWndTitleBarHelp : style | (asked & KYTDlgWndHELP);
}

void l_KYTDlgDialog::SetStyle(KYTULONG64 style) {
  const Hold hold(this);
  const unsigned long visibility = GetVisibility();
  const bool hadOtherRoles = _hasResetButton || _wizard != ((style & KYTDlgWndBtnWizard) != 0);
  const DPOS position = {_rect.x, _rect.y};
  commonInit(style);
  // A window on the screen is placed again from where it lies, and not from the corner of the screen.
  if (GetHwnd()) {
    SetRectX(position.x);
    SetRectY(position.y);
  }
  if (hadOtherRoles && HasResource(Resource::Loaded)) LoadButtonTitles();
  if (GetPopup()) {
    ApplyFrameStyle();
    BuildButtons();
    RequestChange(Change::DefaultButton | Change::ButtonStates | Change::Layout);
    ClearWindow(GetCWnd(), true);
  }
  SetVisibility(visibility);
}

void l_KYTDlgDialog::SetVisibility(unsigned long visibility) {
  visibility = PowerInputVisibility(visibility);
  const bool showsAgain = visibility == KYTDlgShow && !IsShown() && GetHwnd() && !GetCWnd()->IsWindowVisible();
  if (showsAgain) SetUpdateStateFlag(Change::FocusAfterShowing);
  // The standard buttons that the system refused come when the box is shown again.
  if (visibility == KYTDlgShow && GetPopup() && BuildButtons()) {
    RequestChange(Change::DefaultButton | Change::ButtonStates | Change::Layout);
  }
  l_KYTDlgWindow::SetVisibility(visibility);
  // A tab that is hidden before its window exists is not built at all.
  if (visibility == KYTDlgHide && IsMDIChild() && l_KYTInteractiveApplication::IsTabbedMDI()) {
    ClearUpdateStateFlag(Change::BuildWindow);
  }
}

bool l_KYTDlgDialog::Reparent(l_KYTDialog* newFather) {
  ReleasePowerInputFocus();
  return l_KYTDlgWindow::Reparent(newFather);
}

void l_KYTDlgDialog::Destroy(bool deleteIt) {
  const Hold hold(this);
  if (l_KYTDlgDocument* document = IsMDIChild() ? GetDocumentWindow() : nullptr) {
    if (deleteIt) CountAsMDIChild(false);
    document->RestoreMenuBar();
  }
  if (KYTSpeechDlgInterface* speech = KYTSpeechDlgInterface::GetInstance(); speech && !GetKeepQuiet()) {
    speech->OnPanelChanged(static_cast<KYTDlgDialog*>(GetAPIObject()), KYTSpeechPanelNotif::PanelDestroyed, nullptr);
  }
  ReleasePowerInputFocus();
  if (IsDialogFocused()) setFocusOnViewer();
  l_KYTDlgWindow::Destroy(deleteIt);
}

void l_KYTDlgDialog::UpdateSpeechDlgGrammar() {
  KYTSpeechDlgInterface* speech = KYTSpeechDlgInterface::GetInstance();
  if (!speech) return;
  auto controls = std::make_unique<KYTListValKYTDlgSpeechControl>();
  InitSpeechDlgList(controls.get());
  BuildSpeechDlgList(controls.get());
  speech->OnPanelChanged(static_cast<KYTDlgDialog*>(GetAPIObject()), KYTSpeechPanelNotif::PanelUpdated,
                         controls.release());
}

bool l_KYTDlgDialog::OnEvent(int id, int code, HWND window) {
  for (std::size_t place = 0; window && code == BN_CLICKED && place < _buttons.size(); ++place) {
    if (window != CWnd::HandleOf(_buttons[place].window.get())) continue;
    UpdateWindow(window);
    OnButtonSelected(static_cast<int>(kStandardButtons[place].bit));
    return true;
  }
  if (GetParent()) return l_KYTDlgWindow::OnEvent(id, code, window);
  return l_KYTDlgDocument::StaticOnEvent(id, code, window);
}

bool l_KYTDlgDialog::OnNotify(WPARAM wParam, NMHDR* header, LRESULT* result) {
  if (GetParent()) return l_KYTDlgWindow::OnNotify(wParam, header, result);
  return l_KYTDlgDocument::StaticOnNotify(wParam, header, result);
}

bool l_KYTDlgDialog::OnSysCommand(UINT command, LPARAM parameter) {
  const Hold hold(this);
  const UINT action = command & kSystemCommandMask;
  if (action == SC_MINIMIZE) Advise<KYTDlgWindMinimizeNotification>();
  if (action == SC_MAXIMIZE) Advise<KYTDlgWindMaximizeNotification>();
  if (action == SC_RESTORE) Advise<KYTDlgWindRestoreNotification>();

  switch (IsMDIChild() ? action : 0) {
    case SC_CLOSE: Advise<KYTDlgMDICloseNotification>(); return true;
    case SC_RESTORE: Advise<KYTDlgMDIRestoreNotification>(); return true;
    case SC_MINIMIZE: Advise<KYTDlgMDIMinimizeNotification>(); return true;
    case SC_PREVWINDOW: Advise<KYTDlgMDIPreviousNotification>(); return true;
    case SC_NEXTWINDOW: Advise<KYTDlgMDINextNotification>(); return true;
    case SC_MAXIMIZE:
      Advise<KYTDlgMDIMaximizeNotification>();
      if (_viewerColor) OnMDIActivateMaximized();
      return true;
    default: return l_KYTDlgWindow::OnSysCommand(command, parameter);
  }
}

void l_KYTDlgDialog::StartMonitor() {
  if (_monitor.IsStarted() || _topMost || !HasStyle(KYTDlgWndModal) || !GetHwnd()) return;
  const CWnd* main = AfxGetMainWnd();
  _monitor.Start(CWnd::HandleOf(main), GetHwnd());
}

void l_KYTDlgDialog::StopMonitor() {
  _monitor.Stop();
}
