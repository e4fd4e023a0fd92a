#pragma once

// The program's name is fixed here, not taken from the executable: a renamed
// binary (or a test program) must still read and back up the same settings
// file, and the sibling programs look for these exact names.
inline constexpr char kProgramName[] = "VorlanDispatcher";
inline constexpr char kProgramTitle[] = "Vorlan Dispatcher";
inline constexpr char kSettingsFileName[] = "/VorlanDispatcherSettings.txt";
