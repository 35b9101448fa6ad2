/*
 * Stage 2 shows the chosen picture at full size and lets the user click an outline around the
 * face. OutlinePicture sits inside view_ and forwards presses in picture pixels to
 * frmPartitionPicture, which scales them into FaceOutline units. Painting draws the outline's
 * lines scaled back to pixels. The scroll bars move the picture widget in steps of m_nScrollStep
 * pixels. LayoutView recomputes their ranges and returns to the origin after a load, a resize or a
 * restore from minimised. Next cuts the face out and writes it, records the outline's bounds and
 * starts stage 3. Previous returns to stage 1.
 */
#include "wizard/partition_picture.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "dialogs/dialog_look.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "util/numbers.h"
#include "wizard/common/face_cut.h"
#include "wizard/common/picture_math.h"
#include "wizard/common/wizard_files.h"
#include "wizard/edit_doctor_cursor.h"
#include "wizard/photo_wizard.h"
#include "wizard/select_picture.h"
#include "wizard/wizard_look.h"

namespace pimbrook {

namespace {

// Without a dialog service the message is dropped.
void ShowWizardMessage(const std::string& text) {
  if (Dialogs* dialogs = Platform().dialogs) dialogs->ShowMessage(text, kWizardMessageTitle);
}

QLabel* MakeHeaderLabel(QWidget* parent, const QString& text, QRect place, const QFont& font) {
  QLabel* label = MakeLabel(parent, text, place, font, kPaleYellow);
  // The labels get a black background, so the header strip reads as solid black behind the yellow
  // text.
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, kDialogBlack);
  label->setPalette(palette);
  return label;
}

// Scroll steps for the part of the picture that does not fit.
int ScrollMaximum(int overhang, int step) { return static_cast<int>(RoundHalfEven(double(overhang) / step)); }

}  // namespace

OutlinePicture::OutlinePicture(QWidget* parent, frmPartitionPicture* window)
    : QWidget(parent), window_(window) {
  setMouseTracking(true);
  // At zero size the widget catches no presses until a picture is set.
  resize(0, 0);
}

void OutlinePicture::SetPicture(const QImage& picture) {
  picture_ = picture;
  // The widget is exactly the picture's size, so presses only land on picture pixels.
  resize(picture_.size());
  update();
}

void OutlinePicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Line ends are stored in outline units, kUnitsPerPixel to a pixel, and dividing gives widget
  // pixels.
  constexpr double unit = FaceOutline::kUnitsPerPixel;
  for (const PolygonLine& line : window_->Outline().Lines())
    painter.drawLine(QPointF(line.m_nTrueX1 / unit, line.m_nTrueY1 / unit),
                     QPointF(line.m_nTrueX2 / unit, line.m_nTrueY2 / unit));
}

void OutlinePicture::mousePressEvent(QMouseEvent* event) {
  // Scrolling moves this widget itself, so positions relative to it are always picture pixels.
  window_->PictureClicked(event->position().x(), event->position().y());
}

void OutlinePicture::mouseMoveEvent(QMouseEvent*) { window_->BackgroundMouseMove(); }

