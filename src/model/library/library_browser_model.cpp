#include "model/library/library_browser_model.h"

#include <charconv>
#include <chrono>
#include <exception>
#include <random>

#include "batch/library_error.h"
#include "grid/language.h"
#include "grid/puzzle_text.h"
#include "model/library/library_access.h"
#include "model/library/library_browser_texts.h"
#include "model/library/library_load.h"
#include "model/library/library_messages.h"
#include "model/main_window_model.h"
#include "platform/message_box.h"

namespace nivora {

namespace {

// The whole text as a whole number, or nothing.
std::optional<long long> wholeNumber(const std::string& text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// The leading number of a text, 0 when there is none (the count box and the record-number box
// when compared).
long long leadingNumber(const std::string& text) {
  long long value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Marks the browser busy for as long as a command runs.
class Running {
 public:
  explicit Running(bool& busy) : busy_(busy) { busy_ = true; }
  ~Running() { busy_ = false; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  bool& busy_;
};

std::function<double()> timeSeededRandom() {
  auto engine = std::make_shared<std::mt19937>(
      static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
  return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

}  // namespace

LibraryBrowserModel::LibraryBrowserModel(MainWindowModel& main, LibraryAccess& library, MessageBoxService& messages)
    : rnd(timeSeededRandom()), main_(main), library_(library), messages_(messages) {}

bool LibraryBrowserModel::refusedNow(Command command) {
  // The window shows again what the browser lists (a level option just clicked gives way to the
  // level listed) before it says why the command does not run.
  if (busy_ || main_.gate().refusal(command)) changed();
  return main_.refused(command, Entry::insideWait, &messages_) || busy_;
}

void LibraryBrowserModel::changed() {
  if (onChanged) onChanged();
}

const std::string& LibraryBrowserModel::caption(const std::string& control) const {
  static const std::string none;
  auto it = captions_.find(control);
  return it == captions_.end() ? none : it->second;
}

void LibraryBrowserModel::Form_Load() {
  const Language language = main_.grid().language;
  for (const BrowserCaption& c : browserCaptions()) captions_[c.control] = c.caption.in(language);
  for (const BrowserButton& b : browserButtons) captions_[b.control] = b.caption;
  for (PreviewBox& box : preview_) box = PreviewBox{};
  changed();
}

void LibraryBrowserModel::Option1_Click(int k) {
  if (refusedNow(Command::browseLibrary)) return;
  const Running running(busy_);
  ids_.clear();
  // No record of the level shown before stays in view under the level chosen.
  clearShownRecord();
  livelloscelto = std::to_string(k);
  if (!readLibrary([&](LibraryStore& store) { ids_ = store.levelIds(k); })) {
    // Nothing is listed.
    contatore = 0;
    numerototale.clear();
    numeroselezionato.clear();
    changed();
    return;
  }
  contatore = static_cast<int>(ids_.size());
  numerototale = std::to_string(contatore);
  const int n = static_cast<int>(rnd() * contatore) + 1;
  // The record is shown even when the number box already holds n: it may be n of another level.
  numeroselezionato = std::to_string(n);
  if (showNumberedRecord() == Showing::refused) numeroselezionato.clear();
  changed();
}

void LibraryBrowserModel::setNumeroselezionato(const std::string& text) {
  if (refusedNow(Command::browseLibrary)) return;
  const Running running(busy_);
  showNumber(text);
}

void LibraryBrowserModel::showNumber(const std::string& text) {
  if (numeroselezionato == text) return;
  numeroselezionato = text;
  // The box never names a record other than the one in view: "carica schema" loads what it names.
  if (showNumberedRecord() == Showing::refused) numeroselezionato = shownNumber_;
  changed();
}

bool LibraryBrowserModel::readLibrary(const std::function<void(LibraryStore&)>& read) {
  // While another program holds the library, the window answers between two tries, and closing the
  // browser ends the wait, as the program's close does; the end of a run it was opened under does not.
  const BetweenTriesScope waiting(library_, [this] { return closeRequested_; });
  std::optional<LibraryError> whyNot;
  LibraryStore* store = library_.storeOrWhyNot(whyNot);
  try {
    if (store) read(*store);
  } catch (const std::exception& failure) {
    whyNot = libraryErrorOf(failure);
  }
  if (!whyNot) return store || library_.path().empty();
  // The user asked for the library: why it cannot be used is told at every such request, over the
  // browser, so that the main window does not come up over it. A wait the user ended needs none.
  if (whyNot->kind != LibraryError::Kind::stopped)
    messages_.show(libraryNotOpenedText(main_.grid().language, library_.path(), *whyNot));
  return false;
}

std::optional<LibraryRecord> LibraryBrowserModel::recordAt(int n, bool* refused) {
  if (n < 1 || n > static_cast<int>(ids_.size())) return std::nullopt;
  std::optional<LibraryRecord> record;
  const bool read =
      readLibrary([&](LibraryStore& store) { record = store.get(ids_[static_cast<std::size_t>(n - 1)]); });
  if (refused) *refused = !read;
  return record;
}

void LibraryBrowserModel::numeroselezionato_Change() {
  if (refusedNow(Command::browseLibrary)) return;
  const Running running(busy_);
  if (showNumberedRecord() == Showing::refused) numeroselezionato = shownNumber_;
  changed();
}

LibraryBrowserModel::Showing LibraryBrowserModel::showNumberedRecord() {
  const std::optional<long long> n = wholeNumber(numeroselezionato);
  if (!n) return Showing::nothing;  // not a number: nothing happens
  if (leadingNumber(numerototale) < *n) {
    messages_.show(recordOutOfRangeText);
    return Showing::nothing;
  }
  bool refused = false;
  const std::optional<LibraryRecord> record = *n < 1 ? std::nullopt : recordAt(static_cast<int>(*n), &refused);
  if (!record) return refused ? Showing::refused : Showing::nothing;
  showRecordFields(main_, *record);
  dettagliotxt = record->dettaglio;
  difftxt = std::to_string(record->difficolta);
  id = std::to_string(record->progressivo);
  for (std::size_t c = 0; c < preview_.size(); ++c) {
    preview_[c].text = c < record->stringa.size() ? record->stringa.substr(c, 1) : std::string();
    preview_[c].visible = true;
  }
  shownNumber_ = numeroselezionato;
  return Showing::shown;
}

void LibraryBrowserModel::clearShownRecord() {
  id.clear();
  dettagliotxt.clear();
  difftxt.clear();
  for (PreviewBox& box : preview_) box = PreviewBox{};
  shownNumber_.clear();
}

void LibraryBrowserModel::Command5_Click() { setNumeroselezionato("1"); }

void LibraryBrowserModel::Command2_Click() {
  const long long n = leadingNumber(numeroselezionato);
  if (n > 1) setNumeroselezionato(std::to_string(n - 1));
}

void LibraryBrowserModel::Command3_Click() {
  const long long n = leadingNumber(numeroselezionato);
  if (leadingNumber(numerototale) > n) setNumeroselezionato(std::to_string(n + 1));
}

void LibraryBrowserModel::Command4_Click() { setNumeroselezionato(std::to_string(contatore)); }

void LibraryBrowserModel::Command1_Click() {
  if (refusedNow(Command::libraryLoad)) return;
  const Running running(busy_);
  // Nothing of the main window changes unless the record exists and holds a puzzle.
  const std::optional<long long> level = wholeNumber(livelloscelto);
  const std::optional<long long> n = wholeNumber(numeroselezionato);
  std::optional<LibraryRecord> record;
  bool refused = false;
  if (level && n && *n >= 1 && *n <= contatore) record = recordAt(static_cast<int>(*n), &refused);
  if (!record) {
    if (!refused) messages_.show(recordOutOfRangeText);
    return;
  }
  if (!parsePuzzleText(record->stringa)) {
    messages_.show(recordNotAPuzzleText(main_.grid().language, record->stringa));
    return;
  }
  LibraryLoadRequest request{static_cast<int>(*level), static_cast<int>(*n), *record};
  main_.setControlText("filetxt",
                       "Level " + std::to_string(request.level) + ", puzzle " + std::to_string(request.number));
  LibraryGradeSink* sink = library_.gradeSink();
  MainWindowModel& main = main_;
  if (onClose) onClose();  // the window goes; nothing of it is used below
  libreria(main, sink, request);
}

}  // namespace nivora
