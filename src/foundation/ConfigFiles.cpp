/*
 * Reads and writes the business's four setup files (settings, business data, team names and
 * problem codes) between the program's disk and its shared variables and configuration. Loaders
 * first let FileExistsOrRestore bring a missing file back, then read it with a WrittenLineReader.
 * Savers build the whole file in a WrittenLineWriter and hand its bytes to one rewrite call.
 * LoadSettings and SaveSettings must keep the same nine lines in the same order. Assignments go
 * file → gAssign → config list through LoadAssignments then FillAssignmentLists, and business data
 * through LoadBusinessData, which calls BuildBusiness itself.
 */
#include "foundation/ConfigFiles.h"

#include "foundation/Program.h"
#include "foundation/ProgramName.h"
#include "foundation/SlipNumbering.h"
#include "foundation/WrittenLineWriter.h"

namespace DarivadiradUniqueRoutines {

namespace {

// The settings name's leading character is dropped with mid(1) when MissingSetupFile names it for
// the user.
const QString kAssignto = QStringLiteral("/Assignto.txt");
const QString kBusinessData = QStringLiteral("/MyBusinessData.txt");
const QString kProblemCode = QStringLiteral("/ProblemCode.txt");

QString settingsFile()
{
    return QString::fromLatin1(kSettingsFileName);
}

// Every value of a file of one text per line, in order.
QStringList readAllTexts(const CommonDiskRoutines& disk, const QString& name)
{
    WrittenLineReader reader = disk.OpenForInput(name);
    QStringList values;
    // Blank lines are kept as empty values; reading stops only when next() has nothing left.
    while (std::optional<QString> value = reader.next())
        values.append(*value);
    return values;
}

// True when the file holds a value that is not blank: an empty list file
// passes the existence test but leaves the program without a team or a
// problem code, which the setup never lets the user save.
bool holdsAnEntry(const CommonDiskRoutines& disk, const QString& name)
{
    WrittenLineReader reader = disk.OpenForInput(name);
    while (std::optional<QString> value = reader.next()) {
        // A file of only "" and "   " lines answers false.
        if (!value->trimmed().isEmpty())
            return true;
    }
    return false;
}

// A switch of the setup: whatever a sibling program or an old version stored,
// anything but 0 is ticked, so every reader sees exactly 0 or 1.
int switchValue(qint64 stored)
{
    // A stored 2 or -1 becomes 1; only 0 stays 0.
    return stored != 0 ? 1 : 0;
}

int knownWorkWeek(qint64 stored)
{
    // The four codes of the work-week option buttons pass through; any other value, such as 6,
    // falls back to 5.
    switch (stored) {
    case 5:
    case 61:
    case 62:
    case 7:
        return int(stored);
    default:
        return 5;
    }
}

} // namespace

void LoadSettings(Program& program)
{
    DarivadiradVariables& vars = program.vars();
    Configuration& config = program.config();

    // With no file and no backup copy, both the shared variables and the configuration get the
    // defaults. fraSlipNoVisible is left alone and no slip number is loaded, since daily numbering
    // is chosen.
    if (!program.disk().FileExistsOrRestore(settingsFile())) {
        vars.gStartHour = 8;
        vars.gWorkWeek = 5;
        vars.gAlarms = true;
        vars.gPrompts = true;
        config.ckColor = 1;
        config.ckSlipStyle = 1;
        config.optServiceInvoice = Configuration::RepairStyle;
        config.startHourOption = Configuration::StartHour::Eight;
        config.workWeekOption = 5;
        config.ckAlarms = 1;
        config.ckPrompts = 1;
        // The paper-size caption and the next-slip frame keep what they show.
        config.ckSize = 1;
        return;
    }

    WrittenLineReader reader = program.disk().OpenForInput(settingsFile());
    // The reads follow the line order SaveSettings writes; each value missing from the file takes
    // the default given here.
    const qint64 startHour = reader.readInteger(8);
    const qint64 workWeek = reader.readInteger(5);
    vars.gAlarms = reader.readFlag(true);
    vars.gPrompts = reader.readFlag(true);
    const qint64 color = reader.readInteger(1);
    // Two flag lines hold the three invoice styles; neither set means the repair style.
    const bool officeStyle = reader.readFlag(false);
    const bool serviceOrderStyle = reader.readFlag(false);
    const qint64 slipStyle = reader.readInteger(1);
    const qint64 size = reader.readInteger(1);

    config.ckColor = switchValue(color);
    config.ckSlipStyle = switchValue(slipStyle);
    // The Service Order style wins when both style lines are true.
    if (serviceOrderStyle)
        config.optServiceInvoice = Configuration::ServiceOrderStyle;
    else if (officeStyle)
        config.optServiceInvoice = Configuration::OfficeStyle;
    else
        config.optServiceInvoice = Configuration::RepairStyle;
    config.ckSize = switchValue(size);
    // The caption follows the paper-size switch after it has been brought to 0 or 1.
    config.ckSizeCaption =
        config.ckSize ? QStringLiteral("USA Letter Size") : QStringLiteral("A4 Size");
    config.ckPrompts = vars.gPrompts ? 1 : 0;
    config.ckAlarms = vars.gAlarms ? 1 : 0;

    // The shared values always equal the option shown, as the setup's option
    // buttons keep them.
    vars.gStartHour = startHour == 7 ? 7 : 8;
    config.startHourOption =
        vars.gStartHour == 7 ? Configuration::StartHour::Seven : Configuration::StartHour::Eight;
    vars.gWorkWeek = knownWorkWeek(workWeek);
    config.workWeekOption = vars.gWorkWeek;

    // Only continuous numbering (ckSlipStyle 0) shows the next-slip frame and loads its number.
    config.fraSlipNoVisible = config.ckSlipStyle == 0;
    if (config.fraSlipNoVisible)
        LoadSlipNumber(program);
}

bool SaveSettings(Program& program)
{
    const DarivadiradVariables& vars = program.vars();
    Configuration& config = program.config();

    WrittenLineWriter writer;
    // This line order is the one LoadSettings reads; adding or moving a line must change both.
    writer.integer(vars.gStartHour).endLine();
    writer.integer(vars.gWorkWeek).endLine();
    writer.flag(vars.gAlarms).endLine();
    writer.flag(vars.gPrompts).endLine();
    writer.integer(config.ckColor).endLine();
    writer.flag(config.optServiceInvoice == Configuration::OfficeStyle).endLine();
    writer.flag(config.optServiceInvoice == Configuration::ServiceOrderStyle).endLine();
    writer.integer(config.ckSlipStyle).endLine();
    writer.integer(config.ckSize).endLine();
    bool saved = program.disk().RewriteDroppingBackup(settingsFile(), writer.bytes());

    // Only this save's own slip number may stop the setup from closing.
    config.slipError = false;
    if (config.ckSlipStyle == 0) {
        // A false from SaveSlipNo that set slipError is a refused number, so the result stays what
        // the settings write gave.
        if (!SaveSlipNo(program) && !config.slipError)
            saved = false;
    } else if (!LoadSlipCounter(program)) {
        saved = false;
    }
    return saved;
}

void LoadBusinessData(Program& program)
{
    if (!program.disk().FileExistsOrRestore(kBusinessData))
        return;
    WrittenLineReader reader = program.disk().OpenForInput(kBusinessData);
    // Each element gets one text, in element order; values missing from the file take whatever
    // readText answers for them.
    for (QString& value : program.vars().gBusiness)
        value = reader.readText();
    BuildBusiness(program);
}

void BuildBusiness(Program& program)
{
    program.config().txtBusiness = program.vars().gBusiness;
}

bool SaveBusiness(Program& program)
{
    DarivadiradVariables& vars = program.vars();
    vars.gBusiness = program.config().txtBusiness;
    WrittenLineWriter writer;
    for (const QString& value : vars.gBusiness)
        writer.text(value);
    writer.endLine();
    return program.disk().RewriteKeepingBackup(kBusinessData, writer.bytes());
}

void LoadAssignments(Program& program)
{
    QStringList& assign = program.vars().gAssign;
    if (!program.disk().FileExistsOrRestore(kAssignto)) {
        // Element 0 is a marker; FillAssignmentLists drops it, so a missing file gives an empty
        // team list.
        assign = QStringList{QStringLiteral("empty")};
        return;
    }
    // A file that exists but holds nothing still yields {"populated"}.
    assign = QStringList{QStringLiteral("populated")};
    assign.append(readAllTexts(program.disk(), kAssignto));
}

bool SaveAssignments(Program& program)
{
    return program.disk().RewriteDroppingBackup(
        kAssignto, WrittenLineWriter::textLines(program.config().cboAssignments));
}

void FillAssignmentLists(Program& program)
{
    // {"populated", "A", "B"} gives the list {"A", "B"}.
    program.config().cboAssignments = program.vars().gAssign.mid(1);
}

void LoadProblemCodes(Program& program)
{
    // The existing list stays unchanged here, so earlier entries survive.
    if (!program.disk().FileExistsOrRestore(kProblemCode))
        return;
    program.config().cboProblems = readAllTexts(program.disk(), kProblemCode);
}

bool SaveProblems(Program& program)
{
    return program.disk().RewriteDroppingBackup(
        kProblemCode, WrittenLineWriter::textLines(program.config().cboProblems));
}

bool SaveProblemCodes(Program& program, const QStringList& cboService)
{
    return program.disk().RewriteKeepingBackup(kProblemCode,
                                               WrittenLineWriter::textLines(cboService));
}

QString MissingSetupFile(Program& program)
{
    CommonDiskRoutines& disk = program.disk();
    // The || short-circuits, so holdsAnEntry only reads a file that exists or was just restored.
    if (!disk.FileExistsOrRestore(kAssignto) || !holdsAnEntry(disk, kAssignto))
        return QStringLiteral("No Assignment has a name (Assignto.txt).");
    if (!disk.FileExistsOrRestore(kBusinessData))
        return QStringLiteral("The Business data are not stored (MyBusinessData.txt).");
    if (!disk.FileExistsOrRestore(kProblemCode) || !holdsAnEntry(disk, kProblemCode))
        return QStringLiteral("No Problem Description has been entered (ProblemCode.txt).");
    if (!disk.FileExistsOrRestore(settingsFile()))
        return QStringLiteral("The settings are not stored (") + settingsFile().mid(1) +
               QStringLiteral(").");
    return {};
}

bool SetupFilesExist(Program& program)
{
    // An empty message means every check passed.
    return MissingSetupFile(program).isEmpty();
}

} // namespace DarivadiradUniqueRoutines
