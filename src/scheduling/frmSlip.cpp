/*
 * Shows the record behind one clicked cell of the team display in a frameless window of thirteen
 * captioned, read-only values, with an optional dial button and a Close button. The caller sets
 * the day, team, slot and slot texts through setShownDay before the window is shown. On load the
 * phone settings decide whether the dial frame appears. Each activation copies the cell's text
 * into the title and searches the file chosen by gSlotKind for the record that holds the slot most
 * firmly. That record goes into gSlip and the labels; if none is found, a message is shown and the
 * window hides.
 */
#include "scheduling/frmSlip.h"

#include "foundation/ModemSettings.h"
#include "foundation/Program.h"
#include "foundation/RecordLayout.h"
#include "foundation/SlipFiles.h"
#include "foundation/SlotOwnership.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TextForms.h"
#include "platform/DialPicture.h"
#include "platform/OpensModal.h"
#include "telephony/frmDialer.h"
#include "widgets/ProgramForms.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace DarivadiradUniqueRoutines;

namespace {

// The captions run in the same order as the value labels built in the constructor and returned by
// valueLabels(); index 11, the reported problem, is the only value that wraps.
const char* const kCaptions[13] = {
    "Account Name", "Street/Addr 1",    "Apt/Addr 2",     "City/Addr 3",    "State/Addr 4",
    "Zip/Addr 3",   "Telephone",        "Account Number", "Scheduled For:", "At:",
    "Duration:",    "Problem Reported", "Assigned To:"};

// Decodes one field straight from the fixed-length record bytes through Cp1252, for labels that
// show a field as it is stored rather than through the parsed SlipRecord member.
QString storedText(const QByteArray& record, QString SlipRecord::*member)
{
    return Cp1252::decode(SlipRecord::fieldBytes(record, member));
}

} // namespace

