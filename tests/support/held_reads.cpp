/*
 * Wraps SQLite's default VFS in a layer that can stall reads of one database file, so tests can
 * watch code wait on a slow disk. The constructor records the file's canonical path and registers
 * the layer as the default VFS. openThroughLayer opens the real file in the space right after each
 * HeldFile and marks main-database files with that path. The xRead slot then blocks on a condition
 * variable until letGo, the destructor or the time limit releases it. All of this shares the
 * single global Held under one mutex, which the destructor finally waits on until every file
 * opened through the layer is closed.
 */
#include "support/held_reads.h"

#include <sqlite3.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>

namespace testsupport {

namespace {

// What the layer's files share with the test. One HeldReads at a time; the layer itself stays for
// the process, since a connection keeps using the layer it was opened through.
struct Held {
  // Guards every other field. The condition variable below is signalled whenever waiting, holding
  // or openFiles changes.
  std::mutex mutex;
  std::condition_variable changed;
  std::string file;  // the file whose reads wait, as the database names it
  bool installed = false;
  // While true, marked reads past the first page block. It is cleared by letGo, the destructor or
  // a timeout, and only the constructor sets it again.
  bool holding = true;
  int waiting = 0;    // reads that wait now
  int openFiles = 0;  // files opened through the layer and not yet closed
  bool ranOut = false;
  std::chrono::milliseconds longest{0};
};
Held held;

sqlite3_vfs* realLayer() {
  // The first call comes from layer() inside the constructor, before the layer is registered, so
  // this keeps the VFS that was the default then.
  static sqlite3_vfs* const real = sqlite3_vfs_find(nullptr);
  return real;
}

struct HeldFile {
  // The base comes first, so the sqlite3_file pointer SQLite passes in can be cast to a HeldFile.
  sqlite3_file base;
  // Points into the same allocation, just past this struct. layer() enlarges szOsFile by
  // sizeof(HeldFile) to make room.
  sqlite3_file* real;
  bool waits;  // its reads beyond the first page wait
};
sqlite3_file* realOf(sqlite3_file* file) { return reinterpret_cast<HeldFile*>(file)->real; }

// Every read of a page past the first (no page is smaller than 512 bytes) of the file waits.
void waitIfHeld(sqlite3_file* file, sqlite3_int64 offset) {
  // Reads of offsets below 512 always go on, so the first page can still be read.
  if (!reinterpret_cast<HeldFile*>(file)->waits || offset < 512) return;
  std::unique_lock lock(held.mutex);
  if (!held.holding) return;
  // The count lets holding() report a read that waits right now.
  ++held.waiting;
  held.changed.notify_all();
  // wait_for returns false only on timeout while still holding. Clearing holding then releases
  // every other waiting read and all later ones.
  if (!held.changed.wait_for(lock, held.longest, [] { return !held.holding; })) {
    held.ranOut = true;
    held.holding = false;
  }
  --held.waiting;
  held.changed.notify_all();
}

// Version 3 fills every slot through xFetch and xUnfetch. Each slot forwards to the real file, and
// only close and read add anything.
const sqlite3_io_methods heldMethods = {
    3,
    [](sqlite3_file* file) {
      // The real file is closed before openFiles drops, so the destructor never sees zero while a
      // close is still under way.
      const int rc = realOf(file)->pMethods->xClose(realOf(file));
      const std::lock_guard lock(held.mutex);
      --held.openFiles;
      held.changed.notify_all();
      return rc;
    },
    [](sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
      waitIfHeld(file, offset);
      return realOf(file)->pMethods->xRead(realOf(file), data, amount, offset);
    },
    [](sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
      return realOf(file)->pMethods->xWrite(realOf(file), data, amount, offset);
    },
    [](sqlite3_file* file, sqlite3_int64 size) { return realOf(file)->pMethods->xTruncate(realOf(file), size); },
    [](sqlite3_file* file, int flags) { return realOf(file)->pMethods->xSync(realOf(file), flags); },
    [](sqlite3_file* file, sqlite3_int64* size) { return realOf(file)->pMethods->xFileSize(realOf(file), size); },
    [](sqlite3_file* file, int lock) { return realOf(file)->pMethods->xLock(realOf(file), lock); },
    [](sqlite3_file* file, int lock) { return realOf(file)->pMethods->xUnlock(realOf(file), lock); },
    [](sqlite3_file* file, int* out) { return realOf(file)->pMethods->xCheckReservedLock(realOf(file), out); },
    [](sqlite3_file* file, int op, void* arg) { return realOf(file)->pMethods->xFileControl(realOf(file), op, arg); },
    [](sqlite3_file* file) { return realOf(file)->pMethods->xSectorSize(realOf(file)); },
    [](sqlite3_file* file) { return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file)); },
    [](sqlite3_file* file, int page, int size, int extend, void volatile** out) {
      return realOf(file)->pMethods->xShmMap(realOf(file), page, size, extend, out);
    },
    [](sqlite3_file* file, int offset, int n, int flags) {
      return realOf(file)->pMethods->xShmLock(realOf(file), offset, n, flags);
    },
    [](sqlite3_file* file) { realOf(file)->pMethods->xShmBarrier(realOf(file)); },
    [](sqlite3_file* file, int deleteFlag) { return realOf(file)->pMethods->xShmUnmap(realOf(file), deleteFlag); },
    [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
      return realOf(file)->pMethods->xFetch(realOf(file), offset, amount, out);
    },
    [](sqlite3_file* file, sqlite3_int64 offset, void* page) {
      return realOf(file)->pMethods->xUnfetch(realOf(file), offset, page);
    },
};

