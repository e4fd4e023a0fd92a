#pragma once

#include "foundation/Currency.h"
#include "foundation/CustomerRecords.h"
#include "foundation/SlipRecord.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The routine chosen on the start-up menu, by the number the menu gives it:
// its entry's index plus one. The customer window hands over by it and the
// schedule board builds its screen by it; the board turns Reschedule into
// ServiceSlip or Meeting.
enum class ScreenMode
{
    None = 0, // no routine chosen yet
    ReminderCalls = 1,
    ServiceSlip = 2,
    WorkSchedules = 3,
    BlockedDays = 4,
    Invoices = 5,
    RecurringEvents = 6,
    Meeting = 7,
    CallerIdMonitor = 8,
    StoredSlips = 9,
    Reschedule = 10,
    ServiceHistory = 11,
    HiddenEntry = 12, // the menu's entry that is never shown
    Contract = 13,
    WorkOrder = 14,
    DisplaySchedules = 15,
};

// The state that many windows and routines share. One instance per Program;
// nothing in it is saved by itself: what must last is kept in data files by
// the routines that own each value.
//
// Texts of arrays keep the original's 1-based numbering: gSlotTime[1..12],
// gDaySlots[1..12], gAssign[1..n] with gAssign[0] "populated" or "empty".
struct DarivadiradVariables
{
    // Record buffers.
    SlipRecord gSlip;
    // The customer as the customer window last loaded or stored it, and the
    // contract and cycle records of the customer on screen (the defaults while
    // one is being added).
    CustomerRecord gCustomer;
    ContractRecord gContract;
    CycleRecord gCycle = CycleRecord::defaults();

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

    // What the last modem probe found, as the dialer shows it (its status box
    // Text1 and its caption Label2(3)); the dialer fills them in when it loads
    // and each time it is shown.
    QString gModemStatus;
    QString gModemPortCaption = QStringLiteral("COM Port #");
    // Set when a probe found no modem, and never cleared in the run: the
    // customer window and the slip view hide their dial pictures in their
    // Load when it is set.
    bool gModemFeaturesDisabled = false;

    quint32 gPrintColor = 0;
    bool gColorPrint = true;
    int gPrintCopies = 3;
    std::array<QString, 9> gBusiness;
    // Prices of the Service Order presets, 1-based and parallel to the
    // catalogue's lstCurrentServices and lstCurrentItems (entry 0 unused).
    std::vector<Currency> gCurServicePrice{Currency()};
    std::vector<Currency> gCurItemPrice{Currency()};

    // Hand-over between windows.
    ScreenMode gScreenMode = ScreenMode::None;
    QString gSelAcctNo, gSelName, gSelStreet, gSelApt, gSelCity, gSelState, gSelZip, gSelTel;
    QString gSlotText;
    int gSlotKind = 0;
    QString gSlotTeam; // the team name of the display's grid that was clicked
    // The start-up menu's Print Warning was answered Yes. The menu is unloaded
    // and loaded again many times in a run; the answer holds for the run.
    bool printWarningYes = false;

    // Files.
    qint64 gRecCount = 0;
    QString gBackupPath;
};
