#include "wexlorn/windows/MarkWindowAsUnpinnable.h"

#include <propsys.h>

#include "core/Switches.h"
#include "platform/wnd/ComPtr.h"

using namespace wexlorn;

namespace {

/// {9F4C2855-9F79-4B39-A8D0-E1D42DE1D5F3}, 9: the shell's "prevent pinning" of an application's windows.
constexpr PROPERTYKEY PKEY_AppUserModel_PreventPinning = {
    {0x9F4C2855, 0x9F79, 0x4B39, {0xA8, 0xD0, 0xE1, 0xD4, 0x2D, 0xE1, 0xD5, 0xF3}}, 9};
/// What the call answers when the shell has no property stores for windows.
constexpr HRESULT kNoPropertyStores = -1;

using PropertyStoreForWindow = HRESULT(WINAPI*)(HWND, REFIID, void**);

}  // namespace

HRESULT MarkWindowAsUnpinnable(HWND window) {
  static const bool off = IsSwitchSet<"KYTDlgMarkWindowAsUnpinnableOFF">();
  if (off) return E_NOTIMPL;
  const HMODULE shell = GetModuleHandleW(L"Shell32");
  const auto storeFor = shell ? reinterpret_cast<PropertyStoreForWindow>(
                                    reinterpret_cast<void*>(GetProcAddress(shell, "SHGetPropertyStoreForWindow")))
                              : nullptr;
  if (!storeFor) return kNoPropertyStores;
  ComPtr<IPropertyStore> store;
  const HRESULT found = storeFor(window, IID_IPropertyStore, store.PutVoid());
  if (FAILED(found) || !store) return found;
  PROPVARIANT value{};
  value.vt = VT_BOOL;
  value.boolVal = VARIANT_TRUE;
  return store->SetValue(PKEY_AppUserModel_PreventPinning, value);
}
