// What developers can ask the objects to print about themselves.

#include <utility>

#include "core/LoadTime.h"
#include "core/Trace.h"
#include "platform/objects/Ref.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/graphics/l_KYTDlgBitmap.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"

using namespace wexlorn;

// Prints one line for each icon state that has a name, and nothing unless the flag read at load
// time is set and the older bitmap code is in use.
void l_KYTDialog::TraceIconNames() const {
  if (l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated() || !AtLoad().traceIconNames) return;
  const std::pair<const KYTString*, const char*> names[] = {{&_iconNames.normal, "Default"},
                                                            {&_iconNames.focused, "Focus"},
                                                            {&_iconNames.selected, "Pressed"},
                                                            {&_iconNames.disabled, "Disabled"}};
  for (const auto& [name, type] : names) {
    // SetIconName stores "none" for an empty name, so both spellings mean that there is no icon.
    if (name->IsEmpty() || *name == "none") continue;
    const KYTUnicodeString path = l_KYTDlgBmp::GetIconPath(*name, "bmp", false);
    // A null class type is replaced by an empty text, as %s must not receive a null pointer.
    Print("%s IconName=%s DialogObjectType=%s BelongsToAToolbar=%d IconType=%s completePath=%s%s", " TraceIconNames",
          name->c_str(), GetCharType() ? GetCharType() : "", IsInToolBar() ? 1 : 0, type, path.ConvertToChar(), "\r\n");
  }
}

// Looks at the normal icon alone. It cannot be const, since GetTitle and GetShortHelp may first
// have to load the resources.
void l_KYTDialog::DumpInfoAboutIcon() {
  const KYTString& name = _iconNames.normal;
  if (name.IsEmpty() || name == "none") return;
  KYTUnicodeString path;
  if (l_KYTDlgBitmapAPI::IsNewBitmapAPIActivated()) {
    const auto image = Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmapCollection::GetBitmap(name));
    // With the newer bitmap code, a name without an image prints nothing. The older branch prints
    // the block without such a test.
    if (!image) return;
    path = image->GetFilePath();
  } else {
    path = l_KYTDlgBmp::GetIconPath(name, "bmp", false);
  }
  Print("-----------------------------------------------\n");
  Print(" Dialog Object Internal Name :%s\n", _name.c_str());
  Print(" Title :%s\n", GetTitle().ConvertToChar());
  Print(" Short Help :%s\n", GetShortHelp().ConvertToChar());
  Print(" Icon Path :%s\n", path.ConvertToChar());
}
