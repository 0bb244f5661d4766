/*
 * Builds the frmlivello window from fixed design coordinates scaled to the screen's density and
 * keeps it in step with LibraryBrowserModel. build creates every control once and files it by
 * name. Each change of the model calls render, which copies captions, box texts, the chosen level
 * and the preview back into those controls. User actions go through run, so a close the model asks
 * for during a command waits until the command returns; while the model is busy, closeEvent only
 * hides the window.
 */
#include "ui/library/library_browser.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "model/library/library_browser_texts.h"
#include "ui/window_opening.h"

namespace nivora {

namespace {

// The window's place in twips, which also offsets the preview grid inside it.
constexpr int windowLeftTwips = 5000;
constexpr int windowTopTwips = 3000;
// Twips become design pixels at 15 a pixel: the window's left of 5000 twips is about 333 design
// pixels before scaling.
constexpr double twipsPerPixel = 15.0;

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// With no message service given, the model gets ownMessages_, which is declared before model_ and
// so is built first.
LibraryBrowser::LibraryBrowser(MainWindowModel& main, LibraryAccess& library, MessageBoxService* messages,
                               QWidget* parent)
    : QWidget(parent, Qt::Window),
      model_(std::make_unique<LibraryBrowserModel>(main, library, messages ? *messages : ownMessages_)) {
  // Qt deletes the window when it closes, and model_ goes with it.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmlivello"));
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    scale_ = std::max(1.0, screen->logicalDotsPerInchY() / 96.0);
  build();
  // The handlers are set after build, so the first change in Form_Load already finds every control
  // that render looks up.
  model_->onChanged = [this] { render(); };
  model_->onClose = [this] { close(); };
  model_->Form_Load();
}

LibraryBrowser::~LibraryBrowser() {
  // Both callbacks capture this; clearing them keeps the model from calling back into a widget
  // being destroyed.
  model_->onChanged = nullptr;
  model_->onClose = nullptr;
}

void LibraryBrowser::closeEvent(QCloseEvent* event) {
  if (model_->busy()) {
    // The window goes out of sight now; it is destroyed once the command it runs has returned.
    model_->requestClose();
    hide();
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void LibraryBrowser::run(const std::function<void()>& command) {
  command();
  // While the model still reports busy, the close waits for a later run to find it idle.
  if (model_->closeRequested() && !model_->busy()) close();
}

// Rounds a design length at the screen scale, e.g. 965 at 1.25 gives 1206.
int LibraryBrowser::px(double v) const { return static_cast<int>(std::lround(v * scale_)); }

QLabel* LibraryBrowser::addLabel(const std::string& name, int x, int y, int w, int h) {
  auto* label = new QLabel(this);
  label->setObjectName(qs(name));
  label->setGeometry(px(x), px(y), px(w), px(h));
  labels_[name] = label;
  return label;
}

QLineEdit* LibraryBrowser::addTextBox(const std::string& name, int x, int y, int w, int h) {
  auto* box = new QLineEdit(this);
  box->setObjectName(qs(name));
  box->setGeometry(px(x), px(y), px(w), px(h));
  // Boxes are read-only unless build unlocks one, as it does for numeroselezionato.
  box->setReadOnly(true);
  boxes_[name] = box;
  return box;
}

void LibraryBrowser::build() {
  setFixedSize(px(965), px(452));
  // The design place is 5000/15 by 3000/15, about 333 by 200 design pixels, then scaled.
  const QPoint designPlace(px(windowLeftTwips / twipsPerPixel), px(windowTopTwips / twipsPerPixel));
  if (parentWidget())
    openSideWindow(*this, *parentWidget(), designPlace);
  else
    move(designPlace);

  // The record and its figures, above and beside the preview.
  addLabel("Label20", 10, 10, 450, 22);
  addLabel("Label12", 10, 40, 135, 22);
  addTextBox("numerototale", 150, 40, 45, 22);
  addLabel("Label13", 200, 40, 200, 22);
  QLineEdit* number = addTextBox("numeroselezionato", 405, 40, 50, 22);
  number->setReadOnly(false);
  // textEdited fires only on the user's typing, not on render's setText, so an update from the
  // model does not loop back into it.
  connect(number, &QLineEdit::textEdited, this,
          [this](const QString& text) { run([&] { model_->setNumeroselezionato(text.toStdString()); }); });
  addTextBox("livelloscelto", 10, 72, 45, 22);
  addLabel("Label1", 10, 104, 80, 22);
  addTextBox("id", 95, 104, 80, 22);
  addLabel("Label15", 10, 132, 80, 22);
  addTextBox("dettagliotxt", 95, 132, 360, 22);
  addLabel("Label14", 10, 160, 80, 22);
  addTextBox("difftxt", 95, 160, 80, 22);

  // The preview grid: 200 twips a cell, the blocks 40 twips apart, offset by the window's place.
  QFont previewFont = font();
  previewFont.setPixelSize(px(10));
  previewFont.setBold(true);
  for (int i = 0; i < 9; ++i) {
    for (int j = 0; j < 9; ++j) {
      const int c = 9 * i + j;
      auto* box = new QLabel(this);
      box->setObjectName(QStringLiteral("Text2_%1").arg(c));
      // Each block adds 40 twips: column j=4 lies at (5000+800+40)/15, about 389 design pixels.
      const double left = (windowLeftTwips + 200 * j + 40 * (j / 3)) / twipsPerPixel;
      const double top = (windowTopTwips + 200 * i + 40 * (i / 3)) / twipsPerPixel;
      // Each cell is 200/15, about 13.3 design pixels square.
      box->setGeometry(px(left), px(top), px(200 / twipsPerPixel), px(200 / twipsPerPixel));
      box->setAlignment(Qt::AlignCenter);
      box->setFont(previewFont);
      box->setAutoFillBackground(true);
      QPalette pal = box->palette();
      pal.setColor(QPalette::Window, Qt::white);
      pal.setColor(QPalette::WindowText, QColor(0xFF, 0, 0));  // &HFF
      box->setPalette(pal);
      // Hidden until render shows the boxes the model marks visible.
      box->hide();
      preview_[static_cast<std::size_t>(c)] = box;
    }
  }

  // Navigation and load, beside the preview.
  const std::array<QRect, 5> buttonPlaces{QRect(10, 200, 150, 28), QRect(10, 234, 150, 28), QRect(168, 234, 150, 28),
                                          QRect(168, 200, 150, 28), QRect(10, 290, 308, 34)};
  // The b-th button takes the b-th of the five places, so browserButtons is expected to list at
  // most five controls.
  for (std::size_t b = 0; b < browserButtons.size(); ++b) {
    auto* button = new QPushButton(this);
    const std::string name = browserButtons[b].control;
    button->setObjectName(qs(name));
    const QRect& r = buttonPlaces[b];
    button->setGeometry(px(r.x()), px(r.y()), px(r.width()), px(r.height()));
    // name is captured by value because the lambda runs long after this loop's iteration has
    // ended.
    connect(button, &QPushButton::clicked, this, [this, name] {
      run([&] {
        // Any name other than the four listed goes to Command1_Click.
        if (name == "Command5")
          model_->Command5_Click();
        else if (name == "Command2")
          model_->Command2_Click();
        else if (name == "Command3")
          model_->Command3_Click();
        else if (name == "Command4")
          model_->Command4_Click();
        else
          model_->Command1_Click();
      });
    });
  }

  // The level chooser on the right, one line per level.
  auto* group = new QButtonGroup(this);
  // Levels 0 to 21, one row of 19 design pixels each; the button's id in the group is the level.
  for (int k = 0; k <= 21; ++k) {
    auto* option = new QRadioButton(this);
    option->setObjectName(QStringLiteral("Option1_%1").arg(k));
    option->setGeometry(px(475), px(10 + 19 * k), px(20), px(19));
    group->addButton(option, k);
    options_[static_cast<std::size_t>(k)] = option;
    addLabel(levelLabelName(k), 497, 10 + 19 * k, 465, 19);
  }
  // idClicked passes the id given in addButton, which is the level k.
  connect(group, &QButtonGroup::idClicked, this, [this](int k) { run([&] { model_->Option1_Click(k); }); });
}

void LibraryBrowser::render() {
  setWindowTitle(qs(model_->caption("frmlivello")));
  // labels_ also holds the level labels, so their captions are refreshed here too.
  for (auto& [name, label] : labels_) label->setText(qs(model_->caption(name)));
  for (const BrowserButton& b : browserButtons)
    if (auto* button = findChild<QPushButton*>(QString::fromLatin1(b.control)))
      button->setText(qs(model_->caption(b.control)));
  const std::map<std::string, const std::string*> texts{
      {"livelloscelto", &model_->livelloscelto},         {"numerototale", &model_->numerototale},
      {"numeroselezionato", &model_->numeroselezionato}, {"id", &model_->id},
      {"dettagliotxt", &model_->dettagliotxt},           {"difftxt", &model_->difftxt}};
  for (const auto& [name, text] : texts) {
    QLineEdit* box = boxes_.at(name);
    // A box is written only when its text differs, so a box the user is typing in keeps its
    // cursor.
    if (box->text() != qs(*text)) box->setText(qs(*text));
  }
  // The option of the level listed stays chosen, also after a click the browser dropped.
  bool isLevel = false;
  const int level = qs(model_->livelloscelto).toInt(&isLevel);
  // A livelloscelto that is not a number from 0 to 21 leaves the checked option as it was.
  if (isLevel && level >= 0 && level <= 21) options_[static_cast<std::size_t>(level)]->setChecked(true);
  for (int c = 0; c < 81; ++c) {
    QLabel* box = preview_[static_cast<std::size_t>(c)];
    const PreviewBox& state = model_->preview(c);
    box->setText(qs(state.text));
    box->setVisible(state.visible);
  }
}

}  // namespace nivora