frmSlip::frmSlip(Program& program)
    : Form(program.forms(), QStringLiteral("frmSlip")), m_program(program)
{
    setWindowTitle(QStringLiteral("Service Attention Slip"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("frmSlip"));
    // Without a border of its own the window draws one, so it stands apart
    // from the display behind it.
    setStyleSheet(QStringLiteral("frmSlip { border: 2px solid #404040; }"));
    setAttribute(Qt::WA_StyledBackground);

    lblServiceSlip = new QLabel(this);
    lblServiceSlip->setObjectName(QStringLiteral("lblServiceSlip"));
    QFont titleFont = lblServiceSlip->font();
    titleFont.setPointSizeF(11.25);
    titleFont.setBold(true);
    lblServiceSlip->setFont(titleFont);
    lblServiceSlip->setAlignment(Qt::AlignCenter);
    // Read as the slip it names; what it is travels as its description.
    lblServiceSlip->setAccessibleDescription(QStringLiteral("Service Attention Slip"));

    // The label pointers, the object names and kCaptions line up index by index, so row i pairs
    // caption i with its value label; changing one list means changing all three and
    // valueLabels().
    QLabel** values[13] = {&lblName,     &lblStreet,    &lblApt,     &lblCity, &lblState,
                           &lblZip,      &lblTelephone, &lblAccount, &lblDate, &lblTime,
                           &lblDuration, &lblProblem,   &lblAssignTo};
    const char* names[13] = {"lblName",     "lblStreet",    "lblApt",     "lblCity", "lblState",
                             "lblZip",      "lblTelephone", "lblAccount", "lblDate", "lblTime",
                             "lblDuration", "lblProblem",   "lblAssignTo"};
    auto* fields = new QGridLayout;
    for (int i = 0; i < 13; ++i) {
        lblSlip[i] = new QLabel(QString::fromLatin1(kCaptions[i]), this);
        lblSlip[i]->setObjectName(QStringLiteral("lblSlip_%1").arg(i));
        QLabel* value = new QLabel(this);
        value->setObjectName(QString::fromLatin1(names[i]));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setMinimumWidth(260);
        // Only row 11, the reported problem, can run long enough to need wrapping.
        value->setWordWrap(i == 11);
        // Read as the value it shows, with its caption as its label.
        lblSlip[i]->setBuddy(value);
        *values[i] = value;
        fields->addWidget(lblSlip[i], i, 0, Qt::AlignRight | Qt::AlignTop);
        fields->addWidget(value, i, 1);
    }
    fields->setColumnStretch(1, 1);

    fraDial = new QGroupBox(this);
    fraDial->setObjectName(QStringLiteral("fraDial"));
    imgDialer = makeDialPicture(QStringLiteral(" Call Customer"), fraDial);
    imgDialer->setObjectName(QStringLiteral("imgDialer"));
    connectOpensModal(imgDialer, this, [this] { imgDialer_Click(); });
    auto* dial = new QHBoxLayout(fraDial);
    dial->addWidget(imgDialer);
    dial->addWidget(new QLabel(QStringLiteral("Click to Dial"), fraDial));
    // Stays hidden until LoadPhone finds the telephone switched on and modem features allowed.
    fraDial->hide();

    cmdAttn = new QPushButton(QStringLiteral("&Close"), this);
    cmdAttn->setObjectName(QStringLiteral("cmdAttn"));
    // The default button, so Enter closes the slip.
    cmdAttn->setDefault(true);
    connect(cmdAttn, &QPushButton::clicked, this, [this] { cmdAttn_Click(); });

    auto* foot = new QHBoxLayout;
    foot->addWidget(fraDial);
    foot->addStretch();
    foot->addWidget(cmdAttn, 0, Qt::AlignBottom);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(16, 12, 16, 12);
    window->addWidget(lblServiceSlip);
    window->addSpacing(8);
    window->addLayout(fields);
    window->addLayout(foot);
    resize(520, 470);
}

void frmSlip::setShownDay(QDate date, int team, int slot, const SlotOwnership::DayTexts& day)
{
    // Only stores the context; matches() reads it during the next activation, so a change made
    // while the window is already active takes effect only when it is activated again.
    m_date = date;
    m_team = team;
    m_slot = slot;
    m_day = day;
}

void frmSlip::Form_Load()
{
    LoadPhone();
}

void frmSlip::LoadPhone()
{
    // Hidden first, then shown only when gPhoneOn is set and gModemFeaturesDisabled is not; a
    // phone that is on with modem features disabled leaves the frame hidden.
    fraDial->hide();
    // The same reader of Phone.txt as the settings use, so the two never
    // disagree about the telephone.
    VorlanMasterModule::LoadPhoneFile(m_program);
    fraDial->setVisible(m_program.vars().gPhoneOn && !m_program.vars().gModemFeaturesDisabled);
}

void frmSlip::Form_Activate()
{
    // The title shows the clicked cell's text exactly as the display drew it.
    lblServiceSlip->setText(m_program.vars().gSlotText);
    ReadCallSlip();
}

std::array<QLabel*, 13> frmSlip::valueLabels() const
{
    return {lblName,    lblStreet, lblApt,  lblCity,     lblState,   lblZip,     lblTelephone,
            lblAccount, lblDate,   lblTime, lblDuration, lblProblem, lblAssignTo};
}

void frmSlip::ClearSlipLabels()
{
    for (QLabel* label : valueLabels())
        label->clear();
}

int frmSlip::matches(const QByteArray& record) const
{
    const DarivadiradVariables& vars = m_program.vars();
    const QString cell = vars.gSlotText;
    const auto onShownDay = [&] {
        return TeamNumber(storedText(record, &SlipRecord::Team)) == m_team &&
               TextForms::parseShortDate(SlipRecord::fieldBytes(record, &SlipRecord::EventDate)) ==
                   m_date;
    };
    switch (vars.gSlotKind) {
    case 1:
    case 2: {
        // A record that owns the clicked slot of this team's day, as firmly
        // as it holds it.
        if (!onShownDay() || m_slot < 1 || m_slot > 12)
            return 0;
        const SlipFile file = vars.gSlotKind == 1 ? Slips : Meetings;
        // Works on a copy of the day texts with the clicked slot replaced by the cell's own text
        // (slot 3 replaces index 2), so the claim is always judged against what was clicked, even
        // when `day` was left at its empty default.
        SlotOwnership::DayTexts day = m_day;
        day[size_t(m_slot - 1)] = cell;
        return SlotOwnership::Owner(file, SlipRecord::fromBytes(record), vars.gSlotTime)
            .claim(m_slot, day);
    }
    case 3: {
        // The project records come from a sibling program, matched as it
        // expects; an empty text would match every cell.
        const QString reason = TrimmedField(storedText(record, &SlipRecord::Reason));
        const QString slipNo = TrimmedField(storedText(record, &SlipRecord::SlipNo));
        // Yields 1 for a match, so among project records the first match in the file wins.
        return !reason.isEmpty() && !slipNo.isEmpty() && cell.contains(reason) &&
               cell.contains(slipNo);
    }
    default:
        return 0;
    }
}

void frmSlip::ReadCallSlip()
{
    ClearSlipLabels();
    DarivadiradVariables& vars = m_program.vars();
    QString file;
    switch (vars.gSlotKind) {
    case 1:
        file = kSlipsFile;
        break;
    case 2:
        file = kMeetingsFile;
        break;
    case 3:
        file = kProjectRecordsFile;
        break;
    default:
        break;
    }
    if (!file.isEmpty()) {
        OpenSlipFile(m_program, file).close();
        // One read of the file, searched in memory.
        const QByteArray content = m_program.disk().ReadFile(file).value_or(QByteArray());
        // Reads no more than gRecCount records, and no more than countFor allows for the file's
        // size.
        const qint64 count =
            qMin(vars.gRecCount, RecordFile::countFor(content.size(), SlipRecord::kLength));
        // The record that holds the slot most firmly; of equal ones the
        // first in the file.
        QByteArray best;
        int firmest = 0;
        for (qint64 i = 0; i < count; ++i) {
            QByteArray record = content.mid(i * SlipRecord::kLength, SlipRecord::kLength);
            // Only a strictly greater firmness replaces the current best. For firmnesses 2, 3, 3
            // the second record is chosen.
            if (const int firmness = matches(record); firmness > firmest) {
                firmest = firmness;
                best = std::move(record);
            }
        }
        if (firmest > 0) {
            LoadRecData(best);
            return;
        }
    }
    // The labels were cleared at the start, so reaching this point always shows the message and
    // hides the window; this also happens for a gSlotKind that names no file.
    if (lblName->text().isEmpty()) {
        m_program.dialogs().MsgBox(QStringLiteral("No Data Available"));
        cmdAttn_Click();
    }
}

void frmSlip::LoadRecData(const QByteArray& record)
{
    DarivadiradVariables& vars = m_program.vars();
    // The shown record is kept in the shared gSlip as well as in the labels.
    vars.gSlip = SlipRecord::fromBytes(record);
    const SlipRecord& slip = vars.gSlip;
    lblName->setText(slip.Name);
    lblStreet->setText(slip.Street);
    lblApt->setText(slip.Apt);
    lblCity->setText(slip.City);
    lblState->setText(slip.State);
    lblZip->setText(slip.Zip);
    lblTelephone->setText(slip.Tel);
    lblAccount->setText(slip.AcctNo);
    // Date, duration and mode are shown from the stored bytes; duration and mode are joined by one
    // space.
    lblDate->setText(storedText(record, &SlipRecord::EventDate));
    bool ok = false;
    const int start = slip.StartSlot.toInt(&ok);
    // Only a start slot that parses to a number from 1 to 12 picks a time from gSlotTime; any
    // other value leaves the time blank after ClearSlipLabels.
    if (ok && start >= 1 && start <= 12)
        lblTime->setText(vars.gSlotTime[start]);
    lblDuration->setText(storedText(record, &SlipRecord::Duration) + QLatin1Char(' ') +
                         storedText(record, &SlipRecord::Mode));
    lblProblem->setText(slip.Reason);
    // The team is taken from the clicked cell's gSlotTeam, not from the record.
    lblAssignTo->setText(vars.gSlotTeam);
}

void frmSlip::cmdAttn_Click()
{
    // Closing only hides the window; the labels are filled again on the next activation.
    Hide();
}

void frmSlip::imgDialer_Click()
{
    // Dials the telephone and name the slip shows.
    m_program.form<frmDialer>().DialFor(lblTelephone->text(), lblName->text());
}