frmPartitionPicture::frmPartitionPicture(PhotoWizard& wizard)
    : DialogWindow(795, 620, "Draw Points Around the Face", 1, 14), wizard_(wizard) {
  // The view comes first so that every other control lies in front of it.
  view_ = new QWidget(this);
  // The view fills the window below the header labels and clips the picture as it scrolls.
  view_->setGeometry(0, kHeaderHeight, width(), height() - kHeaderHeight);
  // Beside a small picture the view is the window's background: moves there
  // must reach the window to take the highlight off.
  view_->setMouseTracking(true);
  // As a child of view_, the picture can take negative positions, and the view then shows its
  // inner part.
  Image1 = new OutlinePicture(view_, this);

  Label3 = MakeHeaderLabel(this, " Stage 2 of 4", QRect(0, 0, 793, 41), StageHeadingFont());
  Label4 = MakeHeaderLabel(
      this, "    Locate the face in the picture and click around the edges to form an outline. ",
      QRect(0, 40, 793, 17), DialogFont(8.25, true));
  // The empty label is the black strip behind the buttons that are added after it.
  Label1 = MakeHeaderLabel(this, "", QRect(0, 56, 793, 73), DialogFont(9.75));

  const QSize button(153, 65);
  AddPicture(1, QPoint(8, 56), button, "previous_stage.png");
  AddPicture(2, QPoint(8, 56), button, "previous_stage_hover.png");
  AddPicture(5, QPoint(232, 56), button, "undo_line.png");
  AddPicture(6, QPoint(232, 56), button, "undo_line_hover.png");
  AddPicture(13, QPoint(400, 56), button, "clear_lines.png");
  AddPicture(14, QPoint(400, 56), button, "clear_lines_hover.png");
  AddPicture(3, QPoint(624, 56), QSize(137, 65), "next_stage.png");
  AddPicture(4, QPoint(624, 56), QSize(129, 65), "next_stage_hover.png");
  AddTitleButtons(7);

  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setEnabled(false);
  // Only user-driven changes reach these handlers, because LayoutView blocks the signals while it
  // resets the bars.
  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int value) { HScroll1_Change(value); });
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) { VScroll1_Change(value); });

  LoadChrome(7);
  LayoutView();
}

QPoint frmPartitionPicture::PicturePosition() const { return view_->pos() + Image1->pos(); }

void frmPartitionPicture::MovePicture() { Image1->move(-m_nScrollX, -m_nScrollY); }

void frmPartitionPicture::LayoutView() {
  const int innerWidth = width();
  const int innerHeight = height();
  // resizeEvent can arrive before the scroll bars exist, and a zero height has nothing to lay out.
  if (innerHeight == 0 || !HScroll1 || !VScroll1) return;
  // The offsets go back to zero together with the bar values set below, so the picture position
  // and the bars agree.
  m_nScrollX = 0;
  m_nScrollY = 0;
  MovePicture();

  const QSize picture = Image1->Picture().size();
  // The blockers stop setRange and setValue from calling the change handlers halfway through the
  // layout.
  const QSignalBlocker hold(HScroll1);
  const QSignalBlocker holdV(VScroll1);
  const int hTop = innerHeight - kScrollBarSize - 4;
  HScroll1->setGeometry(4, hTop, innerWidth - kScrollBarSize - 8, kScrollBarSize);
  // In a 795-wide window, a 1000-wide picture overhangs by 1000 + 17 - 795 = 222, which gives
  // RoundHalfEven(11.1) = 11 steps, or 220 pixels.
  const int overX = picture.width() + kScrollBarSize - innerWidth;
  HScroll1->setRange(0, overX > 0 ? ScrollMaximum(overX, m_nScrollStep) : 0);
  HScroll1->setValue(0);
  HScroll1->setEnabled(overX > 0);

  VScroll1->setGeometry(innerWidth - kScrollBarSize - 4, kHeaderHeight, kScrollBarSize,
                        hTop - kHeaderHeight - 4);
  // The header counts against the height; an 800-high picture in 620 overhangs by 800 + 17 + 131 -
  // 620 = 328, which gives 16 steps.
  const int overY = picture.height() + kScrollBarSize + kHeaderHeight - innerHeight;
  VScroll1->setRange(0, overY > 0 ? ScrollMaximum(overY, m_nScrollStep) : 0);
  VScroll1->setValue(0);
  VScroll1->setEnabled(overY > 0);

  // A page is as much of the picture as the view shows.
  HScroll1->setPageStep(std::max(1, (innerWidth - kScrollBarSize) / m_nScrollStep));
  VScroll1->setPageStep(std::max(1, (innerHeight - kHeaderHeight - kScrollBarSize) / m_nScrollStep));
}

