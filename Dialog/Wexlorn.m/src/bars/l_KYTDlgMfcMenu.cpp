#include "wexlorn/bars/l_KYTDlgMfcMenu.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "graphics/Painting.h"
#include "platform/wnd/CDC.h"
#include "platform/wnd/SelectedObject.h"
#include "platform/wnd/UniqueHandle.h"
#include "wexlorn/application/l_KYTInteractiveApplication.h"
#include "wexlorn/bars/KYTDlgMenuItemData.h"
#include "wexlorn/bars/l_KYTDlgMenu.h"
#include "wexlorn/controls/ButtonImages.h"
#include "wexlorn/core/l_KYTDialog.h"
#include "wexlorn/graphics/l_KYTDlgBitmapAPI.h"
#include "wexlorn/graphics/l_KYTDlgBitmapCollection.h"
#include "wexlorn/graphics/l_KYTDlgBmp.h"
#include "wexlorn/graphics/l_KYTDlgGdiplusGraphics.h"
#include "wexlorn/graphics/l_KYTDlgRsc.h"

using namespace wexlorn;

namespace {

constexpr int kSeparatorSizeNewer = 6;
constexpr int kSeparatorSizeOlder = 9;
constexpr double kTouchGrowth = 1.25;
constexpr int kSkippedTrailingEntries = 3;

std::unordered_set<l_KYTDlgMfcMenu*>& LiveMenus() {
  static std::unordered_set<l_KYTDlgMfcMenu*> menus;
  return menus;
}

/// The look values that the drawing reads once.
struct Look {
  COLORREF gradientStart = l_KYTDlgRsc::GetRGBRsc("MenuStartBackgroundGradientStart.color", 255, 189, 231);
  COLORREF gradientEnd = l_KYTDlgRsc::GetRGBRsc("MenuStartBackgroundGradientEnd.color", 255, 255, 255);
  KYTUnicodeString checkIcon = KYTUnicodeString(l_KYTDlgRsc::GetString("CheckItem.icon", KYTString()));

  static const Look& Get() {
    static const Look look;
    return look;
  }
};

/// The bitmaps of the older image path that the drawing reads once: the tile of workbench entries and the check mark.
struct OlderLook {
  MaskedBitmap tile;
  MaskedBitmap check;
  CSize tileSize;
  CSize checkSize;

  OlderLook() {
    const UniqueScreenDC dc(GetDC(nullptr));
    int width = 0;
    int height = 0;
    if (l_KYTInteractiveApplication::LookY2) {
      const KYTString name = l_KYTDlgRsc::GetString("MenuStartBackground.icon", KYTString());
      if (!name.IsEmpty()) {
        l_KYTDlgBmp::ReadBmp(name, dc, &tile.image, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, width,
                             height);
        tileSize = CSize(width, height);
      }
    }
    const KYTString name = l_KYTDlgRsc::GetString("CheckItem.icon", KYTString());
    if (!name.IsEmpty()) {
      const DlgRGB black;
      l_KYTDlgBmp::ReadBmp(name, dc, &check.image, nullptr, nullptr, &check.mask, nullptr, &black, nullptr, width,
                           height);
      checkSize = CSize(width, height);
    }
  }

