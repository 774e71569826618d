#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/KeyTable.h"
#include "wexlorn/core/Accelerator.h"
#include "wexlorn/core/Pairing.h"

using namespace wexlorn;
using keys::kKeys;

namespace {

static_assert(std::ssize(kKeys) == KYTDlgKeyCount);

constexpr std::size_t kLongestText = 80;
constexpr int kModifierPasses = 4;

constexpr std::pair<std::string_view, unsigned long> kModifierPrefixes[] = {
    {"META+", KYTDlgAlt}, {"ALT+", KYTDlgAlt}, {"SHIFT+", KYTDlgShift}, {"CTRL+", KYTDlgCtrl}};

struct Modifier {
  unsigned long bit;
  const char* text;
  unsigned long windowsBit;
};

constexpr Modifier kModifiers[] = {{KYTDlgAlt, "Alt+", WindowsLikeAccelerator::Alt},
                                   {KYTDlgCtrl, "Ctrl+", WindowsLikeAccelerator::Ctrl},
                                   {KYTDlgShift, "Shift+", WindowsLikeAccelerator::Shift}};

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return upper;
}

const keys::Key* FindKey(unsigned long code) {
  const keys::Key* key = std::ranges::find(kKeys, code & kAcceleratorKey, &keys::Key::keysym);
  return key == std::end(kKeys) ? nullptr : key;
}

}  // namespace

constinit const std::array<const char*, KYTDlgKeyCount> KYTDialog::KeyName = [] {
  std::array<const char*, KYTDlgKeyCount> names{};
  std::ranges::transform(kKeys, names.begin(), &keys::Key::name);
  return names;
}();

int l_KYTDialog::GetKeyIndex(const char* name) {
  static const auto indices = [] {
    std::unordered_map<std::string, int> byName;
    for (int index = 0; const keys::Key& key : kKeys) byName.try_emplace(UpperCase(key.name), index++);
    return byName;
  }();
  const auto found = name ? indices.find(UpperCase(name)) : indices.end();
  return found == indices.end() ? -1 : found->second;
}

unsigned long l_KYTDialog::StringToAccelerator(const KYTUnicodeString& text) {
  std::string rest = UpperCase(text.Utf8().substr(0, kLongestText));
  std::erase(rest, ' ');

  unsigned long modifiers = 0;
  for (int pass = 0; pass < kModifierPasses; ++pass) {
    for (const auto& [prefix, bit] : kModifierPrefixes) {
      if (!rest.starts_with(prefix)) continue;
      rest.erase(0, prefix.size());
      modifiers |= bit;
    }
  }
  const int index = GetKeyIndex(rest.c_str());
  return index < 0 ? 0 : modifiers | kKeys[index].keysym;
}

KYTUnicodeString& l_KYTDialog::AcceleratorToString(unsigned long code) {
  static KYTUnicodeString text;
  text = {};
  const keys::Key* key = FindKey(code);
  if (!key) return text;
  for (const Modifier& modifier : kModifiers) {
    if (code & modifier.bit) text += modifier.text;
  }
  return text += key->name;
}

int l_KYTDialog::AcceleratorToWindowsLikeAccelerator(unsigned long code, unsigned long& windowsCode) {
  const keys::Key* key = FindKey(code);
  if (!key || key->windowsKey == keys::kNoWindowsKey) return -1;

  windowsCode = key->windowsKey & ~keys::kCharacter;
  if (key->windowsKey & keys::kCharacter) windowsCode |= WindowsLikeAccelerator::Character;
  for (const Modifier& modifier : kModifiers) {
    if (code & modifier.bit) windowsCode |= modifier.windowsBit;
  }
  return static_cast<int>(key - kKeys);
}

void l_KYTDialog::StoreAccelerator(unsigned long code) {
  _accelerator = code;
  RequestChange(Change::Accelerator);
  if (_originalFather) _originalFather->UpdateHelp();
}

void l_KYTDialog::SetAccelerator(unsigned long code) {
  if (!IsIgnored("KYTDialog", "SetAccelerator", Resource::Accelerator)) StoreAccelerator(code);
}

void l_KYTDialog::SetAcceleratorString(const KYTUnicodeString& text) {
  if (IsIgnored("KYTDialog", "SetAcceleratorString", Resource::Accelerator)) return;
  if (const unsigned long code = StringToAccelerator(text)) StoreAccelerator(code);
}

void l_KYTDialog::RemoveAccelerator() {
  _accelerator = 0;
  _acceleratorRemoved = true;
  RequestChange(Change::Accelerator);
}

unsigned long l_KYTDialog::GetAccelerator() {
  EnsureResources();
  return _accelerator;
}

KYTUnicodeString& l_KYTDialog::GetAcceleratorString() {
  const unsigned long code = GetAccelerator();
  return Static ? Static->acceleratorText = AcceleratorToString(code) : Empty<KYTUnicodeString>();
}

void l_KYTDialog::LoadAccelerator() {
  KYTString text;
  if (!getResource("Accelerator", text)) return;
  _resources |= Resource::Accelerator;
  if (const unsigned long code = StringToAccelerator(text)) {
    _accelerator = code;
    _changes |= Change::Accelerator;
  }
}
