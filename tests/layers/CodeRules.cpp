/*
 * Holds the checks that read the source tree. checkIncludes gathers every .h and .cpp under
 * root/src with its include lines. It then tests each quoted include against the layer numbers and
 * the allowed cross-feature pairs. For files outside the window code, it also follows quoted
 * includes to the first QtWidgets header they reach. checkFormat runs the format script and turns
 * its output into findings, and describe joins findings into one line each.
 */
#include "layers/CodeRules.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace CodeRules {
namespace {

// Lower layers first. Only an include of a strictly lower layer, or of the
// same folder, points the right way.
int layerOf(const QString& folder)
{
    // The five feature folders share layer 3, so an include between two of them is judged by the
    // allowed list, not by order.
    static const QHash<QString, int> layers{
        {QStringLiteral("platform"), 0},  {QStringLiteral("foundation"), 1},
        {QStringLiteral("widgets"), 2},   {QStringLiteral("customers"), 3},
        {QStringLiteral("documents"), 3}, {QStringLiteral("scheduling"), 3},
        {QStringLiteral("setup"), 3},     {QStringLiteral("telephony"), 3},
        {QStringLiteral("app"), 4},
    };
    // Any other folder name, or a file lying directly in src/, gives -1 and is reported.
    return layers.value(folder, -1);
}

struct Include
{
    bool angled = false;
    QString name;
};

struct SourceFile
{
    QString folder; // first folder under src/
    std::vector<Include> includes;
};

std::vector<Include> readIncludes(const QString& path)
{
    // Lines are matched one at a time with no preprocessing. The captures are the opening
    // delimiter and the name up to the closing one.
    static const QRegularExpression include(
        QStringLiteral(R"(^\s*#\s*include\s*([<"])([^">]+)[">])"));
    std::vector<Include> result;
    QFile file(path);
    // A file that cannot be opened yields no includes, so its includes go unchecked.
    if (!file.open(QIODevice::ReadOnly))
        return result;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        const QRegularExpressionMatch match = include.match(line);
        if (match.hasMatch())
            result.push_back({match.captured(1) == QLatin1String("<"), match.captured(2)});
    }
    return result;
}

bool isWidgetHeader(const QString& name, const QSet<QString>& widgetHeaders)
{
    // This matches the module header <QtWidgets>, any name under QtWidgets/, and a bare class
    // header such as <QLineEdit> found in widgetHeaders.
    return name == QLatin1String("QtWidgets") || name.startsWith(QLatin1String("QtWidgets/")) ||
           widgetHeaders.contains(name);
}

} // namespace

const std::vector<CrossInclude>& allowedCrossIncludes()
{
    // Pairs are compared exactly as written: the including file relative to src/, and the include
    // name as it appears in quotes.
    static const std::vector<CrossInclude> allowed{
        // The customer window hands a customer to the work order, the board,
        // the recurring events and the dialer, and prints its list.
        {"customers/frmCustomer.cpp", "documents/frmWorkOrder.h"},
        {"customers/frmCustomer.cpp", "scheduling/frmMain.h"},
        {"customers/frmCustomer.cpp", "scheduling/frmReccuringEvents.h"},
        {"customers/frmCustomer.cpp", "telephony/frmDialer.h"},
        {"customers/frmCustomerPrint.cpp", "documents/CustomerListPrint.h"},
        {"customers/frmCustomerPrint.cpp", "documents/PrintJob.h"},
        // The recurring events pick their customer in the customer window.
        {"scheduling/frmReccuringEvents.cpp", "customers/frmCustomer.h"},
        // The board gathers the day's print data and dials.
        {"scheduling/frmMain.h", "documents/DayPrintData.h"},
        {"scheduling/frmMainPrint.cpp", "documents/BoardPrint.h"},
        {"scheduling/frmMainPrint.cpp", "documents/InvoiceRows.h"},
        {"scheduling/frmMainDay.cpp", "telephony/frmDialer.h"},
        {"scheduling/frmSlip.cpp", "telephony/frmDialer.h"},
        // The setup prints its test page as a print job.
        {"setup/frmSetupOptions.cpp", "documents/PrintJob.h"},
    };
    return allowed;
}

QSet<QString> widgetHeaders()
{
    QSet<QString> names;
    // Class headers are the extensionless files starting with Q, such as QWidget. Lower-case .h
    // files are skipped. If this folder is absent, only the QtWidgets forms are caught.
    const QDir dir(QLibraryInfo::path(QLibraryInfo::HeadersPath) + QStringLiteral("/QtWidgets"));
    for (const QString& name : dir.entryList(QDir::Files))
        if (name.startsWith(QLatin1Char('Q')) && !name.contains(QLatin1Char('.')))
            names.insert(name);
    return names;
}

bool isWindowCode(const QString& file)
{
    static const QStringList kWindowFolders{QStringLiteral("platform"), QStringLiteral("widgets"),
                                            QStringLiteral("app")};
    // For example, customers/frmCustomer.cpp is window code, while documents/PrintJob.h and
    // foundation/frmX.h are not.
    const QString folder = file.section(QLatin1Char('/'), 0, 0);
    if (kWindowFolders.contains(folder))
        return true;
    // Whatever its name, nothing of the data layer is a window.
    return folder != QLatin1String("foundation") &&
           file.section(QLatin1Char('/'), -1).startsWith(QLatin1String("frm"));
}

