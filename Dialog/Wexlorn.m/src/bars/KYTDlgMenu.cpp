#include "wexlorn/bars/KYTDlgMenu.h"

#include "wexlorn/bars/KYTDlgContextualMenu.h"
#include "wexlorn/bars/KYTDlgMenuItem.h"
#include "wexlorn/bars/l_KYTDlgContextualMenu.h"
#include "wexlorn/bars/l_KYTDlgMenu.h"
#include "wexlorn/bars/l_KYTDlgMenuItem.h"
#include "wexlorn/core/Pairing.h"

WEXLORN_DEFINE_WIDGET(KYTDlgMenu, KYTDialog)
WEXLORN_DEFINE_WIDGET(KYTDlgBarMenu, KYTDlgMenu)
WEXLORN_DEFINE_WIDGET(KYTDlgSubMenu, KYTDlgMenu)
WEXLORN_DEFINE_WIDGET(KYTDlgContextualMenu, KYTDlgMenu)
WEXLORN_DEFINE_WIDGET(KYTDlgMenuItem, KYTDialog)
WEXLORN_DEFINE_WIDGET(KYTDlgPushItem, KYTDlgMenuItem)
WEXLORN_DEFINE_WIDGET(KYTDlgCheckItem, KYTDlgMenuItem)
WEXLORN_DEFINE_WIDGET(KYTDlgRadioItem, KYTDlgMenuItem)
WEXLORN_DEFINE_WIDGET(KYTDlgSeparatorItem, KYTDlgMenuItem)

// The menu bar

KYTDlgBarMenu::KYTDlgBarMenu(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgMenu(father, name, style) {
  MakeLetter<l_KYTDlgBarMenu>(father, name, style);
}

KYTDlgBarMenu::KYTDlgBarMenu() : KYTDlgMenu(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgBarMenu>();
}

// The sub-menu

KYTDlgSubMenu::KYTDlgSubMenu(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgMenu(father, name, style) {
  MakeLetter<l_KYTDlgSubMenu>(father, name, style);
}

KYTDlgSubMenu::KYTDlgSubMenu() : KYTDlgMenu(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgSubMenu>();
}

KYTDlgSubMenu::KYTDlgSubMenu(const KYTDlgSubMenu& other)
    : KYTDlgMenu(dynamic_cast<KYTDialog*>(other.GetFather()), other.KYTCommand::GetName(), 0),
      _isCopy(other._letter != nullptr) {
  _letter = other._letter;
}

KYTDlgSubMenu::~KYTDlgSubMenu() {
  if (_isCopy) ResetLetterObject();
}

void KYTDlgSubMenu::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

// The contextual menu

KYTDlgContextualMenu::KYTDlgContextualMenu(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgMenu(father, name, style) {
  MakeLetter<l_KYTDlgContextualMenu>(father, name, style);
  if (_letter) father->GetLetterObject()->InitContextualMenuContents(this);
}

KYTDlgContextualMenu::KYTDlgContextualMenu() : KYTDlgMenu(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgContextualMenu>();
}

void KYTDlgContextualMenu::SetStyle(const Style& style) {
  if (!_letter) return;
  Letter()->SetStyle(style.GetValue());
  AnnounceProperty("Style");
}

KYTDialog* KYTDlgContextualMenu::GetDialog() const {
  const l_KYTDialog* object = _letter ? Letter()->GetDialog() : nullptr;
  return object ? object->GetAPIObject() : nullptr;
}

KYTDlgContextualMenu* wexlorn::PublicContextualMenuOf(const l_KYTDialog* letter) {
  const l_KYTDlgContextualMenu* menu = letter ? letter->GetContextualMenu() : nullptr;
  return menu ? static_cast<KYTDlgContextualMenu*>(menu->GetAPIObject()) : nullptr;
}

const char* KYTDlgContextualMenuProtected::UltimateShowEvent() {
  return wexlorn::DeclareEvent("KYTDlgContextualMenuProtectedUltimateShowEventEvt");
}

// The items

KYTDlgPushItem::KYTDlgPushItem(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgMenuItem(father, name, style) {
  MakeLetter<l_KYTDlgPushItem>(father, name, style);
}

KYTDlgPushItem::KYTDlgPushItem() : KYTDlgMenuItem(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgPushItem>();
}

KYTDlgMenuIActivateNotification* KYTDlgPushItem::GetMenuIActivateNotification() const {
  return Notification<KYTDlgMenuIActivateNotification>();
}

KYTDlgCheckItem::KYTDlgCheckItem(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgMenuItem(father, name, style) {
  MakeLetter<l_KYTDlgCheckItem>(father, name, style);
}

KYTDlgCheckItem::KYTDlgCheckItem() : KYTDlgMenuItem(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgCheckItem>();
}

unsigned KYTDlgCheckItem::GetState() const {
  return _letter ? Letter()->GetState() : 0;
}

void KYTDlgCheckItem::SetState(unsigned state, int notify) {
  if (!_letter) return;
  ChangeAndAnnounce("State", [&] { Letter()->SetState(state, notify != 0); });
}

KYTDlgChkIModifyNotification* KYTDlgCheckItem::GetChkIModifyNotification() const {
  return Notification<KYTDlgChkIModifyNotification>();
}

KYTDlgRadioItem::KYTDlgRadioItem(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgMenuItem(father, name, style) {
  MakeLetter<l_KYTDlgRadioItem>(father, name, style);
}

KYTDlgRadioItem::KYTDlgRadioItem() : KYTDlgMenuItem(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgRadioItem>();
}

KYTDlgRadioItem::KYTDlgRadioItem(const KYTDlgRadioItem& other)
    : KYTDlgMenuItem(dynamic_cast<KYTDialog*>(other.GetFather()), other.KYTCommand::GetName(), 0),
      _isCopy(other._letter != nullptr) {
  _letter = other._letter;
}

KYTDlgRadioItem::~KYTDlgRadioItem() {
  if (_isCopy) ResetLetterObject();
}

unsigned KYTDlgRadioItem::GetState() const {
  return _letter ? Letter()->GetState() : 0;
}

void KYTDlgRadioItem::SetState(unsigned state, int notify) {
  if (!_letter) return;
  ChangeAndAnnounce("State", [&] { Letter()->SetState(state, notify != 0); });
}

KYTDlgRadIModifyNotification* KYTDlgRadioItem::GetRadIModifyNotification() const {
  return Notification<KYTDlgRadIModifyNotification>();
}

KYTDlgSeparatorItem::KYTDlgSeparatorItem(KYTDialog* father, const KYTString& name, KYTULONG64 style)
    : KYTDlgMenuItem(father, name, style) {
  MakeLetter<l_KYTDlgSeparatorItem>(father, name, style);
}

KYTDlgSeparatorItem::KYTDlgSeparatorItem() : KYTDlgMenuItem(nullptr, KYTString(), 0) {
  MakeLetterUnderHiddenRoot<l_KYTDlgSeparatorItem>();
}

KYTDlgSeparatorItem::KYTDlgSeparatorItem(const KYTDlgSeparatorItem& other)
    : KYTDlgMenuItem(dynamic_cast<KYTDialog*>(other.GetFather()), other.KYTCommand::GetName(), 0),
      _isCopy(other._letter != nullptr) {
  _letter = other._letter;
}

KYTDlgSeparatorItem::~KYTDlgSeparatorItem() {
  if (_isCopy) ResetLetterObject();
}
