/*
 * Prepares a program folder and board for the scheduling tests. SetUp writes the team and
 * problem-code lists, runs the start-up loaders and fills the chosen-customer variables; tests
 * then open frmMain in a screen mode. Helpers build team-day files of twelve quoted slots in the
 * layout the board reads, read the twelve shown slot texts back, and build the slip record a
 * booking of the chosen customer is expected to store. Because booked() copies the chosen-customer
 * variables when it runs, a test that calls chooseCustomer with another name must do so before
 * calling booked().
 */
#pragma once

#include "foundation/ConfigFiles.h"
#include "foundation/SlipFiles.h"
#include "foundation/SlipNumbering.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TextForms.h"
#include "platform/UpDown.h"
#include "scheduling/frmMain.h"
#include "support/BoardInput.h"
#include "support/ProgramFixture.h"
#include "support/TestSlips.h"
#include "support/UserInput.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <array>

// The board in a program folder set up as start-up leaves it on Monday
// 14 December 2026, 10:00: three teams, two problem codes, this year's and
// next year's schedule trees, daily slip numbers (the next is "SA348-1"),
// and a customer chosen in the customer window. BoardInput is what the user
// does on the board.
class BoardFixture : public ProgramFixture, protected BoardInput
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Written before startUp because its loaders read these files: three lines give the three
        // teams and two give the problem codes, each quoted and ending in CRLF.
        put(QStringLiteral("/Assignto.txt"), "\"Truck 1\"\r\n\"Truck 2\"\r\n\"Truck 3\"\r\n");
        put(QStringLiteral("/ProblemCode.txt"), "\"No heat\"\r\n\"Leak\"\r\n");
        startUp();
        chooseCustomer();
        // The menu the board would show on leaving is replaced by a counter, so a test checks
        // menuShown instead of finding a second window open.
        program().setShowMenu([this] { ++menuShown; });
    }

    void startUp()
    {
        using namespace DarivadiradUniqueRoutines;
        LoadAssignments(program());
        FillAssignmentLists(program());
        LoadProblemCodes(program());
        BuildSlotTimes(program());
        InitYearFolders(program());
        // The source of slip numbers follows the configured slip style: any nonzero ckSlipStyle
        // loads the counter, and zero loads the slip number.
        if (program().config().ckSlipStyle != 0)
            LoadSlipCounter(program());
        else
            LoadSlipNumber(program());
    }

    void chooseCustomer(const QString& name = QStringLiteral("Jane Doe"))
    {
        DarivadiradVariables& v = program().vars();
        v.gSelAcctNo = QStringLiteral("A-100");
        v.gSelName = name;
        v.gSelStreet = QStringLiteral("12 Elm Street");
        v.gSelApt = QStringLiteral("Apt 4");
        v.gSelCity = QStringLiteral("Springfield");
        v.gSelState = QStringLiteral("IL");
        v.gSelZip = QStringLiteral("62701");
        v.gSelTel = QStringLiteral("217-555-0100");
    }

    // The board shown for a screen mode, its Activate run.
    frmMain& open(ScreenMode mode)
    {
        // Set before Show, since the board's Activate reads the mode; settle then lets the queued
        // show and activate events run before the test looks at the board.
        program().vars().gScreenMode = mode;
        frmMain& board = program().form<frmMain>();
        board.Show();
        settle();
        return board;
    }

    static QStringList rows(const frmMain& board)
    {
        QStringList out;
        // Slots are numbered 1 to 12, so index 0 of the result holds slot 1.
        for (int r = 1; r <= 12; ++r)
            out << board.slotText(r);
        return out;
    }

    static QString dayPath(int team, QDate date)
    {
        // Year folder, then team folder, then the day of the year as the file name: team 1 on
        // kToday (14 December 2026, day 348) gives /2026/Team#1/348.txt.
        return QStringLiteral("/%1/Team#%2/%3.txt")
            .arg(date.year())
            .arg(team)
            .arg(date.dayOfYear());
    }
    // A team-day file of these slot texts; the rest free.
    void putDay(int team, QDate date, const std::array<const char*, 12>& slots)
    {
        QByteArray bytes;
        for (const char* slot : slots)
            bytes += QByteArray("\"") + (slot ? slot : "No Event Scheduled") + "\"\r\n";
        // The year's team folder may not exist yet; if it cannot be made, the assertion returns
        // from putDay before the file is written.
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("/%1/Team#%2").arg(date.year()).arg(team))));
        put(dayPath(team, date), bytes);
    }
    static QByteArray dayBytes(const QStringList& slots)
    {
        QByteArray bytes;
        // Uses the same quoting and CRLF as putDay, so dayBytes(freeDay()) equals a putDay file
        // with every slot null; toLatin1 turns any character outside Latin-1 into '?'.
        for (const QString& slot : slots)
            bytes += "\"" + slot.toLatin1() + "\"\r\n";
        return bytes;
    }
    static QStringList freeDay()
    {
        QStringList day;
        for (int i = 0; i < 12; ++i)
            day << QStringLiteral("No Event Scheduled");
        return day;
    }

    // The record a booking of the chosen customer stores.
    SlipRecord booked(const QString& type, const QString& slipNo, int team, int hours, QDate date,
                      int start, const QString& reason) const
    {
        // program() is reached through a const_cast so this const helper can read the
        // chosen-customer variables.
        const DarivadiradVariables& v = const_cast<BoardFixture*>(this)->program().vars();
        SlipRecord r =
            serviceSlip(slipNo, QString::number(team), TextForms::shortDate(date),
                        start > 0 ? QString::number(start) : QString(), QString::number(hours));
        r.EventType = type;
        r.Reason = reason;
        r.Status = QStringLiteral("Scheduled");
        r.Amount = QStringLiteral("$0.00");
        // The customer fields are copied from the chooseCustomer variables at the time of the
        // call, so with the defaults they hold A-100 and Jane Doe.
        r.AcctNo = v.gSelAcctNo;
        r.Name = v.gSelName;
        r.Street = v.gSelStreet;
        r.Apt = v.gSelApt;
        r.City = v.gSelCity;
        r.State = v.gSelState;
        r.Zip = v.gSelZip;
        r.Tel = v.gSelTel;
        return r;
    }

    const QDate kToday{2026, 12, 14};
    int menuShown = 0;
};
