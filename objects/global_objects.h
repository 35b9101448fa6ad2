#pragma once
// The program-wide game objects, built at start-up from
// "\Info\globalgameobjects.txt": one program-relative header path a line.

#include <cstdint>
#include <memory>

namespace pimbrook {

class MessageTarget;
struct ListProblem;

// Builds each object with parent (the game logic layer) and surface and adds
// it under its name. A missing list shows the not-found box and gives false.
// An object that cannot be built is left out, a blank line or a name used
// twice is reported (the first object keeps the name). The list cut short or
// an object that cannot be built also goes to problem: start-up stops on it.
bool LoadGlobalObjects(const std::shared_ptr<MessageTarget>& parent, std::int32_t surface,
                       ListProblem* problem = nullptr);

// The end of a run: every global object released for good, in list order,
// with GlobalObjectExists answering false meanwhile so their children go too.
void ReleaseGlobalObjects();

}  // namespace pimbrook
