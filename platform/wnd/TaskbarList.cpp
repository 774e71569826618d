/*
 * Stores the list only after both creation and HrInit succeed, so a failed attempt releases its
 * object and leaves `list` null.
 */
#include "platform/wnd/TaskbarList.h"

#include "platform/wnd/ComPtr.h"

namespace wexlorn {

ITaskbarList3* SystemTaskbarList() {
  static auto& list = *new ComPtr<ITaskbarList3>;
  if (!list) {
    ComPtr<ITaskbarList3> made;
    if (SUCCEEDED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_ALL, IID_PPV_ARGS(made.Put()))) &&
        SUCCEEDED(made->HrInit())) {
      list = made;
    }
  }
  return list.Get();
}

}  // namespace wexlorn
