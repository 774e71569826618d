#pragma once

#include <string>

#include "platform/text/KYTUnicodeString.h"
#include "wexlorn/Api.h"

class COleDataObject;
class KYTBaseUnknown;
class l_KYTDialog;

/// The bridge to the module that follows the widgets in watcher mode (docs/watcher.md). Without that mode, the module
/// or its entry, an operation does nothing and answers -1, null or an empty text.
///
/// An instance spans the update of one widget, and reports the end of it.
class WEXLORN_API KYTDlgR5MWatcherObject {
 public:
  static constexpr int kNotHandled = -1;

  explicit KYTDlgR5MWatcherObject(const l_KYTDialog* letter) : _letter(letter) {}
  explicit KYTDlgR5MWatcherObject(const l_KYTDialog& letter) : _letter(&letter) {}
  ~KYTDlgR5MWatcherObject();
  KYTDlgR5MWatcherObject(const KYTDlgR5MWatcherObject&) = delete;
  KYTDlgR5MWatcherObject& operator=(const KYTDlgR5MWatcherObject&) = delete;

  static void DestroyElement(const l_KYTDialog* letter);
  /// Lets the module answer a blocking display in place of the user; `kNotHandled` when the display is to be shown.
  static int DisplayBlocked(const l_KYTDialog* letter);
  static void DisplayNonBlocking(const l_KYTDialog* letter, const KYTUnicodeString& message);
  static void UpdateDisplay();

  static void SetBusyCursor();
  static void SetCursor(unsigned int cursorId);

  /// The data of the module's own drag, which stays the module's.
  static COleDataObject* GetR5MDragObject();
  static KYTUnicodeString GetDragString();
  static void SetIsInR5MDrag(bool dragging);

  static KYTBaseUnknown* GetRegisteredObject(const std::string& name);

 private:
  const l_KYTDialog* _letter;
};

namespace wexlorn {

/// Opens the `update` of a built widget whose updates the module follows (docs/watcher.md):
/// `const WatcherUpdateScope scope(*this);`.
using WatcherUpdateScope = KYTDlgR5MWatcherObject;

}  // namespace wexlorn
