// The setup window's Load and save-all with the files of the item, print,
// logo and phone settings.
#include "SetupFixture.h"

#include "foundation/ItemRecords.h"
#include "support/UserInput.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <functional>

using namespace UserInput;

namespace {

// Builds the bytes of one Services.txt entry with ServiceRecord::toBytes. The load test joins two
// of them, so the file must be read entry by entry, in order, to give {"Tune-up", "Repair"}.
QByteArray serviceRecord(const QString& name, const QString& price)
{
    ServiceRecord record;
    record.Description = name;
    record.PriceText = price;
    return record.toBytes();
}

// The price is passed in ten-thousandths and goes through Currency::fromTenThousandths, so the
// record holds a Currency and not text. Only the name is checked after the load.
QByteArray customItem(const QString& name, qint64 tenThousandths)
{
    CustomItemRecord record;
    record.ItemName = name;
    record.Price = Currency::fromTenThousandths(tenThousandths);
    return record.toBytes();
}

// Unlike customItem, the price stays text here. The load keeps it in lstInvoiceItemsCost, in step
// with lstInvoiceItems.
QByteArray invoiceItem(const QString& name, const QString& price)
{
    InvoiceItemRecord record;
    record.Description = name;
    record.PriceText = price;
    return record.toBytes();
}

// Adds the logo files and a complete set of business data to SetupFixture. Without them, a
// save-all would stop before the files these tests look at.
class SetupFiles : public SetupFixture
{
protected:
    // A logo picture in the program folder, named by CompanyLogo.txt, with
    // its printed size.
    void withLogo()
    {
        // A small real PNG is needed because the load looks at the picture the path names. If the
        // save fails, the test stops here and no logo check runs.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(path(QStringLiteral("/Logo.png"))));
        // CompanyLogo.txt holds the picture's full path in double quotes, ended by CRLF.
        // LogoSettings.txt holds the printed size as "width,height", which the load turns into
        // logoWidth 900 and logoHeight 720.
        put(QStringLiteral("/CompanyLogo.txt"),
            "\"" + path(QStringLiteral("/Logo.png")).toUtf8() + "\"\r\n");
        put(QStringLiteral("/LogoSettings.txt"), "900,720\r\n");
    }

    // Business data, a team and a problem: the save goes all the way.
    void fillIn(frmSetup& form)
    {
        // Without a team and a problem code, the save-all stops with the "at least one assignment"
        // or "problem code" message before it reaches the files checked here.
        fillBusiness(form);
        addTeam(form, QStringLiteral("Truck 1"));
        addProblem(form, QStringLiteral("No heat"));
    }
};

} // namespace

TEST_F(SetupFiles, LoadReadsTheItemPrintLogoAndPhoneFiles)
{
    put(QStringLiteral("/Services.txt"), serviceRecord(QStringLiteral("Tune-up"), "$89.00") +
                                             serviceRecord(QStringLiteral("Repair"), "$120.00"));
    put(QStringLiteral("/CustomItems.txt"), customItem(QStringLiteral("Gasket"), 45000));
    put(QStringLiteral("/InvoiceItems.txt"), invoiceItem(QStringLiteral("Filter"), "$12.50"));
    // The lines map in order: the first to txtBorders, the second to txtData, the quoted font to
    // lblFont without its quotes, and #FALSE# to ckColor 0. The fifth line is not checked.
    put(QStringLiteral("/PrintColors.txt"), "255\r\n65280\r\n\"Courier New\"\r\n#FALSE#\r\n2\r\n");
    // #TRUE# on the first line turns gPhoneOn on, and the second line gives gCommPort 4.
    // CallID.txt's #TRUE# sets gCallerIdOn, and both ticks show on the form.
    put(QStringLiteral("/Phone.txt"), "#TRUE#\r\n4\r\n");
    put(QStringLiteral("/CallID.txt"), "#TRUE#\r\n");
    withLogo();

    frmSetup& form = open();

    const ItemCatalogue& items = program().items();
    // The parentheses keep the comma inside the braced list from splitting the macro's arguments.
    EXPECT_EQ(items.lstServices, (QStringList{"Tune-up", "Repair"}));
    EXPECT_EQ(items.lstItems, QStringList{"Gasket"});
    ASSERT_EQ(items.lstInvoiceItems.size(), 1);
    // Trimmed because the stored fields are fixed-width and padded, as the save test shows (30
    // bytes for the name, 12 for the price).
    EXPECT_EQ(items.lstInvoiceItems[0].trimmed(), QStringLiteral("Filter"));
    EXPECT_EQ(items.lstInvoiceItemsCost.value(0).trimmed(), QStringLiteral("$12.50"));

    const Configuration& config = program().config();
    EXPECT_EQ(config.txtBorders, 255u);
    EXPECT_EQ(config.txtData, 65280u);
    EXPECT_EQ(config.lblFont, QStringLiteral("Courier New"));
    EXPECT_EQ(config.ckColor, 0);
    EXPECT_TRUE(config.logoLoaded);
    EXPECT_EQ(config.logoWidth, 900);
    EXPECT_EQ(config.logoHeight, 720);

    EXPECT_TRUE(program().vars().gPhoneOn);
    EXPECT_EQ(program().vars().gCommPort, 4);
    EXPECT_TRUE(program().vars().gCallerIdOn);
    EXPECT_TRUE(form.ckPhone->isChecked());
    EXPECT_TRUE(form.ckCallerID->isChecked());
    // No modem answered: the phone settings cannot be used.
    EXPECT_FALSE(form.tabSub->isTabEnabled(frmSetup::SubPhone));
}

