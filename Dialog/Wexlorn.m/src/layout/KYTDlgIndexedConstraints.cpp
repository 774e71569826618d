/*
 * Holds a grid position, span and justification in one object and converts them from and to the
 * KYTDlgGridConstraints structure.
 */
#include "wexlorn/layout/KYTDlgIndexedConstraints.h"

WEXLORN_DEFINE_CLASS(KYTDlgIndexedConstraints, KYTBaseUnknown)

void KYTDlgIndexedConstraints::SetPosition(int row, int column) {
  _row = row;
  _column = column;
}

void KYTDlgIndexedConstraints::SetSpan(int xSpan, int ySpan) {
  _xSpan = xSpan;
  _ySpan = ySpan;
}

void KYTDlgIndexedConstraints::Import(const KYTDlgGridConstraints& constraints) {
  SetPosition(constraints.row, constraints.column);
  SetSpan(constraints.xSpan, constraints.ySpan);
  SetJustification(constraints.justification);
}

KYTDlgGridConstraints KYTDlgIndexedConstraints::Export() const {
  // The casts narrow to short: values from -32768 to 32767 come out unchanged.
  return {static_cast<short>(_row), static_cast<short>(_column), static_cast<short>(_xSpan), static_cast<short>(_ySpan),
          _justification};
}
