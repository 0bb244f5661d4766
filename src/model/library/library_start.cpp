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
    if (!libraryIsEmpty(*store)) return 0;
    return seedLibraryWithGeneratedPuzzles(*store);
  } catch (const std::exception& failure) {
    // A library that cannot take the puzzles stays as it is, and the user learns why it is empty.
    if (library.onOpenFailure) library.onOpenFailure(library.path(), libraryErrorOf(failure));
    return 0;
  }
}

void tellLibraryOpenFailures(LibraryAccess& library, MainWindowModel& main) {
  library.onOpenFailure = [&main](const std::string& path, const LibraryError& error) {
    main.messageBox().show(libraryNotOpenedText(main.grid().language, path, error));
  };
}

}  // namespace nivora
