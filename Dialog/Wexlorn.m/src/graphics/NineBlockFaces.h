#pragma once

// Faces of buttons, stretched from an image in nine blocks.

#include "platform/GdiPlus.h"
#include "platform/wnd/CRect.h"

namespace wexlorn {

/// Draws `image` into `rect` of `dc` as `l_KYTDlgDrawingTools::DrawNineBlocksImage` does on a fresh graphics of `dc`,
/// to the same pixels, with square corners of `corner` pixels. Resampling the nine blocks is slow, and a dialog box
/// shows one face at one size many times: each size is resampled once, onto transparency, and blended in one go from
/// there. The image must stay unchanged until `ForgetNineBlockFaces`.
void DrawNineBlockFace(HDC dc, Gdiplus::Bitmap& image, int corner, const CRect& rect);

/// Drops the faces, before their images go.
void ForgetNineBlockFaces();

}  // namespace wexlorn
