// Draws every picture of the sample game into the content folder and writes
// the manifest of frames and regions that the content generator reads.
//
//   pimbrook-art CONTENT_FOLDER MANIFEST_FILE

#include <QGuiApplication>
#include <cstdio>

#include "characters.h"
#include "kit.h"
#include "particles.h"
#include "props.h"
#include "scenes.h"
#include "tools_art.h"

using namespace art;

namespace {

// One step of a patient's cure: what shows on the body and on the face.
struct Step {
  // These are the body marks of this step. PatientSheet also reuses the last step's marks for both
  // cheer frames.
  Marks marks;
  Mouth mouth;
};

// For each step index i, builds frames "s<i>", "s<i>blink", "s<i>talk" and "s<i>ouch", plus
// "s1sad" when withSad is set. Two cheer frames follow, drawn with the last step's marks. Then
// comes one speech bubble per needed tool, in the order given. Then the body regions, and the
// sheet is saved. steps must not be empty because steps.back() is read; each call below passes
// three or four steps.
void PatientSheet(Manifest& m, const QString& id, const QString& path, Animal animal,
                  const std::vector<Step>& steps, const std::vector<Tool>& needs, bool withSad) {
  Sheet sheet(id, path);
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    // Frame names come from the step index, so the order of steps decides which picture s0, s1, s2
    // name.
    const QString n = QString("s%1").arg(i);
    // Only the last step counts as cured, and there the talk frame gets happy eyes. With three
    // steps, i = 2 gives 2 + 1 == 3.
    const bool cured = i + 1 == steps.size();
    sheet.Add(n, AnimalSprite(animal, {Eyes::Open, s.mouth, Arms::Down, s.marks}));
    sheet.Add(n + "blink", AnimalSprite(animal, {Eyes::Closed, s.mouth, Arms::Down, s.marks}));
    sheet.Add(n + "talk",
              AnimalSprite(animal, {cured ? Eyes::Happy : Eyes::Open, Mouth::Open, Arms::Down, s.marks}));
    // The ouch frame adds a tear to a copy, so s.marks stays unchanged for the other frames of
    // this step.
    Marks hurt = s.marks;
    hurt.tear = true;
    sheet.Add(n + "ouch", AnimalSprite(animal, {Eyes::Squint, Mouth::Open, Arms::HoldHead, hurt}));
    // Only step 1 gets a sad frame, and only when withSad is set; it shows the teary marks with a
    // frown.
    if (withSad && i == 1)
      sheet.Add(n + "sad", AnimalSprite(animal, {Eyes::Open, Mouth::Frown, Arms::Down, hurt}));
  }
  const Marks last = steps.back().marks;
  sheet.Add("cheer", AnimalSprite(animal, {Eyes::Happy, Mouth::Cheer, Arms::Up, last}));
  sheet.Add("cheer2", AnimalSprite(animal, {Eyes::Happy, Mouth::Smile, Arms::Up, last}));
  // Bubble frames are named after ToolName, so a tool listed twice in needs would add two frames
  // with the same name.
  for (Tool tool : needs) sheet.Add("bubble_" + ToolName(tool), ToolBubble(tool));
  // All regions go into the group "body", which the patient frames name in the content.
  for (const NamedRect& r : AnimalRegions()) sheet.Region("body", r.name, r.rect);
  sheet.Save(m);
}

// A sheet for a two-state object: frame a comes first and frame b second, and the sheet is saved
// at once.
void TwoFrames(Manifest& m, const QString& id, const QString& path, const QString& a, const QImage& ia,
               const QString& b, const QImage& ib) {
  Sheet sheet(id, path);
  sheet.Add(a, ia);
  sheet.Add(b, ib);
  sheet.Save(m);
}

}  // namespace

