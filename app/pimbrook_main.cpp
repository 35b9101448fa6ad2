// The game program. Until the launcher exists it only says what it is.

#include <iostream>

int main() {
  std::cout << "Pimbrook " << PIMBROOK_VERSION << '\n';
  return 0;
}
