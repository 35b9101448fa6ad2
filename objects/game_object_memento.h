#pragma once
// What is saved of an object and its children: state, position, visibility.

#include <cstdint>
#include <memory>
#include <string>

#include "util/keyed_list.h"

namespace pimbrook {

struct GameObjectMemento {
  std::string m_strCurrentState;
  std::int16_t m_nCurrentX = 0;
  std::int16_t m_nCurrentY = 0;
  std::string m_strObjectName;
  bool m_bIsVisible = true;
  KeyedList<std::shared_ptr<GameObjectMemento>> m_ptrMementoChildren;
};

}  // namespace pimbrook
