#pragma once
// What the content checker finds in each loaded object beyond names: an
// object that starts in no state (its states file lacks the one it starts
// in), a frame that reaches outside its picture, and a branch whose
// condition waits for a pointer action on a region that none of the
// object's frames has.

#include <vector>

#include "content_index.h"
#include "reference_check.h"

namespace pimbrook::dev {

std::vector<Finding> CheckObjects(const ContentIndex& index);

}  // namespace pimbrook::dev