int openThroughLayer(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* heldFile = reinterpret_cast<HeldFile*>(file);
  // base.pMethods stays null unless the real open succeeds with methods, so SQLite does not call
  // this layer's close and openFiles counts only files that will be closed.
  heldFile->base.pMethods = nullptr;
  heldFile->real = reinterpret_cast<sqlite3_file*>(heldFile + 1);
  const int rc = realLayer()->xOpen(realLayer(), name, heldFile->real, flags, outFlags);
  if (rc != SQLITE_OK || !heldFile->real->pMethods) return rc;
  heldFile->base.pMethods = &heldMethods;
  const std::lock_guard lock(held.mutex);
  // Only the main database file whose name equals the recorded path waits. Its journal and other
  // files read freely.
  heldFile->waits = name && (flags & SQLITE_OPEN_MAIN_DB) && held.file == name;
  ++held.openFiles;
  return rc;
}

sqlite3_vfs& layer() {
  // Copies the real VFS and changes only the fields shown, so everything not overridden still goes
  // to the real layer.
  static sqlite3_vfs vfs = [] {
    sqlite3_vfs v = *realLayer();
    v.pNext = nullptr;
    v.szOsFile = static_cast<int>(sizeof(HeldFile)) + realLayer()->szOsFile;
    v.zName = "held-reads";
    v.xOpen = openThroughLayer;
    return v;
  }();
  return vfs;
}

}  // namespace

HeldReads::HeldReads(const std::string& file, std::chrono::milliseconds longest) {
  const std::lock_guard lock(held.mutex);
  if (held.installed) throw std::logic_error("one HeldReads at a time");
  // The database names a file by its full path.
  held.file = std::filesystem::weakly_canonical(std::filesystem::absolute(file)).string();
  held.installed = true;
  held.holding = true;
  held.ranOut = false;
  held.longest = longest;
  // The second argument makes the layer the default for connections opened afterwards.
  sqlite3_vfs_register(&layer(), 1);
}

HeldReads::~HeldReads() {
  letGo();
  // The real layer becomes the default again before this one is unregistered, so new connections
  // never lack a default.
  sqlite3_vfs_register(realLayer(), 1);
  sqlite3_vfs_unregister(&layer());
  std::unique_lock lock(held.mutex);
  // Waits at most 60 seconds. installed is cleared even if some files are still open.
  held.changed.wait_for(lock, std::chrono::seconds(60), [] { return held.openFiles == 0; });
  held.installed = false;
}

void HeldReads::letGo() {
  const std::lock_guard lock(held.mutex);
  held.holding = false;
  held.changed.notify_all();
}

bool HeldReads::holding() const {
  const std::lock_guard lock(held.mutex);
  // Reports reads that wait now, not the holding flag: it is false both before any read arrives
  // and after letGo.
  return held.waiting > 0;
}

bool HeldReads::ranOut() const {
  const std::lock_guard lock(held.mutex);
  return held.ranOut;
}

}  // namespace testsupport
