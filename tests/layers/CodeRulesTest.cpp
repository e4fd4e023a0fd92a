/*
 * Tests the rules that keep the program's layers apart and its sources formatted. The include
 * checks run once over the real source tree. They then run over small trees that FakeTree writes
 * into temporary folders, one per table row, where a row holds the files, the rule expected and
 * the file it must name. checkIncludes and checkFormat each return a list of Finding, each
 * carrying a rule and a file, and describe turns that list into the text printed when an
 * expectation fails. The format tests go through the FormatCheck fixture, whose SetUp decides
 * whether they may run at all.
 */
#include "layers/CodeRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace CodeRules;

namespace {

// Root of the checkout that the real-tree tests read; it comes from a string literal macro, so it
// is fixed when the test is built.
const QString kSourceDir = QStringLiteral(DISPATCHER_SOURCE_DIR);
const QString kClangFormat = QStringLiteral(DISPATCHER_CLANG_FORMAT);

// The tree holds a few hundred source files; a check that read fewer read
// the wrong folder.
constexpr int kLeastSourceFiles = 200;

// True only when the path is non-empty and names a file that can be run.
bool haveClangFormat()
{
    return !kClangFormat.isEmpty() && QFileInfo(kClangFormat).isExecutable();
}

// The format checks need clang-format: on a developer's machine without it
// they are skipped, in CI (CI=true) that is a failure, since
// scripts/install-deps installs it there.
class FormatCheck : public testing::Test
{
protected:
    // When the tool is present, SetUp returns at once and the test runs.
    void SetUp() override
    {
        if (haveClangFormat())
            return;
        const char* message = "clang-format is not installed (scripts/install-deps installs it)";
        // In CI, FAIL() returns from SetUp with a fatal failure, and gtest then skips the test
        // body; anywhere else, GTEST_SKIP marks the test as skipped instead.
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            FAIL() << message;
        GTEST_SKIP() << message;
    }
};

// A checkout of a few files, with the repository's .clang-format.
class FakeTree
{
public:
    explicit FakeTree(const std::map<QString, QByteArray>& files)
    {
        QFile::copy(kSourceDir + QStringLiteral("/.clang-format"),
                    m_dir.path() + QStringLiteral("/.clang-format"));
        // Keys are paths relative to the temporary folder, such as src/foundation/Store.cpp.
        for (const auto& [path, text] : files) {
            const QString full = m_dir.path() + QLatin1Char('/') + path;
            // mkpath makes every folder missing on the way, for example both src and
            // src/foundation for src/foundation/Store.cpp.
            QDir().mkpath(QFileInfo(full).path());
            QFile file(full);
            if (file.open(QIODevice::WriteOnly))
                file.write(text);
        }
    }
    QString path() const { return m_dir.path(); }

private:
    // QTemporaryDir removes the folder and everything in it when the FakeTree is destroyed, so no
    // row sees another row's files.
    QTemporaryDir m_dir;
};

} // namespace

// An empty list of findings proves nothing on its own, since a tree read wrongly also yields none;
// the count written through the last argument must therefore reach kLeastSourceFiles as well.
TEST(CodeRules, TheProgramKeepsItsLayers)
{
    int filesRead = 0;
    const std::vector<Finding> findings =
        checkIncludes(kSourceDir, widgetHeaders(), allowedCrossIncludes(), &filesRead);
    EXPECT_TRUE(findings.empty()) << describe(findings).toStdString();
    EXPECT_GE(filesRead, kLeastSourceFiles) << "read from " << kSourceDir.toStdString();
}

TEST(CodeRules, AWrongSourceFolderReadsNothing)
{
    // Starts at -1, so the test can tell that checkIncludes wrote 0 rather than leaving the value
    // untouched.
    int filesRead = -1;
    checkIncludes(kSourceDir + QStringLiteral("/no-such-folder"), widgetHeaders(),
                  allowedCrossIncludes(), &filesRead);
    EXPECT_EQ(filesRead, 0);
}

