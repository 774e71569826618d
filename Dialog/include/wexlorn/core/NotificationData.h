#pragma once

// What notifications carry. Each notification class derives from one of these, besides KYTNotification.

#include <string>
#include <utility>

#include "platform/Win32.h"
#include "platform/text/KYTString.h"
#include "platform/text/KYTUnicodeString.h"

class KYTDialog;
class KYTDlgTreeItem;

namespace wexlorn {

struct NoData {};

/// One step of a drag. Effects are sets of DROPEFFECT_ bits, and the key state is a set of MK_ bits.
struct DragData {
  KYTDialog* source = nullptr;
  KYTDialog* target = nullptr;
  int x = 0;  ///< In the target's client coordinates.
  int y = 0;
  unsigned long allowedEffects = 0;
  unsigned long dropEffect = 0;
  unsigned long keyState = 0;
};

struct GiveFeedbackData {
  int x = 0;  ///< In screen coordinates.
  int y = 0;
  unsigned long effect = 0;
  unsigned long result = DRAGDROP_S_USEDEFAULTCURSORS;  ///< Returned to OLE; a callback may change it.
};

struct QueryContinueDragData {
  unsigned long keyState = 0;
};

class ListDropData {
 public:
  /// The line under the drop, or -1.
  int GetDropIndex() const { return _index; }
  void SetDropIndex(int index) { _index = index; }

 private:
  int _index = -1;
};

/// The item of a tree that was just selected or deselected.
class TreeItemData {
 public:
  KYTDlgTreeItem* GetItem() const { return _item; }
  void SetItem(KYTDlgTreeItem* item) { _item = item; }

 private:
  KYTDlgTreeItem* _item = nullptr;
};

class DroppedFileData {
 public:
  DroppedFileData() = default;
  explicit DroppedFileData(KYTUnicodeString path) : _path(std::move(path)) {}

  const KYTUnicodeString& GetDroppedFile() const { return _path; }

 private:
  KYTUnicodeString _path;
};

class UrlData {
 public:
  UrlData() = default;
  explicit UrlData(KYTUnicodeString url) : _url(std::move(url)) {}

  const KYTUnicodeString& GetUrl() const { return _url; }

 private:
  KYTUnicodeString _url;
};

class JavaScriptData : public UrlData {
 public:
  JavaScriptData() = default;
  JavaScriptData(KYTUnicodeString url, const char* data, int length) : UrlData(std::move(url)) {
    if (data && length > 0) _data.assign(data, length);
  }

  /// The notification's own zero-terminated copy; null when there is no data.
  const char* GetData() const { return _data.empty() ? nullptr : _data.c_str(); }
  int GetDataLength() const { return static_cast<int>(_data.size()); }

 private:
  std::string _data;
};

class PopupOpenData {
 public:
  PopupOpenData() = default;
  PopupOpenData(KYTUnicodeString contextUrl, KYTUnicodeString popupUrl)
      : _contextUrl(std::move(contextUrl)), _popupUrl(std::move(popupUrl)) {}

  const KYTUnicodeString& GetContextUrl() const { return _contextUrl; }
  const KYTUnicodeString& GetPopupUrl() const { return _popupUrl; }

 private:
  KYTUnicodeString _contextUrl;
  KYTUnicodeString _popupUrl;
};

class StateChangeData {
 public:
  StateChangeData() = default;
  StateChangeData(int commandId, bool commandState) : _commandId(commandId), _commandState(commandState) {}

  int GetCommandId() const { return _commandId; }
  bool GetCommandState() const { return _commandState; }

 private:
  int _commandId = 0;
  bool _commandState = false;
};

/// What the dialog-box checker and its commands tell each other.
class CheckerData {
 public:
  void SetCaptureFile(const KYTUnicodeString& file) { _captureFile = file; }
  KYTUnicodeString& GetCaptureFile() { return _captureFile; }
  void SetReplayFile(const KYTUnicodeString& file) { _replayFile = file; }
  KYTUnicodeString& GetReplayFile() { return _replayFile; }
  void SetUpdateMode(unsigned char mode) { _updateMode = mode; }
  unsigned char GetUpdateMode() const { return _updateMode; }
  void SetComparisonReturnCode(unsigned char code) { _comparisonReturnCode = code; }
  unsigned char GetComparisonReturnCode() const { return _comparisonReturnCode; }

 private:
  KYTUnicodeString _captureFile;
  KYTUnicodeString _replayFile;
  unsigned char _updateMode = 0;
  unsigned char _comparisonReturnCode = 0;
};

}  // namespace wexlorn
