#pragma once

// Where a widget lies inside its cells. Two opposite sides stretch it between them, unless its size is constant in that
// direction: it is then centred.
inline constexpr unsigned KYTDlgGridLeft = 2;
inline constexpr unsigned KYTDlgGridRight = 4;
inline constexpr unsigned KYTDlgGridTop = 8;
inline constexpr unsigned KYTDlgGridBottom = 16;
inline constexpr unsigned KYTDlgGridCstWidth = 32;
inline constexpr unsigned KYTDlgGridCstHeight = 64;
inline constexpr unsigned KYTDlgGrid4Sides = KYTDlgGridLeft | KYTDlgGridRight | KYTDlgGridTop | KYTDlgGridBottom;
inline constexpr unsigned KYTDlgGridCstSize = KYTDlgGridCstWidth | KYTDlgGridCstHeight;
inline constexpr unsigned KYTDlgGridCenter = KYTDlgGrid4Sides | KYTDlgGridCstSize;

/// The place of a widget in its father's grid. Rows and columns count from 0.
struct KYTDlgGridConstraints {
  KYTDlgGridConstraints() = default;
  /// The row comes first.
  KYTDlgGridConstraints(short firstRow, short firstColumn, short columnCount, short rowCount, unsigned sides)
      : column(firstColumn), row(firstRow), xSpan(columnCount), ySpan(rowCount), justification(sides) {}

  friend bool operator==(const KYTDlgGridConstraints&, const KYTDlgGridConstraints&) = default;

  short column = 0;
  short row = 0;
  short xSpan = 1;
  short ySpan = 1;
  unsigned justification = KYTDlgGridLeft | KYTDlgGridTop;
};