int main(int argc, char** argv) {
  // This is set before QGuiApplication is built, so Qt uses the offscreen platform and drawing
  // needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication takes argc by reference and removes the Qt options it recognises. The count
  // checked below therefore holds only the tool's own arguments.
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: pimbrook-art CONTENT_FOLDER MANIFEST_FILE\n");
    // For a wrong argument count, only the usage line is printed and the exit status is 2.
    return 2;
  }
  // Both paths are decoded from the local 8-bit encoding. The Manifest m is shared by every write
  // below.
  Manifest m(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));

  // Global pictures: the tray's icons and the cursors.
  {
    // Tray icons and cursors are filled in one loop, so both sheets list the tools in kAllTools
    // order. Each tool gives a plain and an "hl" tray frame but a single cursor.
    Sheet tray("trayicons", "\\Info\\GlobalReferences\\Images\\trayicons.png");
    Sheet cursors("cursors", "\\Info\\GlobalReferences\\Images\\cursors.png");
    for (Tool tool : kAllTools) {
      tray.Add(ToolName(tool), TrayIcon(tool, false));
      tray.Add(ToolName(tool) + "hl", TrayIcon(tool, true));
      cursors.Add(ToolName(tool), ToolCursor(tool));
    }
    tray.Save(m);
    cursors.Save(m);
  }
  // Particle pictures are written directly as BMP files with no frame lines from here. Their
  // background is black, not the grey key.
  for (const ParticlePicture& particle : ParticlePictures())
    m.Write("\\Info\\GlobalReferences\\Images\\Particles\\" + particle.file, particle.image, "BMP");
  {
    // The suit is keyed first, so every pixel it does not cover already holds the key grey.
    const QImage suit = Keyed(DoctorSuit());
    m.Write("\\Info\\GlobalReferences\\Images\\person\\doctorsuit.bmp", suit, "BMP");
    // The person picture is 64 by 128 and starts all key grey. The keyed suit goes 32 pixels down,
    // and the head fills the 32x32 block at x 16 to 47, y 0 to 31.
    QImage person(64, 128, QImage::Format_RGB32);
    person.fill(qRgb(200, 200, 200));
    QPainter p(&person);
    p.drawImage(0, 32, suit);
    const QImage head = Keyed(DefaultHead());
    // The head's key-grey pixels are skipped, so the grey background stays visible around the
    // head. The loop reads a 32x32 block, so the head image must be at least that size.
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (head.pixel(x, y) != qRgb(200, 200, 200)) person.setPixel(16 + x, y, head.pixel(x, y));
    // The painter is ended before the image is written, so the drawn suit is fully in person.
    p.end();
    m.Write("\\Info\\GlobalReferences\\Images\\person\\doctor.bmp", person, "BMP");
    // This picture is saved without a Sheet, so its sheet line and one whole-image frame line (at
    // 0 0, 64 by 128) are written to the manifest by hand.
    m.Out() << "sheet person \\Info\\GlobalReferences\\Images\\person\\doctor.bmp\nframe person person 0 0 "
               "64 128\n";
  }

  // Doctor Pim.
  {
    // The five doctor poses become one frame each, in the order listed.
    Sheet doctor("doctor", "\\Info\\GlobalReferences\\doctor\\doctor.png");
    doctor.Add("idle", DoctorSprite(DoctorPose::Idle));
    doctor.Add("blink", DoctorSprite(DoctorPose::Blink));
    doctor.Add("talk", DoctorSprite(DoctorPose::Talk));
    doctor.Add("cheer", DoctorSprite(DoctorPose::Cheer));
    doctor.Add("cheersmile", DoctorSprite(DoctorPose::CheerSmile));
    doctor.Save(m);
  }

  // The intro.
  SaveScene(m, "introbg", "\\screens\\intro\\background.png", IntroScene());
  // TwoFrames puts the first name and image first. For the ambulance, that makes "lighton" the
  // first frame.
  TwoFrames(m, "startbutton", "\\screens\\intro\\startbutton\\button.png", "plain", StartButton(false), "hl",
            StartButton(true));
  TwoFrames(m, "exitbutton", "\\screens\\intro\\exitbutton\\button.png", "plain", ExitButton(false), "hl",
            ExitButton(true));
  TwoFrames(m, "ambulance", "\\screens\\intro\\ambulance\\ambulance.png", "lighton", Ambulance(true),
            "lightoff", Ambulance(false));
  {
    // The cloud goes through a one-frame Sheet rather than SaveScene, so it is saved with Save's
    // default keying as a sprite.
    Sheet cloud("cloud", "\\screens\\intro\\cloud\\cloud.png");
    cloud.Add("cloud", Cloud());
    cloud.Save(m);
  }

  // Halls and their doors.
  SaveScene(m, "hall1bg", "\\screens\\floor1hall1\\background.png", HallScene(1));
  SaveScene(m, "hall2bg", "\\screens\\floor2hall1\\background.png", HallScene(2));
  // Each door pairs a leaf colour with a sign painter and lists "closed" before "open".
  TwoFrames(m, "bunnydoor", "\\screens\\floor1hall1\\bunnydoor\\door.png", "closed",
            Door(Hex("#ff8fb1"), FaceSign(Animal::Bunny), false), "open",
            Door(Hex("#ff8fb1"), FaceSign(Animal::Bunny), true));
  TwoFrames(m, "puppydoor", "\\screens\\floor1hall1\\puppydoor\\door.png", "closed",
            Door(Hex("#6cb8ff"), FaceSign(Animal::Puppy), false), "open",
            Door(Hex("#6cb8ff"), FaceSign(Animal::Puppy), true));
  TwoFrames(m, "supplydoor", "\\screens\\floor1hall1\\supplydoor\\door.png", "closed",
            Door(Hex("#ffb15c"), SupplySign(), false), "open", Door(Hex("#ffb15c"), SupplySign(), true));
  TwoFrames(m, "beardoor", "\\screens\\floor2hall1\\beardoor\\door.png", "closed",
            Door(Hex("#a98cf0"), FaceSign(Animal::Bear), false), "open",
            Door(Hex("#a98cf0"), FaceSign(Animal::Bear), true));
  TwoFrames(m, "exitdoor", "\\screens\\common\\exitdoor\\door.png", "closed",
            Door(Hex("#7fd38a"), BackSign(), false), "open", Door(Hex("#7fd38a"), BackSign(), true));
  TwoFrames(m, "elevatordoor", "\\screens\\common\\elevatordoor\\door.png", "closed", ElevatorDoor(false),
            "open", ElevatorDoor(true));
  {
    // The empty stand has a single frame with no highlighted version.
    Sheet stand("bookstand", "\\screens\\floor1hall1\\medicalbook\\stand.png");
    stand.Add("book", BookStand(true, false));
    stand.Add("bookhl", BookStand(true, true));
    stand.Add("empty", BookStand(false, false));
    stand.Save(m);
  }
  {
    Sheet chart("curechart", "\\screens\\floor1hall1\\curechart\\chart.png");
    // This gives four frames, hearts0 to hearts3, showing 0 to 3 filled hearts.
    for (int i = 0; i <= 3; ++i) chart.Add(QString("hearts%1").arg(i), CureChart(i));
    chart.Save(m);
  }
  TwoFrames(m, "tipsboard", "\\screens\\floor2hall1\\tipsboard\\board.png", "plain", TipsBoard(false), "hl",
            TipsBoard(true));
  TwoFrames(m, "radio", "\\screens\\floor2hall1\\radio\\radio.png", "on", Radio(true), "off", Radio(false));

  // The elevator.
  SaveScene(m, "elevatorbg", "\\screens\\elevator\\background.png", ElevatorScene());
  {
    Sheet panel("panel", "\\screens\\elevator\\panel\\panel.png");
    // Three frames: lit0 with no button lit, then lit1 and lit2 for the two floor buttons.
    for (int i = 0; i <= 2; ++i) panel.Add(QString("lit%1").arg(i), ElevatorPanel(i));
    // QRect built from two corner points includes both corners. floor1 therefore spans x 30 to 130
    // and y 35 to 135, 101 pixels each way, around the button that ElevatorPanel centres at (80,
    // 85).
    panel.Region("panel", "floor1", QRect(QPoint(30, 35), QPoint(130, 135)));
    panel.Region("panel", "floor2", QRect(QPoint(30, 145), QPoint(130, 245)));
    panel.Save(m);
  }

  // Patients and their rooms.
  SaveScene(m, "bunnyroombg", "\\screens\\bunnyroom\\background.png", PatientRoomScene(Animal::Bunny));
  SaveScene(m, "puppyroombg", "\\screens\\puppyroom\\background.png", PatientRoomScene(Animal::Puppy));
  SaveScene(m, "bearroombg", "\\screens\\bearroom\\background.png", PatientRoomScene(Animal::Bear));
  {
    // Each step sets only the marks that show then. The bunny goes from fever with a scraped knee,
    // to the scraped knee alone, to a bandaged knee.
    Marks s0, s1, s2;
    s0.fever = s0.scrapeKnee = true;
    s1.scrapeKnee = true;
    s2.bandageKnee = true;
    PatientSheet(m, "bunny", "\\screens\\bunnyroom\\bunny\\bunny.png", Animal::Bunny,
                 {{s0, Mouth::Wobbly}, {s1, Mouth::Frown}, {s2, Mouth::Smile}},
                 {Tool::Thermometer, Tool::Bandage}, false);
  }
  {
    // The puppy's four steps drop the cough, then the bump becomes an ice pack, and finally the
    // grumble goes.
    Marks s0, s1, s2, s3;
    s0.cough = s0.bumpArm = s0.grumble = true;
    s1.bumpArm = s1.grumble = true;
    s2.icepackArm = s2.grumble = true;
    s3.icepackArm = true;
    PatientSheet(m, "puppy", "\\screens\\puppyroom\\puppy\\puppy.png", Animal::Puppy,
                 {{s0, Mouth::Wobbly}, {s1, Mouth::Frown}, {s2, Mouth::Frown}, {s3, Mouth::Smile}},
                 {Tool::Stethoscope, Tool::Icepack, Tool::Medicine}, false);
  }
  {
    // The bear alone gets the sad frame, at step 1, by passing withSad as true.
    Marks s0, s1, s2, s3;
    s0.fever = s0.germs = s0.scratchArm = true;
    s1.germs = s1.scratchArm = true;
    s2.scratchArm = true;
    s3.bandageArm = true;
    PatientSheet(m, "bear", "\\screens\\bearroom\\bear\\bear.png", Animal::Bear,
                 {{s0, Mouth::Wobbly}, {s1, Mouth::Frown}, {s2, Mouth::Smile}, {s3, Mouth::Smile}},
                 {Tool::Thermometer, Tool::Stethoscope, Tool::Bandage}, true);
  }
  TwoFrames(m, "lightbox", "\\screens\\puppyroom\\lightbox\\lightbox.png", "off", Lightbox(false), "on",
            Lightbox(true));

  // The supply room.
  SaveScene(m, "supplybg", "\\screens\\emptytoolroom\\background.png", SupplyRoomScene());
  {
    Sheet items("shelfitems", "\\screens\\emptytoolroom\\shelfitems.png");
    // The shelf lists these five tools in this fixed order, not in kAllTools order. Each tool gets
    // a plain and an "hl" frame.
    for (Tool tool : {Tool::Stethoscope, Tool::Thermometer, Tool::Bandage, Tool::Medicine, Tool::Icepack}) {
      items.Add(ToolName(tool), ShelfItem(tool, false));
      items.Add(ToolName(tool) + "hl", ShelfItem(tool, true));
    }
    items.Save(m);
  }
  TwoFrames(m, "toybox", "\\screens\\emptytoolroom\\toybox\\toybox.png", "closed", ToyBox(false), "open",
            ToyBox(true));

  // The tray's arrows and the exit dialog.
  {
    // The four arrow frames are the left and right arrows, each plain and highlighted.
    Sheet arrows("arrows", "\\screens\\tools\\arrows.png");
    arrows.Add("left", TrayArrow(false, false));
    arrows.Add("lefthl", TrayArrow(false, true));
    arrows.Add("right", TrayArrow(true, false));
    arrows.Add("righthl", TrayArrow(true, true));
    arrows.Save(m);
  }
  {
    Sheet panel("exitpanel", "\\screens\\cursors\\exitdialog\\panel.png");
    panel.Add("panel", ExitPanel());
    panel.Save(m);
    // The answer sheet is saved separately from the panel so each has its own picture file.
    Sheet answers("answers", "\\screens\\cursors\\exitdialog\\answers.png");
    answers.Add("yes", AnswerButton(true, false));
    answers.Add("yeshl", AnswerButton(true, true));
    answers.Add("no", AnswerButton(false, false));
    answers.Add("nohl", AnswerButton(false, true));
    answers.Save(m);
  }

  // The germ game.
  SaveScene(m, "germbg", "\\screens\\germgamescreen\\background.png", GermGameScene());
  {
    Sheet germs("germs", "\\screens\\germgamescreen\\germs.png");
    // This makes 25 frames named germ<k>_<f> for kinds 0 to 4 and frames 0 to 4. Frame 4 is always
    // an empty sprite.
    for (int k = 0; k < 5; ++k)
      for (int f = 0; f < 5; ++f) germs.Add(QString("germ%1_%2").arg(k).arg(f), GermSprite(k, f));
    germs.Save(m);
    Sheet stars("stars", "\\screens\\germgamescreen\\scoremenu\\stars.png");
    // Six frames, stars0 to stars5, show 0 to 5 gold stars.
    for (int i = 0; i <= 5; ++i) stars.Add(QString("stars%1").arg(i), StarRow(i));
    stars.Save(m);
    Sheet timer("sandtimer", "\\screens\\germgamescreen\\sandtimer\\timer.png");
    // Eleven frames run from sand0, with the top full, to sand10, with the bottom full and no
    // falling stream.
    for (int i = 0; i <= 10; ++i) timer.Add(QString("sand%1").arg(i), SandTimer(i, 10));
    timer.Save(m);
    Sheet bubble("bubble", "\\screens\\germgamescreen\\bubble\\bubble.png");
    bubble.Add("bubble", Bubble());
    bubble.Save(m);
  }

  // Reminders.
  for (int i = 1; i <= 3; ++i)
    SaveScene(m, QString("reminder%1bg").arg(i), QString("\\screens\\reminders\\reminder%1.png").arg(i),
              ReminderScene(i));
  // The back button is the last sheet; it has a plain and a highlighted frame.
  TwoFrames(m, "backbutton", "\\screens\\reminders\\backbutton\\button.png", "plain", BackButton(false), "hl",
            BackButton(true));
  return 0;
}