  static const OlderLook& Get() {
    static const OlderLook look;
    return look;
  }
};

bool HidesPrefix(const KYTDlgMenuItemData& record) {
  return record.automaticMnemonic && l_KYTDlgMenu::BrumoUIInFarEastLanguage();
}

HFONT FontOf(const KYTDlgMenuItemData& record) {
  return record.menuBar ? l_KYTDialog::hFontMenuBar : l_KYTDialog::hFontMenu;
}

DLG_FONT LibraryFontOf(const KYTDlgMenuItemData& record) {
  return record.menuBar ? DLG_FONT_MENUBAR : DLG_FONT_MENU;
}

/// How the title treats its "&" marks: each drops, and underlines the next character unless the mnemonic was chosen
/// for a far-east interface.
DLG_PREFIXMODE TitlePrefix(const KYTDlgMenuItemData& record) {
  return HidesPrefix(record) ? DLG_PREFIXMODE_HIDE : DLG_PREFIXMODE_SHOW;
}

Gdiplus::Color ColourOf(COLORREF colour) {
  return Gdiplus::Color(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

void Line(HDC dc, int left, int right, int y, int systemColour) {
  const RECT rect{left, y, right, y + 1};
  FillRect(dc, &rect, GetSysColorBrush(systemColour));
}

/// Paints the background, and answers the colour of the text.
COLORREF PaintBackground(HDC dc, const DRAWITEMSTRUCT& item, const KYTDlgMenuItemData& record) {
  const RECT& rect = item.rcItem;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  if (selected && !record.separator) {
    FillRect(dc, &rect, GetSysColorBrush(COLOR_HIGHLIGHT));
    return GetSysColor(COLOR_HIGHLIGHTTEXT);
  }
  if (!l_KYTInteractiveApplication::LookY2) {
    FillRect(dc, &rect, GetSysColorBrush(COLOR_MENU));
    return GetSysColor(COLOR_MENUTEXT);
  }
  if (record.workBench && !l_KYTInteractiveApplication::LookY3) {
    const Look& look = Look::Get();
    FillSolid(dc, rect, look.gradientEnd);
    const double scale = l_KYTInteractiveApplication::GetDPIScaleRatio();
    const int width =
        static_cast<int>(std::ceil(l_KYTDlgRsc::GetInt("MenuStartBackgroundGradientWidth", 1280) * scale));
    Gdiplus::Graphics graphics(dc);
    const Gdiplus::Rect band(rect.left, rect.top, width, rect.bottom - rect.top);
    Gdiplus::LinearGradientBrush gradient(Gdiplus::Point(rect.left, 0), Gdiplus::Point(rect.left + width, 0),
                                          ColourOf(look.gradientStart), ColourOf(look.gradientEnd));
    graphics.FillRectangle(&gradient, band);
    return record.menuBar ? l_KYTDlgRsc::MenuBarTextColor : l_KYTDlgRsc::SubMenuTextColor;
  }
  if (record.menuBar) {
    FillSolid(dc, rect, l_KYTDlgRsc::MenuBarBackgroundColor);
    return l_KYTDlgRsc::MenuBarTextColor;
  }
  const int column = rect.left + *record.iconWidth + 2 * l_KYTDlgMfcMenu::Margin();
  FillSolid(dc, {rect.left, rect.top, std::min<LONG>(column, rect.right), rect.bottom},
            l_KYTDlgRsc::MenuBarBackgroundColor);
  FillSolid(dc, {std::min<LONG>(column, rect.right), rect.top, rect.right, rect.bottom}, RGB(255, 255, 255));
  return l_KYTDlgRsc::SubMenuTextColor;
}

// The image is centred in the entry's height, and the frame of a checked entry stands at the top of the icon cell; a
// checked entry without any image shows the frame alone.
void DrawImageAndMark(HDC dc, const DRAWITEMSTRUCT& item, const KYTDlgMenuItemData& record) {
  const RECT& rect = item.rcItem;
  const bool grayed = (item.itemState & ODS_GRAYED) != 0;
  const bool checked = (item.itemState & ODS_CHECKED) != 0;
  const int m = l_KYTDlgMfcMenu::Margin();
  const int height = rect.bottom - rect.top;
  Gdiplus::Graphics graphics(dc);
  const Gdiplus::Rect cell(rect.left + m, rect.top + m, *record.iconWidth, *record.iconHeight);

  l_KYTDlgBitmap* image = record.GetImage(grayed);
  Ref<l_KYTDlgBitmap> mark;
  if (!image && checked && !Look::Get().checkIcon.IsEmpty()) {
    mark = Ref<l_KYTDlgBitmap>::Adopt(l_KYTDlgBitmapCollection::GetBitmap(
        Look::Get().checkIcon, grayed ? BITMAP_STYLE_DISABLED : BITMAP_STYLE_NORMAL));
    image = mark.Get();
  }
  if (Gdiplus::Bitmap* bitmap = image ? image->GetGdiplusImage(l_KYTDlgBitmap::kAnyBackground) : nullptr) {
    const int width = static_cast<int>(bitmap->GetWidth());
    const int imageHeight = static_cast<int>(bitmap->GetHeight());
    graphics.DrawImage(bitmap, rect.left + m + (*record.iconWidth - width) / 2, rect.top + (height - imageHeight) / 2,
                       width, imageHeight);
  }
  if (checked) {
    const RECT frame{cell.X, cell.Y, cell.X + cell.Width, cell.Y + cell.Height};
    Line(dc, frame.left, frame.right, frame.top, COLOR_BTNSHADOW);
    Line(dc, frame.left, frame.right, frame.bottom - 1, COLOR_3DHILIGHT);
    const RECT left{frame.left, frame.top, frame.left + 1, frame.bottom};
    const RECT right{frame.right - 1, frame.top, frame.right, frame.bottom};
    FillRect(dc, &left, GetSysColorBrush(COLOR_BTNSHADOW));
    FillRect(dc, &right, GetSysColorBrush(COLOR_3DHILIGHT));
  }
}

/// Covers the rectangle with the tile, in pieces that line up with the device context's origin.
void Tile(HDC dc, const RECT& rect, const OlderLook& look) {
  const LONG width = look.tileSize.cx;
  const LONG height = look.tileSize.cy;
  for (LONG y = rect.top; y < rect.bottom;) {
    const LONG bottom = std::min<LONG>(rect.bottom, (y / height + 1) * height);
    for (LONG x = rect.left; x < rect.right;) {
      const LONG right = std::min<LONG>(rect.right, (x / width + 1) * width);
      DrawMasked(dc, {look.tile.image, nullptr}, CRect(0, 0, right - x, bottom - y), CRect(x, y, right, bottom));
      x = right;
    }
    y = bottom;
  }
}

/// Paints the background on the older image path, and answers the colour of the text.
COLORREF PaintOlderBackground(HDC dc, const DRAWITEMSTRUCT& item, const KYTDlgMenuItemData& record) {
  const RECT& rect = item.rcItem;
  if ((item.itemState & ODS_SELECTED) && !record.separator) {
    FillRect(dc, &rect, GetSysColorBrush(COLOR_HIGHLIGHT));
    return GetSysColor(COLOR_HIGHLIGHTTEXT);
  }
  if (!l_KYTInteractiveApplication::LookY2) {
    FillRect(dc, &rect, GetSysColorBrush(COLOR_MENU));
    return GetSysColor(COLOR_MENUTEXT);
  }
  const OlderLook& look = OlderLook::Get();
  const bool tiled = record.workBench && look.tile && look.tileSize.cx > 0 && look.tileSize.cy > 0;
  if (tiled && !l_KYTInteractiveApplication::LookY3) {
    Tile(dc, rect, look);
  } else if (record.menuBar) {
    FillSolid(dc, rect, l_KYTDlgRsc::MenuBarBackgroundColor);
  } else {
    const LONG band = std::min<LONG>(rect.left + *record.iconWidth - 1, rect.right);
    FillSolid(dc, {rect.left, rect.top, band, rect.bottom}, l_KYTDlgRsc::MenuBarBackgroundColor);
    FillSolid(dc, {band, rect.top, rect.right, rect.bottom}, RGB(255, 255, 255));
  }
  return record.menuBar ? l_KYTDlgRsc::MenuBarTextColor : l_KYTDlgRsc::SubMenuTextColor;
}

void DrawOlderImageAndMark(HDC dc, const DRAWITEMSTRUCT& item, const KYTDlgMenuItemData& record) {
  const RECT& rect = item.rcItem;
  const bool grayed = (item.itemState & ODS_GRAYED) != 0;
  const int height = rect.bottom - rect.top;
  const KYTDlgMenuItemData::OlderImages& images = record.GetOlderImages();
  const CSize size(images.width, images.height);
  const CPoint at(rect.left, rect.top + (height - size.cy) / 2);
  const KBITMAP* png = grayed ? images.disabledPng : images.normalPng;
  if (Gdiplus::Bitmap* bitmap = png ? png->GetGdiplusBitmap() : nullptr;
      bitmap && bitmap->GetLastStatus() == Gdiplus::Ok) {
    Gdiplus::Graphics graphics(dc);
    graphics.DrawImage(bitmap, static_cast<INT>(at.x), static_cast<INT>(at.y), static_cast<INT>(size.cx),
                       static_cast<INT>(size.cy));
  }
  const MaskedBitmap bitmap =
      grayed ? MaskedBitmap{images.disabled, images.disabledMask} : MaskedBitmap{images.normal, images.normalMask};
  if (bitmap && bitmap.mask) DrawMasked(dc, bitmap, CRect(CPoint(), size), CRect(at, size));

  if (!(item.itemState & ODS_CHECKED)) return;
  const OlderLook& look = OlderLook::Get();
  const int column = *record.iconWidth - 3;
  if (!images.normal && !images.normalPng && look.check && look.check.mask) {
    const CPoint mark(rect.left + (column - look.checkSize.cx) / 2, rect.top + (height - look.checkSize.cy) / 2);
    DrawMasked(dc, look.check, CRect(CPoint(), look.checkSize), CRect(mark, look.checkSize));
  }
  const CDC frame(dc);
  frame.Draw3dRect(CRect(CPoint(rect.left, rect.top), CSize(column, height)), GetSysColor(COLOR_WINDOWFRAME),
                   GetSysColor(COLOR_MENU));
  frame.Draw3dRect(CRect(CPoint(rect.left + 1, rect.top + 1), CSize(column - 2, height - 2)),
                   GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_3DHILIGHT));
}

void DrawStateText(HDC dc, std::wstring_view text, const CPoint& at, const CSize& size, bool grayed) {
  if (text.empty()) return;
  DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(std::wstring(text).c_str()),
             static_cast<WPARAM>(text.size()), at.x, at.y, size.cx, size.cy,
             DST_PREFIXTEXT | (grayed ? DSS_DISABLED : DSS_NORMAL));
}

/// The drawing of the older image path: bitmaps with masks, and text drawn by state.
void DrawOlderEntry(HDC dc, const DRAWITEMSTRUCT& item, const KYTDlgMenuItemData& record) {
  const RECT& rect = item.rcItem;
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  if (!record.menuBar) SelectObject(dc, l_KYTDialog::hFontMenu);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, PaintOlderBackground(dc, item, record));
  if (record.separator) {
    const CDC line(dc);
    line.Draw3dRect(CRect(CPoint(rect.left, rect.top - 1 + height / 2), CSize(width, 2)), GetSysColor(COLOR_BTNSHADOW),
                    GetSysColor(COLOR_3DHILIGHT));
    return;
  }
  DrawOlderImageAndMark(dc, item, record);

