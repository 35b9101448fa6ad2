/*
 * Reads a spline directive and walks its polyline one step per GetNextCoords call. The coordinates
 * stay as text and are parsed at each use. m_dblX and m_dblY carry the unrounded walk, and
 * m_ptrCurrentPoint holds its rounded copy. ReachedPoint compares that copy with the end point of
 * segment m_nSegment. At the last point the walk restarts through GoToStart when it loops;
 * otherwise m_bDone is set.
 */
#include "animation/spline_state.h"

#include <cmath>

#include "program/file_helpers.h"
#include "program/text_stream.h"
#include "util/content_errors.h"
#include "util/numbers.h"
#include "util/text.h"

namespace pimbrook {

namespace {
double ReadCoordinate(const std::string& text) { return ReadNumber(text).value_or(0.0); }
std::int16_t ReadCoordinate16(const std::string& text) { return ReadInt16(text).value_or(0); }
}  // namespace

void SplineState::ProcessDirective(TextStream& stream, const std::string& file) {
  const int first = stream.LineNumber() + 1;
  std::string lines[9];
  int read = 0;
  // Of the nine lines only the third (loop), fifth (speed), sixth (x list) and seventh (y list)
  // are used; lines not read stay empty, so a short directive neither loops nor moves.
  for (; read < 9 && !stream.AtEndOfStream(); ++read) lines[read] = stream.ReadLine();
  if (read < 9) ReportContentError(file, first + read, "spline directive cut short (nine lines expected)");
  m_bLoop = EqualsNoCase(lines[2], "loop");
  const auto speed = ReadInt16(lines[4]);
  // A short directive has been reported already, so the speed is reported only when its line was
  // actually read.
  if (!speed && read > 4)
    ReportContentError(file, first + 4, "spline speed is not a number: \"" + lines[4] + "\"");
  m_nSpeed = speed.value_or(0);
  m_astrX = SplitNonEmpty(lines[5], " ");
  m_astrY = SplitNonEmpty(lines[6], " ");
  if (m_astrX.size() != m_astrY.size())
    ReportContentError(file, first + 5,
                       "spline has " + std::to_string(m_astrX.size()) + " x and " +
                           std::to_string(m_astrY.size()) + " y coordinates");
  // Walk only the points that have both coordinates.
  if (m_astrY.size() < m_astrX.size()) m_astrX.resize(m_astrY.size());
  if (m_astrX.size() < m_astrY.size()) m_astrY.resize(m_astrX.size());
  if (m_astrX.empty()) ReportContentError(file, first + 5, "spline without points");
  for (std::size_t i = 0; i < m_astrX.size(); ++i)
    if (!ReadNumber(m_astrX[i]) || !ReadNumber(m_astrY[i]))
      ReportContentError(file, first + 5, "spline coordinate is not a number");
  GoToStart();
}

double SplineState::X(std::size_t i) const { return i < m_astrX.size() ? ReadCoordinate(m_astrX[i]) : 0.0; }
double SplineState::Y(std::size_t i) const { return i < m_astrY.size() ? ReadCoordinate(m_astrY[i]) : 0.0; }

void SplineState::GoToStart() {
  m_nSegment = 0;
  if (m_astrX.empty()) {
    m_ptrCurrentPoint.SetParams(0, 0);
  } else {
    m_ptrCurrentPoint.SetParams(ReadCoordinate16(m_astrX[0]), ReadCoordinate16(m_astrY[0]));
  }
  m_dblX = X(0);
  m_dblY = Y(0);
}

bool SplineState::ReachedPoint(std::int32_t n) const {
  // Segment 0 is the start point, so the first call turns straight to segment 1.
  if (n <= 0) return true;
  const auto i = static_cast<std::size_t>(n);
  const double dx = X(i) - X(i - 1);
  const double dy = Y(i) - Y(i - 1);
  const double x = m_ptrCurrentPoint.X;
  const double y = m_ptrCurrentPoint.Y;
  // The point counts as reached once it has passed the target in the direction of travel on both
  // axes. A zero difference on an axis is treated as the decreasing direction.
  const bool xPart = (dx <= 0 && x <= X(i)) || (dx > 0 && x >= X(i));
  const bool yPart = (dy <= 0 && y <= Y(i)) || (dy > 0 && y >= Y(i));
  return xPart && yPart;
}

const CoordObject& SplineState::GetNextCoords() {
  const std::int32_t last = static_cast<std::int32_t>(m_astrX.size()) - 1;
  if (last < 1) {
    // One point or none: nothing to walk, the path is over at once.
    if (!m_bLoop) m_bDone = true;
    return m_ptrCurrentPoint;
  }
  if (!m_bDone) {
    // Checked before stepping, so a step that lands on a point turns to the next segment only on
    // the following call.
    if (ReachedPoint(m_nSegment)) ++m_nSegment;
    if (m_nSegment <= last) {
      const auto n = static_cast<std::size_t>(m_nSegment);
      const double dy = Y(n) - Y(n - 1);
      const double dx = RoundHalfEven(X(n) - X(n - 1));
      if (dx != 0) {
        // Example: the segment (0,0) to (10,5) at speed 2 moves x by 2 and y by 2*5/10 = 1 each
        // call. When dx rounds to 0, the segment is walked as a vertical one.
        m_dblX += m_nSpeed * (dx > 0 ? 1.0 : -1.0);
        m_dblY += m_nSpeed * dy / std::fabs(dx);
      } else {
        m_dblY += m_nSpeed * (dy >= 0 ? 1.0 : -1.0);
      }
      // The totals stay unrounded, so fractional y steps keep adding up across calls.
      m_ptrCurrentPoint.X = RoundHalfEven(m_dblX);
      m_ptrCurrentPoint.Y = RoundHalfEven(m_dblY);
    }
    if (m_nSegment >= last && ReachedPoint(last)) {
      if (m_bLoop) {
        GoToStart();
      } else {
        m_bDone = true;
      }
    }
  }
  return m_ptrCurrentPoint;
}

}  // namespace pimbrook
