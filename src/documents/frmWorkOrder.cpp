/*
 * Drives the window that puts together a work order or estimate and prints it. The constructor
 * builds the buttons first and then each part of the window, and each part places its own buttons.
 * Form_Load fills the headings and the catalogue; Form_Activate resets the catalogue, prices,
 * heading and parts list each time it runs. Catalogue rows and price-combo rows share indexes, and
 * so do each chosen list and its price list, so every add writes a name and a price together.
 * Every button goes through cmdWO_Click by its Button index; printing stores the narrative in a
 * scratch file, gathers the screen into a WorkOrderDocument and runs one print job per document.
 */
#include "documents/frmWorkOrder.h"

#include "documents/NarrativeFile.h"
#include "documents/PrintJob.h"
#include "foundation/PrinterRoutines.h"
#include "foundation/Program.h"
#include "foundation/TextForms.h"
#include "platform/ControlLabel.h"
#include "widgets/KeyFilter.h"
#include "widgets/ProgramForms.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Exact, case-sensitive match against every row; the add methods use it so a name never enters a
// chosen list twice.
bool listHolds(const QListWidget* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text)
            return true;
    }
    return false;
}

} // namespace

// buildButtons must run before the column builders, because each of them places entries of cmdWO
// in its own layout.
frmWorkOrder::frmWorkOrder(Program& program)
    : Form(program.forms(), QStringLiteral("frmWorkOrder")), m_program(program)
{
    setWindowTitle(QStringLiteral("Create Work Order or Estimate"));

    buildButtons();
    QVBoxLayout* left = buildNarrativeColumn();
    buildAccountFrame(left);
    QVBoxLayout* middle = buildCatalogueColumn();
    QVBoxLayout* right = buildPartsColumn();
    QHBoxLayout* bottom = buildPrintRow();

    auto* columns = new QHBoxLayout;
    // Stretch factors 4:3:3 give the narrative column the widest share; for example, 1000 spare
    // pixels split about 400, 300 and 300.
    columns->addLayout(left, 4);
    columns->addLayout(middle, 3);
    columns->addLayout(right, 3);

    auto* page = new QVBoxLayout(this);
    // The menu bar is set on the page layout, so it sits above the columns whatever order the
    // layouts are added in.
    buildMenu(page);
    page->addLayout(columns, 1);
    page->addLayout(bottom);

    resize(980, 620);
}

// ---------------------------------------------------------------------------
// Building the window

// The buttons, made first; each part of the window places its own.
void frmWorkOrder::buildButtons()
{
    // Indexed by the Button enum: entry i is the caption of cmdWO[i], so the order must follow the
    // enum values 0 to 10.
    static const char* const captions[] = {
        "Menu",
        "Print Documents",
        "Hide",
        "Clear All Services and Items ",
        "Add Service",
        "Add Item",
        "Save as a Template",
        "Clear Narrative",
        "Load a Template",
        "Select All",
        "Select All",
    };
    // Parallel to captions; an empty string means the button gets no tooltip.
    static const char* const tips[] = {
        "Return to Main Menu",
        "Print the WO, Items List and Completion Summary if checked",
        "Hide the Account Screen",
        "Deletes all selected Items and Services",
        "",
        "",
        "",
        "",
        "",
        "Add ALL Items to Parts and Services List",
        "Add ALL Services to Parts and Services List",
    };
    // Both tables must have at least cmdWO.size() entries (11), or the loop reads past their end.
    for (int i = 0; i < int(cmdWO.size()); ++i) {
        cmdWO[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmdWO[i]->setObjectName(QStringLiteral("cmdWO%1").arg(i));
        // Only a non-empty tip sets the tooltip and the accessible description, so buttons 4 to 8
        // carry neither.
        if (*tips[i]) {
            cmdWO[i]->setToolTip(QString::fromLatin1(tips[i]));
            cmdWO[i]->setAccessibleDescription(QString::fromLatin1(tips[i]));
        }
        // Capturing i lets one handler serve every button; the index is compared with the Button
        // enum in cmdWO_Click.
        connect(cmdWO[i], &QPushButton::clicked, this, [this, i] { cmdWO_Click(i); });
    }
    // Two "Select All" side by side: the desktop hears which list each fills.
    cmdWO[9]->setAccessibleName(QStringLiteral("Select All Items"));
    cmdWO[10]->setAccessibleName(QStringLiteral("Select All Services"));
}

QVBoxLayout* frmWorkOrder::buildNarrativeColumn()
{
    // Heading and narrative.
    cboHeading = new QComboBox(this);
    cboHeading->setObjectName(QStringLiteral("cboHeading"));
    cboHeading->setEditable(true);
    // A typed heading is printed, not added to the four the list offers.
    cboHeading->setInsertPolicy(QComboBox::NoInsert);
    cboHeading->setToolTip(QStringLiteral("Select a Heading for the form"));
    txtWONarrative = new QPlainTextEdit(this);
    txtWONarrative->setObjectName(QStringLiteral("txtWONarrative"));
    txtWONarrative->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtWONarrative->setToolTip(
        QStringLiteral("Enter a WO Narrative here (Save as Template if desired)"));
    // The narrative is saved as a template file in the files' code page.
    attachKeyFilter(txtWONarrative, KeyFilterKind::Text, m_program.dialogs());

    auto* left = new QVBoxLayout;
    left->addWidget(controlLabel(QStringLiteral("Form Heading"), cboHeading, this));
    left->addWidget(cboHeading);
    left->addWidget(hintLabel(QStringLiteral("Select from List or Type New Heading"), this));
    left->addWidget(controlLabel(QStringLiteral("Narrative Box"), txtWONarrative, this));
    left->addWidget(
        hintLabel(QStringLiteral("Enter a description of the Work to perform, any Special "
                                 "Instructions, etc. to be printed on the Form."),
                  this));
    // Stretch 1 hands the narrative box any extra height in the column.
    left->addWidget(txtWONarrative, 1);
    left->addWidget(hintLabel(QStringLiteral("If Left BLANK, the Form will be Printed with lines "
                                             "allowing for Manual Entry"),
                              this));
    auto* narrativeButtons = new QHBoxLayout;
    narrativeButtons->addWidget(cmdWO[SaveTemplate]);
    narrativeButtons->addWidget(cmdWO[ClearNarrative]);
    narrativeButtons->addWidget(cmdWO[LoadTemplate]);
    left->addLayout(narrativeButtons);
    return left;
}

// The account frame goes below the narrative column, inside the same layout.
void frmWorkOrder::buildAccountFrame(QVBoxLayout* left)
{
    // The account the papers are for, shown on request.
    fraAccount = new QGroupBox(QStringLiteral("Account Information"), this);
    fraAccount->setObjectName(QStringLiteral("fraAccount"));
    auto* account = new QVBoxLayout(fraAccount);
    static const char* const accountNames[] = {"Account No", "Account Name", "Address 1",
                                               "Address 2",  "City",         "Postal Code",
                                               "Telephone",  "Fax or E-mail"};
    // lblAccount has 8 entries, matching accountNames and the texts array in ShowAccount; the
    // three must keep the same order.
    for (int i = 0; i < int(lblAccount.size()); ++i) {
        lblAccount[i] = new QLabel(fraAccount);
        lblAccount[i]->setObjectName(QStringLiteral("lblAccount%1").arg(i));
        // Read as the value it shows; what it is travels as its description.
        lblAccount[i]->setAccessibleDescription(QString::fromLatin1(accountNames[i]));
        lblAccount[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        account->addWidget(lblAccount[i]);
    }
    // Reparenting into the frame makes the Hide button show and hide together with the account
    // data.
    cmdWO[HideAccount]->setParent(fraAccount);
    account->addWidget(cmdWO[HideAccount]);
    // Starts hidden; the menu action toggles it and the Hide button closes it.
    fraAccount->hide();
    left->addWidget(fraAccount);
}

QVBoxLayout* frmWorkOrder::buildCatalogueColumn()
{
    // The catalogue to choose from.
    lstItems = new QListWidget(this);
    lstItems->setObjectName(QStringLiteral("lstItems"));
    lstItems->setToolTip(QStringLiteral("Select Items to appear on Form"));
    lstServices = new QListWidget(this);
    lstServices->setObjectName(QStringLiteral("lstServices"));
    lstServices->setToolTip(QStringLiteral("Select Services to appear on Form"));
    // Index 0 holds the service prices and index 1 the item prices, the same convention as
    // lstPrices.
    for (int i = 0; i < 2; ++i) {
        cboPrices[i] = new QComboBox(this);
        cboPrices[i]->setObjectName(QStringLiteral("cboPrices%1").arg(i));
        cboPrices[i]->setEditable(true);
        cboPrices[i]->setToolTip(QStringLiteral("Use preset Price or enter"));
    }
    // Keeps the item price combo on the row of the chosen item: row 3 with 5 prices selects price
    // 3, row 7 with 5 prices clears it (-1), and row -1 from a cleared list passes -1 and clears
    // it as well.
    connect(lstItems, &QListWidget::currentRowChanged, this, [this](int row) {
        cboPrices[1]->setCurrentIndex(row < cboPrices[1]->count() ? row : -1);
    });
    // The same pairing for services and cboPrices[0].
    connect(lstServices, &QListWidget::currentRowChanged, this, [this](int row) {
        cboPrices[0]->setCurrentIndex(row < cboPrices[0]->count() ? row : -1);
    });

    auto* middle = new QVBoxLayout;
    middle->addWidget(
        controlLabel(QStringLiteral("Click Sales Item(s) to add to List"), lstItems, this));
    middle->addWidget(lstItems, 1);
    auto* itemPrice = new QHBoxLayout;
    itemPrice->addWidget(controlLabel(QStringLiteral("Enter a Price"), cboPrices[1], this));
    itemPrice->addWidget(cboPrices[1], 1);
    middle->addLayout(itemPrice);
    auto* itemButtons = new QHBoxLayout;
    itemButtons->addWidget(cmdWO[AddItem]);
    itemButtons->addWidget(cmdWO[SelectAllItems]);
    middle->addLayout(itemButtons);
    middle->addWidget(
        controlLabel(QStringLiteral("Click Service(s) to add to List"), lstServices, this));
    middle->addWidget(lstServices, 1);
    auto* servicePrice = new QHBoxLayout;
    servicePrice->addWidget(controlLabel(QStringLiteral("Enter a Price"), cboPrices[0], this));
    servicePrice->addWidget(cboPrices[0], 1);
    middle->addLayout(servicePrice);
    auto* serviceButtons = new QHBoxLayout;
    serviceButtons->addWidget(cmdWO[AddService]);
    serviceButtons->addWidget(cmdWO[SelectAllServices]);
    middle->addLayout(serviceButtons);
    return middle;
}

QVBoxLayout* frmWorkOrder::buildPartsColumn()
{
    // The parts list being put together.
    lstItemsList = new QListWidget(this);
    lstItemsList->setObjectName(QStringLiteral("lstItemsList"));
    lstServicesList = new QListWidget(this);
    lstServicesList->setObjectName(QStringLiteral("lstServicesList"));
    for (int i = 0; i < 2; ++i) {
        // lstPrices[0] sits beside the services list and lstPrices[1] beside the items list; row i
        // of each price list is the price of row i of its name list.
        lstPrices[i] = new QListWidget(this);
        lstPrices[i]->setObjectName(QStringLiteral("lstPrices%1").arg(i));
        lstPrices[i]->setAccessibleName(i == 0 ? QStringLiteral("Service Prices")
                                               : QStringLiteral("Item Prices"));
        lstPrices[i]->setMaximumWidth(110);
    }
    auto* right = new QVBoxLayout;
    auto* listTitle = new QLabel(QStringLiteral("Create Sales and Services List"), this);
    QFont bold = listTitle->font();
    bold.setBold(true);
    listTitle->setFont(bold);
    right->addWidget(listTitle);
    right->addWidget(controlLabel(QStringLiteral("Items List"), lstItemsList, this));
    auto* itemsChosen = new QHBoxLayout;
    // The names take the stretch; the price column is capped at 110 pixels.
    itemsChosen->addWidget(lstItemsList, 1);
    itemsChosen->addWidget(lstPrices[1]);
    right->addLayout(itemsChosen, 1);
    right->addWidget(controlLabel(QStringLiteral("Services List"), lstServicesList, this));
    auto* servicesChosen = new QHBoxLayout;
    servicesChosen->addWidget(lstServicesList, 1);
    servicesChosen->addWidget(lstPrices[0]);
    right->addLayout(servicesChosen, 1);
    right->addWidget(cmdWO[ClearAll]);
    right->addWidget(
        hintLabel(QStringLiteral("Sales Items and Services, along with unit prices are "
                                 "printed on a seperate Form. Quantities used, and Total "
                                 "to be filled in by person performing the work"),
                  this));
    return right;
}

QHBoxLayout* frmWorkOrder::buildPrintRow()
{
    ckCompletion = new QCheckBox(QStringLiteral("Print a Completion Summary Report"), this);
    ckCompletion->setObjectName(QStringLiteral("ckCompletion"));
    ckCompletion->setToolTip(QStringLiteral("A form to be prepared by worker"));
    // Checked from the start, so the summary report prints unless the user unchecks it.
    ckCompletion->setChecked(true);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ckCompletion);
    bottom->addStretch(1);
    bottom->addWidget(new QLabel(QStringLiteral("Print Forms"), this));
    bottom->addWidget(cmdWO[PrintDocuments]);
    bottom->addWidget(cmdWO[Menu]);
    return bottom;
}

void frmWorkOrder::buildMenu(QVBoxLayout* page)
{
    auto* bar = new QMenuBar(this);
    mnuAccount = bar->addAction(QStringLiteral("Toggle Account Data Screen"));
    connect(mnuAccount, &QAction::triggered, this, &frmWorkOrder::mnuAccount_Click);
    page->setMenuBar(bar);
}

void frmWorkOrder::Form_Load()
{
    // Cleared first so a second load does not list the four headings twice.
    cboHeading->clear();
    cboHeading->addItems({QStringLiteral("Work Order"), QStringLiteral("Service Order"),
                          QStringLiteral("Repair Order"), QStringLiteral("Estimate")});
    LoadItemLists();
}

// The item and service lists come from the program's one catalogue, which
// loads names and prices together; the window never reads the item files
// itself, so a list can neither hold an item twice nor pair it with another
// item's price.
void frmWorkOrder::LoadItemLists()
{
    const ItemCatalogue& catalogue = m_program.items();
    ClearItemChoices();
    lstItems->addItems(catalogue.lstItems);
    // QList::value returns a default Currency when the price list is shorter than the names, so
    // every item still gets a price row and the indexes stay aligned.
    for (int i = 0; i < catalogue.lstItems.size(); ++i) {
        const Currency price = catalogue.workOrderItemPrices.value(i);
        // The price is held in ten-thousandths and formatted by TextForms::currency for display.
        cboPrices[1]->addItem(TextForms::currency(price.tenThousandths()));
    }
    ClearServiceChoices();
    lstServices->addItems(catalogue.lstServices);
    // Service prices are taken as stored texts, not formatted; a missing entry gives an empty text
    // in its row.
    for (int i = 0; i < catalogue.lstServices.size(); ++i)
        cboPrices[0]->addItem(catalogue.servicePriceTexts.value(i));
}

void frmWorkOrder::ClearItemChoices()
{
    lstItems->clear();
    cboPrices[1]->clear();
}

void frmWorkOrder::ClearServiceChoices()
{
    cboPrices[0]->clear();
    lstServices->clear();
}

void frmWorkOrder::ClearPartsList()
{
    lstItemsList->clear();
    lstServicesList->clear();
    lstPrices[0]->clear();
    lstPrices[1]->clear();
}

void frmWorkOrder::Form_Activate()
{
    // Removes any scratch narrative on disk, so only a narrative saved by the next print is read
    // back by it.
    m_program.disk().KillFile(NarrativeFile::kScratch);
    ShowAccount();
    // The catalogue may have been reloaded by the setup since the last time.
    LoadItemLists();
    for (QListWidget* list : {lstItems, lstServices}) {
        // An empty list is disabled; a filled one has its first row selected, which also moves the
        // paired price combo to row 0 through the row-change connection.
        list->setEnabled(list->count() > 0);
        if (list->count() > 0)
            list->setCurrentRow(0);
    }
    for (QComboBox* prices : cboPrices) {
        if (prices->count() > 0)
            prices->setCurrentIndex(0);
    }
    // Back to the first heading, "Work Order".
    cboHeading->setCurrentIndex(0);
    // The parts list does not survive from one activation to the next; the narrative text is kept.
    ClearPartsList();
    // Load Template is enabled only when the template file exists or can be restored.
    cmdWO[LoadTemplate]->setEnabled(m_program.disk().FileExistsOrRestore(NarrativeFile::kTemplate));
}

// The customer chosen in the customer window, as it left the selected-customer
// strings.
void frmWorkOrder::ShowAccount()
{
    const DarivadiradVariables& vars = m_program.vars();
    // The fax or e-mail line is kept only in the customer record the customer
    // window left behind.
    const QString faxEmail = TextForms::withoutBlanks(vars.gCustomer.AcctNo) == vars.gSelAcctNo
                                 ? TextForms::withoutBlanks(vars.gCustomer.FaxEmail)
                                 : QString();
    // The order follows the labels' order: lblAccount[0] gets the account number, which the print
    // code reads back as the account.
    const QString texts[] = {vars.gSelAcctNo, m_acctName,   vars.gSelStreet, vars.gSelApt,
                             vars.gSelCity,   vars.gSelZip, vars.gSelTel,    faxEmail};
    for (int i = 0; i < int(lblAccount.size()); ++i)
        lblAccount[i]->setText(texts[i]);
}

void frmWorkOrder::mnuAccount_Click()
{
    // One menu action both shows and hides the frame.
    fraAccount->setVisible(!fraAccount->isVisible());
}

void frmWorkOrder::cmdWO_Click(int index)
{
    switch (index) {
    // Hides this window and returns to the main menu; PrintWorkOrderJob also ends this way after a
    // full print.
    case Menu:
        Hide();
        m_program.ShowMenu();
        break;
    case PrintDocuments:
        PrintWorkOrderJob();
        break;
    case HideAccount:
        fraAccount->hide();
        break;
    case ClearAll:
        // Clearing the catalogue selection makes Add Item and Add Service beep until a new row is
        // picked.
        for (QListWidget* list : {lstItems, lstServices}) {
            list->setCurrentRow(-1);
            list->clearSelection();
        }
        ClearPartsList();
        break;
    case AddService:
        AddChosen(lstServices, cboPrices[0], lstServicesList, lstPrices[0]);
        break;
    case AddItem:
        AddChosen(lstItems, cboPrices[1], lstItemsList, lstPrices[1]);
        break;
    case SaveTemplate:
        // A successful save means a template exists, so loading is enabled at once.
        if (SaveNarrativeTemplate())
            cmdWO[LoadTemplate]->setEnabled(true);
        break;
    case ClearNarrative:
        txtWONarrative->clear();
        txtWONarrative->setFocus();
        break;
    case LoadTemplate:
        LoadNarrativeTemplate();
        break;
    case SelectAllItems:
        SelectAll(lstItems, cboPrices[1], lstItemsList, lstPrices[1]);
        break;
    case SelectAllServices:
        SelectAll(lstServices, cboPrices[0], lstServicesList, lstPrices[0]);
        break;
    default:
        break;
    }
}

void frmWorkOrder::AddChosen(QListWidget* source, QComboBox* prices, QListWidget* chosen,
                             QListWidget* chosenPrices)
{
    // A duplicate name beeps too, so a part cannot be listed twice.
    const QListWidgetItem* current = source->currentItem();
    // Nothing selected (after Clear All, or an empty list) adds nothing: an
    // empty row would print as a part without a name.
    if (!current || !current->isSelected() || listHolds(chosen, current->text())) {
        m_program.dialogs().Beep();
        return;
    }
    chosen->addItem(current->text());
    // The price is the combo's current text, which may be a price the user typed: with "12.50"
    // typed for the chosen row, that text goes into the price list.
    chosenPrices->addItem(prices->currentText());
}

void frmWorkOrder::SelectAll(QListWidget* source, QComboBox* prices, QListWidget* chosen,
                             QListWidget* chosenPrices)
{
    // Names already chosen are skipped and keep the price they were added with; every other row
    // gets the preset at its own index, so a catalogue of 4 with 1 already chosen adds 3 rows to
    // each list.
    for (int i = 0; i < source->count(); ++i) {
        const QString name = source->item(i)->text();
        if (listHolds(chosen, name))
            continue;
        chosen->addItem(name);
        // The preset price, not a price typed for another entry.
        chosenPrices->addItem(prices->itemText(i));
    }
}

bool frmWorkOrder::SaveNarrativeTemplate()
{
    // The old template is replaced only once the new one is completely on
    // disk, so a failed save loses nothing.
    CommonDiskRoutines& disk = m_program.disk();
    // The Templates folder is made first so the write has a folder to land in.
    disk.MakeAppFolder(QStringLiteral("/Templates"));
    if (disk.RewriteDroppingBackup(NarrativeFile::kTemplate,
                                   NarrativeFile::encode(txtWONarrative->toPlainText())))
        return true;
    m_program.dialogs().MsgBox(QStringLiteral("The Template could not be Saved"), MsgButtons::OK,
                               MsgIcon::Exclamation);
    return false;
}

void frmWorkOrder::LoadNarrativeTemplate()
{
    // A template that cannot be read leaves the narrative box empty.
    const auto content = m_program.disk().ReadFile(NarrativeFile::kTemplate);
    txtWONarrative->setPlainText(content ? NarrativeFile::decode(*content) : QString());
}

bool frmWorkOrder::SaveNarrativeTemp()
{
    CommonDiskRoutines& disk = m_program.disk();
    // The old scratch file goes first; if it cannot be removed, the save fails rather than letting
    // a stale narrative print.
    if (!disk.KillFile(NarrativeFile::kScratch))
        return false;
    const QString narrative = txtWONarrative->toPlainText();
    // An empty narrative leaves no scratch file, which the print reads as no narrative and so
    // prints the blank lines for manual entry.
    if (narrative.isEmpty())
        return true;
    disk.MakeAppFolder(QStringLiteral("/Templates"));
    return disk.RewriteDroppingBackup(NarrativeFile::kScratch, NarrativeFile::encode(narrative));
}

WorkOrderDocument frmWorkOrder::documentOnScreen() const
{
    const DarivadiradVariables& vars = m_program.vars();
    WorkOrderDocument document;
    // currentText, so a heading typed into the editable combo is printed as typed.
    document.heading = cboHeading->currentText();
    // The account comes from the label, which holds gSelAcctNo as it was stored, not trimmed.
    document.acct = lblAccount[0]->text();
    document.name = m_acctName;
    // The address fields are trimmed here, while the label shows them as stored.
    document.address1 = vars.gSelStreet.trimmed();
    document.address2 = vars.gSelApt.trimmed();
    document.city = vars.gSelCity.trimmed();
    document.state = vars.gSelState.trimmed();
    document.zip = vars.gSelZip.trimmed();
    document.usaAddress = m_program.config().usaAddress();
    document.today = m_program.clock().today();
    // Each name is paired with the price on the same row; AddChosen and SelectAll always add to
    // both lists and ClearPartsList empties both, so the row counts match.
    for (int i = 0; i < lstItemsList->count(); ++i)
        document.items.append({lstItemsList->item(i)->text(), lstPrices[1]->item(i)->text()});
    for (int i = 0; i < lstServicesList->count(); ++i)
        document.services.append({lstServicesList->item(i)->text(), lstPrices[0]->item(i)->text()});
    return document;
}

void frmWorkOrder::PrintWorkOrderJob()
{
    Dialogs& dialogs = m_program.dialogs();
    Printer& printer = m_program.printer();
    const QDate today = m_program.clock().today();
    const QString acct = lblAccount[0]->text();
    // The job name is built from the heading, today's date and the account; the summary's name
    // uses the same date and account.
    const QString name = PrintJobName(cboHeading->currentText(), today, acct);
    const PrintRun run(dialogs, printer);
    // One printer dialog for both documents; the narrative is stored for
    // printing only once the user has chosen to print.
    if (!ChoosePrinter(dialogs, printer, name,
                       QStringLiteral("The Work Order will not be Printed")))
        return;
    // The scratch narrative is written only after the printer is chosen; a write failure stops the
    // print with an error.
    if (!SaveNarrativeTemp()) {
        ShowPrintError(dialogs);
        return;
    }

    WorkOrderDocument document = documentOnScreen();
    CommonDiskRoutines& disk = m_program.disk();
    // Only an existing scratch file sets hasNarrative; a file that is there but cannot be read
    // stops the print rather than printing without the narrative.
    if (disk.FileExistsOrRestore(NarrativeFile::kScratch)) {
        const auto content = disk.ReadFile(NarrativeFile::kScratch);
        if (!content) {
            ShowPrintError(dialogs);
            return;
        }
        document.hasNarrative = true;
        document.narrative = NarrativeFile::lines(*content);
    }

    // Each document is a job of its own, set up afresh: an invoice job before
    // may have left the printer in landscape.
    const auto print = [&](const QString& jobName,
                           void (*draw)(Program&, const WorkOrderDocument&)) {
        // Each job sets the printer up again in portrait with the configured colour setting before
        // drawing; document is captured by reference and drawn as gathered above.
        return RunPrintJob(m_program, PrintJob{jobName, QString(), false}, [&](Printer&) {
                   PrinterRoutines::SetupPrinter(m_program, QStringLiteral("Portrait"),
                                                 m_program.config().ckColor);
                   draw(m_program, document);
               }) == PrintResult::Printed;
    };
    // If the work order does not print, the summary is not tried and the window stays open.
    if (!print(name, &WorkOrderDocuments::PrintWorkOrder))
        return;
    // The summary job runs only while the box is checked; its failure also leaves the window open.
    if (ckCompletion->isChecked() &&
        !print(PrintJobName(QStringLiteral("Summary Report"), today, acct),
               &WorkOrderDocuments::PrintSummaryReport))
        return;
    // Hiding the window is the sign that everything printed.
    cmdWO_Click(Menu);
}
