#include "model/library/library_start.h"

#include <exception>

#include "batch/library_error.h"
#include "batch/library_seed.h"
#include "model/library/library_access.h"
#include "model/library/library_messages.h"
#include "model/main_window_model.h"
#include "platform/message_box.h"

namespace nivora {

int openLibraryAtStart(LibraryAccess& library, const std::string& folder) {
  library.setFolder(folder);
  LibraryStore* store = library.store();
  if (!store) return 0;
  try {
    if (!store->holdsNoRecord()) return 0;
    return seedLibraryWithGeneratedPuzzles(*store, {}, library.betweenTries());
  } catch (const std::exception& failure) {
    // A library that cannot take the puzzles stays as it is, and the user learns why it is empty;
    // a wait the program's close ended needs no message.
    const LibraryError error = libraryErrorOf(failure);
    if (library.onOpenFailure && error.kind != LibraryError::Kind::stopped)
      library.onOpenFailure(library.path(), error);
    return 0;
  }
}

void tellLibraryOpenFailures(LibraryAccess& library, MainWindowModel& main) {
  library.onOpenFailure = [&main](const std::string& path, const LibraryError& error) {
    main.messageBox().show(libraryNotOpenedText(main.grid().language, path, error));
  };
}

int MainWindowModel::openLibraryAtStart(const std::string& folder) {
  // The window answers while the library opens and fills; nothing else may use it meanwhile.
  const CommandGate::InProgress starting(gate_, Activity::libraryInUse);
  return nivora::openLibraryAtStart(services_.generate.library, folder);
}

}  // namespace nivora
