/*
 * Fills a dialog's title, help, mnemonic and icon names from catalogs that the dialog or its
 * fathers hold. Lookups go through SearchCatalogOwners, which climbs the fathers and then asks
 * them from the outside in, while the bits of _resources record what was found. Loading happens on
 * demand through EnsureResources. Adding a catalog clears those bits in the whole subtree and
 * reloads the dialogs that are already built.
 */
#include <memory>
#include <utility>
#include <vector>

#include "core/Catalogs.h"
#include "core/Trace.h"
#include "platform/system/Process.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/core/l_KYTDialog.h"

using namespace wexlorn;

// Made on first use, so a null _catalogs means that no catalog was added; SearchCatalogOwners and
// the lookups test for that.
l_KYTDialog::Catalogs& l_KYTDialog::OwnCatalogs() {
  if (!_catalogs) _catalogs = std::make_unique<Catalogs>();
  return *_catalogs;
}

void l_KYTDialog::AddResourcePath(const KYTMsgCatalog& catalog, const KYTString& prefix) {
  OwnCatalogs().messages.push_back({catalog, prefix});
  // Comes after the push, because built dialogs reload at once in here and must already find the
  // new catalog.
  deleteResources();
}

void l_KYTDialog::AddResourcePath(const KYTRscCatalog& catalog, const KYTString& prefix) {
  OwnCatalogs().resources.push_back({catalog, prefix});
  deleteResources();
}

void l_KYTDialog::AddResourcePath(const KYTString& catalogName, const KYTString& prefix) {
  // One name may stand for a message catalog, a resource catalog or both, so each kind is tried by
  // itself. When neither loads, nothing is added.
  if (KYTMsgCatalog messages; messages.LoadMsgCatalog(catalogName))
    OwnCatalogs().messages.push_back({messages, prefix});
  if (KYTRscCatalog values; values.LoadRscCatalog(catalogName)) OwnCatalogs().resources.push_back({values, prefix});
  deleteResources();
}

// Asks lookUp from the outermost catalog owner inwards and returns the first nonzero answer, or 0.
// An outer dialog's entry thus wins over one nearer to this dialog.
int l_KYTDialog::SearchCatalogOwners(const KYTString& key, const CatalogLookUp& lookUp) {
  if (HasStyle(KYTDlgNoExternResource) || !_object) return 0;

  // Most dialogs have no catalog at all, and then no key needs to be spelt out.
  const auto fatherOf = [](const l_KYTDialog* letter) {
    KYTDialog* father = letter->_fatherObject.Get();
    return father ? father->GetLetterObject() : nullptr;
  };
  l_KYTDialog* outermost = nullptr;
  for (l_KYTDialog* letter = this; letter; letter = fatherOf(letter)) {
    // The climb goes on to the top without a break, so the last match is the outermost owner.
    if (letter->_catalogs || letter->_object->GetResourceFilename(0)) outermost = letter;
  }
  if (!outermost) return 0;

  std::vector<std::pair<l_KYTDialog*, KYTString>> owners = {{this, key}};
  while (owners.back().first != outermost) {
    auto [child, path] = owners.back();
    // Each step outwards puts the child's resource ID in front. For "Title" on a dialog "Ok" in a
    // father "Panel", the father is asked for "Ok.Title" and the grandfather for "Panel.Ok.Title".
    owners.emplace_back(fatherOf(child), child->GetResourceID() + "." + path);
  }
  for (auto owner = owners.rbegin(); owner != owners.rend(); ++owner) {
    if (const int answer = lookUp(*owner->first, owner->second)) return answer;
  }
  return 0;
}

bool l_KYTDialog::getResourceValue(const KYTString& key, KYTUnicodeString& value, KYTUnicodeString* parameters) {
  return SearchCatalogOwners(key, [&](l_KYTDialog& owner, const KYTString& path) {
    if (owner._catalogs) {
      for (auto& [catalog, prefix] : owner._catalogs->messages) {
        if (getCatalogResourceValue(&catalog, prefix + "." + path, value, parameters)) return true;
      }
    }
    // File names come after the owner's added catalogs, and a null name ends them.
    for (int index = 0; const char* name = owner._object->GetResourceFilename(index); ++index) {
      if (getCatalogResourceValue(name, path, value, parameters)) return true;
    }
    return false;
  });
}

int l_KYTDialog::getResource(const KYTString& key, KYTString& value, KYTString* parameters, int count) {
  return SearchCatalogOwners(key, [&](l_KYTDialog& owner, const KYTString& path) {
    if (owner._catalogs) {
      for (const auto& [catalog, prefix] : owner._catalogs->resources) {
        if (const int answer = catalog.GetCatalogRsc(prefix + "." + path, value, parameters, count)) return answer;
      }
    }
    for (int index = 0; const char* name = owner._object->GetResourceFilename(index); ++index) {
      if (const int answer = KYTRscCatalog::BuildResource(name, path, value, parameters, count)) return answer;
    }
    return 0;
  });
}

bool l_KYTDialog::getCatalogResourceValue(const char* catalogName, const KYTString& key, KYTUnicodeString& value,
                                          KYTUnicodeString* parameters) {
  KYTMsgCatalog catalog;
  if (catalog.LoadMsgCatalog(catalogName)) return getCatalogResourceValue(&catalog, key, value, parameters);
  if (KYTDevelopmentStage()) {
    PrintError("Warning: cannot load Catalog: %s\n", catalogName);
    PrintError("         %s\n", catalog.GetError());
  }
  return false;
}

bool l_KYTDialog::getCatalogResourceValue(KYTMsgCatalog* catalog, const KYTString& key, KYTUnicodeString& value,
                                          KYTUnicodeString* parameters) {
  const KYTMsg message = catalog ? catalog->GetCatalogMsg(key) : KYTMsg();
  // A message that needs parameters counts as not found when none are given, so value stays
  // untouched and the search goes on.
  if (message.IsEmpty() || (message.GetNbParameters() > 0 && !parameters)) return false;
  value = message.BuildMessage(parameters);
  return true;
}

void l_KYTDialog::EnsureResources() {
  if (_resources == 0) loadResources();
}

bool l_KYTDialog::LoadText(const KYTString& key, KYTUnicodeString& text, std::uint32_t resource) {
  if (!getResourceValue(key, text)) return false;
  _resources |= resource;
  return true;
}

void l_KYTDialog::loadResources() {
  if (HasResource(Resource::Loaded)) return;
  // Set before the searches, so that a dialog for which nothing is found still has nonzero
  // _resources and EnsureResources does not search again.
  _resources |= Resource::Loaded;

  if (LoadText("Title", _title, Resource::Title) && _built) RequestChange(Change::Title);
  LoadText("Help", _help, Resource::Help);

  const bool hasHelpBubbles = IsAnyOf(Kind::Control, Kind::Box, Kind::Bar);
  if (hasHelpBubbles) {
    LoadText("ShortHelp", _shortHelp, Resource::ShortHelp);
    LoadText("LongHelp", _longHelp, Resource::LongHelp);
  }
  if (KYTUnicodeString text; IsAnyOf(Kind::Menu, Kind::MenuItem) && LoadText("Mnemonic", text, Resource::Mnemonic)) {
    // Only the first character counts: "Open" gives 'O'.
    _mnemonic = text[0];
    _changes |= Change::Mnemonic;
  }
  if (IsAnyOf(Kind::Label, Kind::PushButton, Kind::RadioButton, Kind::CheckButton, Kind::Document, Kind::MenuItem,
              Kind::SubMenu, Kind::TabPage)) {
    LoadIconNames();
  }
  if (IsAnyOf(Kind::MenuItem, Kind::Control)) LoadAccelerator();
  if (hasHelpBubbles) {
    if (getResource("LongHelpIconName", _longHelpIconName)) _resources |= Resource::LongHelpIconName;
    if (KYTString id; getResource("LongHelpId", id)) {
      _longHelpId = id;
      _resources |= Resource::LongHelpId;
    }
  }
}

void l_KYTDialog::LoadIconNames() {
  // Without a normal icon the other three names are not looked up.
  if (!getResource("Icon", _iconNames.normal)) return;
  _resources |= Resource::Icon;
  _changes |= Change::Icon;
  if (!KeepsOnlyNormalIcon()) {
    getResource("IconSel", _iconNames.selected);
    getResource("IconFocus", _iconNames.focused);
    getResource("IconDisabled", _iconNames.disabled);
  }
  TraceIconNames();
}

// Clears the found bits of the subtree, children first. A dialog not yet built stops there and
// loads at the next EnsureResources; a built one reloads now. Texts loaded earlier stay until a
// new one overwrites them.
void l_KYTDialog::deleteResources() {
  ForEachChild(&l_KYTDialog::deleteResources);
  _resources = 0;
  if (!_built) return;
  loadResources();
  if (!IsUpToDateItself()) registerDifferUpdate();
}

bool l_KYTDialog::IsIgnored(const char* className, const char* methodName, std::uint32_t resource) {
  // The bits tell nothing until a load has run, so it comes first.
  EnsureResources();
  if (!HasResource(resource)) return false;
  if (_object && KYTDevelopmentStage() && !IsCapture() && !IsReplay()) {
    PrintError("Warning: %s::%s ignored on %s, already defined in a resource file\n", className, methodName,
               _name.c_str());
  }
  return true;
}