// The window code is told apart by its folder or its name; all else is data
// code.
TEST(CodeRules, WindowCodeIsToldApartByFolderAndName)
{
    // Window code by folder (platform, widgets, app) or by the frm prefix inside a feature folder
    // such as customers or scheduling.
    for (const char* file : {"platform/TextBox.h", "widgets/FlexGrid.cpp", "app/main.cpp",
                             "customers/frmCustomer.cpp", "scheduling/frmMain.h"})
        EXPECT_TRUE(isWindowCode(QString::fromLatin1(file))) << file;
    // foundation/frmStore.cpp shows that the frm prefix alone does not make a file window code
    // when it sits in foundation.
    for (const char* file :
         {"foundation/Program.h", "customers/FoundCustomersModel.cpp", "documents/PrintJob.h",
          "scheduling/DayDetails.cpp", "foundation/frmStore.cpp"})
        EXPECT_FALSE(isWindowCode(QString::fromLatin1(file))) << file;
}

TEST(CodeRules, TheWidgetHeadersAreKnown)
{
    // Without the list, a widget include in the data code would pass unseen.
    const QSet<QString> headers = widgetHeaders();
    EXPECT_TRUE(headers.contains(QStringLiteral("QWidget")));
    EXPECT_TRUE(headers.contains(QStringLiteral("QLineEdit")));
    // QString and QImage live outside the widgets module, so data code may include them freely.
    EXPECT_FALSE(headers.contains(QStringLiteral("QString")));
    EXPECT_FALSE(headers.contains(QStringLiteral("QImage")));
}

TEST_F(FormatCheck, TheProgramIsFormatted)
{
    const std::vector<Finding> findings = checkFormat(kSourceDir, kSourceDir, kClangFormat);
    EXPECT_TRUE(findings.empty()) << describe(findings).toStdString();
}

// Each fault, alone in a small tree, is found and named; the same tree with
// the allowed forms passes.
struct FaultCase
{
    // Becomes the test's name through the name generator and is printed by PrintTo, so it must be
    // a valid gtest name: letters, digits and underscores only.
    const char* name;
    // Relative paths mapped to file contents, handed to FakeTree as they stand.
    std::map<QString, QByteArray> files;
    const char* rule; // empty: no finding
    const char* file; // the file the finding names
};

// Lets gtest print a failing case by its name rather than by its raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class CodeRulesFaults : public testing::TestWithParam<FaultCase>
{
};

TEST_P(CodeRulesFaults, AreFound)
{
    const FaultCase& c = GetParam();
    FakeTree tree(c.files);
    // Called without the count pointer, because these small trees are not held to
    // kLeastSourceFiles.
    const std::vector<Finding> findings =
        checkIncludes(tree.path(), widgetHeaders(), allowedCrossIncludes());
    // An empty rule marks a row whose tree must pass with no findings at all.
    if (QByteArray(c.rule).isEmpty()) {
        EXPECT_TRUE(findings.empty()) << describe(findings).toStdString();
        return;
    }
    // A header and each file that includes it are named alike.
    ASSERT_FALSE(findings.empty());
    // Every finding must carry the row's rule, but the row's file only has to be among those
    // named, since a widget reached through a chain of headers may be reported on several files.
    bool named = false;
    for (const Finding& finding : findings) {
        EXPECT_EQ(finding.rule.toStdString(), c.rule) << describe(findings).toStdString();
        named = named || finding.file == QLatin1String(c.file);
    }
    EXPECT_TRUE(named) << c.file << " not named in\n" << describe(findings).toStdString();
}

