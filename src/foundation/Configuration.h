#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>

// The settings as the rest of the program sees them. The setup window shows
// these values and writes every edit straight back, so this object is exactly
// as live as its controls; every other reader reads it, never the setup's
// widgets. Field names are the names of the setup controls that show them.
struct Configuration
{
    enum InvoiceStyle
    {
        OfficeStyle = 0,
        RepairStyle = 1,
        ServiceOrderStyle = 2
    };
    enum class StartHour
    {
        Seven,
        Eight
    };

    static inline const QString kUsaAddress = QStringLiteral("USA Style Address");
    static inline const QString kInternationalAddress =
        QStringLiteral("International Style Address");

    // Business Info.
    QString cmdAddressCaption = kUsaAddress;
    std::array<QString, 9> txtBusiness;
    bool usaAddress() const { return cmdAddressCaption != kInternationalAddress; }

    // Lists. Team names in team-number order and the problem descriptions.
    QStringList cboAssignments;
    QStringList cboProblems;

    // Printing.
    int optServiceInvoice = RepairStyle;
    int ckColor = 1;
    quint32 txtBorders = 0; // border and frame colour, 0x00BBGGRR
    quint32 txtData = 0;    // text colour, 0x00BBGGRR
    QString lblFont = QStringLiteral("Arial");
    QString cboCopies = QStringLiteral("3");
    int ckSize = 1;
    QString ckSizeCaption = QStringLiteral("Use Letter Size");

    // Logo: the picture as chosen, whether an adjusted logo is loaded, and its
    // printed size in twips.
    QImage Image2;
    QString logoPath;
    bool logoLoaded = false;
    int logoWidth = 1440;
    int logoHeight = 1440;

    // Work days and program assistance.
    StartHour startHourOption = StartHour::Eight; // ck7 / ck8
    int workWeekOption = 5;                       // optMF 5, optMS 61, optSF 62, optSS 7
    int ckAlarms = 1;
    int ckPrompts = 1;

    // Phone connection.
    int ckPhone = 1;
    int ckCallerID = 0;
    bool lblCallIDVisible = false;
    QString txtModemPort;
    bool phoneTabEnabled = true;

    // Scheduling.
    int ckSlipStyle = 1; // 1 daily "SA" numbers, 0 continuous numbers
    bool fraSlipNoVisible = false;
    QString txtNextSlip;
    // The setup's SlipError: the last next-slip number offered was refused.
    bool slipError = false;
};