  std::wstring text(record.displayText.View());
  if (HidesPrefix(record)) std::erase(text, L'&');
  if (text.empty()) return;
  const bool grayed = (item.itemState & ODS_GRAYED) != 0;
  const auto measure = [dc](std::wstring_view part) {
    RECT area{};
    DrawTextW(dc, part.data(), static_cast<int>(part.size()), &area, DT_SINGLELINE | DT_CALCRECT);
    return CSize(area.right - area.left, area.bottom - area.top);
  };
  const CSize whole = measure(text);
  if (record.menuBar) {
    const CPoint at(rect.left + std::max<LONG>(0, (width - whole.cx) / 2),
                    rect.top + std::max<LONG>(0, (height - whole.cy) / 2));
    return DrawStateText(dc, text, at, whole, grayed);
  }
  CRect area(rect);
  area.DeflateRect(*record.iconWidth, (height - whole.cy) / 2);
  const std::size_t tab = text.find(L'\t');
  if (tab == std::wstring::npos || tab == 0) return DrawStateText(dc, text, area.TopLeft(), area.Size(), grayed);
  const std::wstring_view title = std::wstring_view(text).substr(0, tab);
  const std::wstring_view accelerator = std::wstring_view(text).substr(tab + 1);
  const CSize titleSize = measure(title);
  const CSize acceleratorSize = measure(accelerator);
  DrawStateText(dc, title, area.TopLeft(), CSize(titleSize.cx, area.Height()), grayed);
  DrawStateText(dc, accelerator, CPoint(area.right - acceleratorSize.cx, area.top),
                CSize(acceleratorSize.cx, area.Height()), grayed);
}

}  // namespace

