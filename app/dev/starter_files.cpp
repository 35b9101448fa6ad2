/*
 * Builds the starter game's text files as an in-memory list of paths and texts. Each file format
 * comes from a small helper that lays out a fixed sequence of lines. Button, Screen and Overlay
 * bundle the files one object needs in its own folder. The sections append to one vector in a
 * fixed order: global lists, global objects, the intro screen, the overlays, then the kitten room.
 * The names used across files must agree, such as the screen named in cs_kittenroom, the frame
 * names in anim.txt and frames.txt, and the script names in scripts.txt.
 */
#include "starter_files.h"

namespace pimbrook::dev {

namespace {

// Every line, including the last, ends in "\n". An empty list gives "".
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Nine lines: type, name, the fixed "1" and "0", width, height, the data.txt of the object's own
// folder, then the children file or "nothing", then the preference.
std::string Header(const std::string& type, const std::string& name, int width, int height,
                   const std::string& children, const std::string& preferences) {
  return Lines({type, name, "1", "0", std::to_string(width), std::to_string(height),
                "<CurrentDirectory>\\data.txt", children, preferences});
}

// states, animation, sounds, scripts: a file in the object's folder or "nothing".
std::string Data(bool animation, bool sounds, bool scripts) {
  const auto file = [](bool used, const char* name) {
    return used ? std::string("<CurrentDirectory>\\") + name : std::string("nothing");
  };
  // The fifth line is always "nothing".
  return Lines({"<CurrentDirectory>\\states.txt", file(animation, "anim.txt"), file(sounds, "sounds.txt"),
                file(scripts, "scripts.txt"), "nothing"});
}

// Six lines: name, sound, animation, script, then two fixed "0".
std::string State(const std::string& name, const std::string& sound, const std::string& animation,
                  const std::string& script) {
  return Lines({name, sound, animation, script, "0", "0"});
}

std::string Animation(const std::string& name, int interval, bool loop, const std::string& frames) {
  // Frame names are space-separated in one line, as in "ouch sad", and the block ends with
  // "statedone".
  return Lines({name, std::to_string(interval), loop ? "loop" : "nonloop", "nothing", frames, "statedone"});
}

// x and y pick the place in the shared picture. The kitten's three 200-wide frames sit at x 0, 202
// and 404.
std::string Frame(const std::string& name, const std::string& regions, int x, int y, int width, int height) {
  return Lines({name, regions, "stable", "stable", std::to_string(x), std::to_string(y),
                std::to_string(width), std::to_string(height), "0"});
}

// Heads each anim.txt: the picture, then this folder's frames.txt, before the Animation blocks.
std::string Picture(const std::string& picture) { return Lines({picture, "<CurrentDirectory>\\frames.txt"}); }

std::string ScriptList(const std::string& name) {
  // The script file lives under the object's scripts folder, named after the script, and the list
  // entry ends with "-".
  return Lines({name, "<CurrentDirectory>\\scripts\\" + name + ".txt", "-"});
}

std::string ClickScript(std::initializer_list<std::string> statements) {
  // The given statements run only inside the "*mouseclick" branch.
  std::string text = Lines({"begin", "if action = *mouseclick"});
  for (const std::string& statement : statements) text += statement + "\n";
  return text + Lines({"endif", "end"});
}

// A button with one picture and one script, run on every pointer action.
void Button(std::vector<StarterFile>& files, const std::string& folder, const std::string& name, int width,
            int height, const std::string& picture, int pictureX, const std::string& script,
            std::initializer_list<std::string> onClick) {
  // Seven files in the button's folder. The only frame is named after the button and cut at
  // pictureX, 0 from the picture.
  files.push_back({folder + name + ".txt", Header("button", name, width, height, "nothing", "visible_on")});
  files.push_back({folder + "data.txt", Data(true, false, true)});
  files.push_back({folder + "states.txt", State("default", "nothing", "plain", script)});
  files.push_back({folder + "anim.txt", Picture(picture) + Animation("plain", 100, false, name)});
  files.push_back({folder + "frames.txt", Frame(name, "nothing", pictureX, 0, width, height)});
  files.push_back({folder + "scripts.txt", ScriptList(script)});
  files.push_back({folder + "scripts/" + script + ".txt", ClickScript(onClick)});
}

// A screen with a background picture and a children file.
void Screen(std::vector<StarterFile>& files, const std::string& folder, const std::string& name,
            const std::string& children) {
  // Screens are always 800 x 600, with a single "bg" frame covering background.png.
  files.push_back({folder + name + ".txt",
                   Header("hall", name, 800, 600, "<CurrentDirectory>\\children.txt", "state_default")});
  files.push_back({folder + "data.txt", Data(true, false, false)});
  files.push_back({folder + "states.txt", State("default", "nothing", "still", "nothing")});
  files.push_back({folder + "anim.txt",
                   Picture("<CurrentDirectory>\\background.png") + Animation("still", 100, false, "bg")});
  files.push_back({folder + "frames.txt", Frame("bg", "nothing", 0, 0, 800, 600)});
  // Each children line is a path followed by options such as xpos_300 ypos_380.
  files.push_back({folder + "children.txt", children});
}

// A screen without a picture of its own: the tray and the cursors layer.
void Overlay(std::vector<StarterFile>& files, const std::string& folder, const std::string& name,
             const std::string& children) {
  // With no children the header says "nothing" and no children.txt is written, as for the tools
  // overlay.
  files.push_back(
      {folder + name + ".txt",
       Header("overlay", name, 800, 600, children.empty() ? "nothing" : "<CurrentDirectory>\\children.txt",
              "state_default")});
  // No animation, sounds or scripts, so the overlay draws nothing of its own.
  files.push_back({folder + "data.txt", Data(false, false, false)});
  files.push_back({folder + "states.txt", State("default", "nothing", "nothing", "nothing")});
  if (!children.empty()) files.push_back({folder + "children.txt", children});
}

void GlobalLists(std::vector<StarterFile>& files) {
  // The four screens; introscreen is the one RunShow treats as already current.
  files.push_back({"Info/screens.txt",
                   Lines({"\\screens\\intro\\introscreen.txt", "\\screens\\tools\\tools.txt",
                          "\\screens\\cursors\\cursors.txt", "\\screens\\kittenroom\\kittenroom.txt"})});
  files.push_back(
      {"Info/globalgameobjects.txt", Lines({"\\Info\\GlobalReferences\\cursors\\handcursor.txt",
                                            "\\Info\\GlobalReferences\\cursors\\bandagecursor.txt",
                                            "\\Info\\GlobalReferences\\personcursor\\personcursor.txt",
                                            "\\Info\\GlobalReferences\\tools\\bandagetool.txt"})});
  files.push_back({"Info/globalsoundstates.txt",
                   Lines({"pick", "<GlobalDirectory>\\sounds\\pick.wav", "nonloop", "unused"})});
  files.push_back(
      {"Info/globalscriptstates.txt", Lines({"toolwon", "<GlobalDirectory>\\scripts\\toolwon.txt", "-"})});
  files.push_back(
      {"Info/globalpictures.txt", Lines({"cursors", "<GlobalDirectory>\\Images\\cursors.png", "-"})});
  // The global script that the bandage lists as globalscript_toolwon. It sends two messages built
  // from <objectname> and plays the global sound "pick".
  files.push_back({"Info/GlobalReferences/scripts/toolwon.txt",
                   Lines({"begin", "mtp toscreen_tools_addglobalobj_<objectname>tool",
                          "mtp cursor_<objectname>", "runsound pick", "end"})});
}

void GlobalObjects(std::vector<StarterFile>& files) {
  const std::string cursors = "Info/GlobalReferences/cursors/";
  files.push_back(
      {cursors + "handcursor.txt", Header("button", "handcursor", 64, 64, "nothing", "visible_on")});
  files.push_back(
      {cursors + "bandagecursor.txt", Header("button", "bandagecursor", 64, 64, "nothing", "visible_on")});
  // Both cursors share this folder, and <ObjectName>anim.txt lets each one load its own
  // handcursoranim.txt or bandagecursoranim.txt.
  files.push_back({cursors + "data.txt",
                   Lines({"<CurrentDirectory>\\states.txt", "<CurrentDirectory>\\<ObjectName>anim.txt",
                          "nothing", "nothing", "nothing"})});
  files.push_back({cursors + "states.txt", State("default", "nothing", "cursor", "nothing")});
  files.push_back({cursors + "handcursoranim.txt",
                   Picture("globalpicture_cursors") + Animation("cursor", 100, false, "hand")});
  files.push_back({cursors + "bandagecursoranim.txt",
                   Picture("globalpicture_cursors") + Animation("cursor", 100, false, "bandage")});
  // Both cursors cut 64 x 64 frames from the global "cursors" picture, at x 0 and 66.
  files.push_back({cursors + "frames.txt",
                   Frame("hand", "nothing", 0, 0, 64, 64) + Frame("bandage", "nothing", 66, 0, 64, 64)});

  const std::string person = "Info/GlobalReferences/personcursor/";
  files.push_back(
      {person + "personcursor.txt", Header("button", "personcursor", 64, 128, "nothing", "visible_on")});
  files.push_back({person + "data.txt", Data(true, false, false)});
  files.push_back({person + "states.txt", State("default", "nothing", "person", "nothing")});
  files.push_back({person + "anim.txt",
                   Picture("<CurrentDirectory>\\person.png") + Animation("person", 100, false, "person")});
  files.push_back({person + "frames.txt", Frame("person", "nothing", 0, 0, 64, 128)});

  const std::string tool = "Info/GlobalReferences/tools/";
  files.push_back({tool + "bandagetool.txt", Header("tool", "bandagetool", 80, 80, "nothing", "visible_on")});
  // The animation is found through <RootObjectName>, in the bandage subfolder, while states,
  // scripts and frames stay in the tools folder.
  files.push_back({tool + "data.txt",
                   Lines({"<CurrentDirectory>\\states.txt", "<CurrentDirectory>\\<RootObjectName>\\anim.txt",
                          "nothing", "<CurrentDirectory>\\scripts.txt", "nothing"})});
  files.push_back({tool + "states.txt", State("default", "nothing", "plain", "choose")});
  files.push_back({tool + "scripts.txt", ScriptList("choose")});
  // Clicking the tool sends cursor_ with the root object's name.
  files.push_back({tool + "scripts/choose.txt", ClickScript({"mtp cursor_<rootobjectname>"})});
  files.push_back({tool + "bandage/anim.txt", Picture("<CurrentDirectory>\\bandage\\tray.png") +
                                                  Animation("plain", 100, false, "tray")});
  files.push_back({tool + "frames.txt", Frame("tray", "nothing", 0, 0, 80, 80)});
}

void IntroScreen(std::vector<StarterFile>& files) {
  // The start button sits at 300, 380, and its click sends cs_kittenroom.
  Screen(files, "screens/intro/", "introscreen",
         Lines({"<CurrentDirectory>\\startbutton\\startbutton.txt xpos_300 ypos_380"}));
  Button(files, "screens/intro/startbutton/", "startbutton", 200, 100, "<CurrentDirectory>\\startbutton.png",
         0, "click", {"mtp cs_kittenroom"});
}

void Overlays(std::vector<StarterFile>& files) {
  Overlay(files, "screens/tools/", "tools", "");
  // The exit dialog starts hidden (visible_off) at 200, 200 inside the cursors overlay.
  Overlay(files, "screens/cursors/", "cursors",
          Lines({"<CurrentDirectory>\\exitdialog\\exitdialog.txt xpos_200 ypos_200 visible_off"}));
  const std::string dialog = "screens/cursors/exitdialog/";
  files.push_back({dialog + "exitdialog.txt", Header("dialog", "exitdialog", 400, 180,
                                                     "<CurrentDirectory>\\children.txt", "visible_on")});
  files.push_back({dialog + "data.txt", Data(true, false, false)});
  files.push_back({dialog + "states.txt", State("default", "nothing", "panel", "nothing")});
  files.push_back({dialog + "anim.txt",
                   Picture("<CurrentDirectory>\\panel.png") + Animation("panel", 100, false, "panel")});
  files.push_back({dialog + "frames.txt", Frame("panel", "nothing", 0, 0, 400, 180)});
  files.push_back({dialog + "children.txt", Lines({"<CurrentDirectory>\\yes\\yes.txt xpos_50 ypos_60",
                                                   "<CurrentDirectory>\\no\\no.txt xpos_260 ypos_60"})});
  // Yes and no share answers.png one folder up, through <PreviousDirectory>, cut 90 wide at x 0
  // and 92.
  Button(files, dialog + "yes/", "yes", 90, 90, "<PreviousDirectory>\\answers.png", 0, "click",
         {"mtp exitgame"});
  Button(files, dialog + "no/", "no", 90, 90, "<PreviousDirectory>\\answers.png", 92, "click",
         {"mtp hidetype_dialog", "mtp endexitondemand"});
}

void KittenRoom(std::vector<StarterFile>& files) {
  Screen(files, "screens/kittenroom/", "kittenroom",
         Lines({"<CurrentDirectory>\\kitten\\kitten.txt xpos_300 ypos_180",
                "<CurrentDirectory>\\bandage\\bandage.txt xpos_620 ypos_250"}));

  const std::string kitten = "screens/kittenroom/kitten/";
  files.push_back({kitten + "kitten.txt", Header("patient", "kitten", 200, 250, "nothing", "visible_on")});
  files.push_back({kitten + "data.txt", Data(true, true, true)});
  // Three states: default runs treat; default-owww plays "ouch" with the looping two-frame ouch
  // animation; better1 plays "cheer" with the happy frame.
  files.push_back({kitten + "states.txt", State("default", "nothing", "poorly", "treat") +
                                              State("default-owww", "ouch", "ouch", "nothing") +
                                              State("better1", "cheer", "happy", "nothing")});
  files.push_back({kitten + "anim.txt",
                   Picture("<CurrentDirectory>\\kitten.png") + Animation("poorly", 100, false, "sad") +
                       Animation("ouch", 200, true, "ouch sad") + Animation("happy", 100, false, "happy")});
  // The sad and ouch frames carry regions.txt, and the happy frame has none.
  files.push_back(
      {kitten + "frames.txt", Frame("sad", "<CurrentDirectory>\\regions.txt", 0, 0, 200, 250) +
                                  Frame("ouch", "<CurrentDirectory>\\regions.txt", 202, 0, 200, 250) +
                                  Frame("happy", "nothing", 404, 0, 200, 250)});
  // One region named paw, followed by four numbers.
  files.push_back({kitten + "regions.txt", Lines({"paw", "10", "150", "80", "220"})});
  files.push_back(
      {kitten + "sounds.txt", Lines({"ouch", "<CurrentDirectory>\\ouch.wav", "nonloop", "unused", "cheer",
                                     "<CurrentDirectory>\\cheer.wav", "nonloop", "unused"})});
  files.push_back({kitten + "scripts.txt", ScriptList("treat")});
  // A bandage click on the paw changes the kitten to better1 and sends a sparkles effect to it. A
  // hand click runs default-owww.
  files.push_back({kitten + "scripts/treat.txt",
                   Lines({"begin", "if action = pawbandagemouseclick", "change better1",
                          "mtp toobj_<objectname>_specialeffect_sparkles", "elseif action = *handmouseclick",
                          "runstate default-owww", "endif", "end"})});

  const std::string bandage = "screens/kittenroom/bandage/";
  files.push_back({bandage + "bandage.txt", Header("button", "bandage", 100, 100, "nothing", "visible_on")});
  files.push_back({bandage + "data.txt", Data(true, true, true)});
  files.push_back({bandage + "states.txt", State("default", "nothing", "plain", "take")});
  files.push_back({bandage + "anim.txt",
                   Picture("<CurrentDirectory>\\bandage.png") + Animation("plain", 100, false, "shelf")});
  files.push_back({bandage + "frames.txt", Frame("shelf", "nothing", 0, 0, 100, 100)});
  // The bandage's one sound entry names the global sound pick; its other three lines are
  // "nothing".
  files.push_back({bandage + "sounds.txt", Lines({"globalsound_pick", "nothing", "nothing", "nothing"})});
  files.push_back(
      {bandage + "scripts.txt", ScriptList("take") + Lines({"globalscript_toolwon", "nothing", "-"})});
  files.push_back({bandage + "scripts/take.txt", ClickScript({"mtp tool_<objectname>"})});
}

}  // namespace

std::vector<StarterFile> StarterTextFiles() {
  std::vector<StarterFile> files;
  // The files come out in the order these calls add them.
  GlobalLists(files);
  GlobalObjects(files);
  IntroScreen(files);
  Overlays(files);
  KittenRoom(files);
  return files;
}

}  // namespace pimbrook::dev
