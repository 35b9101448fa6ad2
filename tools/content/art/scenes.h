/*
 * Declares one painter per background; HallScene takes a floor number, PatientRoomScene an animal
 * and ReminderScene a picture number.
 */
#pragma once
// The 800 x 600 backgrounds.

#include <QImage>

#include "characters.h"

namespace art {

QImage IntroScene();
QImage HallScene(int floor);
QImage ElevatorScene();
QImage PatientRoomScene(Animal animal);
QImage SupplyRoomScene();
QImage GermGameScene();
QImage ReminderScene(int which);

}  // namespace art