l_KYTDlgMfcMenu::l_KYTDlgMfcMenu(l_KYTDlgMenu* owner) : _owner(owner) {
  LiveMenus().insert(this);
}

l_KYTDlgMfcMenu::~l_KYTDlgMfcMenu() {
  LiveMenus().erase(this);
  if (const HMENU menu = GetSafeHmenu()) {
    MENUINFO info{};
    info.cbSize = sizeof(MENUINFO);
    info.fMask = MIM_BACKGROUND;
    if (GetMenuInfo(menu, &info) && info.hbrBack) {
      const HBRUSH brush = std::exchange(info.hbrBack, nullptr);
      SetMenuInfo(menu, &info);
      DeleteObject(brush);
    }
  }
  _owner = nullptr;
}

l_KYTDlgMfcMenu* l_KYTDlgMfcMenu::FromHandle(HMENU menu) {
  if (!menu) return nullptr;
  for (l_KYTDlgMfcMenu* candidate : LiveMenus()) {
    if (candidate->GetSafeHmenu() == menu) return candidate;
  }
  return nullptr;
}

int l_KYTDlgMfcMenu::Margin() {
  return static_cast<int>(std::ceil(l_KYTInteractiveApplication::GetDPIScaleRatio() * 2 - 1e-9));
}

void l_KYTDlgMfcMenu::SplitText(const KYTUnicodeString& displayText, KYTUnicodeString& title,
                                KYTUnicodeString& accelerator) {
  const std::wstring_view text = displayText.View();
  const std::size_t tab = text.find(L'\t');
  title = KYTUnicodeString(text.substr(0, tab));
  accelerator = tab == std::wstring_view::npos ? KYTUnicodeString() : KYTUnicodeString(text.substr(tab + 1));
}

