#pragma once

#include <string>

#include "platform/Win32.h"
#include "platform/objects/Ref.h"
#include "platform/text/KYTUnicodeString.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/Api.h"
#include "wexlorn/graphics/l_KYTDlgBitmap.h"

/// A mouse cursor, and the registry that gives each its id. The same request always gives the same id, and a refused
/// one gives 0. No file is read before the cursor is first needed. For the UI thread only.
class WEXLORN_API l_KYTDlgCursor {
 public:
  /// The standard cursors have the ids from 1 to this.
  static constexpr unsigned long kStandardCount = 65;

  static void Initialize();
  /// Deletes every cursor, for good: afterwards each request is refused.
  static void Cleanup();

  /// By icon name, of which an extension is ignored. A name with a folder is refused.
  static unsigned long GetCursor(const KYTUnicodeString& name);
  static unsigned long GetCursorFromFile(const KYTUnicodeString& name, int hotX, int hotY);
  /// From a picture of at most 32 x 32 characters, as for `l_KYTDlgBitmap::CreateCursorBitmap`.
  static unsigned long GetCursorFromSDSBuffer(const char* picture, int width, int height, int hotX, int hotY,
                                              unsigned color1 = 0, unsigned color2 = 0);
  /// Null for an unknown id.
  static l_KYTDlgCursor* GetCursor(unsigned long id);
  static HCURSOR GetNativeHiddenCursor() { return nullptr; }

  l_KYTDlgCursor(const l_KYTDlgCursor&) = delete;
  l_KYTDlgCursor& operator=(const l_KYTDlgCursor&) = delete;

  /// Both stay the cursor's own, and are null when there is no image.
  HCURSOR GetNativeCursor();
  l_KYTDlgBitmap* GetCursorBitmap();
  /// As `l_KYTDlgBitmap::GetPixels`; does nothing when there is no image.
  void GetCursorImage(int& width, int& height, int& hotX, int& hotY, unsigned char*& pixels);

 private:
  /// An icon name, or else a picture.
  struct Source {
    KYTUnicodeString name = {};
    std::string picture = {};
    int width = -1;
    int height = -1;
    POINT hotSpot = {-1, -1};
    unsigned color1 = 0;
    unsigned color2 = 0;
  };

  l_KYTDlgCursor(unsigned long id, Source source);
  virtual ~l_KYTDlgCursor() = default;

  static unsigned long Find(const KYTUnicodeString& key);
  static unsigned long FindOrAdd(const KYTUnicodeString& key, Source source);
  unsigned long GetCursorID() const { return _id; }
  l_KYTDlgBitmap* MakeImage() const;

  unsigned long _id;
  Source _source;
  wexlorn::Ref<l_KYTDlgBitmap> _image;
  wexlorn::UniqueCursor _native;
  bool _nativeMade = false;
};

/// The id of a cursor that shows an icon, with a hot spot in the icon's pixels; 0 when refused.
WEXLORN_API unsigned long KYTDlgDefCur(int hotX, int hotY, const KYTUnicodeString& fileName);

/// The id of a picture cursor; 0 when refused. A colour is three bytes, red, green and blue, or null for the default.
WEXLORN_API unsigned long KYTDlgDefCur(int width, int height, int hotX, int hotY, const char* picture,
                                       const unsigned char* color1, const unsigned char* color2);
