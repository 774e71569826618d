#pragma once

#include "platform/objects/KYTBaseUnknown.h"
#include "wexlorn/Api.h"
#include "wexlorn/layout/KYTDlgGridConstraints.h"

/// Grid constraints as a value of the introspection layer. Unlike plain constraints, it starts without justification.
class WEXLORN_API KYTDlgIndexedConstraints : public KYTBaseUnknown {
  WEXLORN_DECLARE_CLASS;

  KYTDlgIndexedConstraints() = default;
  explicit KYTDlgIndexedConstraints(const KYTDlgGridConstraints& constraints) { Import(constraints); }

  int GetRow() const { return _row; }
  int GetColumn() const { return _column; }
  int GetxSpan() const { return _xSpan; }
  int GetySpan() const { return _ySpan; }
  unsigned GetJustification() const { return _justification; }

  void SetPosition(int row, int column);
  void SetSpan(int xSpan, int ySpan);
  void SetJustification(unsigned justification) { _justification = justification; }

  void Import(const KYTDlgGridConstraints& constraints);
  /// Position and spans keep their low 16 bits.
  KYTDlgGridConstraints Export() const;

 private:
  int _row = 0;
  int _column = 0;
  int _xSpan = 1;
  int _ySpan = 1;
  unsigned _justification = 0;
};