bool l_KYTDlgMfcMenu::MeasureEntry(MEASUREITEMSTRUCT& item) {
  if (item.CtlType != ODT_MENU) return false;
  item.itemWidth = 0;
  item.itemHeight = 0;
  const KYTDlgMenuItemData* record = KYTDlgMenuItemData::FromItemData(item.itemData);
  if (!record) return false;
  const int m = Margin();
  CSize size;
  if (IsNewerImagePath()) {
    if (record->separator) {
      size = CSize(kSeparatorSizeNewer, kSeparatorSizeNewer);
    } else {
      KYTUnicodeString title;
      KYTUnicodeString accelerator;
      SplitText(record->displayText, title, accelerator);
      const CSize titleSize = l_KYTDialog::SizeOfText(title, FontOf(*record), TitlePrefix(*record));
      if (record->menuBar) {
        size = CSize(titleSize.cx + 2 * m, titleSize.cy + 2 * m);
      } else {
        const CSize acceleratorSize =
            accelerator.IsEmpty() ? CSize() : l_KYTDialog::SizeOfText(accelerator, l_KYTDialog::hFontMenu);
        size.cx = *record->iconWidth + 4 * m + titleSize.cx + (acceleratorSize.cx > 0 ? acceleratorSize.cx + m : 0);
        size.cy = std::max({titleSize.cy, acceleratorSize.cy, static_cast<LONG>(*record->iconHeight)}) + 2 * m;
      }
    }
  } else if (record->separator) {
    size = CSize(kSeparatorSizeOlder, kSeparatorSizeOlder);
  } else if (record->displayText.IsEmpty()) {
    size = CSize(*record->iconWidth, *record->iconHeight);
  } else {
    const CSize text = l_KYTDialog::SizeOfText(record->displayText, FontOf(*record));
    size =
        record->menuBar ? text : CSize(text.cx + 2 * *record->iconWidth, std::max<LONG>(*record->iconHeight, text.cy));
  }
  if (l_KYTDialog::IsMultiTouch()) size.cy = static_cast<LONG>(size.cy * kTouchGrowth);
  item.itemWidth = static_cast<UINT>(size.cx);
  item.itemHeight = static_cast<UINT>(size.cy);
  return true;
}

bool l_KYTDlgMfcMenu::DrawEntry(DRAWITEMSTRUCT& item) {
  if (item.CtlType != ODT_MENU) return false;
  const KYTDlgMenuItemData* record = KYTDlgMenuItemData::FromItemData(item.itemData);
  if (!record) return false;
  const HDC dc = item.hDC;
  const int saved = SaveDC(dc);
  if (!IsNewerImagePath()) {
    DrawOlderEntry(dc, item, *record);
    RestoreDC(dc, saved);
    return true;
  }
  IntersectClipRect(dc, item.rcItem.left, item.rcItem.top, item.rcItem.right, item.rcItem.bottom);
  SetBkMode(dc, TRANSPARENT);
  const COLORREF text = PaintBackground(dc, item, *record);
  const RECT& rect = item.rcItem;
  if (record->separator) {
    const int middle = rect.top + (rect.bottom - rect.top) / 2;
    Line(dc, rect.left, rect.right, middle, COLOR_BTNSHADOW);
    Line(dc, rect.left, rect.right, middle + 1, COLOR_3DHILIGHT);
    RestoreDC(dc, saved);
    return true;
  }
  if (!record->menuBar) DrawImageAndMark(dc, item, *record);

  const bool grayed = (item.itemState & ODS_GRAYED) != 0;
  const bool embossed = grayed && (item.itemState & ODS_SELECTED) != 0;
  const COLORREF colour = grayed ? GetSysColor(COLOR_BTNSHADOW) : text;
  const int m = Margin();
  const RECT area{record->menuBar ? rect.left + m : rect.left + *record->iconWidth + 3 * m, rect.top, rect.right - m,
                  rect.bottom};
  KYTUnicodeString title;
  KYTUnicodeString accelerator;
  SplitText(record->displayText, title, accelerator);
  {
    l_KYTDlgGdiplusGraphics graphics(dc);
    graphics.DrawTextW(title, area, LibraryFontOf(*record), colour, USER_DEFAULT_SCREEN_DPI, DLG_TEXTALIGNMENT_NEAR,
                       DLG_TEXTALIGNMENT_CENTER, TitlePrefix(*record), embossed);
    if (!record->menuBar && !accelerator.IsEmpty()) {
      graphics.DrawTextW(accelerator, area, DLG_FONT_MENU, colour, USER_DEFAULT_SCREEN_DPI, DLG_TEXTALIGNMENT_FAR,
                         DLG_TEXTALIGNMENT_CENTER, DLG_PREFIXMODE_NONE, embossed);
    }
  }
  RestoreDC(dc, saved);
  return true;
}

int l_KYTDlgMfcMenu::FindMnemonicItem(const KYTUnicodeString& character, bool skip) const {
  const HMENU menu = GetSafeHmenu();
  if (!menu || character.IsEmpty()) return -1;
  const int count = GetMenuItemCount();
  const int first = skip ? 1 : 0;
  const int end = skip ? count - kSkippedTrailingEntries : count;
  for (int position = first; position < end; ++position) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(MENUITEMINFOW);
    info.fMask = MIIM_DATA;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info)) continue;
    const KYTDlgMenuItemData* record = KYTDlgMenuItemData::FromItemData(info.dwItemData);
    if (!record) continue;
    // A doubled "&" is a literal ampersand and marks nothing.
    const std::wstring_view text = record->displayText.View();
    for (std::size_t mark = text.find(L'&'); mark != std::wstring_view::npos && mark + 1 < text.size();
         mark = text.find(L'&', mark + 2)) {
      if (text[mark + 1] == L'&') continue;
      KYTUnicodeString marked(text.substr(mark + 1, 1));
      KYTUnicodeString wanted = character;
      if (marked.ToUpper() == wanted.ToUpper()) return position;
      break;
    }
  }
  return -1;
}

LRESULT l_KYTDlgMfcMenu::OnMenuChar(wchar_t character, HMENU menu, bool skip) {
  const l_KYTDlgMfcMenu* found = FromHandle(menu);
  const int position = found ? found->FindMnemonicItem(KYTUnicodeString(std::wstring_view(&character, 1)), skip) : -1;
  return position < 0 ? 0 : MAKELRESULT(position, MNC_EXECUTE);
}
