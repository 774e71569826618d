/*
 * Turns the text of path commands into moves, lines, curves and arcs on an outline. Each round
 * takes a letter, or repeats the last one, then reads its numbers and appends the segment; the
 * outline's position serves as the current point. The first failure ends the loop, and segments
 * added before it remain.
 */
#include "platform/svg/PathData.h"

#include <array>
#include <optional>

#include "platform/svg/Scanner.h"

namespace wexlorn::svg {
namespace {

using Gdiplus::PointF;

class PathReader {
 public:
  PathReader(Outline& outline, std::string_view data) : _outline(outline), _scanner(data) {}

  void Read() {
    if (!_scanner.Rest().starts_with('M') && !_scanner.Rest().starts_with('m')) return;
    while (!_scanner.Rest().empty() && TakeCommand() && Follow()) _previous = _command;
  }

 private:
  /// Numbers without a letter repeat the last command.
  bool TakeCommand() {
    const char letter = _scanner.Rest().front();
    const bool lower = letter >= 'a' && letter <= 'z';
    if (lower || (letter >= 'A' && letter <= 'Z')) {
      _relative = lower;
      _command = lower ? static_cast<char>(letter - 'a' + 'A') : letter;
      return _scanner.Take({&letter, 1});
    }
    // Further pairs after a move are lines: "M1 1 2 2" moves to (1, 1) and draws to (2, 2). The
    // relative flag stays as it was.
    if (_command == 'M') _command = 'L';
    // Closing takes no numbers, so repeating it would loop forever on the same text.
    return _command != 'Z';
  }

  bool Follow() {
    switch (_command) {
      case 'M':
      case 'L': return Straight(TakePoint());
      case 'H':
      case 'V': return Straight(TakeCoordinate());
      case 'C': return Cubic(TakePoint());
      // The mirrored point takes nothing from the text, so Cubic goes on to read the remaining two
      // points.
      case 'S': return Cubic(MirroredControl("CS"));
      case 'Q': return Quadratic(TakePoint());
      case 'T': return Quadratic(MirroredControl("QT"));
      case 'A': return Arc();
      case 'Z': _outline.Close(); return true;
      default: return false;
    }
  }

  bool Straight(const std::optional<PointF>& end) {
    if (!end) return false;
    _command == 'M' ? _outline.MoveTo(*end) : _outline.LineTo(*end);
    return true;
  }

  bool Cubic(const std::optional<PointF>& first) {
    // The position does not move until CurveTo, so all points of a relative curve count from its
    // start.
    const std::optional<PointF> second = TakePoint();
    const std::optional<PointF> end = TakePoint();
    if (!first || !second || !end) return false;
    _control = *second;
    _outline.CurveTo(*first, *second, *end);
    return true;
  }

  bool Quadratic(const std::optional<PointF>& control) {
    const std::optional<PointF> end = TakePoint();
    if (!control || !end) return false;
    _control = *control;
    const auto handle = [&](const PointF& from) {
      // A quadratic curve equals a cubic one whose handles lie two thirds of the way to the
      // control point. From (0, 0) by (3, 6) to (6, 0) the handles are (2, 4) and (4, 4).
      return PointF((from.X + 2 * _control.X) / 3, (from.Y + 2 * _control.Y) / 3);
    };
    _outline.CurveTo(handle(_outline.Position()), handle(*end), *end);
    return true;
  }

  bool Arc() {
    std::array<float, 3> ellipse{};
    if (!_scanner.Fill(ellipse)) return false;
    // In "5 5 0 0110 0" the flags are 0 and 1 and the end is (10, 0). Number would swallow "0110"
    // whole.
    const std::optional<bool> large = TakeFlag();
    const std::optional<bool> clockwise = TakeFlag();
    const std::optional<PointF> end = TakePoint();
    if (!large || !clockwise || !end) return false;
    _outline.ArcTo({ellipse[0], ellipse[1]}, ellipse[2], *large, *clockwise, *end);
    return true;
  }

  /// A flag is one digit, and needs no separator after it.
  std::optional<bool> TakeFlag() {
    if (_scanner.Take("0")) return false;
    if (_scanner.Take("1")) return true;
    return std::nullopt;
  }

  std::optional<PointF> TakePoint() {
    std::array<float, 2> point{};
    if (!_scanner.Fill(point)) return std::nullopt;
    return PointF(point[0], point[1]) + (_relative ? _outline.Position() : PointF());
  }

  std::optional<PointF> TakeCoordinate() {
    const std::optional<float> number = _scanner.Number();
    if (!number) return std::nullopt;
    PointF point = _outline.Position();
    float& coordinate = _command == 'H' ? point.X : point.Y;
    // From (4, 7), "h3" leads to (7, 7) and "H3" to (3, 7).
    coordinate = _relative ? coordinate + *number : *number;
    return point;
  }

  PointF MirroredControl(std::string_view family) const {
    const PointF& here = _outline.Position();
    // The last control point counts only if the previous command was of the same family; otherwise
    // it is stale and the current point stands in. At (10, 10) with control (8, 6) the mirror is
    // (12, 14).
    return family.find(_previous) == std::string_view::npos ? here : here + (here - _control);
  }

  Outline& _outline;
  Scanner _scanner;
  char _command = 0;
  char _previous = 0;
  bool _relative = false;
  PointF _control;
};

}  // namespace

void AddPathData(Outline& outline, std::string_view data) {
  PathReader(outline, data).Read();
}

}  // namespace wexlorn::svg
