#include "SetupFixture.h"

#include "foundation/ConfigFiles.h"

#include <QDir>
#include <QFileInfo>

using namespace UserInput;

namespace {

// A program folder with teams already set up: Assignto.txt, both year trees
// (it is past day 121, so next year's exists too) with a day file per team
// that names its team, and the lists loaded as start-up loads them.
class Teams : public SetupFixture
{
protected:
    void withTeams(const QStringList& names, const QStringList& years = {"2026", "2027"})
    {
        QByteArray file;
        for (const QString& name : names)
            file += "\"" + name.toLatin1() + "\"\r\n";
        put(QStringLiteral("/Assignto.txt"), file);
        for (const QString& year : years)
            for (int n = 1; n <= names.size(); ++n)
                dayFile(year, n, "team " + QByteArray::number(n));
        DarivadiradUniqueRoutines::LoadAssignments(program());
        DarivadiradUniqueRoutines::FillAssignmentLists(program());
    }

    void dayFile(const QString& year, int team, const QByteArray& content)
    {
        const QString folder = QStringLiteral("/%1/Team#%2").arg(year).arg(team);
        ASSERT_TRUE(QDir().mkpath(path(folder)));
        put(folder + QStringLiteral("/20.txt"), content);
    }

    // The folders of a year tree and what their day file says.
    QStringList tree(const QString& year) const
    {
        QStringList out;
        const QDir dir(path(QStringLiteral("/") + year));
        for (const QString& entry :
             dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
            QFile file(dir.filePath(entry) + QStringLiteral("/20.txt"));
            out.append(file.open(QIODevice::ReadOnly)
                           ? entry + QLatin1Char('=') + QString::fromLatin1(file.readAll())
                           : entry);
        }
        return out;
    }

    void deleteTeam(frmSetup& form, int row)
    {
        pick(form.cboAssignments, row);
        form.cmdDelete->click();
    }
};

} // namespace

TEST_F(Teams, AddMakesTheFolderAndSavesAtOnce)
{
    frmSetup& form = open();
    form.tabSetup->setCurrentIndex(frmSetup::TabAssignments);
    addTeam(form, QStringLiteral("Truck 1"));
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), "\"Truck 1\"\r\n");
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("/2026/Team#1"))).isDir());
    EXPECT_EQ(form.cboAssignments->items(), QStringList{QStringLiteral("Truck 1")});
    EXPECT_EQ(form.cboAssignments->text(), QString());
    EXPECT_TRUE(hasFocus(&form, form.cboAssignments));
}

TEST_F(Teams, EmptyNameIsRefusedWithBeepAndPromptAsSwitched)
{
    struct Case
    {
        bool alarms, prompts;
    };
    for (const Case c :
         {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "alarms " << c.alarms << " prompts " << c.prompts);
        program().vars().gAlarms = c.alarms;
        program().vars().gPrompts = c.prompts;
        frmSetup& form = open();
        const int beeps = dialogs().beeps();
        if (c.prompts)
            dialogs().expectMessage(MsgResult::OK, QStringLiteral("Enter an Assignment Name"));
        addTeam(form, QString());
        EXPECT_EQ(dialogs().beeps() - beeps, c.alarms ? 1 : 0);
        EXPECT_EQ(form.cboAssignments->count(), 0);
        checkScriptUsed();
    }
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), "<missing>");
}

TEST_F(Teams, DuplicateIsRefusedSilently)
{
    withTeams({"North", "South"}, {});
    frmSetup& form = open();
    addTeam(form, QStringLiteral("South"));
    EXPECT_EQ(dialogs().beeps(), 0);
    EXPECT_EQ(form.cboAssignments->text(), QString());
    EXPECT_TRUE(hasFocus(&form, form.cmdSave));
    addTeam(form, QStringLiteral("south"));
    EXPECT_EQ(form.cboAssignments->items(), (QStringList{"North", "South", "south"}))
        << "letter case counts";
}

