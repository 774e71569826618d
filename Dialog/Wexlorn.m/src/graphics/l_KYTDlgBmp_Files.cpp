/*
 * Builds and searches the table that maps icon file names to the folders holding them.
 * CompileGraphicPath walks the graphic path and has IconTable::Scan register the icon files of
 * each folder; InitIconList installs the result, and the first lookup triggers this through
 * ScannedTable. GetIconEntry finds an entry, and GetDirectory turns its stored number back into a
 * folder. Entry pointers stay valid until the table is replaced or dropped.
 */
#include <algorithm>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "graphics/IconTable.h"
#include "graphics/ImageFiles.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/core/KYTDialogProtected.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"

using namespace wexlorn;

namespace {

constexpr int kLongestFolder = 252;
constexpr std::size_t kMostEntries = DlgFileEntry::kNone;

constexpr std::size_t kExtensionLength = 4;

struct IconTable {
  void Scan(const KYTUnicodeString& folder, bool smallSize, GraphicPathWalk& walk);

  std::vector<KYTUnicodeString> folders;
  std::map<KYTString, DlgFileEntry> entries;
};

bool IsIconFile(std::wstring_view name) {
  constexpr std::wstring_view kBmp = L".bmp";
  return name.size() > kBmp.size() && (name.ends_with(kBmp) || name.ends_with(L".png"));
}

void IconTable::Scan(const KYTUnicodeString& folder, bool smallSize, GraphicPathWalk& walk) {
  if (std::ranges::count(folders, folder) != 0) return;
  folders.push_back(folder);
  const auto names = ListFolder(folder);
  if (!names) return;
  for (const KYTUnicodeString& wideName : *names) {
    if (!IsIconFile(wideName.View())) continue;
    if (!walk.Takes(wideName.View().substr(0, wideName.View().size() - kExtensionLength))) continue;
    const KYTString name = wideName.ToKYTString();
    if (entries.size() == kMostEntries && !entries.contains(name)) return;
    DlgFileEntry& entry = entries.try_emplace(name, DlgFileEntry{name}).first->second;
    std::uint16_t& index = smallSize ? entry.smallFolder : entry.normalFolder;
    // The first folder to offer a file wins, separately for each size. Numbers start at 1: the
    // third folder gets 3, and GetDirectory reads folders[2].
    if (index == DlgFileEntry::kNone) index = static_cast<std::uint16_t>(folders.size());
  }
}

IconTable CompileGraphicPath() {
  IconTable table;
  GraphicPathWalk walk;
  walk.ForEachFolder([&](const KYTUnicodeString& folder, bool shipped) {
    if (folder.GetLengthInChar() > kLongestFolder && !shipped) return;
    // Since earlier folders win, the order of these calls is the priority. When small icons are
    // preferred, the small folder is registered as a normal one and so beats "normal".
    table.Scan(KYTMakePath(folder, "small"), !PrefersSmallIcons(), walk);
    table.Scan(KYTMakePath(folder, "normal"), false, walk);
    if (l_KYTDlgBmp::PngActivated()) table.Scan(KYTMakePath(folder, "large"), false, walk);
    table.Scan(folder, false, walk);
  });
  return table;
}

IconTable& ActiveTable() {
  static auto& table = *new IconTable;  // Outlives static destructors.
  return table;
}

IconTable& ScannedTable() {
  static bool scanned = false;
  if (!std::exchange(scanned, true)) l_KYTDlgBmp::InitIconList();
  return ActiveTable();
}

}  // namespace

void wexlorn::DropIconTable() {
  ActiveTable() = {};
}

void l_KYTDlgBmp::InitIconList() {
  IconTable table = CompileGraphicPath();
  // A scan that finds no icons leaves the present table in place.
  if (!table.entries.empty()) ActiveTable() = std::move(table);
}

DlgFileEntry* l_KYTDlgBmp::GetIconEntry(const KYTString& fileName) {
  auto& entries = ScannedTable().entries;
  const auto found = entries.find(fileName);
  return found == entries.end() ? nullptr : &found->second;
}

KYTUnicodeString l_KYTDlgBmp::GetDirectory(const DlgFileEntry& entry, bool smallSize) {
  // A small request falls back to the normal folder, but not the other way round: a normal request
  // for an icon known just in small size yields an empty string.
  const std::size_t index =
      smallSize && entry.smallFolder != DlgFileEntry::kNone ? entry.smallFolder : entry.normalFolder;
  const auto& folders = ActiveTable().folders;
  return index >= 1 && index <= folders.size() ? folders[index - 1] : KYTUnicodeString();
}

KYTUnicodeString l_KYTDlgBmp::GetIconPath(const KYTString& name, const char* extension, bool smallSize) {
  KYTString fileName;
  AddSuffix(name, extension, fileName);
  const DlgFileEntry* entry = GetIconEntry(fileName);
  const KYTUnicodeString folder = entry ? GetDirectory(*entry, smallSize) : KYTUnicodeString();
  return folder.IsEmpty() ? folder : KYTMakePath(folder, fileName);
}

void l_KYTDlgBmp::GetIconCompletePath(const char* name, const char* extension, int smallSize, char* path) {
  if (path) CopyPath(GetIconPath(name, extension, smallSize), path);
}

// The names include their extensions. The caller owns the array and must free it with delete[].
void l_KYTDlgBmp::GetIconList(int& count, KYTString*& names) {
  const auto& entries = ScannedTable().entries;
  count = static_cast<int>(entries.size());
  names = new KYTString[entries.size()];
  std::ranges::transform(entries, names, [](const auto& entry) { return entry.first; });
}

void l_KYTDlgBmp::AddSuffix(const KYTString& name, const KYTString& extension, KYTString& fileName) {
  fileName = extension.IsEmpty() || HasExtension(name, extension) ? name : name + "." + extension;
}

bool l_KYTDlgBmp::PngActivated() {
  return l_KYTInteractiveApplication::KYTPngIconManagement();
}

// Leaves the last name tried in fileName. Where PNG has no priority, bmpFirst turns a found BMP
// into null, which tells PriorityBmpPng that the PNG is not wanted.
DlgFileEntry* l_KYTDlgBmp::GetFileEntryFromPriorityFormat(const KYTString& name, KYTString& fileName, bool bmpFirst) {
  const auto find = [name, &fileName](const char* extension) {
    AddSuffix(name, extension, fileName);
    return GetIconEntry(fileName);
  };
  if (KYTDialogProtected::PngPriorityOnBmp()) {
    DlgFileEntry* png = find("png");
    return png ? png : find("bmp");
  }
  if (DlgFileEntry* bmp = find("bmp")) return bmpFirst ? nullptr : bmp;
  return find("png");
}

// True if the PNG is to be used: with both a.bmp and a.png present it depends on PngPriorityOnBmp,
// with a.png alone it is true either way.
bool l_KYTDlgBmp::PriorityBmpPng(const KYTString& name) {
  KYTString fileName;
  return GetFileEntryFromPriorityFormat(name, fileName, true) && !fileName.View().ends_with(".bmp");
}

// Makes the small folder the normal one where it was scanned first: small 1 and normal 2 give
// normal 1, while small 5 and normal 2 change nothing. The group moves along, because its images
// came from that folder.
void l_KYTDlgBmp::SwitchSearchPriorityFromNormalToSmall() {
  for (auto& [name, entry] : ActiveTable().entries) {
    // No folder at all has the largest index.
    if (entry.smallFolder >= entry.normalFolder) continue;
    entry.normalFolder = entry.smallFolder;
    entry.normalGroup = entry.smallGroup;
  }
}
