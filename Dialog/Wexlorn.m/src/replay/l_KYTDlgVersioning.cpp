#include "wexlorn/replay/l_KYTDlgVersioning.h"

#include <shlwapi.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/RecordLevels.h"
#include "core/Switches.h"
#include "core/Trace.h"
#include "platform/system/KYTRscCatalog.h"
#include "platform/system/Modules.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"

using namespace wexlorn;

namespace {

constexpr char kVersionLevel[] = "DIALOG_VERSION";
constexpr int kNewestBehaviour = -1;
constexpr int kCapturedVersion = 5;
constexpr DWORD kThemedControlsVersion = 6;
constexpr wchar_t kTransparentProperty[] = L"QZ_TRANSPARENT";
constexpr std::array kNewestSwitches = {"UNIFIED_SIZE_OF_TEXT", "NEW_FRAME_LAYOUT", "NEW_LABEL_LAYOUT",
                                        "NEW_COMBO_LAYOUT",     "NO_FLICKERING",    "NEW_EDITOR_LAYOUT"};

struct Behaviour {
  struct Switch {
    KYTString name;
    KYTString value;
  };

  KYTString catalogName;
  std::vector<Switch> switches;
  bool isAvailable = true;
};

int ChooseVersion() {
  if (SwitchValue<"DIALOG_VERSION">().value_or("") == L"LAST") return kNewestBehaviour;
  if (const int asked = SwitchNumber<"DIALOG_VERSION">().value_or(kNewestBehaviour); asked >= 0) return asked;
  if (!l_KYTDialog::IsCapture()) return RecordLevel(kVersionLevel, kNewestBehaviour);
  StoreRecordLevel(kVersionLevel, kCapturedVersion);
  return kCapturedVersion;
}

Behaviour LoadBehaviour(int version) {
  Behaviour behaviour;
  if (version < 0) {
    for (const char* name : kNewestSwitches) behaviour.switches.push_back({name, "1"});
    return behaviour;
  }

  behaviour.catalogName = std::string("DIALOG_VERSION_") + std::to_string(version);
  KYTRscCatalog catalog;
  behaviour.isAvailable = catalog.LoadRscCatalog(behaviour.catalogName) != 0;
  if (!behaviour.isAvailable) {
    Print("### Warning DIALOG_VERSION = %d but catalog '%s' is not available\r\n", version,
          behaviour.catalogName.c_str());
    return behaviour;
  }

  Print("### Info DIALOG_VERSION = %d\r\n", version);
  for (const KYTString& name : catalog.GetCatalogKeys()) {
    KYTString value;
    catalog.GetCatalogRsc(name, value);
    behaviour.switches.push_back({name, value});
  }
  return behaviour;
}

const Behaviour& TheBehaviour() {
  static const Behaviour& behaviour = *new Behaviour(LoadBehaviour(ChooseVersion()));  // Outlives static destructors.
  return behaviour;
}

/// A behaviour switch, read once: the catalog is read once for the process, so the value cannot change, and painting
/// asks some of them for every window, which would print a missing key's warning each time.
template <SwitchName kName>
bool IsOn() {
  static const bool isOn = [] {
    int value = 0;
    return l_KYTDlgVersioning::GetIntegerValue(kName.text, value) && value >= 1;
  }();
  return isOn;
}

/// Only version 6 of the common controls takes the combo box over from the system. Wine's reports 5.81 all the same.
bool IsComboBoxRedirected() {
  ACTCTX_SECTION_KEYED_DATA found = {};
  found.cbSize = sizeof found;
  return FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_WINDOW_CLASS_REDIRECTION, L"ComboBox", &found);
}

bool HasThemedControls() {
  auto* getVersion = FindExport<HRESULT(DLLVERSIONINFO*)>(GetModuleHandleW(L"ComCtl32.dll"), "DllGetVersion");
  if (!getVersion) return false;

  DLLVERSIONINFO version = {};
  version.cbSize = sizeof version;
  if (SUCCEEDED(getVersion(&version)) && (version.dwMajorVersion >= kThemedControlsVersion || IsComboBoxRedirected())) {
    return true;
  }
  Print("Warning: this application does not use Microsoft Common Controls 6.0 or above.\r\n");
  return false;
}

}  // namespace

