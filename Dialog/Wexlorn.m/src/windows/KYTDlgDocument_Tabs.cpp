// The tab-group operations of the main window for privileged callers, and the commands that run two of them by name.
#include <new>

#include "wexlorn/application/KYTInteractiveApplication.h"
#include "wexlorn/core/Pairing.h"
#include "wexlorn/windows/KYTDlgDocument.h"
#include "wexlorn/windows/KYTDlgMDICommands.h"
#include "wexlorn/windows/l_KYTDlgDocument.h"
#include "windows/DocumentLetter.h"

using namespace wexlorn;

namespace {

/// The application's main window, when it is a document.
KYTDlgDocument* MainDocument() {
  KYTInteractiveApplication* application = KYTInteractiveApplicationProtected::GetApplication();
  KYTDialog* main = application ? KYTInteractiveApplicationProtected::GetMainWindow(application) : nullptr;
  return main && main->IsAKindOf(KYTDlgDocument::ClassName()) ? static_cast<KYTDlgDocument*>(main) : nullptr;
}

}  // namespace

void KYTDlgDocumentProtected::ExtendedTile(KYTDlgDocument* document, KYTDlgDialog** dialogs, int count, int mode) {
  if (l_KYTDlgDocument* letter = DocumentLetterOf(document)) letter->ExtendedTile(dialogs, count, mode);
}

void KYTDlgDocumentProtected::GlobalTile(KYTDlgDocument* document) {
  if (l_KYTDlgDocument* letter = DocumentLetterOf(document)) letter->GlobalTile();
}

void KYTDlgDocumentProtected::MDITabNewGroup(KYTDlgDocument* document, bool vertical) {
  if (l_KYTDlgDocument* letter = DocumentLetterOf(document)) letter->MDITabNewGroup(vertical);
}

bool KYTDlgDocumentProtected::IsNewTabGroupAuthorized(KYTDlgDocument* document, bool vertical) {
  const l_KYTDlgDocument* letter = DocumentLetterOf(document);
  return letter && letter->IsNewTabGroupAuthorized(vertical);
}

void KYTDlgDocumentProtected::MoveChildrenInOneGroup(KYTDlgDocument* document, bool onlyWhenHorizontal) {
  if (l_KYTDlgDocument* letter = DocumentLetterOf(document)) letter->MoveChildrenInOneGroup(onlyWhenHorizontal);
}

KYTDlgDialog* KYTDlgDocumentProtected::UseHiddenMDITab(KYTDlgDocument* document, bool use) {
  l_KYTDlgDocument* letter = DocumentLetterOf(document);
  return letter ? letter->UseHiddenMDITab(use) : nullptr;
}

KYTDlgCursorDefinitionChangedNotification* KYTDlgDocumentProtected::GetCreateNewTabGroupCapabilityChangedNotification(
    KYTDlgDocument* document) {
  return DocumentLetterOf(document) ? l_KYTDlgDocument::GetCreateNewTabGroupCapabilityChangedNotification() : nullptr;
}

// The commands

WEXLORN_DEFINE_CLASS(KYTDlgMDIGatherAllTabs, KYTCommand)
WEXLORN_DEFINE_CLASS(KYTDlgMDIGlobalTile, KYTCommand)

KYTDlgMDIGatherAllTabs::KYTDlgMDIGatherAllTabs() : KYTCommand(nullptr, ClassName()) {
  KYTDlgDocumentProtected::MoveChildrenInOneGroup(MainDocument(), false);
}

KYTDlgMDIGlobalTile::KYTDlgMDIGlobalTile() : KYTCommand(nullptr, ClassName()) {
  KYTDlgDocumentProtected::GlobalTile(MainDocument());
}

KYTDlgMDIGatherAllTabs::~KYTDlgMDIGatherAllTabs() = default;
KYTDlgMDIGlobalTile::~KYTDlgMDIGlobalTile() = default;

KYTBaseUnknown* fctCreateKYTDlgMDIGatherAllTabs() {
  return new (std::nothrow) KYTDlgMDIGatherAllTabs;
}

KYTBaseUnknown* fctCreateKYTDlgMDIGlobalTile() {
  return new (std::nothrow) KYTDlgMDIGlobalTile;
}
