#pragma once
// A SQLite file system for tests that kills its process (SIGKILL) just before the N-th
// change it would make to a file: a write, a sync, a truncation or a deletion. Until
// then it hands everything to the default file system and counts the changes. Installed
// as the default file system while it lives, so a store opened meanwhile goes through it.
// Meant for a forked child: what reached the files before the kill is exactly what a
// process killed at that moment leaves behind.

namespace ServicesTest {

class KillingFileSystem {
public:
    /// Kills the process before change number `killAt` (counting from 1); 0 never kills.
    explicit KillingFileSystem(int killAt);
    ~KillingFileSystem();
    KillingFileSystem(const KillingFileSystem&) = delete;
    KillingFileSystem& operator=(const KillingFileSystem&) = delete;

    /// The changes made to files so far.
    static int Changes();
};

}  // namespace ServicesTest
