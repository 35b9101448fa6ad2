/*
 * Draws a debug overlay of a screen's object tree onto a canvas. Each object with current frames
 * gets an outline in a colour chosen by its depth, labelled with its name. Each region of those
 * frames gets a yellow outline, its name and a cross at its centre labelled with coordinates. A
 * scripted child object with no regions gets a cross at its centre. DrawObject recurses into
 * visible children, adding each object's position to its parent's.
 */
#include "screen_xray.h"

#include "animation/animation_frame.h"
#include "objects/game_object.h"
#include "objects/region.h"

namespace pimbrook::dev {

namespace {

// Colours cycle with depth modulo 4, so depth 4 uses the first colour again.
constexpr Argb kBoxColours[] = {Rgb(255, 0, 200), Rgb(0, 160, 255), Rgb(255, 140, 0), Rgb(0, 190, 90)};
constexpr Argb kRegionColour = Rgb(255, 230, 0);
constexpr Argb kLabelBack = Rgb(0, 0, 0);

void Label(Canvas& canvas, int x, int y, const std::string& text, Argb colour) {
  // The background box is two pixels wider than the text and 9 pixels tall; the text is inset by
  // one pixel.
  canvas.FillRect(x, y, Canvas::TextWidth(text) + 2, 9, kLabelBack);
  canvas.Text(x + 1, y + 1, text, colour);
}

void HotSpot(Canvas& canvas, int x, int y) {
  // The two bars are 11 pixels long and centred on the point; the coordinate label sits 3 pixels
  // down and right.
  canvas.FillRect(x - 5, y, 11, 1, kRegionColour);
  canvas.FillRect(x, y - 5, 1, 11, kRegionColour);
  Label(canvas, x + 3, y + 3, std::to_string(x) + "," + std::to_string(y), kRegionColour);
}

// left, top: where the object's parent stands on the screen.
void DrawObject(Canvas& canvas, const GameObject& object, int left, int top, int depth) {
  // Object positions are relative to the parent, so they add up down the tree.
  const int x = left + object.xpos;
  const int y = top + object.ypos;
  const bool drawn = !object.CurrentFrames().empty();
  if (drawn) {
    const Argb colour = kBoxColours[depth % 4];
    canvas.OutlineRect(x, y, object.Width, object.Height, colour, 2);
    Label(canvas, x + 2, y + 2, object.ObjectName, colour);
    bool regions = false;
    for (const auto& frame : object.CurrentFrames()) {
      const RegionList* list = frame ? object.FrameRegions(frame->Name) : nullptr;
      if (!list) continue;
      // Region coordinates are relative to the frame's placement, which ApplyFramePosition derives
      // from the object position and the frame's screen values.
      const int fx = left + ApplyFramePosition(object.xpos, frame->ScreenX);
      const int fy = top + ApplyFramePosition(object.ypos, frame->ScreenY);
      for (const Region& region : *list) {
        regions = true;
        // Region bounds are inclusive: X1 10 and X2 19 give a width of 10 and a centre at 10 + 5 =
        // 15.
        const int width = region.X2 - region.X1 + 1;
        const int height = region.Y2 - region.Y1 + 1;
        canvas.OutlineRect(fx + region.X1, fy + region.Y1, width, height, kRegionColour);
        Label(canvas, fx + region.X1 + 1, fy + region.Y1 + 1, region.Name, kRegionColour);
        HotSpot(canvas, fx + region.X1 + width / 2, fy + region.Y1 + height / 2);
      }
    }
    const bool scripted = !object.CurrentState().empty() && object.ScriptStates().Count() > 0;
    // The centre cross is drawn only when no region cross was drawn, and never on the screen
    // itself at depth 0.
    if (!regions && scripted && depth > 0) HotSpot(canvas, x + object.Width / 2, y + object.Height / 2);
  }
  // Children are drawn even when their parent has no frames; an invisible child is skipped
  // together with its whole subtree.
  for (const auto& child : object.Children().Snapshot())
    if (child && child->Visible) DrawObject(canvas, *child, x, y, depth + 1);
}

}  // namespace

// The screen is drawn at the canvas origin as depth 0.
void DrawXray(Canvas& canvas, const GameObject& screen) { DrawObject(canvas, screen, 0, 0, 0); }

}  // namespace pimbrook::dev
