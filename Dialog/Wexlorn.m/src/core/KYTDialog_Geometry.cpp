/*
 * Translates the widget's geometry between the caller's measure and the pixels in which the letter
 * works. The plain methods ask IsPublicGeometryInPixels and pass the answer to their Ex
 * counterparts, which convert after reading from the letter and before writing to it. Grid and
 * indexed constraints pass through without conversion.
 */
#include "core/Scaling.h"
#include "wexlorn/core/KYTDialog.h"
#include "wexlorn/core/l_KYTDialog.h"

using namespace wexlorn;

namespace {

constexpr bool kImmediate = true;

}  // namespace

void KYTDialog::GetRectDimensions(DRECT* rect) const {
  GetRectDimensionsEx(rect, IsPublicGeometryInPixels());
}

void KYTDialog::GetRectDimensionsEx(DRECT* rect, bool inPixels) const {
  // Without a letter the caller's rectangle is left as it was, so it should be initialized
  // beforehand.
  if (!_letter || !rect) return;
  _letter->GetRectDimensions(rect);
  if (!inPixels) *rect = ToUnits(*rect);
}

void KYTDialog::SetRectDimensions(const DRECT& rect, short flag) {
  SetRectDimensionsEx(rect, IsPublicGeometryInPixels(), flag);
}

void KYTDialog::SetRectDimensionsEx(const DRECT& rect, bool inPixels, short flag) {
  // Converts the rectangle as a whole, whatever the sign of its sizes, unlike the overload that
  // takes separate numbers.
  if (_letter) _letter->SetRectDimensions(inPixels ? rect : ToPixels(rect), kImmediate, flag != 0);
}

void KYTDialog::SetRectDimensions(int x, int y, int height, int width, short flag) {
  SetRectDimensionsEx(x, y, height, width, IsPublicGeometryInPixels(), flag);
}

void KYTDialog::SetRectDimensionsEx(int x, int y, int height, int width, bool inPixels, short flag) {
  if (!_letter) return;
  // The parameters name height before width, but DRECT is filled with width first; swapping them
  // here would turn the rectangle on its side.
  DRECT rect = {x, y, width, height};
  // A negative size leaves all four numbers unscaled, so with a height of -1 the letter receives x
  // and y exactly as given too.
  if (!inPixels && height >= 0 && width >= 0) rect = ToPixels(rect);
  _letter->SetRectDimensions(rect.x, rect.y, rect.dy, rect.dx, kImmediate, flag != 0);
}

void KYTDialog::GetRectPosition(DPOS* position) const {
  GetRectPositionEx(position, IsPublicGeometryInPixels());
}

void KYTDialog::GetRectPositionEx(DPOS* position, bool inPixels) const {
  if (!_letter || !position) return;
  _letter->GetRectPosition(position);
  if (!inPixels) *position = ToUnits(*position);
}

void KYTDialog::SetRectPosition(DPOS position, short flag) {
  SetRectPositionEx(position, IsPublicGeometryInPixels(), flag);
}

void KYTDialog::SetRectPositionEx(DPOS position, bool inPixels, short flag) {
  if (_letter) _letter->SetRectPosition(inPixels ? position : ToPixels(position), kImmediate, flag != 0);
}

void KYTDialog::SetRectPosition(int x, int y, short flag) {
  SetRectPosition(DPOS{x, y}, flag);
}

void KYTDialog::SetRectPositionEx(int x, int y, bool inPixels, short flag) {
  SetRectPositionEx(DPOS{x, y}, inPixels, flag);
}

void KYTDialog::GetAbsolutePosition(int& x, int& y) const {
  GetAbsolutePositionEx(x, y, IsPublicGeometryInPixels());
}

void KYTDialog::GetAbsolutePositionEx(int& x, int& y, bool inPixels) const {
  // Without a letter x and y keep their old values.
  if (!_letter) return;
  _letter->GetAbsolutePosition(x, y);
  if (inPixels) return;
  x = ToUnits(x);
  y = ToUnits(y);
}

void KYTDialog::SetGridConstraints(const KYTDlgGridConstraints& constraints) {
  if (_letter) _letter->SetGridConstraints(constraints);
}

void KYTDialog::SetGridConstraints(short row, short column, short xSpan, short ySpan, unsigned justification) {
  if (_letter) _letter->SetGridConstraints(row, column, xSpan, ySpan, justification);
}

int KYTDialog::InitializeLayoutManager() {
  return _letter ? _letter->InitializeLayoutManager() : 0;
}

KYTDlgIndexedConstraints* KYTDialog::GetIndexedConstraints(const KYTBaseUnknown_var& child) const {
  return _letter ? _letter->GetIndexedConstraints(child) : nullptr;
}

void KYTDialog::SetIndexedConstraints(const KYTBaseUnknown_var& child, const KYTDlgIndexedConstraints* constraints) {
  if (!_letter) return;
  _letter->SetIndexedConstraints(child, constraints);
  // Announced after the letter has taken the constraints, like the properties in the other
  // setters.
  AnnounceProperty("IndexedConstraints");
}