void frmPartitionPicture::HScroll1_Change(int value) {
  // Bar values are in steps, and the picture offset is in pixels.
  m_nScrollX = value * m_nScrollStep;
  MovePicture();
}

void frmPartitionPicture::VScroll1_Change(int value) {
  m_nScrollY = value * m_nScrollStep;
  MovePicture();
}

void frmPartitionPicture::LoadImage(const std::string& path) {
  QImage picture;
  if (!path.empty()) {
    if (std::optional<QImage> read = ReadPictureFile(path)) picture = *read;
  }
  Image1->SetPicture(picture);
  // LayoutView must follow SetPicture because it reads the new picture's size.
  LayoutView();
}

void frmPartitionPicture::ResetLines() {
  outline_.ResetLines();
  Image1->update();
}

void frmPartitionPicture::PictureClicked(double x, double y) {
  // AddPoint's result decides whether a repaint is needed.
  if (outline_.AddPoint(x * FaceOutline::kUnitsPerPixel, y * FaceOutline::kUnitsPerPixel)) Image1->update();
}

void frmPartitionPicture::OutlineCommand(const std::string& text) {
  if (text == "UndoLine") {
    outline_.UndoLine();
    Image1->update();
  } else if (text == "ResetLines") {
    ResetLines();
  } else if (text == "Previous") {
    hide();
    wizard_.SelectPicture().ShowAndEnable();
  } else if (text == "Next") {
    // On failure CutOutFace has already shown the problem, and the window stays on this stage.
    if (!CutOutFace()) return;
    hide();
    // CompositePicture reads the face file that CutOutFace has just written, so this order is
    // required.
    wizard_.EditDoctorCursor().CompositePicture();
  }
}

bool frmPartitionPicture::CutOutFace() {
  const QImage& picture = Image1->Picture();
  // A null picture is passed as an empty Bitmap and is reported by CutOutAndWriteFace.
  const Bitmap bitmap = picture.isNull() ? Bitmap() : ToBitmap(picture);
  const std::string problem = CutOutAndWriteFace(bitmap, outline_, &face_);
  if (!problem.empty()) {
    ShowWizardMessage(problem);
    return false;
  }
  // The bounds change only after a successful cut, and they are clipped against the picture's own
  // size.
  bounds_ = FindOutlineBounds(outline_.Lines(), bitmap.width, bitmap.height);
  return true;
}

void frmPartitionPicture::ButtonPressed(int index) {
  switch (index) {
    case 1:
    case 2:
      OutlineCommand("Previous");
      break;
    case 3:
    case 4:
      OutlineCommand("Next");
      break;
    case 5:
    case 6:
      OutlineCommand("UndoLine");
      break;
    case 13:
    case 14:
      OutlineCommand("ResetLines");
      break;
    default:
      // Indices outside the button pairs go to PressTitleButton, which decides whether they close
      // the window.
      if (PressTitleButton(index)) Close();
  }
}

void frmPartitionPicture::Close() {
  HideAndDisable();
  wizard_.ShowLauncher();
}

void frmPartitionPicture::closeEvent(QCloseEvent* event) {
  event->ignore();
  // The close is refused so the window is kept; a visible window is hidden and disabled, and the
  // launcher comes back.
  if (isVisible()) Close();
}

void frmPartitionPicture::changeEvent(QEvent* event) {
  DialogWindow::changeEvent(event);
  // Coming back from minimised counts as a resize: the view starts again at
  // the picture's origin.
  if (event->type() == QEvent::WindowStateChange) {
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // Only a restore from minimised is handled, and other state changes leave the scroll position
    // alone.
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized)) LayoutView();
  }
}

void frmPartitionPicture::resizeEvent(QResizeEvent* event) {
  DialogWindow::resizeEvent(event);
  // Every resize starts the view again at the picture's origin and recomputes the scroll ranges.
  LayoutView();
}

}  // namespace pimbrook
