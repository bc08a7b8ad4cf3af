/*
 * Puts a counting layer in front of SQLite's default file system and raises SIGKILL once the count
 * of writes, truncations, syncs and deletions reaches a chosen number. SQLite hands Open one block
 * of memory; a File header goes at its front, the wrapped file system opens its own file object
 * right behind it, and later calls on the file are forwarded there. The limit, the counter and
 * both file systems are globals of the process, so only one KillingFileSystem may live at a time,
 * and it must exist before the database is opened.
 */
#include "killing_file_system.h"

#include <signal.h>
#include <sqlite3.h>

namespace ServicesTest {
namespace {

sqlite3_vfs* realFileSystem = nullptr;
sqlite3_vfs killingFileSystem{};
int killAtChange = 0;
int changes = 0;

// One more change to a file is about to be made: the process dies first when it is the
// one to stop at.
void Change() {
    // Counted before the operation runs: with a limit of 3, two changes reach the real file system
    // and the third does not.
    ++changes;
    // SIGKILL cannot be caught, so no destructor, rollback or close gets to tidy the files.
    if (killAtChange > 0 && changes >= killAtChange) raise(SIGKILL);
}

// Our file: the default file system's own file object follows it in the same memory.
struct File {
    // Must stay the first member: SQLite sees the block as a sqlite3_file and reads the method
    // table from its start.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
const sqlite3_io_methods& Methods(sqlite3_file* file) { return *Real(file)->pMethods; }

int Close(sqlite3_file* file) { return Methods(file).xClose(Real(file)); }
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return Methods(file).xRead(Real(file), data, amount, offset);
}
// The kill falls between calls, so a write is handed over whole or not at all.
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    Change();
    return Methods(file).xWrite(Real(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    Change();
    return Methods(file).xTruncate(Real(file), size);
}
// Dying before a sync does not lose the earlier writes: they are in the system's cache, which
// outlives the process.
int Sync(sqlite3_file* file, int flags) {
    Change();
    return Methods(file).xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Methods(file).xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int level) { return Methods(file).xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Methods(file).xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* reserved) {
    return Methods(file).xCheckReservedLock(Real(file), reserved);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Methods(file).xFileControl(Real(file), operation, argument);
}
int SectorSize(sqlite3_file* file) { return Methods(file).xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Methods(file).xDeviceCharacteristics(Real(file)); }
// The shared memory of the write-ahead log is rebuilt from the log by the next process,
// so its changes are not counted.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return Methods(file).xShmMap(Real(file), region, size, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Methods(file).xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) { Methods(file).xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return Methods(file).xShmUnmap(Real(file), deleteFlag); }
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pointer) {
    return Methods(file).xFetch(Real(file), offset, amount, pointer);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
    return Methods(file).xUnfetch(Real(file), offset, pointer);
}

// The entries follow the member order of sqlite3_io_methods. Version 3 lets SQLite call the shared
// memory and fetch methods, so the wrapped file's table needs them too.
const sqlite3_io_methods kFileMethods = {
    3,        Close,     Read,   Write,   Truncate,     Sync,     FileSize,  Lock,    Unlock, CheckReservedLock,
    FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<File*>(file);
    // One File past the start, 16 bytes with 8-byte pointers: the room that szOsFile adds in the
    // constructor.
    ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
    const int result = realFileSystem->xOpen(realFileSystem, name, ours->real, flags, outFlags);
    // SQLite calls xClose even after a failed open if pMethods is set, so ours is set exactly when
    // the inner one is.
    ours->base.pMethods = ours->real->pMethods ? &kFileMethods : nullptr;
    return result;
}
// Counted because removing a rollback journal is what commits a transaction in SQLite's delete
// mode.
int Delete(sqlite3_vfs*, const char* name, int syncDirectory) {
    Change();
    return realFileSystem->xDelete(realFileSystem, name, syncDirectory);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return realFileSystem->xAccess(realFileSystem, name, flags, result);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return realFileSystem->xFullPathname(realFileSystem, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return realFileSystem->xDlOpen(realFileSystem, name); }
void DlError(sqlite3_vfs*, int size, char* message) { realFileSystem->xDlError(realFileSystem, size, message); }
void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))(void) {
    return realFileSystem->xDlSym(realFileSystem, library, symbol);
}
void DlClose(sqlite3_vfs*, void* library) { realFileSystem->xDlClose(realFileSystem, library); }
int Randomness(sqlite3_vfs*, int size, char* out) { return realFileSystem->xRandomness(realFileSystem, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return realFileSystem->xSleep(realFileSystem, microseconds); }
int CurrentTime(sqlite3_vfs*, double* now) { return realFileSystem->xCurrentTime(realFileSystem, now); }
int GetLastError(sqlite3_vfs*, int size, char* message) {
    return realFileSystem->xGetLastError(realFileSystem, size, message);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) {
    return realFileSystem->xCurrentTimeInt64(realFileSystem, now);
}
int SetSystemCall(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
    return realFileSystem->xSetSystemCall(realFileSystem, name, call);
}
sqlite3_syscall_ptr GetSystemCall(sqlite3_vfs*, const char* name) {
    return realFileSystem->xGetSystemCall(realFileSystem, name);
}
const char* NextSystemCall(sqlite3_vfs*, const char* name) {
    return realFileSystem->xNextSystemCall(realFileSystem, name);
}

}  // namespace

KillingFileSystem::KillingFileSystem(int killAt) {
    killAtChange = killAt;
    changes = 0;
    // Looked up before ours is registered; afterwards the default would be ours and each call
    // would forward to itself.
    realFileSystem = sqlite3_vfs_find(nullptr);
    killingFileSystem = sqlite3_vfs{};
    killingFileSystem.iVersion = 3;
    killingFileSystem.szOsFile = static_cast<int>(sizeof(File)) + realFileSystem->szOsFile;
    // SQLite sizes its path buffers by this, and the wrapped FullPathname fills them.
    killingFileSystem.mxPathname = realFileSystem->mxPathname;
    killingFileSystem.zName = "killing";
    killingFileSystem.xOpen = Open;
    killingFileSystem.xDelete = Delete;
    killingFileSystem.xAccess = Access;
    killingFileSystem.xFullPathname = FullPathname;
    killingFileSystem.xDlOpen = DlOpen;
    killingFileSystem.xDlError = DlError;
    killingFileSystem.xDlSym = DlSym;
    killingFileSystem.xDlClose = DlClose;
    killingFileSystem.xRandomness = Randomness;
    killingFileSystem.xSleep = Sleep;
    killingFileSystem.xCurrentTime = CurrentTime;
    killingFileSystem.xGetLastError = GetLastError;
    killingFileSystem.xCurrentTimeInt64 = CurrentTimeInt64;
    killingFileSystem.xSetSystemCall = SetSystemCall;
    killingFileSystem.xGetSystemCall = GetSystemCall;
    killingFileSystem.xNextSystemCall = NextSystemCall;
    // SQLite keeps this pointer and does not copy the structure, hence the static object. The 1
    // makes it the default.
    sqlite3_vfs_register(&killingFileSystem, 1);
}

// The count is left alone, so Changes() can still be read afterwards.
KillingFileSystem::~KillingFileSystem() {
    sqlite3_vfs_unregister(&killingFileSystem);
    sqlite3_vfs_register(realFileSystem, 1);
    killAtChange = 0;
}

// A run with a limit of 0 that ends at 12 shows that 1 to 12 are the limits at which the same work
// would be cut short.
int KillingFileSystem::Changes() { return changes; }

}  // namespace ServicesTest