std::vector<Finding> checkIncludes(const QString& root, const QSet<QString>& widgetHeaders,
                                   const std::vector<CrossInclude>& allowed, int* filesRead)
{
    const QDir src(root + QStringLiteral("/src"));
    QHash<QString, SourceFile> files; // by path under src/
    QDirIterator it(src.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = src.relativeFilePath(path);
        // The folder is the first path section. For a file directly in src/, that is the file name
        // itself, which has no layer.
        files.insert(relative, {relative.section(QLatin1Char('/'), 0, 0), readIncludes(path)});
    }
    if (filesRead)
        *filesRead = int(files.size());
    QStringList names = files.keys();
    // QHash order is unspecified, so the names are sorted to keep the findings in a stable order.
    std::sort(names.begin(), names.end());

    std::vector<Finding> findings;
    auto report = [&](const QString& file, const char* rule, const QString& detail) {
        findings.push_back({QStringLiteral("src/") + file, QString::fromLatin1(rule), detail});
    };

    // The first QtWidgets header a file reaches, with the way it gets there.
    QHash<QString, QString> reached;
    QSet<QString> visiting;
    // This is a depth-first search remembered per file. reached caches each answer, including the
    // empty "none reached". visiting holds the files on the current path, so a cycle answers empty
    // instead of recursing forever. Quoted names are looked up as paths under src/, and a name not
    // found there ends that branch.
    std::function<QString(const QString&)> widgetsReached = [&](const QString& name) -> QString {
        if (auto found = reached.constFind(name); found != reached.constEnd())
            return *found;
        if (visiting.contains(name) || !files.contains(name))
            return {};
        visiting.insert(name);
        QString way;
        for (const Include& include : files.value(name).includes) {
            // Includes are tried in file order, and the first hit wins. The way reads like "a/B.h
            // -> c/D.h -> <QWidget>".
            if (include.angled && isWidgetHeader(include.name, widgetHeaders)) {
                way = QLatin1Char('<') + include.name + QLatin1Char('>');
                break;
            }
            if (!include.angled) {
                if (const QString further = widgetsReached(include.name); !further.isEmpty()) {
                    way = include.name + QStringLiteral(" -> ") + further;
                    break;
                }
            }
        }
        visiting.remove(name);
        reached.insert(name, way);
        return way;
    };

    for (const QString& name : names) {
        const SourceFile& file = files.value(name);
        const int layer = layerOf(file.folder);
        if (layer < 0) {
            report(name, "folder without a layer",
                   QStringLiteral("src/%1 is not one of the layers").arg(file.folder));
            // A file in an unknown folder is reported once, and its includes are skipped.
            continue;
        }
        for (const Include& include : file.includes) {
            if (include.angled)
                continue;
            const QString target = include.name.section(QLatin1Char('/'), 0, 0);
            // An include without a folder part, or into the file's own folder, needs no check.
            if (!include.name.contains(QLatin1Char('/')) || target == file.folder)
                continue;
            // For example, foundation (1) including "widgets/X.h" (2) climbs a layer, customers
            // including "documents/Y.h" (both 3) needs an allowed pair, and app (4) may include
            // either.
            const int targetLayer = layerOf(target);
            if (targetLayer < 0) {
                report(name, "include outside the program's layers", include.name);
            } else if (targetLayer > layer) {
                report(name, "include climbs a layer", include.name);
            } else if (targetLayer == layer &&
                       std::find(allowed.begin(), allowed.end(),
                                 CrossInclude{name, include.name}) == allowed.end()) {
                // Only the feature folders share a layer.
                report(name, "cross-feature include not in the allowed list", include.name);
            }
        }
        // Window code may include QtWidgets, so only the other files are searched.
        if (!isWindowCode(name)) {
            if (const QString way = widgetsReached(name); !way.isEmpty())
                report(name, "QtWidgets in data code", way);
        }
    }
    return findings;
}

std::vector<Finding> checkFormat(const QString& scriptRoot, const QString& root,
                                 const QString& clangFormat)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CLANG_FORMAT"), clangFormat);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // CLANG_FORMAT tells the script which binary to use. The channels are merged, so the violation
    // lines are parsed from stdout and stderr together.
    process.start(QStringLiteral("bash"), {scriptRoot + QStringLiteral("/scripts/format-code"),
                                           QStringLiteral("--check"), root});
    std::vector<Finding> findings;
    // The wait is 300000 ms, five minutes. If it runs out, the result is a single finding and no
    // output is parsed.
    if (!process.waitForFinished(300000)) {
        findings.push_back({QStringLiteral("scripts/format-code"),
                            QStringLiteral("format check did not finish"),
                            {}});
        return findings;
    }
    const QString output = QString::fromUtf8(process.readAll());
    static const QRegularExpression violation(
        QStringLiteral(
            R"(^([^:\n]+):(\d+):\d+: (?:error|warning): code should be clang-formatted)"),
        QRegularExpression::MultilineOption);
    // A file is reported once, with the first line at which the check flagged it.
    QSet<QString> seen;
    for (auto it = violation.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (seen.contains(match.captured(1)))
            continue;
        seen.insert(match.captured(1));
        findings.push_back({match.captured(1), QStringLiteral("not formatted"),
                            QStringLiteral("first at line ") + match.captured(2) +
                                QStringLiteral("; run scripts/format-code")});
    }
    // A failing run with no lines parsed is still a finding, carrying the whole output, so a
    // broken script cannot pass silently.
    if (findings.empty() &&
        (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0))
        findings.push_back(
            {QStringLiteral("scripts/format-code"), QStringLiteral("format check failed"), output});
    return findings;
}

QString describe(const std::vector<Finding>& findings)
{
    // Each finding becomes "file: rule: detail" and a newline; no findings give an empty string.
    QString text;
    for (const Finding& finding : findings)
        text += finding.file + QStringLiteral(": ") + finding.rule + QStringLiteral(": ") +
                finding.detail + QLatin1Char('\n');
    return text;
}

} // namespace CodeRules