// SetupWithModem finds the modem on port 3. The found port goes both into the box and into
// gCommPort.
TEST_F(SetupWithModem, LoadFindsTheModemAndOffersThePhoneTab)
{
    frmSetup& form = open();
    EXPECT_TRUE(form.tabSub->isTabEnabled(frmSetup::SubPhone));
    EXPECT_EQ(form.txtModemPort->text(), QStringLiteral("3"));
    EXPECT_EQ(program().vars().gCommPort, 3);
}

TEST_F(SetupWithModem, ModemPortBoxTakesOnlyPortsOneToSixteen)
{
    frmSetup& form = open();
    EXPECT_TRUE(clickTab(form.tabSetup, frmSetup::TabOperations));
    EXPECT_TRUE(clickTab(form.tabSub, frmSetup::SubPhone));
    struct Case
    {
        const char* typed;
        const char* port; // the port in use afterwards
    };
    // The cases run in order, and each starts from the port the one before left. A typed 1 to 16
    // is taken. "17", "0", "x" and "" keep the last port: 16 after "16", 1 after "1". " 9" is
    // taken as 9.
    for (const Case c : {Case{"7", "7"}, Case{"16", "16"}, Case{"17", "16"}, Case{"0", "16"},
                         Case{"1", "1"}, Case{"x", "1"}, Case{"", "1"}, Case{" 9", "9"}}) {
        SCOPED_TRACE(c.typed);
        // Selecting all and pressing Delete empties the box, so the typed text replaces the old
        // port instead of adding to it.
        form.txtModemPort->selectAll();
        pressKey(form.txtModemPort, Qt::Key_Delete);
        type(form.txtModemPort, QString::fromLatin1(c.typed));
        pressKey(form.txtModemPort, Qt::Key_Return);
        EXPECT_EQ(program().config().txtModemPort, QString::fromLatin1(c.port));
        EXPECT_EQ(form.txtModemPort->text().trimmed(), QString::fromLatin1(c.port))
            << "the box shows the port in use";
    }
}

