#pragma once

// The backgrounds of dock bars and tool bars, made by repeating an image.

#include "platform/GdiPlus.h"
#include "platform/wnd/CDC.h"
#include "platform/wnd/CWnd.h"
#include "wexlorn/Api.h"

/// Repeats a part of `image` over a rectangle, from its top left; the last tiles are cut. Returns the status of the
/// last drawing, or `GenericError` when there was none.
WEXLORN_API Gdiplus::Status TileImageInRect(Gdiplus::Graphics* graphics, Gdiplus::Image* image, int x, int y, int width,
                                            int height, int sourceX, int sourceY, int tileWidth, int tileHeight);

/// Repeats `image` over the client area of `window`, starting outside it by what its size leaves over whole tiles.
WEXLORN_API void ShowTiledImage(CDC* dc, Gdiplus::Bitmap* image, CWnd* window);

/// Makes an opaque image of ten by ten copies of `source`, which the caller deletes; null on failure. Each channel of
/// `tint` takes the source's from unchanged, at 0, to inverted, at 255. Its alpha is not read.
WEXLORN_API void PaintPreTiledImage(const Gdiplus::Color& tint, Gdiplus::Bitmap* source, Gdiplus::Bitmap*& result);