int l_KYTDlgVersioning::GetStringValue(const char* name, KYTString& value) {
  const Behaviour& behaviour = TheBehaviour();
  if (!behaviour.isAvailable || !name) return 0;

  const auto found = std::ranges::find(behaviour.switches, KYTString(name), &Behaviour::Switch::name);
  if (found == behaviour.switches.end()) {
    Print("### Warning '%s' parameter is not available in catalog '%s'\r\n", name, behaviour.catalogName.c_str());
    return 0;
  }
  value = found->value;
  return 1;
}

int l_KYTDlgVersioning::GetIntegerValue(const char* name, int& value) {
  KYTString text;
  return GetStringValue(name, text) && KYTUnicodeString(text).ConvertToNum(&value);
}

bool l_KYTDlgVersioning::IsNewSizeOfTextUnified() {
  return IsOn<"UNIFIED_SIZE_OF_TEXT">();
}

bool l_KYTDlgVersioning::IsNewFrameLayoutActivated() {
  return IsOn<"NEW_FRAME_LAYOUT">();
}

bool l_KYTDlgVersioning::IsNewLabelLayoutActivated() {
  return IsOn<"NEW_LABEL_LAYOUT">();
}

bool l_KYTDlgVersioning::IsNewComboLayoutActivated() {
  static const bool hasThemedControls = HasThemedControls();
  return hasThemedControls && IsOn<"NEW_COMBO_LAYOUT">();
}

bool l_KYTDlgVersioning::IsNoFlickeringActivated() {
  return l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() && IsOn<"NO_FLICKERING">();
}

bool l_KYTDlgVersioning::IsNewEditorLayoutActivated() {
  return IsOn<"NEW_EDITOR_LAYOUT">();
}

bool l_KYTDlgVersioning::IsRunningQTR() {
  return IsSwitchSet<"QTR_LOG_NAME">();
}

bool l_KYTDlgVersioning::IsCapturingRecordQTR() {
  return IsRunningQTR() && IsSwitchSet<"KYTRECORDCAPTURE">();
}

bool l_KYTDlgVersioning::IsReplayingRecordQTR() {
  return IsRunningQTR() && IsSwitchSet<"KYTRECORDREPLAY">();
}

bool l_KYTDlgVersioning::IsRunningPerfoQTR() {
  return IsRunningQTR() && IsSwitchSet<"TEST_INDUS_PERFO">();
}

bool l_KYTDlgVersioning::IsRunningRecordQTR() {
  return IsCapturingRecordQTR() || IsReplayingRecordQTR();
}

void MarkWindowTransparent(HWND window, bool transparent) {
  if (!l_KYTDlgVersioning::IsNoFlickeringActivated()) {
    const LONG opaque = GetWindowLongW(window, GWL_EXSTYLE) & ~WS_EX_TRANSPARENT;
    SetWindowLongW(window, GWL_EXSTYLE, transparent ? opaque | WS_EX_TRANSPARENT : opaque);
    return;
  }
  if (transparent) {
    SetPropW(window, kTransparentProperty, reinterpret_cast<HANDLE>(1));
  } else {
    RemovePropW(window, kTransparentProperty);
  }
  if (CWnd* own = CWnd::FromHandlePermanent(window)) own->KeepSeeThroughMark(transparent);
}

bool IsWindowMarkedTransparent(HWND window) {
  if (!l_KYTDlgVersioning::IsNoFlickeringActivated())
    return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TRANSPARENT) != 0;
  // Painting asks this of every child, and a property costs a round trip to the system: the library's own mark, which
  // MarkWindowTransparent keeps beside the property, answers first.
  if (const CWnd* own = CWnd::FromHandlePermanent(window)) {
    if (const std::optional<bool> known = own->KnownSeeThroughMark()) return *known;
  }
  return GetPropW(window, kTransparentProperty) != nullptr;
}