TEST_F(SetupFiles, SaveWritesThePhonePrintItemAndLogoFiles)
{
    // No PrintColors.txt or CallID.txt is put, so the save writes what the window holds by
    // default: caller ID #FALSE# and the print line "0, 0, Arial, #TRUE#, 3".
    put(QStringLiteral("/Phone.txt"), "#TRUE#\r\n4\r\n");
    withLogo();
    frmSetup& form = open();
    fillIn(form);
    ItemCatalogue& items = program().items();
    // The two lists are changed in step, index for index. The save pairs name i with cost i.
    items.lstInvoiceItems = QStringList{QStringLiteral("Filter"), QStringLiteral("Belt")};
    items.lstInvoiceItemsCost = QStringList{QStringLiteral("$12.50"), QStringLiteral("$7.00")};
    program().config().logoWidth = 1000;

    // cmdQuit runs the save-all, and settle lets the queued events finish. Only then is the window
    // hidden and the files complete.
    EXPECT_TRUE(click(form.cmdQuit));
    settle();

    EXPECT_TRUE(dialogs().messages().empty());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(get(QStringLiteral("/Phone.txt")), "#TRUE#\r\n4\r\n");
    EXPECT_EQ(get(QStringLiteral("/CallID.txt")), "#FALSE#\r\n");
    EXPECT_EQ(get(QStringLiteral("/PrintColors.txt")), "0\r\n0\r\n\"Arial\"\r\n#TRUE#\r\n3\r\n");
    // Each item is the name padded to 30 bytes followed by the price padded to 12, with no
    // separator and no line end. For example, "Filter" plus 24 spaces and "$12.50" plus 6 spaces
    // makes 42 bytes.
    EXPECT_EQ(get(QStringLiteral("/InvoiceItems.txt")),
              QByteArray("Filter").leftJustified(30) + QByteArray("$12.50").leftJustified(12) +
                  QByteArray("Belt").leftJustified(30) + QByteArray("$7.00").leftJustified(12));
    // The width follows the change to 1000, while the height 720 comes from the loaded
    // LogoSettings.txt.
    EXPECT_EQ(get(QStringLiteral("/LogoSettings.txt")), "1000,720\r\n");
    // Read back as the save left them.
    EXPECT_EQ(items.lstInvoiceItems.size(), 2);
}

// A settings file of the save-all that cannot be written: the save stops
// there with the file's name, the window stays open, and the files of the
// later steps are not written.
struct WriteFailure
{
    // Made into a folder so that writing it fails.
    const char* file;
    // Its absence shows that the save stopped at the failing file and ran no later step.
    const char* laterFile; // written by a later step; must stay missing
};

// gtest prints a parameter with this in failure output. Only the file name is shown.
void PrintTo(const WriteFailure& c, std::ostream* os)
{
    *os << c.file;
}

class SaveWriteFailure : public SetupFiles, public ::testing::WithParamInterface<WriteFailure>
{
};

TEST_P(SaveWriteFailure, StopsWithTheFileNamed)
{
    const QString file = QStringLiteral("/") + QString::fromLatin1(GetParam().file);
    const QString later = QStringLiteral("/") + QString::fromLatin1(GetParam().laterFile);
    withLogo();
    frmSetup& form = open();
    fillIn(form);
    program().items().lstInvoiceItems = QStringList{QStringLiteral("Filter")};
    program().items().lstInvoiceItemsCost = QStringList{QStringLiteral("$12.50")};
    // Both are removed first, so a file left by open() or by the earlier steps cannot hide whether
    // the save wrote it.
    QFile::remove(path(file));
    QFile::remove(path(later));
    // A folder where the file belongs: it cannot be written.
    ASSERT_TRUE(QDir().mkpath(path(file)));

    // The scripted answer is OK. The expected text ends with the failing file's name.
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Could not save ") +
                                               QString::fromLatin1(GetParam().file));
    EXPECT_TRUE(click(form.cmdQuit));
    settle();

    // Exactly one message means the save showed no second error after it stopped.
    ASSERT_EQ(dialogs().messages().size(), 1u);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(QFileInfo(path(file)).isDir());
    EXPECT_FALSE(QFileInfo::exists(path(later)));
}

// Each case pairs a file with one written by a later step: Phone.txt before the settings file,
// PrintColors.txt before InvoiceItems.txt, InvoiceItems.txt before LogoSettings.txt, and
// LogoSettings.txt before Sentinel.txt.
INSTANTIATE_TEST_SUITE_P(Files, SaveWriteFailure,
                         ::testing::Values(WriteFailure{"Phone.txt",
                                                        "VorlanDispatcherSettings.txt"},
                                           WriteFailure{"PrintColors.txt", "InvoiceItems.txt"},
                                           WriteFailure{"InvoiceItems.txt", "LogoSettings.txt"},
                                           WriteFailure{"LogoSettings.txt", "Sentinel.txt"}),
                         [](const auto& info) {
                             // gtest names take only letters, digits and underscores, so the name
                             // is cut at the first dot: "PrintColors.txt" becomes "PrintColors".
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });
