// The module's registration table: what the object model learns of this library when it loads.
#include <array>

#include "layout/KYTEDialogAttachInfo.h"
#include "platform/objects/KYTFillDictionary.h"
#include "platform/objects/KYTOMModule.h"
#include "wexlorn/introspection/StyleBoxing.h"
#include "wexlorn/windows/KYTDlgMDICommands.h"

namespace {

using Entry = KYTOMModuleInfo::Entry;

// One instantiation per box class gives a plain function of the type the table holds. Like the
// other entries, it hands the module back unchanged.
template <class Box>
KYTOMModule* RegisterStyleBox(KYTOMModule* module) {
  // The lambda captures nothing, so it can stand as a plain function pointer. It fills in the null
  // outer object that CreateInterface takes as its second argument.
  KYTFillDictionary::Register(Box::MetaObject(), KYTISYPValues::MetaObject(),
                              [](KYTBaseUnknown* component) { return Box::CreateInterface(component, nullptr); });
  return module;
}

KYTOMModule* RegisterGatherAllTabs(KYTOMModule* module) {
  // This command is registered under a string, not a meta object, so the spelling here is the key
  // by which it is known.
  KYTFillDictionary::Register("KYTDlgMDIGatherAllTabs", fctCreateKYTDlgMDIGatherAllTabs);
  return module;
}

KYTOMModule* RegisterGlobalTile(KYTOMModule* module) {
  // As with the other command, the string is the key and must stay as it is.
  KYTFillDictionary::Register("KYTDlgMDIGlobalTile", fctCreateKYTDlgMDIGlobalTile);
  return module;
}

KYTOMModule* RegisterAttachInfo(KYTOMModule* module) {
  // Pairs the implementing class with the interface and the function that creates the tie between
  // them.
  KYTFillDictionary::Register(KYTEDialogAttachInfo::MetaObject(), KYTIDialogAttachInfo::MetaObject(),
                              CreateTIEKYTIDialogAttachInfoKYTEDialogAttachInfo);
  return module;
}

KYTOMModule* RegisterAttachInfoIdentifier(KYTOMModule* module) {
  // Registers the interface's identifier with its meta object; no creation function is involved.
  KYTFillDictionary::Register(IID_KYTIDialogAttachInfo, KYTIDialogAttachInfo::MetaObject());
  return module;
}

// Tools that read the module find the table by its section; the null slots mark its ends.
[[gnu::section("qzyom"), gnu::used]] constinit const std::array<Entry, 29> kRegistrationTable = {
    nullptr,
    RegisterStyleBox<KYTBoxingOfKYTDlgBox__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgCheckButton__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgCombo__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgContextualMenu__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgDialog__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgDocument__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgEditor__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgFrame__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgIconBox__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgLabel__Style>,
    RegisterGatherAllTabs,
    RegisterGlobalTile,
    RegisterStyleBox<KYTBoxingOfKYTDlgMultiList__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgPushButton__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgRadioButton__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgScrollBar__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgSelectorList__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgSeparator__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgSlider__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgSpinner__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgSplitter__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgSubMenu__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgTabContainer__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgToolBar__Style>,
    RegisterStyleBox<KYTBoxingOfKYTDlgWindow__Style>,
    RegisterAttachInfo,
    RegisterAttachInfoIdentifier,
    nullptr,
};

// Takes the addresses of the first and the last slot, both null, and not one past the end. The
// table is constant-initialised, so its entries are in place before this constructor runs. A new
// entry must go between the null slots and needs the array size raised: a size too small does not
// compile, and one too large leaves extra null slots at the end.
const KYTOMModule kModule({&kRegistrationTable.front(), &kRegistrationTable.back()});

}  // namespace
