#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The state that many windows and routines share. One instance per Program;
// nothing in it is saved by itself: what must last is kept in data files by
// the routines that own each value.
//
// Texts of arrays keep the original's 1-based numbering: gSlotTime[1..12],
// gDaySlots[1..12], gAssign[1..n] with gAssign[0] "populated" or "empty".
struct DarivadiradVariables
{
    // Calendar, teams and the team-day file.
    QDate gWorkDate;
    int gDayOfYear = 0; // of the board's chosen date; "today" always comes from the clock
    QString gYear;
    QString gTeam;
    QString gPath;
    QString gDayNo;
    std::array<QString, 13> gSlotTime;
    std::array<QString, 13> gDaySlots;
    QStringList gAssign{QStringLiteral("empty")};

    int teamCount() const { return int(gAssign.size()) - 1; }

    // Slip numbering. The continuous number is 32-bit: it never overflows or
    // repeats within the range the setup accepts.
    QString gSlipNo;
    qint32 gSlipSeq = 0;
    int gCounter = 0;
    QString gCounterDay;

    // Settings and business data.
    int gStartHour = 8;
    int gWorkWeek = 5;
    bool gAlarms = true;
    bool gPrompts = true;
    bool gPhoneOn = false;
    bool gCallerIdOn = false;
    int gCommPort = 0;
    quint32 gPrintColor = 0;
    bool gColorPrint = true;
    int gPrintCopies = 3;
    std::array<QString, 9> gBusiness;

    // Hand-over between windows.
    int gScreenMode = 0;
    QString gSelAcctNo, gSelName, gSelStreet, gSelApt, gSelCity, gSelState, gSelZip, gSelTel;
    QString gSlotText;
    int gSlotKind = 0;
    // The start-up menu's Print Warning was answered Yes. The menu is unloaded
    // and loaded again many times in a run; the answer holds for the run.
    bool printWarningYes = false;

    // Files.
    qint64 gRecCount = 0;
    QString gBackupPath;
};