TEST_F(Teams, The31stIsRefusedWithABeepOnly)
{
    QStringList names;
    for (int i = 1; i <= 30; ++i)
        names.append(QStringLiteral("Team %1").arg(i));
    withTeams(names, {});
    frmSetup& form = open();
    const QByteArray before = get(QStringLiteral("/Assignto.txt"));
    addTeam(form, QStringLiteral("Team 31"));
    EXPECT_EQ(dialogs().beeps(), 1);
    EXPECT_EQ(form.cboAssignments->count(), 30);
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), before);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("/2026/Team#31"))));
}

TEST_F(Teams, DoubleQuoteIsRefusedTypedAndPasted)
{
    frmSetup& form = open();
    form.tabSetup->setCurrentIndex(frmSetup::TabAssignments);
    TextBox* box = form.cboAssignments->edit();
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("(\")"));
    type(box, QStringLiteral("6\""));
    EXPECT_EQ(box->text(), QStringLiteral("6"));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("(\")"));
    paste(box, QStringLiteral("Bob \"fast\" van"));
    EXPECT_EQ(box->text(), QStringLiteral("6"));
    EXPECT_EQ(dialogs().beeps(), 2);
}

TEST_F(Teams, EnterAddsOnlyFromTheAssignmentBox)
{
    frmSetup& form = open();
    enter(form.cboAssignments, QStringLiteral("Truck 1"));
    pressKey(form.txtBusiness[0], Qt::Key_Return);
    pressKey(form.cboProblems->edit(), Qt::Key_Return);
    EXPECT_EQ(form.cboAssignments->count(), 0);
    pressKey(form.cboAssignments->edit(), Qt::Key_Return);
    EXPECT_EQ(form.cboAssignments->items(), QStringList{QStringLiteral("Truck 1")});
}

TEST_F(Teams, ChangeRenamesInPlaceAndRefusesADuplicate)
{
    withTeams({"North", "South", "East"});
    frmSetup& form = open();
    form.tabSetup->setCurrentIndex(frmSetup::TabAssignments);
    EXPECT_FALSE(form.cmdChange[0]->isEnabled());

    pick(form.cboAssignments, 1);
    EXPECT_EQ(form.cboAssignments->text(), QStringLiteral("South"));
    EXPECT_FALSE(form.cmdSave->isEnabled());
    EXPECT_TRUE(form.cmdChange[0]->isEnabled());
    EXPECT_TRUE(form.cmdDelete->isEnabled());

    enter(form.cboAssignments, QStringLiteral("East"));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Another Assignment already has"));
    form.cmdChange[0]->click();
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), "\"North\"\r\n\"South\"\r\n\"East\"\r\n");

    enter(form.cboAssignments, QStringLiteral("South, West"));
    form.cmdChange[0]->click();
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), "\"North\"\r\n\"South, West\"\r\n\"East\"\r\n");
    EXPECT_EQ(program().vars().gAssign.value(2), QStringLiteral("South, West"));
    EXPECT_TRUE(form.cmdSave->isEnabled());
    EXPECT_FALSE(form.cmdChange[0]->isEnabled());
    EXPECT_FALSE(form.cmdDelete->isEnabled());
    EXPECT_EQ(tree(QStringLiteral("2026")),
              (QStringList{"Team#1=team 1", "Team#2=team 2", "Team#3=team 3"}));
}

TEST_F(Teams, DeleteRenumbersTheFoldersOfBothYearTrees)
{
    withTeams({"A", "B", "C", "D"});
    frmSetup& form = open();
    form.tabSetup->setCurrentIndex(frmSetup::TabAssignments);
    // A day file without an extension goes with its folder too.
    put(QStringLiteral("/2027/Team#2/notes"), "x");
    deleteTeam(form, 1);

    EXPECT_TRUE(dialogs().messages().empty());
    EXPECT_EQ(form.TeamNo, 2);
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), "\"A\"\r\n\"C\"\r\n\"D\"\r\n");
    EXPECT_EQ(form.cboAssignments->items(), (QStringList{"A", "C", "D"}));
    EXPECT_EQ(program().vars().gAssign, (QStringList{"populated", "A", "C", "D"}));
    for (const QString year : {QStringLiteral("2026"), QStringLiteral("2027")})
        EXPECT_EQ(tree(year), (QStringList{"Team#1=team 1", "Team#2=team 3", "Team#3=team 4"}))
            << year.toStdString();

    // The position clicked before now names another team: Change waits for a
    // new click.
    EXPECT_FALSE(form.cmdChange[0]->isEnabled());
    EXPECT_EQ(form.AssignIdx, -1);
    EXPECT_TRUE(form.cmdSave->isEnabled());
}

