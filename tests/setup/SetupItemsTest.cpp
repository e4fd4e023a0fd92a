/*
 * Tests the Service Order and Repair preset parts of the setup window against price lists built
 * byte by byte. ItemsSetup writes the sibling programs' files into the folder, and openOn sets the
 * invoice style, loads the catalogue, shows the window and clicks to the wanted tab. The tests
 * then act through mouse, key and focus events and check the list widgets, the program's item
 * store and the files written. A message is scripted on dialogs() before the click that raises it,
 * and checkScriptUsed then confirms it came.
 */
#include "SetupCatalogueFiles.h"
#include "SetupFixture.h"

#include "foundation/ItemFiles.h"
#include "platform/UpDown.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QMouseEvent>

using namespace SetupCatalogueFiles;
using namespace DarivadiradUniqueRoutines;

namespace {

// Compared exactly with the text the window shows, so a changed word or line break fails the tests
// that script it.
const QString kMaxMessage = QStringLiteral("You have made the maximum allowable Selections");
const QString kFullMessage =
    QStringLiteral("The Invoice Item List is full\nYou cannot add any more items");
const QString kEnterItem = QStringLiteral("Enter an item and price");

// The setup over a folder with the sibling programs' price lists: ten
// services, nine inventoried items and two custom items (lstItems of eleven).
class ItemsSetup : public SetupFixture
{
protected:
    // Runs before any window is loaded, so the price lists are in place when openOn reads them.
    void SetUp() override
    {
        SetupFixture::SetUp();
        // Ten services (rows 0..9) is enough for the ServiceOrderSelection test, which uses row 9.
        put(QStringLiteral("/Services.txt"), tenServices());
        // Nine parts, Price1 $1.25 to $9.25; with the two custom items below, lstItems holds
        // eleven rows.
        put(QStringLiteral("/VNInventoriedItems.txt"), inventoriedItems(9));
        // The gasket's price is half a cent past $4.00.
        put(QStringLiteral("/CustomItems.txt"),
            customItemRecord("Gasket", 40050) + customItemRecord("Special Valve", 990000));
    }

    // The style and the catalogue are set before the window is shown, so its lists are filled when
    // it first appears; the tab is then reached with a click on it, as a user does.
    frmSetup& openOn(int style, frmSetup::Tab tab)
    {
        frmSetup& form = setup();
        program().config().optServiceInvoice = style;
        LoadItemCatalogue(program());
        open();
        EXPECT_TRUE(UserInput::clickTab(form.tabSetup, tab));
        return form;
    }
    // Button indexes used below: cmdRInvoice 0 Add, 1 Save Modified, 2 Delete, 3 Clear, 4 Reload,
    // 5 Help; cmdServiceOrder 0 Create, 1 Rebuild.
    frmSetup& openRepair() { return openOn(Configuration::RepairStyle, frmSetup::TabRepair); }
    frmSetup& openServiceOrder()
    {
        return openOn(Configuration::ServiceOrderStyle, frmSetup::TabServiceOrder);
    }

    // A click as the mouse makes it.
    static void click(QWidget* widget)
    {
        // Aimed at the widget's centre; the global point goes with it for handlers that read the
        // screen position.
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        const QPointF global = widget->mapToGlobal(at);
        // The press carries LeftButton as the button held down.
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        // On release no button is held any more, hence NoButton as the buttons state.
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
    }
    static void clickRow(QListWidget* list, int row) { UserInput::clickRow(list, row); }
    // Each character pressed and released.
    static void typeKeys(QWidget* box, const QString& keys)
    {
        // Unlike UserInput::type, each character goes through the box's key handling, which is
        // what offers the $0.00 price in ItemBoxKeysOfferAZeroPriceThatTheFocusClears.
        for (const QChar c : keys) {
            // Key code 0: only the text is carried, so the event stands for a typed character, not
            // a named key.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &release);
        }
    }
    static void focusIn(QWidget* box)
    {
        // Sent straight to the box instead of moving real focus, so the box's focus-in handling
        // runs at once; that is what clears the $0.00.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &in);
    }
    // A preset typed in as the user does: a click in the item box, the text,
    // then into the price box and the price.
    void enterPreset(frmSetup& form, const QString& item, const QString& price)
    {
        // Click and keys in the item box, then the price box gets its focus-in first, which clears
        // any offered $0.00 before the price is typed.
        click(form.txtInvoiceItem);
        typeKeys(form.txtInvoiceItem, item);
        focusIn(form.txtInvoiceItemCost);
        UserInput::type(form.txtInvoiceItemCost, price);
    }
    void addPreset(frmSetup& form, const QString& item, const QString& price)
    {
        enterPreset(form, item, price);
        // Add is cmdRInvoice[0]; when the list is already full the scripted message decides what
        // the test sees.
        EXPECT_TRUE(UserInput::click(form.cmdRInvoice[0]));
    }

    // Row texts in display order, to compare with a QStringList.
    static QStringList texts(const QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    static int selectedCount(const QListWidget* list) { return int(list->selectedItems().size()); }
};

// ---------------------------------------------------------------------------
// Service Order presets

struct ListCase
{
    const char* name;
    // Member pointer picking which of the form's two lists a case works on.
    QListWidget* frmSetup::*list;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

class ServiceOrderSelection : public ItemsSetup, public ::testing::WithParamInterface<ListCase>
{
};

// Eight selections is the limit: the eighth is kept but shows the message and beeps once, and a
// ninth shows the message again and is taken back.
TEST_P(ServiceOrderSelection, EightAreTakenWithTheMessageAndANinthIsRefused)
{
    frmSetup& form = openServiceOrder();
    QListWidget* list = form.*(GetParam().list);
    // Rows 0 to 9 are used below, so at least ten are needed.
    ASSERT_GE(list->count(), 10);

    for (int row = 0; row < 7; ++row)
        list->item(row)->setSelected(true);
    // Seven selections stay below the limit: no message, no beep.
    EXPECT_TRUE(dialogs().messages().empty());
    EXPECT_EQ(dialogs().beeps(), 0);

    dialogs().expectMessage(MsgResult::OK, kMaxMessage);
    list->item(7)->setSelected(true);
    EXPECT_EQ(selectedCount(list), 8);
    EXPECT_EQ(dialogs().beeps(), 1);
    checkScriptUsed();

    dialogs().expectMessage(MsgResult::OK, kMaxMessage);
    list->item(8)->setSelected(true);
    // The refusal deselects row 8 again, so the count stays at eight.
    EXPECT_FALSE(list->item(8)->isSelected()) << "the ninth is refused";
    EXPECT_EQ(selectedCount(list), 8);
    // Still one beep: the refused ninth gives the message without a second beep.
    EXPECT_EQ(dialogs().beeps(), 1);
    checkScriptUsed();

    // Down to seven says nothing; back to eight says it again.
    list->item(0)->setSelected(false);
    EXPECT_TRUE(dialogs().messages().empty());
    dialogs().expectMessage(MsgResult::OK, kMaxMessage);
    // Row 9 makes eight again, so the message is scripted once more.
    list->item(9)->setSelected(true);
    EXPECT_EQ(selectedCount(list), 8);
    checkScriptUsed();
}

// The test name suffix comes from the case's name, giving
// Lists/ServiceOrderSelection.EightAre...Refused/Services and /Items.
INSTANTIATE_TEST_SUITE_P(Lists, ServiceOrderSelection,
                         ::testing::Values(ListCase{"Services", &frmSetup::lstServices},
                                           ListCase{"Items", &frmSetup::lstItems}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemsSetup, ListsShowThePriceListsOfTheSiblingPrograms)
{
    frmSetup& form = openServiceOrder();
    EXPECT_EQ(form.lstServices->count(), 10);
    // Nine inventoried items then the two custom ones, so Gasket lands at row 9.
    EXPECT_EQ(form.lstItems->count(), 11);
    EXPECT_EQ(form.lstItems->item(9)->text(), QStringLiteral("Gasket"));
    EXPECT_TRUE(form.fraSelection->isVisible());
    EXPECT_FALSE(form.fraSelectedItems->isVisible());
    // The Repair tab offers the inventoried items only.
    EXPECT_EQ(form.lstRItems->count(), 9);
}

TEST_F(ItemsSetup, CreateWritesThePresetsByteForByteAndShowsThem)
{
    frmSetup& form = openServiceOrder();
    form.lstServices->item(0)->setSelected(true);
    form.lstServices->item(2)->setSelected(true);
    form.lstItems->item(9)->setSelected(true);
    form.lstItems->item(1)->setSelected(true);
    // Create is cmdServiceOrder[0]; the services and items are chosen out of list order to show
    // the file keeps list order.
    EXPECT_TRUE(UserInput::click(form.cmdServiceOrder[0]));

    // Service 3 is 10 + 3 = $13.50. In the items file Part 2 carries its Price1, 2 x 10000 + 2500
    // = 22500, in the Price2 field with Price1 zero, not its Price2 of 32500; the gasket's 40050
    // ($4.005) becomes 40100, $4.01.
    EXPECT_EQ(get(QStringLiteral("/CurrentServices.txt")),
              serviceRecord("Service 1", "$11.50") + serviceRecord("Service 3", "$13.50"));
    // In list order; the price is the one the setup shows, rounded to the
    // cent as its currency text shows it.
    EXPECT_EQ(get(QStringLiteral("/CurrentItems.txt")),
              itemRecord("Part 2", 0, 22500) + itemRecord("Gasket", 0, 40100));

    EXPECT_TRUE(form.fraSelectedItems->isVisible());
    EXPECT_FALSE(form.fraSelection->isVisible());
    EXPECT_EQ(texts(form.lstCurrentServices), QStringList({"Service 1", "Service 3"}));
    EXPECT_EQ(texts(form.lstCurrentItems), QStringList({"Part 2", "Gasket"}));
    // Two items give a size of three with the gasket at index 2, so the price arrays count from
    // one.
    const auto& prices = program().vars().gCurItemPrice;
    ASSERT_EQ(prices.size(), 3u);
    EXPECT_EQ(prices[2].tenThousandths(), 40100);
    // 135000 ten-thousandths is $13.50, the second selected service, Service 3.
    EXPECT_EQ(program().vars().gCurServicePrice[2].tenThousandths(), 135000);
}

TEST_F(ItemsSetup, CreateWithNothingSelectedAsksForASelection)
{
    frmSetup& form = openServiceOrder();
    // The window asks for a selection and writes neither file.
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Select Services and Items"));
    EXPECT_TRUE(UserInput::click(form.cmdServiceOrder[0]));
    EXPECT_FALSE(isFile(QStringLiteral("/CurrentServices.txt")));
    EXPECT_FALSE(isFile(QStringLiteral("/CurrentItems.txt")));
    EXPECT_TRUE(form.fraSelection->isVisible());
}

TEST_F(ItemsSetup, CreateWithItemsOnlyWritesAnEmptyServiceList)
{
    frmSetup& form = openServiceOrder();
    form.lstItems->item(0)->setSelected(true);
    EXPECT_TRUE(UserInput::click(form.cmdServiceOrder[0]));
    // No service chosen still writes the services file, with no records.
    EXPECT_EQ(get(QStringLiteral("/CurrentServices.txt")), QByteArray());
    EXPECT_EQ(get(QStringLiteral("/CurrentItems.txt")), itemRecord("Part 1", 0, 12500));
    EXPECT_EQ(form.lstCurrentServices->count(), 0);
    EXPECT_EQ(texts(form.lstCurrentItems), QStringList({"Part 1"}));
}

TEST_F(ItemsSetup, RebuildAsksThenDeletesThePresetsWithTheirBackups)
{
    // Backups are made to exist so the test can show that Rebuild deletes them too.
    QDir().mkpath(path(QStringLiteral("Backup")));
    put(QStringLiteral("/CurrentServices.txt"), serviceRecord("Old service", "$1.00"));
    put(QStringLiteral("/CurrentItems.txt"), itemRecord("Old part", 0, 10000));
    put(QStringLiteral("/Backup/CurrentServices.txt"), serviceRecord("Old service", "$1.00"));
    put(QStringLiteral("/Backup/CurrentItems.txt"), itemRecord("Old part", 0, 10000));
    frmSetup& form = openServiceOrder();
    // Presets found at load cover the selection.
    ASSERT_TRUE(form.fraSelectedItems->isVisible());
    EXPECT_EQ(texts(form.lstCurrentItems), QStringList({"Old part"}));

    // No leaves all files and the shown presets as they were.
    dialogs().expectMessage(MsgResult::No, QStringLiteral("Are you sure?"));
    EXPECT_TRUE(UserInput::click(form.cmdServiceOrder[1]));
    EXPECT_EQ(dialogs().lastMessage().title, QStringLiteral("Confirm Deletion"));
    EXPECT_TRUE(isFile(QStringLiteral("/CurrentItems.txt")));
    EXPECT_TRUE(form.fraSelectedItems->isVisible());

    // Yes deletes both presets and both backups and brings back the empty selection.
    dialogs().expectMessage(MsgResult::Yes, QStringLiteral("Are you sure?"));
    EXPECT_TRUE(UserInput::click(form.cmdServiceOrder[1]));
    for (const char* name : {"/CurrentServices.txt", "/CurrentItems.txt",
                             "/Backup/CurrentServices.txt", "/Backup/CurrentItems.txt"})
        EXPECT_FALSE(isFile(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(form.fraSelectedItems->isVisible());
    EXPECT_TRUE(form.fraSelection->isVisible());
    EXPECT_EQ(form.lstCurrentItems->count(), 0);

    // And a new selection can be made at once.
    form.lstServices->item(4)->setSelected(true);
    EXPECT_TRUE(UserInput::click(form.cmdServiceOrder[0]));
    // Service 5 is 10 + 5 = $15.50.
    EXPECT_EQ(get(QStringLiteral("/CurrentServices.txt")), serviceRecord("Service 5", "$15.50"));
}

// ---------------------------------------------------------------------------
// Repair presets

TEST_F(ItemsSetup, TheRepairTabGivesTheFocusToTheItemBox)
{
    frmSetup& form = openRepair();
    // Showing the Repair tab puts the focus in the item box, and Save Modified waits for a picked
    // entry.
    EXPECT_TRUE(UserInput::hasFocus(&form, form.txtInvoiceItem));
    EXPECT_FALSE(form.cmdRInvoice[1]->isEnabled());
    EXPECT_FALSE(form.fraHelp->isVisible());
    // Help, cmdRInvoice[5], shows fraHelp and a second click hides it.
    EXPECT_TRUE(UserInput::click(form.cmdRInvoice[5]));
    EXPECT_TRUE(form.fraHelp->isVisible());
    EXPECT_TRUE(UserInput::click(form.cmdRInvoice[5]));
    EXPECT_FALSE(form.fraHelp->isVisible());
}

// The list holds thirteen: the thirteenth Add still goes in but gives the full message and
// disables Add, and later tries add nothing.
TEST_F(ItemsSetup, AddTakesThirteenAndRefusesTheFourteenth)
{
    frmSetup& form = openRepair();
    // Prices typed as "1.5" .. "12.5" show as $1.50 .. $12.50.
    for (int i = 1; i <= 12; ++i)
        addPreset(form, QStringLiteral("Labour %1").arg(i), QStringLiteral("%1.5").arg(i));
    EXPECT_TRUE(dialogs().messages().empty());
    EXPECT_EQ(form.lstInvoiceItems->count(), 12);
    EXPECT_EQ(form.lstInvoiceItemsCost->item(11)->text(), QStringLiteral("$12.50"));
    // Each Add leaves both boxes empty for the next entry.
    EXPECT_EQ(form.txtInvoiceItem->text(), QString()) << "boxes emptied after Add";
    EXPECT_EQ(form.txtInvoiceItemCost->text(), QString());

    dialogs().expectMessage(MsgResult::OK, kFullMessage);
    addPreset(form, QStringLiteral("Labour 13"), QStringLiteral("13"));
    checkScriptUsed();
    EXPECT_EQ(form.lstInvoiceItems->count(), 13);
    EXPECT_FALSE(form.cmdRInvoice[0]->isEnabled());

    // A click in the item box offers Add again, but the list stays full.
    click(form.txtInvoiceItem);
    // Clicking the item box re-enables Add, yet the count still stops at thirteen.
    EXPECT_TRUE(form.cmdRInvoice[0]->isEnabled());
    dialogs().expectMessage(MsgResult::OK, kFullMessage);
    addPreset(form, QStringLiteral("Labour 14"), QStringLiteral("14"));
    checkScriptUsed();
    EXPECT_EQ(form.lstInvoiceItems->count(), 13);
    EXPECT_EQ(program().items().lstInvoiceItems.size(), 13);

    // Nor does a pick from the available items add a fourteenth.
    dialogs().expectMessage(MsgResult::OK, kFullMessage);
    // A pick from the available items is refused with the same message.
    clickRow(form.lstRItems, 0);
    EXPECT_EQ(program().items().lstInvoiceItems.size(), 13);
}

// One refused entry: the item text, what is typed into the price box, and what is pasted after it.
struct RefusedPrice
{
    const char* name;
    QString item;
    QString typed;  // typed into the price box
    QString pasted; // then pasted into it
};

void PrintTo(const RefusedPrice& c, std::ostream* os)
{
    *os << c.name;
}

class AddRefusal : public ItemsSetup, public ::testing::WithParamInterface<RefusedPrice>
{
};

TEST_P(AddRefusal, AsksForAnItemAndPriceAndAddsNothing)
{
    const RefusedPrice& c = GetParam();
    frmSetup& form = openRepair();
    enterPreset(form, c.item, c.typed);
    // Only the PastedWords case pastes; the others rely on typing alone.
    if (!c.pasted.isEmpty())
        UserInput::paste(form.txtInvoiceItemCost, c.pasted);
    dialogs().expectMessage(MsgResult::OK, kEnterItem);
    EXPECT_TRUE(UserInput::click(form.cmdRInvoice[0]));
    checkScriptUsed();
    EXPECT_EQ(form.lstInvoiceItems->count(), 0);
    EXPECT_TRUE(program().items().lstInvoiceItemsCost.isEmpty());
    // After the refusal the focus goes back to the item box.
    EXPECT_TRUE(UserInput::hasFocus(&form, form.txtInvoiceItem));
}

// Each case leaves the item empty or blank, or the price empty, a lone dot, or words.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddRefusal,
    ::testing::Values(RefusedPrice{"EmptyItem", QString(), QStringLiteral("12"), QString()},
                      RefusedPrice{"BlankItem", QStringLiteral("   "), QStringLiteral("12"), {}},
                      RefusedPrice{"EmptyPrice", QStringLiteral("Filter"), QString(), QString()},
                      RefusedPrice{"LoneDot", QStringLiteral("Filter"), QStringLiteral("."), {}},
                      RefusedPrice{"PastedWords", QStringLiteral("Filter"), QString(),
                                   QStringLiteral("twelve")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemsSetup, ItemBoxKeysOfferAZeroPriceThatTheFocusClears)
{
    frmSetup& form = openRepair();
    click(form.txtInvoiceItem);
    typeKeys(form.txtInvoiceItem, QStringLiteral("Fan belt"));
    // Typing into the item box offers $0.00 and enables Add before a price is typed.
    EXPECT_EQ(form.txtInvoiceItemCost->text(), QStringLiteral("$0.00"));
    EXPECT_TRUE(form.cmdRInvoice[0]->isEnabled());
    focusIn(form.txtInvoiceItemCost);
    EXPECT_EQ(form.txtInvoiceItemCost->text(), QString());
}

TEST_F(ItemsSetup, PickingAnAvailableItemAddsItWithItsPrice)
{
    frmSetup& form = openRepair();
    // Part 3's Price1 is 3 x 10000 + 2500 = 32500, shown as $3.25.
    clickRow(form.lstRItems, 2);
    EXPECT_EQ(texts(form.lstInvoiceItems), QStringList({"Part 3"}));
    EXPECT_EQ(texts(form.lstInvoiceItemsCost), QStringList({"$3.25"}));
}

TEST_F(ItemsSetup, ClickedEntryIsEditedBySaveModified)
{
    frmSetup& form = openRepair();
    addPreset(form, QStringLiteral("Filter"), QStringLiteral("4"));
    addPreset(form, QStringLiteral("Belt"), QStringLiteral("7.25"));

    // Clicking a row of the cost list picks the same row in the item list and loads both boxes for
    // editing.
    clickRow(form.lstInvoiceItemsCost, 1);
    EXPECT_EQ(form.txtInvoiceItem->text(), QStringLiteral("Belt"));
    EXPECT_EQ(form.txtInvoiceItemCost->text(), QStringLiteral("$7.25"));
    EXPECT_EQ(form.lstInvoiceItems->currentRow(), 1);
    // While an entry is picked, Add is off and Save Modified, Delete and the spinner are on.
    EXPECT_FALSE(form.cmdRInvoice[0]->isEnabled());
    EXPECT_TRUE(form.cmdRInvoice[1]->isEnabled());
    EXPECT_TRUE(form.cmdRInvoice[2]->isEnabled());
    EXPECT_TRUE(form.UpDown1->isEnabled());

    form.txtInvoiceItem->setText(QStringLiteral("V-Belt"));
    form.txtInvoiceItemCost->setText(QStringLiteral("8"));
    // Save Modified replaces the picked entry in place; price "8" becomes $8.00.
    EXPECT_TRUE(UserInput::click(form.cmdRInvoice[1]));
    EXPECT_EQ(texts(form.lstInvoiceItems), QStringList({"Filter", "V-Belt"}));
    EXPECT_EQ(texts(form.lstInvoiceItemsCost), QStringList({"$4.00", "$8.00"}));
    EXPECT_EQ(form.txtInvoiceItem->text(), QString());
    EXPECT_TRUE(form.cmdRInvoice[0]->isEnabled());
    EXPECT_FALSE(form.cmdRInvoice[1]->isEnabled());
    EXPECT_FALSE(form.cmdRInvoice[2]->isEnabled());
}

TEST_F(ItemsSetup, SaveModifiedWithAnEmptyBoxBeepsAndPutsTheEntryBack)
{
    frmSetup& form = openRepair();
    addPreset(form, QStringLiteral("Filter"), QStringLiteral("4"));
    clickRow(form.lstInvoiceItems, 0);

    // An empty item box gets a beep, and the box is refilled from the entry.
    form.txtInvoiceItem->clear();
    EXPECT_TRUE(UserInput::click(form.cmdRInvoice[1]));
    EXPECT_EQ(dialogs().beeps(), 1);
    EXPECT_EQ(form.txtInvoiceItem->text(), QStringLiteral("Filter"));

    // A lone dot is no price either: a second beep, $4.00 put back and the stored cost unchanged,
    // with no message.
    form.txtInvoiceItemCost->setText(QStringLiteral("."));
    EXPECT_TRUE(UserInput::click(form.cmdRInvoice[1]));
    EXPECT_EQ(dialogs().beeps(), 2);
    EXPECT_EQ(form.txtInvoiceItemCost->text(), QStringLiteral("$4.00"));
    EXPECT_EQ(program().items().lstInvoiceItemsCost, QStringList({"$4.00"}));
    EXPECT_TRUE(dialogs().messages().empty());
}

TEST_F(ItemsSetup, MovedEntryIsNoLongerSelectedSoSaveModifiedAndDeleteOnlyBeep)
{
    frmSetup& form = openRepair();
    for (const char* item : {"A", "B", "C"})
        addPreset(form, QString::fromLatin1(item), QStringLiteral("1"));

    clickRow(form.lstInvoiceItems, 0);
    // Moving row 0 down swaps it with row 1 and leaves nothing picked, so the spinner turns off.
    EXPECT_TRUE(UserInput::click(form.UpDown1->downButton()));
    EXPECT_EQ(texts(form.lstInvoiceItems), QStringList({"B", "A", "C"}));
    EXPECT_FALSE(form.UpDown1->isEnabled());

    // Save Modified and Delete stayed enabled, but there is no entry to act
    // on: each beeps and changes nothing, without asking.
    form.txtInvoiceItem->setText(QStringLiteral("Changed"));
    EXPECT_TRUE(UserInput::click(form.cmdRInvoice[1]));
    EXPECT_TRUE(UserInput::click(form.cmdRInvoice[2]));
    EXPECT_EQ(dialogs().beeps(), 2);
    EXPECT_TRUE(dialogs().messages().empty());
    EXPECT_EQ(program().items().lstInvoiceItems, QStringList({"B", "A", "C"}));
    EXPECT_EQ(program().items().lstInvoiceItemsCost.size(), 3);

    clickRow(form.lstInvoiceItems, 2);
    // The spinner's up button moves row 2 up one, swapping A and C.
    EXPECT_TRUE(UserInput::click(form.UpDown1->upButton()));
    EXPECT_EQ(texts(form.lstInvoiceItems), QStringList({"B", "C", "A"}));
    // The top entry goes no higher.
    clickRow(form.lstInvoiceItems, 0);
    // Row 0 is already the top, so up leaves the order as it was.
    EXPECT_TRUE(UserInput::click(form.UpDown1->upButton()));
    EXPECT_EQ(texts(form.lstInvoiceItems), QStringList({"B", "C", "A"}));
}

TEST_F(ItemsSetup, DeleteAsksFirstAndTheLastDeleteStopsTheSpinner)
{
    frmSetup& form = openRepair();
    addPreset(form, QStringLiteral("Filter"), QStringLiteral("4"));
    addPreset(form, QStringLiteral("Belt"), QStringLiteral("7"));

    clickRow(form.lstInvoiceItems, 0);
    // Delete confirms first; No keeps both entries.
    dialogs().expectMessage(MsgResult::No, QStringLiteral("Are you Sure?"));
    EXPECT_TRUE(UserInput::click(form.cmdRInvoice[2]));
    EXPECT_EQ(dialogs().lastMessage().title, QStringLiteral("Item Deletion"));
    EXPECT_EQ(form.lstInvoiceItems->count(), 2);

    dialogs().expectMessage(MsgResult::Yes, QStringLiteral("Are you Sure?"));
    EXPECT_TRUE(UserInput::click(form.cmdRInvoice[2]));
    EXPECT_EQ(texts(form.lstInvoiceItems), QStringList({"Belt"}));
    EXPECT_EQ(texts(form.lstInvoiceItemsCost), QStringList({"$7.00"}));
    // One entry is left after the delete, so the spinner and Add stay on.
    EXPECT_TRUE(form.UpDown1->isEnabled());
    EXPECT_TRUE(form.cmdRInvoice[0]->isEnabled());

    clickRow(form.lstInvoiceItems, 0);
    dialogs().expectMessage(MsgResult::Yes, QStringLiteral("Are you Sure?"));
    EXPECT_TRUE(UserInput::click(form.cmdRInvoice[2]));
    EXPECT_EQ(form.lstInvoiceItems->count(), 0);
    // With the list empty the spinner is off.
    EXPECT_FALSE(form.UpDown1->isEnabled());
}

TEST_F(ItemsSetup, PresetsSurviveSaveAndReloadCutToTheirField)
{
    frmSetup& form = openRepair();
    addPreset(form, QStringLiteral("Filter"), QStringLiteral("4"));
    // 31 characters are cut to the 30-character field; 1234.5 is written as "$1,234.50" in the
    // 12-character price field.
    addPreset(form, QStringLiteral("Thirty-one characters long item"), QStringLiteral("1234.5"));
    ASSERT_TRUE(SaveInvoiceItems(program()));
    EXPECT_EQ(get(QStringLiteral("/InvoiceItems.txt")),
              invoiceItemRecord("Filter", "$4.00") +
                  invoiceItemRecord("Thirty-one characters long ite", "$1,234.50"));

    // Edits after the save are dropped by Reload.
    addPreset(form, QStringLiteral("Not saved"), QStringLiteral("1"));
    // Reload, cmdRInvoice[4], reads the file back, dropping the unsaved "Not saved".
    EXPECT_TRUE(UserInput::click(form.cmdRInvoice[4]));
    // Reloaded items keep the padding to 30 in the item list.
    EXPECT_EQ(texts(form.lstInvoiceItems),
              QStringList({QStringLiteral("Filter").leftJustified(30),
                           QStringLiteral("Thirty-one characters long ite")}));
    // The stored cost keeps its padding, nine characters plus three blanks to twelve, while the
    // list shows it trimmed.
    EXPECT_EQ(program().items().lstInvoiceItemsCost.at(1), QStringLiteral("$1,234.50   "));
    EXPECT_EQ(form.lstInvoiceItemsCost->item(1)->text(), QStringLiteral("$1,234.50"));

    // A clicked entry comes into the boxes without its padding, and saving it
    // unchanged writes the same bytes.
    const QByteArray before = get(QStringLiteral("/InvoiceItems.txt"));
    clickRow(form.lstInvoiceItems, 0);
    EXPECT_EQ(form.txtInvoiceItem->text(), QStringLiteral("Filter"));
    // Saving the picked entry unchanged, then saving the file, must give the same bytes as before.
    EXPECT_TRUE(UserInput::click(form.cmdRInvoice[1]));
    ASSERT_TRUE(SaveInvoiceItems(program()));
    EXPECT_EQ(get(QStringLiteral("/InvoiceItems.txt")), before);
}

TEST_F(ItemsSetup, PresetsEditedInTheWindowComeBackAfterTheSaveAllAndAReload)
{
    frmSetup& form = openRepair();
    fillBusiness(form);
    addTeam(form, QStringLiteral("Truck 1"));
    addProblem(form, QStringLiteral("No heat"));
    // Each save left the user on its own tab.
    ASSERT_TRUE(UserInput::clickTab(form.tabSetup, frmSetup::TabRepair));
    // Three presets with the middle one, Belt, deleted below, so only Filter and Valve should come
    // back.
    addPreset(form, QStringLiteral("Filter"), QStringLiteral("4"));
    addPreset(form, QStringLiteral("Belt"), QStringLiteral("7.5"));
    addPreset(form, QStringLiteral("Valve"), QStringLiteral("12"));
    clickRow(form.lstInvoiceItems, 1);
    // Whether Delete asks depends on a setting, so unscripted confirmations are let through for
    // this one click.
    dialogs().allowUnscriptedMessages(true); // Delete's confirmations, when prompts are on
    EXPECT_TRUE(UserInput::click(form.cmdRInvoice[2]));
    dialogs().allowUnscriptedMessages(false);

    // Quit runs the save-all and hides the window.
    EXPECT_TRUE(UserInput::click(form.cmdQuit));
    settle();
    ASSERT_FALSE(form.isVisible()) << "the save-all returns to the menu";

    // Unloading and showing again makes the window read its presets from the file.
    form.Unload();
    settle();
    frmSetup& again = setup();
    again.Show();
    settle();
    EXPECT_EQ(texts(again.lstInvoiceItems),
              QStringList({QStringLiteral("Filter").leftJustified(30),
                           QStringLiteral("Valve").leftJustified(30)}));
    EXPECT_EQ(get(QStringLiteral("/InvoiceItems.txt")),
              invoiceItemRecord("Filter", "$4.00") + invoiceItemRecord("Valve", "$12.00"));
}

TEST_F(ItemsSetup, ClearAsksThenEmptiesTheListAndTheSaveRemovesTheFile)
{
    put(QStringLiteral("/InvoiceItems.txt"),
        invoiceItemRecord("Filter", "$4.00") + invoiceItemRecord("Belt", "$7.00"));
    frmSetup& form = openRepair();
    ASSERT_EQ(form.lstInvoiceItems->count(), 2);

    // Clear, cmdRInvoice[3], confirms first; No keeps both entries.
    dialogs().expectMessage(MsgResult::No, QStringLiteral("This will clear all Items and Prices"));
    EXPECT_TRUE(UserInput::click(form.cmdRInvoice[3]));
    EXPECT_EQ(dialogs().lastMessage().title, QStringLiteral("Clear all Existing Invoice Items"));
    EXPECT_EQ(form.lstInvoiceItems->count(), 2);

    dialogs().expectMessage(MsgResult::Yes, QStringLiteral("This will clear all Items and Prices"));
    // Half-typed text in the box is cleared together with the list.
    form.txtInvoiceItem->setText(QStringLiteral("half typed"));
    EXPECT_TRUE(UserInput::click(form.cmdRInvoice[3]));
    EXPECT_EQ(form.lstInvoiceItems->count(), 0);
    EXPECT_EQ(form.lstInvoiceItemsCost->count(), 0);
    EXPECT_EQ(form.txtInvoiceItem->text(), QString());

    // Saving an empty list removes the file instead of writing an empty one, so Reload then shows
    // nothing.
    ASSERT_TRUE(SaveInvoiceItems(program()));
    EXPECT_FALSE(isFile(QStringLiteral("/InvoiceItems.txt")));
    EXPECT_TRUE(UserInput::click(form.cmdRInvoice[4]));
    EXPECT_EQ(form.lstInvoiceItems->count(), 0);
}

} // namespace
