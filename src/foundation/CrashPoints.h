#pragma once

#include <QString>

// The moments at which a write of the program's data files is complete on
// disk: after a safe write's rename, after each record written, after each
// push to the disk, after each file removed. A crash test stops the program
// at one of them and checks what start-up makes of the folder.
//
// In a normal run every call is a no-op (one test of a flag). The crash test
// arms it through the environment:
//   VORLAN_DISPATCHER_STOP_AT=N          the Nth point reached kills the
//                                        process at once with SIGKILL;
//   VORLAN_DISPATCHER_POINT_LOG=path     each point reached appends a line
//                                        "<number> <label>" to that file;
//   VORLAN_DISPATCHER_COUNT_FROM_MARK=1  points are counted only after mark(),
//                                        so start-up's own writes are not.
//
// The same moments can fail instead of completing, as a full disk or a bad
// sector makes them fail. Each write primitive asks failure() just before its
// system call; the crash test arms it through the environment:
//   VORLAN_DISPATCHER_FAIL_AT=N          the Nth write attempted fails;
//   VORLAN_DISPATCHER_FAIL_ERRNO=EIO     with that error (ENOSPC otherwise);
//   VORLAN_DISPATCHER_ATTEMPT_LOG=path   each attempt appends a line
//                                        "<number> <label>" to that file;
//   VORLAN_DISPATCHER_REFUSE_NAME=name   every write of a file of that name
//                                        (any folder, any case) fails, as a
//                                        file the disk keeps refusing.
// Attempts are counted after mark() too, when COUNT_FROM_MARK is set.
namespace CrashPoints {

// True when the environment armed the points; the write primitives then push
// their buffers to the file before each point, so that a stop there leaves
// what a crash just after the system call would.
bool armed();

void reached(const char* what);
// The same, the label followed by a file's name (only built when armed).
void reached(const char* what, const QString& file);

// 0 when the write about to be made goes ahead; else the error number it
// must fail with (the primitive then behaves as its system call would have:
// a write on a full disk may have written part of its bytes first).
int failure(const char* what);
int failure(const char* what, const QString& file);

// Starts the count afresh at this moment (see COUNT_FROM_MARK).
void mark();

// For a test within one process: the Nth write attempted from this call on
// fails with that error; n = 0 makes every write go ahead again.
void failAttempt(long long n, int errorNumber);
// True once the attempt armed by failAttempt has failed.
bool attemptFailed();
// For a test within one process: every write of the file at `path` (its
// absolute path, a safe write's included) fails with that error, as a file
// the disk keeps refusing; an empty path makes them go ahead again.
void failWritesTo(const QString& path, int errorNumber);

} // namespace CrashPoints