TEST_F(Teams, DeleteTheOnlyTeam)
{
    withTeams({"Solo"});
    frmSetup& form = open();
    deleteTeam(form, 0);
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), "");
    EXPECT_TRUE(tree(QStringLiteral("2026")).isEmpty());
    EXPECT_TRUE(tree(QStringLiteral("2027")).isEmpty());
}

TEST_F(Teams, DeleteLeavesEarlierYearsAlone)
{
    withTeams({"A", "B"}, {"2025", "2026"});
    frmSetup& form = open();
    deleteTeam(form, 0);
    EXPECT_EQ(tree(QStringLiteral("2025")), (QStringList{"Team#1=team 1", "Team#2=team 2"}));
    EXPECT_EQ(tree(QStringLiteral("2026")), (QStringList{"Team#1=team 2"}));
}

TEST_F(Teams, NameNotInTheListDeletesNothing)
{
    withTeams({"A", "B"});
    frmSetup& form = open();
    enter(form.cboAssignments, QStringLiteral("a"));
    form.cmdDelete->setEnabled(true);
    form.cmdDelete->click();
    EXPECT_EQ(form.cboAssignments->count(), 2);
    EXPECT_EQ(tree(QStringLiteral("2026")), (QStringList{"Team#1=team 1", "Team#2=team 2"}));
}

// A folder operation that fails part-way leaves the folders of both trees,
// Assignto.txt and the list exactly as they were.
enum class Obstacle
{
    // Next year's folder of the team holds a folder of its own.
    FolderInsideTheTeamFolder,
    // Next year's Team#3 is a file, not a folder, so Team#4 cannot take its
    // name; this year's renames are done by then.
    FileInTheWayOfARename,
};

struct FailureCase
{
    const char* name;
    Obstacle obstacle;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class DeleteFailure : public Teams, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(DeleteFailure, LeavesEverythingAsItWas)
{
    withTeams({"A", "B", "C", "D"});
    switch (GetParam().obstacle) {
    case Obstacle::FolderInsideTheTeamFolder:
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("/2027/Team#2/kept"))));
        break;
    case Obstacle::FileInTheWayOfARename:
        ASSERT_TRUE(QDir(path(QStringLiteral("/2027/Team#3"))).removeRecursively());
        put(QStringLiteral("/2027/Team#3"), "in the way");
        break;
    }
    const QStringList before2026 = tree(QStringLiteral("2026"));
    const QStringList before2027 = tree(QStringLiteral("2027"));
    const QByteArray assignto = get(QStringLiteral("/Assignto.txt"));

    frmSetup& form = open();
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("The Assignment was not deleted."));
    deleteTeam(form, 1);

    EXPECT_EQ(tree(QStringLiteral("2026")), before2026);
    EXPECT_EQ(tree(QStringLiteral("2027")), before2027);
    EXPECT_EQ(get(QStringLiteral("/Assignto.txt")), assignto);
    EXPECT_EQ(form.cboAssignments->items(), (QStringList{"A", "B", "C", "D"}));
    EXPECT_EQ(program().vars().gAssign, (QStringList{"populated", "A", "B", "C", "D"}));
    EXPECT_EQ(form.cboAssignments->text(), QStringLiteral("B")) << "ready to try again";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteFailure,
    ::testing::Values(FailureCase{"FolderInsideTheTeamFolder", Obstacle::FolderInsideTheTeamFolder},
                      FailureCase{"FileInTheWayOfARename", Obstacle::FileInTheWayOfARename}),
    [](const auto& info) { return std::string(info.param.name); });
