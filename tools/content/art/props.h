#pragma once
// Doors, buttons, signs and the other things the child clicks.

#include <QImage>
#include <functional>

#include "characters.h"
#include "kit.h"
#include "tools_art.h"

namespace art {

// Door signs: a patient's face, the supply room's cross, the way back.
using SignPainter = std::function<void(QPainter&, QRectF)>;
SignPainter FaceSign(Animal animal);
SignPainter SupplySign();
SignPainter BackSign();

// A room door, 120 x 230: closed, or open with light inside.
QImage Door(const QColor& leaf, const SignPainter& sign, bool open);
// The elevator's sliding doors, 130 x 240.
QImage ElevatorDoor(bool open);
QImage StartButton(bool highlight);               // 180 x 180
QImage ExitButton(bool highlight);                // 80 x 80
QImage Ambulance(bool lightOn);                   // 170 x 95
QImage Cloud();                                   // 160 x 70
QImage BookStand(bool withBook, bool highlight);  // 90 x 150
QImage CureChart(int hearts);                     // 220 x 80
QImage ElevatorPanel(int lit);                    // 160 x 260; lit 0, 1 or 2
QImage TipsBoard(bool highlight);                 // 150 x 120
QImage Radio(bool on);                            // 110 x 90
QImage Lightbox(bool on);                         // 170 x 120
QImage ToyBox(bool highlight);                    // 120 x 95
QImage TrayArrow(bool right, bool highlight);     // 40 x 80
QImage ExitPanel();                               // 400 x 180
QImage AnswerButton(bool yes, bool highlight);    // 90 x 90
QImage GermSprite(int kind, int frame);           // 90 x 90; frames 0, 1 wiggle, 2, 3 pop, 4 empty
QImage StarRow(int filled);                       // 320 x 64
QImage SandTimer(int step, int steps);            // 70 x 110
QImage Bubble();                                  // 40 x 40
QImage BackButton(bool highlight);                // 120 x 100

}  // namespace art