// The two rows with an empty rule are the forms that must pass: data code including platform
// headers, the widgets layer including foundation, a feature window including another feature's
// window, and feature windows using widgets directly. WidgetThroughAPlatformHeader reaches QWidget
// two headers down, written with spaces around the hash, so the check must follow includes and
// read loosely spaced directives.
INSTANTIATE_TEST_SUITE_P(
    Table, CodeRulesFaults,
    testing::Values(
        FaultCase{
            "AllowedForms",
            {{"src/foundation/Store.cpp", "#include \"foundation/Store.h\"\n"
                                          "#include \"platform/Clock.h\"\n#include <QFile>\n"},
             {"src/foundation/Store.h", "#include <QString>\n"},
             {"src/platform/Clock.h", "#include <QDate>\n"},
             {"src/widgets/Grid.cpp", "#include \"foundation/Store.h\"\n#include <QTableView>\n"},
             {"src/scheduling/frmSlip.cpp", "#include \"telephony/frmDialer.h\"\n"
                                            "#include \"widgets/Grid.h\"\n"},
             {"src/app/main.cpp", "#include \"scheduling/frmMain.h\"\n"}},
            "",
            ""},
        FaultCase{"WidgetInData",
                  {{"src/foundation/Store.cpp", "#include <QLineEdit>\n"}},
                  "QtWidgets in data code",
                  "src/foundation/Store.cpp"},
        FaultCase{"WidgetModuleInData",
                  {{"src/foundation/Store.cpp", "#include <QtWidgets/QWidget>\n"}},
                  "QtWidgets in data code",
                  "src/foundation/Store.cpp"},
        FaultCase{"WidgetThroughAPlatformHeader",
                  {{"src/foundation/Store.cpp", "#include \"foundation/Store.h\"\n"},
                   {"src/foundation/Store.h", "#include \"platform/Registry.h\"\n"},
                   {"src/platform/Registry.h", "#include \"platform/Window.h\"\n"},
                   {"src/platform/Window.h", "  #  include <QWidget>\n"}},
                  "QtWidgets in data code",
                  "src/foundation/Store.cpp"},
        FaultCase{"WidgetInAFeaturesModel",
                  {{"src/customers/FoundModel.cpp", "#include <QTableView>\n"}},
                  "QtWidgets in data code",
                  "src/customers/FoundModel.cpp"},
        FaultCase{"WidgetThroughAWindowHeader",
                  {{"src/documents/PrintJob.cpp", "#include \"documents/frmWorkOrder.h\"\n"},
                   {"src/documents/frmWorkOrder.h", "#include <QDialog>\n"}},
                  "QtWidgets in data code",
                  "src/documents/PrintJob.cpp"},
        FaultCase{"WindowsOfTheFeaturesUseWidgets",
                  {{"src/customers/frmHistory.cpp", "#include \"customers/HistoryModel.h\"\n"
                                                    "#include <QTableView>\n"},
                   {"src/customers/HistoryModel.h", "#include <QAbstractTableModel>\n"},
                   {"src/telephony/frmDialer.h", "#include <QDialog>\n"}},
                  "",
                  ""},
        FaultCase{"PlatformIncludesTheProgram",
                  {{"src/platform/Form.cpp", "#include \"foundation/Program.h\"\n"}},
                  "include climbs a layer",
                  "src/platform/Form.cpp"},
        FaultCase{"FoundationIncludesWidgets",
                  {{"src/foundation/Store.cpp", "#include \"widgets/KeyFilter.h\"\n"}},
                  "include climbs a layer",
                  "src/foundation/Store.cpp"},
        FaultCase{"WidgetsIncludeAFeature",
                  {{"src/widgets/Grid.cpp", "#include \"scheduling/frmMain.h\"\n"}},
                  "include climbs a layer",
                  "src/widgets/Grid.cpp"},
        FaultCase{"FeatureIncludesApp",
                  {{"src/customers/frmHistory.cpp", "#include \"app/frmStartup.h\"\n"}},
                  "include climbs a layer",
                  "src/customers/frmHistory.cpp"},
        FaultCase{"NewCrossFeatureInclude",
                  {{"src/scheduling/frmSlip.cpp", "#include \"customers/frmHistory.h\"\n"}},
                  "cross-feature include not in the allowed list",
                  "src/scheduling/frmSlip.cpp"},
        FaultCase{"FolderWithoutALayer",
                  {{"src/reports/Report.cpp", "#include \"foundation/Program.h\"\n"}},
                  "folder without a layer",
                  "src/reports/Report.cpp"},
        FaultCase{"IncludeOfTheTests",
                  {{"src/foundation/Store.cpp", "#include \"support/ProgramFixture.h\"\n"}},
                  "include outside the program's layers",
                  "src/foundation/Store.cpp"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST_F(FormatCheck, AnUnformattedFileIsFound)
{
    FakeTree tree({{"src/foundation/Good.cpp", "int good()\n{\n    return 1;\n}\n"},
                   {"tests/foundation/Bad.cpp", "int bad( ) {return 1;}\n"},
                   {"bench/Long.cpp",
                    "int sum()\n{\n    return " + QByteArray("1 + ").repeated(30) + "1;\n}\n"}});
    const std::vector<Finding> findings = checkFormat(kSourceDir, tree.path(), kClangFormat);
    // ASSERT stops the test on a wrong count, so the indexing below stays in range.
    ASSERT_EQ(findings.size(), 2u) << describe(findings).toStdString();
    EXPECT_EQ(findings[0].file.toStdString(), "bench/Long.cpp");
    EXPECT_EQ(findings[1].file.toStdString(), "tests/foundation/Bad.cpp");
    // The expected order is by path, so bench comes before tests; only the second finding's rule
    // is checked.
    EXPECT_EQ(findings[1].rule.toStdString(), "not formatted");
}
