// Point counters: "addclass", "addpoints" and "removepoints" messages.

#include "objects/object_types.h"
#include "program/file_helpers.h"
#include "util/numbers.h"
#include "util/text.h"

namespace pimbrook {

void PointSystemObject::HandleMessage(const std::string& message, const std::shared_ptr<GameObject>& sender,
                                      bool verifyMode, bool isValid) {
  const auto parts = SplitNonEmpty(message, "_");
  // parts[0] is the first non-empty "_" part, as FirstPart gives. A message that matches no row
  // falls to the default case through kPassUp.
  const MessageVerb* verb = FindVerb(PointSystemVerbs(), message, parts.empty() ? std::string() : parts[0]);
  switch (verb ? verb->verb : Verb::kPassUp) {
    case Verb::kAddPointClass:
      // A class that is already present is not reset, since Add refuses a key it already holds.
      if (parts.size() > 1) m_colPoints.Add(parts[1], PointItem{parts[1], 0});
      break;
    case Verb::kAddPoints:
      ChangePoints(parts, +1);
      break;
    case Verb::kRemovePoints:
      ChangePoints(parts, -1);
      break;
    default:
      GameObject::HandleMessage(message, sender, verifyMode, isValid);
  }
}

// Parts after the verb are taken as class and amount pairs. For example, "addpoints_a_3_b_2_c"
// gives last 5 and 2.5, which rounds half-even to 2 pairs, so "c" is ignored. "addpoints_a_3_b"
// gives 1.5, rounded to 2, and the second pair stops at the break.
void PointSystemObject::ChangePoints(const std::vector<std::string>& parts, int sign) {
  const int last = static_cast<int>(parts.size()) - 1;
  const int pairs = static_cast<int>(RoundHalfEven(last / 2.0));
  for (int i = 0; i < pairs; ++i) {
    const std::size_t classPart = static_cast<std::size_t>(2 * i + 1);
    const std::size_t amountPart = classPart + 1;
    if (amountPart >= parts.size()) break;  // an unpaired tail is ignored
    const std::string& pointClass = parts[classPart];
    // An amount that is not a number counts as 0. A class not yet present is added holding the
    // signed amount.
    const int amount = sign * ReadInt16(parts[amountPart]).value_or(0);
    if (PointItem* item = m_colPoints.Find(pointClass)) {
      item->m_nPoints = static_cast<std::int16_t>(item->m_nPoints + amount);
    } else {
      m_colPoints.Add(pointClass, PointItem{pointClass, static_cast<std::int16_t>(amount)});
    }
  }
}

}  // namespace pimbrook
