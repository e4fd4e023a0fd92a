#pragma once

// The module of schedule files, calendar rules, slip records and numbering,
// settings and list files. Its routines are free functions in the namespace
// DarivadiradUniqueRoutines, kept in one file per concern:
#include "foundation/ConfigFiles.h"   // settings, business data, teams, problem codes
#include "foundation/ItemFiles.h"     // item and service lists, Service Order and Repair presets
#include "foundation/ModemFeatures.h" // the dial features switched off when no modem answers
#include "foundation/PrintSettingsFiles.h" // print colours, printer font, logo and its size
#include "foundation/SlipFiles.h"          // slip records, slip files, meeting purge
#include "foundation/SlipNumbering.h"      // daily and continuous slip numbers
#include "foundation/TeamDayStore.h" // team-day files, slot labels, calendar rules, year folders
