#pragma once
// The doctor's tools, drawn in a 100 x 100 design box.

#include <QRectF>
#include <QString>

#include "kit.h"

namespace art {

enum class Tool { Hand, MedicalBook, Stethoscope, Thermometer, Bandage, Medicine, Icepack };

inline constexpr Tool kAllTools[] = {Tool::Hand,    Tool::MedicalBook, Tool::Stethoscope, Tool::Thermometer,
                                     Tool::Bandage, Tool::Medicine,    Tool::Icepack};

QString ToolName(Tool tool);
// The tool drawn into box; inkPx is the outline width in pixels.
void DrawTool(QPainter& p, Tool tool, QRectF box, double inkPx = 3.0);
// A 64 x 64 cursor whose working tip is at (16, 8).
QImage ToolCursor(Tool tool);
// An 80 x 80 tray tile.
QImage TrayIcon(Tool tool, bool highlight);
// A 100 x 100 shelf item of the supply room.
QImage ShelfItem(Tool tool, bool highlight);
// A thought bubble showing the tool, 110 x 95, its tail at the lower left.
QImage ToolBubble(Tool tool);

}  // namespace art
