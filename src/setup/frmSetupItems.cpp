// The setup's Repair Invoices and Service Order/Invoice tabs: the preset
// items of the Repair invoice and the services and items the Service Order
// invoice prints. Both edit the program's item catalogue; the preset files
// are written by Create here and by the save-all for the Repair presets.

#include "setup/frmSetup.h"

#include "foundation/ItemFiles.h"
#include "foundation/ItemRecords.h"
#include "foundation/Program.h"
#include "foundation/TextForms.h"
#include "platform/ControlLabel.h"
#include "platform/HiddenViewCells.h"
#include "platform/TabControl.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "platform/UpDown.h"
#include "widgets/EventHook.h"
#include "widgets/KeyFilter.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using namespace DarivadiradUniqueRoutines;

namespace {

// Returns the rows of the list's selected items in ascending order. The sort matters because
// selectedItems need not come back in row order, and limitSelection stores and compares these
// rows.
QList<int> selectedRows(const QListWidget* list)
{
    QList<int> rows;
    for (const QListWidgetItem* item : list->selectedItems())
        rows.append(list->row(item));
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The price box's amount as the Repair presets store it: currency text that
// fits the record's price field. Nothing for a box that holds no amount (an
// empty box, a lone ".", pasted words) or one too large for the field.
std::optional<QString> PresetPriceText(const QString& box)
{
    // Nothing comes back when parseCurrency clears ok. The amount is then written out again by
    // TextForms::currency, so the stored text takes that form rather than the characters typed.
    bool ok = false;
    const qint64 amount = TextForms::parseCurrency(box, &ok);
    if (!ok)
        return std::nullopt;
    return FitPriceText(TextForms::currency(amount), InvoiceItemRecord::kPriceTextWidth);
}

// A preset text without the blanks its fixed-width field pads it with.
QString Unpadded(const QString& text)
{
    // Only trailing blanks are cut, so a description typed with leading blanks keeps them. For
    // example, "Fan belt   " becomes "Fan belt", and an all-blank text becomes empty.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

} // namespace

// ---------------------------------------------------------------------------
// The pages

QWidget* frmSetup::buildRepairTab()
{
    // Every control is made with the page as parent, so the page owns them before any layout is
    // set. Buttons and spinner states are put in the no-preset-picked state at the end.
    auto* page = new QWidget;

    lstRItems = new QListWidget(page);
    lstRItems->setFixedWidth(twipsToPixels(this, 2850));
    // itemClicked hands over the item, and row() turns it into the index the handler bounds-checks
    // against the catalogue.
    connect(lstRItems, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lstRItems_Click(lstRItems->row(item)); });

    txtInvoiceItem = new TextBox(page);
    // The typing limit is the record's description width, so a typed description always fits its
    // fixed-width field.
    txtInvoiceItem->setTypingLimit(InvoiceItemRecord::kDescriptionWidth);
    attachKeyFilter(txtInvoiceItem, KeyFilterKind::Text, m_program.dialogs());
    txtInvoiceItemCost = new TextBox(page);
    txtInvoiceItemCost->setAlignment(Qt::AlignRight);
    txtInvoiceItemCost->setTypingLimit(InvoiceItemRecord::kPriceTextWidth);
    // The price box takes a numeric filter. What still gets through is checked again by
    // PresetPriceText when Add or Save Modified runs.
    attachKeyFilter(txtInvoiceItemCost, KeyFilterKind::Numeric, m_program.dialogs());
    // The hook returns false for every event, so the box still handles each click and key itself.
    // The handlers only run beside it.
    new EventHook(txtInvoiceItem, [this](QEvent* event) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            // Only a left-button release counts as a click, so a right-click does not clear the
            // boxes.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                txtInvoiceItem_Click();
            break;
        case QEvent::KeyPress:
            txtInvoiceItem_KeyDown();
            break;
        case QEvent::KeyRelease:
            // Auto-repeat releases are skipped, so holding a key runs KeyUp once, at the real
            // release, while KeyDown runs for each repeat.
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                txtInvoiceItem_KeyUp();
            break;
        default:
            break;
        }
        return false;
    });
    new EventHook(txtInvoiceItemCost, [this](QEvent* event) {
        if (event->type() == QEvent::FocusIn)
            txtInvoiceItemCost_GotFocus();
        return false;
    });

    lstInvoiceItems = new QListWidget(page);
    lstInvoiceItemsCost = new QListWidget(page);
    // Both lists go to one handler with their own row, so a click in either column picks the same
    // preset in both.
    for (QListWidget* list : {lstInvoiceItems, lstInvoiceItemsCost}) {
        connect(list, &QListWidget::itemClicked, this,
                [this, list](QListWidgetItem* item) { lstInvoiceItems_Click(list->row(item)); });
        // Thirteen rows without a scroll bar.
        list->setMinimumHeight(list->fontMetrics().height() * (kMaxRepairPresets + 1) + 8);
    }
    // The two lists are the presets as the invoice prints them, one row each.
    lstInvoiceItems->setAccessibleName(QStringLiteral("Invoice Items"));
    lstInvoiceItemsCost->setAccessibleName(QStringLiteral("Invoice Item Prices"));
    UpDown1 = new UpDown(Qt::Vertical, page);
    UpDown1->setToolTip(QStringLiteral("Move the selected item up or down the list"));
    nameArrows(UpDown1, QStringLiteral("Move the selected item up the list"),
               QStringLiteral("Move the selected item down the list"));
    connect(UpDown1, &UpDown::downClicked, this, &frmSetup::UpDown1_DownClick);
    connect(UpDown1, &UpDown::upClicked, this, &frmSetup::UpDown1_UpClick);

    // The caption order is the button index that cmdRInvoice_Click switches on: Add 0, Save
    // Modified 1, Delete 2, Clear 3, Reload 4, Toggle Help 5.
    const QString captions[6] = {
        QStringLiteral("&Add New Item"),         QStringLiteral("&Save Modified Item"),
        QStringLiteral("&Delete Selected Item"), QStringLiteral("&Clear Items List"),
        QStringLiteral("&Reload Items List"),    QStringLiteral("&Toggle Help"),
    };
    auto* buttons = new QVBoxLayout;
    for (int i = 0; i < int(cmdRInvoice.size()); ++i) {
        cmdRInvoice[i] = new QPushButton(captions[i], page);
        cmdRInvoice[i]->setFixedWidth(twipsToPixels(this, 2100));
        connect(cmdRInvoice[i], &QPushButton::clicked, this, [this, i] { cmdRInvoice_Click(i); });
        buttons->addWidget(cmdRInvoice[i]);
        // The gap after Delete parts the three buttons that act on one entry from those that act
        // on the whole list.
        if (i == 2)
            buttons->addSpacing(12);
    }
    buttons->addStretch(1);

    fraHelp = new QGroupBox(QStringLiteral("Help!"), page);
    auto* help = new QVBoxLayout(fraHelp);
    for (const char* tip : {
             "Click an item in Available Items to Add to put it on the list with its price, or "
             "type an Item Description and a Sell Price and click Add New Item.",
             "Click an item of the list to change it (Save Modified Item) or remove it (Delete "
             "Selected Item); the arrows beside the list move the clicked item up or down.",
             "TIP: The invoice form has 13 slots, you might wish to pre-print less than 13 "
             "leaving some open for manual entry",
             "TIP: Repair Invoices are printed using Perforated Response Paper",
             "The Available Items to Add come from the inventory program of the Vorlan family "
             "(VNInventoriedItems.txt in the program folder).",
         }) {
        auto* label = new QLabel(QString::fromLatin1(tip), fraHelp);
        label->setWordWrap(true);
        help->addWidget(label);
    }
    // Help starts hidden. Toggle Help flips it from its current state.
    fraHelp->hide();

    auto* entry = new QGridLayout;
    entry->addWidget(controlLabel(QStringLiteral("Item Description"), txtInvoiceItem, page), 0, 0);
    entry->addWidget(controlLabel(QStringLiteral("Sell Price (Unit)"), txtInvoiceItemCost, page), 0,
                     1);
    entry->addWidget(txtInvoiceItem, 1, 0);
    entry->addWidget(txtInvoiceItemCost, 1, 1);
    entry->addWidget(lstInvoiceItems, 2, 0);
    entry->addWidget(lstInvoiceItemsCost, 2, 1);
    entry->addWidget(UpDown1, 2, 2, Qt::AlignTop);
    entry->setColumnMinimumWidth(0, twipsToPixels(this, 3150));
    entry->setColumnMinimumWidth(1, twipsToPixels(this, 1500));
    // Row 2 holds the two preset lists and takes the page's extra height.
    entry->setRowStretch(2, 1);

    auto* available = new QVBoxLayout;
    available->addWidget(controlLabel(QStringLiteral("Available Items to Add"), lstRItems, page));
    available->addWidget(lstRItems, 1);

    auto* row = new QHBoxLayout;
    row->addLayout(available);
    row->addSpacing(8);
    row->addLayout(entry, 1);
    row->addSpacing(8);
    row->addLayout(buttons);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(row, 1);
    layout->addWidget(fraHelp);

    // Add starts on, while Save Modified, Delete and the spinner stay off until a preset row is
    // clicked.
    resetInvoiceItemButtons();
    UpDown1->setEnabled(false);
    // The item box takes the focus whenever this tab comes forward.
    connect(tabSetup, &QTabWidget::currentChanged, this, [this](int index) {
        // This connects to tabSetup, so the main tab control must exist before this page is built.
        if (index == TabRepair)
            focusControl(txtInvoiceItem);
    });
    return page;
}

QWidget* frmSetup::buildServiceOrderTab()
{
    auto* page = new QWidget;

    fraSelection = new QWidget(page);
    lstServices = new QListWidget(fraSelection);
    lstItems = new QListWidget(fraSelection);
    for (QListWidget* list : {lstServices, lstItems}) {
        // With MultiSelection, each click toggles one row without modifier keys. Each change fires
        // itemSelectionChanged and so goes through limitSelection.
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        hideCellsWhileHidden(list, fraSelection);
    }
    connect(lstServices, &QListWidget::itemSelectionChanged, this, &frmSetup::lstServices_Click);
    connect(lstItems, &QListWidget::itemSelectionChanged, this, &frmSetup::lstItems_Click);
    cmdServiceOrder[0] = new QPushButton(QStringLiteral("Create"), fraSelection);
    cmdServiceOrder[0]->setFixedWidth(twipsToPixels(this, 1500));

    auto* lists = new QGridLayout;
    lists->addWidget(controlLabel(QStringLiteral("Select Services"), lstServices, page), 0, 0);
    lists->addWidget(controlLabel(QStringLiteral("Select Items"), lstItems, page), 0, 1);
    lists->addWidget(lstServices, 1, 0);
    lists->addWidget(lstItems, 1, 1);
    auto* foot = new QHBoxLayout;
    auto* maximum = new QLabel(QStringLiteral("Select a maximum of 8 Services and 8 items"));
    maximum->setStyleSheet(QStringLiteral("font-weight: bold;"));
    foot->addWidget(maximum);
    foot->addStretch(1);
    foot->addWidget(cmdServiceOrder[0]);
    auto* selection = new QVBoxLayout(fraSelection);
    selection->setContentsMargins(0, 0, 0, 0);
    selection->addLayout(lists, 1);
    selection->addLayout(foot);

    fraSelectedItems = new QGroupBox(QStringLiteral("Selected Services and Items"), page);
    lstCurrentServices = new QListWidget(fraSelectedItems);
    lstCurrentItems = new QListWidget(fraSelectedItems);
    // These lists only show the saved preset, so nothing in them can be picked.
    for (QListWidget* list : {lstCurrentServices, lstCurrentItems})
        list->setSelectionMode(QAbstractItemView::NoSelection);
    cmdServiceOrder[1] = new QPushButton(QStringLiteral("Rebuild"), fraSelectedItems);
    cmdServiceOrder[1]->setFixedWidth(twipsToPixels(this, 1500));
    auto* current = new QGridLayout(fraSelectedItems);
    current->addWidget(controlLabel(QStringLiteral("Services"), lstCurrentServices, page), 0, 0);
    current->addWidget(controlLabel(QStringLiteral("Items"), lstCurrentItems, page), 0, 1);
    current->addWidget(lstCurrentServices, 1, 0);
    current->addWidget(lstCurrentItems, 1, 1);
    current->addWidget(cmdServiceOrder[1], 2, 1, Qt::AlignRight);
    // Which frame shows is decided later by showSelectedItems from the catalogue's flag, never
    // from here.
    fraSelectedItems->hide();

    for (int i = 0; i < int(cmdServiceOrder.size()); ++i)
        connect(cmdServiceOrder[i], &QPushButton::clicked, this,
                [this, i] { cmdServiceOrder_Click(i); });

    // The frame of the presets covers the selection while presets exist.
    auto* layout = new QVBoxLayout(page);
    // Both frames sit in the layout with equal stretch. showSelectedItems keeps exactly one
    // visible, so the shown one takes the whole page.
    layout->addWidget(fraSelection, 1);
    layout->addWidget(fraSelectedItems, 1);
    return page;
}

// ---------------------------------------------------------------------------
// Catalogue -> controls

void frmSetup::showItemLists()
{
    const ItemCatalogue& items = m_program.items();
    for (QListWidget* list : {lstServices, lstItems}) {
        // Signals are blocked while the lists empty, so limitSelection does not run against rows
        // that are going away. The remembered selections are reset just below.
        const QSignalBlocker blocker(list);
        list->clear();
    }
    lstServices->addItems(items.lstServices);
    lstItems->addItems(items.lstItems);
    m_selectedServices.clear();
    m_selectedItems.clear();
    // lstRItems needs no blocker: it answers only itemClicked, which clear() does not fire.
    lstRItems->clear();
    lstRItems->addItems(items.lstRItems());
    // Nothing is selected in the refilled lists, so nothing can be changed.
    m_invoiceItemIdx = -1;
    resetInvoiceItemButtons();
    UpDown1->setEnabled(false);
    // The index was set to -1 first, so the refill below reselects no row.
    showInvoiceItems();
    showSelectedItems();
}

// Rebuilds both preset columns from the catalogue, so row i of each is preset i. Descriptions are
// shown as stored, prices trimmed and right-aligned. It then reselects the remembered row if it
// still exists.
void frmSetup::showInvoiceItems()
{
    const ItemCatalogue& items = m_program.items();
    lstInvoiceItems->clear();
    lstInvoiceItemsCost->clear();
    lstInvoiceItems->addItems(items.lstInvoiceItems);
    for (const QString& price : items.lstInvoiceItemsCost) {
        // Stored prices carry the blanks of their field, which would push
        // them off the right edge they are aligned to.
        auto* item = new QListWidgetItem(price.trimmed(), lstInvoiceItemsCost);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // A remembered row past the end, left after the list shrank, is dropped. For example, index 12
    // with 12 rows left becomes -1.
    if (m_invoiceItemIdx >= lstInvoiceItems->count())
        m_invoiceItemIdx = -1;
    if (m_invoiceItemIdx >= 0) {
        lstInvoiceItems->setCurrentRow(m_invoiceItemIdx);
        lstInvoiceItemsCost->setCurrentRow(m_invoiceItemIdx);
    }
}

// The flag picks exactly one frame: the saved preset when it is set, otherwise the selection lists
// with Create.
void frmSetup::showSelectedItems()
{
    const ItemCatalogue& items = m_program.items();
    lstCurrentServices->clear();
    lstCurrentServices->addItems(items.lstCurrentServices);
    lstCurrentItems->clear();
    lstCurrentItems->addItems(items.lstCurrentItems);
    fraSelectedItems->setVisible(items.fraSelectedItemsVisible);
    fraSelection->setVisible(!items.fraSelectedItemsVisible);
}

// ---------------------------------------------------------------------------
// Repair presets

int frmSetup::selectedInvoiceItem() const
{
    // This returns the row last clicked, not the list's current row. It can be -1 or past the end,
    // so every caller bounds-checks it.
    return m_invoiceItemIdx;
}

void frmSetup::resetInvoiceItemButtons()
{
    // Only the three entry buttons are reset. Clear, Reload and Toggle Help stay enabled
    // throughout.
    cmdRInvoice[0]->setEnabled(true);
    cmdRInvoice[1]->setEnabled(false);
    cmdRInvoice[2]->setEnabled(false);
}

void frmSetup::showInvoiceListFull()
{
    m_program.dialogs().MsgBox(QStringLiteral("The Invoice Item List is full\n"
                                              "You cannot add any more items"));
}

void frmSetup::lstRItems_Click(int index)
{
    ItemCatalogue& items = m_program.items();
    // Rows past InvItemCount are ignored even if the list shows them.
    if (index < 0 || index >= items.InvItemCount)
        return;
    // The invoice has a row for each preset and no more.
    if (items.lstInvoiceItems.size() >= kMaxRepairPresets) {
        showInvoiceListFull();
        return;
    }
    // The price is read one place further on than the row, so row 0 takes ItemPrice[1]. A row
    // without a price entry takes a default Currency.
    const Currency price = size_t(index + 1) < items.ItemPrice.size()
                               ? items.ItemPrice[size_t(index + 1)]
                               : Currency();
    // The price comes as ten-thousandths and goes through the same formatting and field fit as a
    // typed one.
    const std::optional<QString> text = FitPriceText(TextForms::currency(price.tenThousandths()),
                                                     InvoiceItemRecord::kPriceTextWidth);
    // When the price does not fit the field, the beep is the only answer and nothing is added.
    if (!text) {
        m_program.dialogs().Beep();
        return;
    }
    // The description and the price are appended together, so the two preset lists stay
    // row-aligned.
    items.lstInvoiceItems.append(items.lstItems.at(index));
    items.lstInvoiceItemsCost.append(*text);
    showInvoiceItems();
}

void frmSetup::txtInvoiceItem_Click()
{
    // With Save Modified off, no preset is being edited, so a click starts a new entry: both boxes
    // are emptied and Add is enabled. While a preset is being edited, Add is switched off so the
    // edit cannot be added a second time as a new entry.
    if (!cmdRInvoice[1]->isEnabled()) {
        cmdRInvoice[0]->setEnabled(true);
        txtInvoiceItem->clear();
        txtInvoiceItemCost->clear();
    } else {
        cmdRInvoice[0]->setEnabled(false);
    }
}

void frmSetup::txtInvoiceItem_KeyDown()
{
    // Typing in new-entry mode turns Add back on, even after a full list turned it off.
    // AddInvoiceItem checks for a full list again.
    if (!cmdRInvoice[1]->isEnabled())
        cmdRInvoice[0]->setEnabled(true);
}

void frmSetup::txtInvoiceItem_KeyUp()
{
    // In new-entry mode, each key release puts the zero amount in the price box. For example,
    // typing "Fan" leaves currency(0) there, and GotFocus empties it once the user moves into the
    // box.
    if (!cmdRInvoice[1]->isEnabled())
        txtInvoiceItemCost->setText(TextForms::currency(0));
}

void frmSetup::txtInvoiceItemCost_GotFocus()
{
    // Only the zero placeholder is cleared. A price the user typed stays.
    if (txtInvoiceItemCost->text() == TextForms::currency(0))
        txtInvoiceItemCost->clear();
}

void frmSetup::lstInvoiceItems_Click(int index)
{
    const ItemCatalogue& items = m_program.items();
    // Clicks are checked against the catalogue, the source of both columns.
    if (index < 0 || index >= items.lstInvoiceItems.size())
        return;
    m_invoiceItemIdx = index;
    lstInvoiceItems->setCurrentRow(index);
    lstInvoiceItemsCost->setCurrentRow(index);
    txtInvoiceItem->setText(Unpadded(items.lstInvoiceItems.at(index)));
    // value() gives an empty text when the price list is shorter than the description list.
    txtInvoiceItemCost->setText(items.lstInvoiceItemsCost.value(index).trimmed());
    cmdRInvoice[2]->setEnabled(true);
    cmdRInvoice[1]->setEnabled(true);
    cmdRInvoice[0]->setEnabled(false);
    // From here the preset is being edited: Save Modified and Delete are on, Add is off, and the
    // spinner can move the row.
    UpDown1->setEnabled(true);
}

void frmSetup::cmdRInvoice_Click(int index)
{
    switch (index) {
    case 0:
        AddInvoiceItem();
        break;
    case 1:
        SaveModifiedInvoiceItem();
        break;
    case 2:
        DeleteInvoiceItem();
        break;
    case 3:
        ClearInvoiceItems();
        break;
    case 4:
        // Edits not saved yet are dropped: the list is the one last saved.
        LoadInvoiceItems(m_program);
        m_invoiceItemIdx = -1;
        txtInvoiceItem->clear();
        txtInvoiceItemCost->clear();
        resetInvoiceItemButtons();
        UpDown1->setEnabled(false);
        showInvoiceItems();
        break;
    case 5:
        // isHidden is read before the change, so each click shows a hidden frame or hides a shown
        // one.
        fraHelp->setVisible(fraHelp->isHidden());
        break;
    default:
        break;
    }
}

void frmSetup::AddInvoiceItem()
{
    ItemCatalogue& items = m_program.items();
    const QString item = txtInvoiceItem->text();
    const std::optional<QString> price = PresetPriceText(txtInvoiceItemCost->text());
    // A blank description or a price PresetPriceText rejects stops the add. The description is
    // stored as typed, untrimmed.
    if (item.trimmed().isEmpty() || !price) {
        m_program.dialogs().MsgBox(QStringLiteral("Enter an item and price"));
        focusControl(txtInvoiceItem);
        return;
    }
    // The full check comes after validation, so a full list reports full only for an entry that
    // would have been valid.
    if (items.lstInvoiceItems.size() >= kMaxRepairPresets) {
        showInvoiceListFull();
        cmdRInvoice[0]->setEnabled(false);
        return;
    }
    items.lstInvoiceItems.append(item);
    items.lstInvoiceItemsCost.append(*price);
    showInvoiceItems();
    txtInvoiceItem->clear();
    txtInvoiceItemCost->clear();
    focusControl(txtInvoiceItem);
    // When this add fills the last row, the user is told at once and Add is switched off, so no
    // later attempt has to fail first.
    if (items.lstInvoiceItems.size() == kMaxRepairPresets) {
        showInvoiceListFull();
        cmdRInvoice[0]->setEnabled(false);
    }
}

void frmSetup::SaveModifiedInvoiceItem()
{
    ItemCatalogue& items = m_program.items();
    const int index = selectedInvoiceItem();
    // After a move nothing is selected, so there is no entry to change.
    if (index < 0 || index >= items.lstInvoiceItems.size()) {
        m_program.dialogs().Beep();
        return;
    }
    if (txtInvoiceItem->text().trimmed().isEmpty()) {
        m_program.dialogs().Beep();
        // A blank description is refused, and the box is filled again from the stored entry, so
        // the edit is not lost.
        txtInvoiceItem->setText(Unpadded(items.lstInvoiceItems.at(index)));
        focusControl(txtInvoiceItem);
        return;
    }
    const std::optional<QString> price = PresetPriceText(txtInvoiceItemCost->text());
    if (!price) {
        m_program.dialogs().Beep();
        // An unusable price is refused, and the box gets back the stored price.
        txtInvoiceItemCost->setText(items.lstInvoiceItemsCost.value(index).trimmed());
        focusControl(txtInvoiceItemCost);
        return;
    }
    // Both columns are written at the same index, keeping them row-aligned.
    items.lstInvoiceItems[index] = txtInvoiceItem->text();
    items.lstInvoiceItemsCost[index] = *price;
    showInvoiceItems();
    txtInvoiceItem->clear();
    txtInvoiceItemCost->clear();
    // The remembered row is kept, so showInvoiceItems reselects it and the spinner can still move
    // it. Save Modified and Delete need a new click.
    resetInvoiceItemButtons();
}

void frmSetup::DeleteInvoiceItem()
{
    ItemCatalogue& items = m_program.items();
    const int index = selectedInvoiceItem();
    if (index < 0 || index >= items.lstInvoiceItems.size()) {
        m_program.dialogs().Beep();
        return;
    }
    // Only a Yes answer deletes. Any other result leaves the list as it was.
    if (m_program.dialogs().MsgBox(QStringLiteral("Are you Sure?"), MsgButtons::YesNo,
                                   MsgIcon::Question,
                                   QStringLiteral("Item Deletion")) != MsgResult::Yes)
        return;
    items.lstInvoiceItems.removeAt(index);
    // The price is removed only when the price list reaches that row, so a shorter price list is
    // never indexed past its end.
    if (index < items.lstInvoiceItemsCost.size())
        items.lstInvoiceItemsCost.removeAt(index);
    // The row is forgotten before the refill, so no neighbouring row gets picked in its place.
    m_invoiceItemIdx = -1;
    showInvoiceItems();
    // With rows left, the spinner stays on, but the -1 index makes both arrows do nothing until a
    // row is clicked.
    if (items.lstInvoiceItems.isEmpty())
        UpDown1->setEnabled(false);
    txtInvoiceItem->clear();
    txtInvoiceItemCost->clear();
    resetInvoiceItemButtons();
}

void frmSetup::ClearInvoiceItems()
{
    // Only the lists in memory are cleared. Reload brings back the list last saved.
    if (m_program.dialogs().MsgBox(QStringLiteral("This will clear all Items and Prices"),
                                   MsgButtons::YesNo, MsgIcon::Question,
                                   QStringLiteral("Clear all Existing Invoice Items")) !=
        MsgResult::Yes)
        return;
    ItemCatalogue& items = m_program.items();
    items.lstInvoiceItems.clear();
    items.lstInvoiceItemsCost.clear();
    m_invoiceItemIdx = -1;
    showInvoiceItems();
    txtInvoiceItem->clear();
    txtInvoiceItemCost->clear();
    resetInvoiceItemButtons();
    UpDown1->setEnabled(false);
}

void frmSetup::moveInvoiceItem(int from, int to)
{
    ItemCatalogue& items = m_program.items();
    // QList::move needs both positions in range. The arrow handlers ensure this for the
    // description list, and the price list is checked on its own below.
    items.lstInvoiceItems.move(from, to);
    if (from < items.lstInvoiceItemsCost.size() && to < items.lstInvoiceItemsCost.size())
        items.lstInvoiceItemsCost.move(from, to);
    // Each move starts from a click on the entry.
    m_invoiceItemIdx = -1;
    showInvoiceItems();
    UpDown1->setEnabled(false);
}

void frmSetup::UpDown1_DownClick()
{
    const int index = selectedInvoiceItem();
    // Down needs a row below. With 5 presets, row 3 moves to 4, and row 4, the last, stays put.
    if (index >= 0 && index < m_program.items().lstInvoiceItems.size() - 1)
        moveInvoiceItem(index, index + 1);
}

void frmSetup::UpDown1_UpClick()
{
    const int index = selectedInvoiceItem();
    // Up needs a row above, so row 0 never moves.
    if (index > 0 && index < m_program.items().lstInvoiceItems.size())
        moveInvoiceItem(index, index - 1);
}

// ---------------------------------------------------------------------------
// Service Order presets

void frmSetup::ShowMaxSelections()
{
    m_program.dialogs().Beep();
    m_program.dialogs().MsgBox(QStringLiteral("You have made the maximum allowable Selections"));
}

void frmSetup::limitSelection(QListWidget* list, QList<int>& selected)
{
    const QList<int> rows = selectedRows(list);
    // When the change takes the count past kMaxServiceOrderSelections, the rows from before are
    // selected again with signals blocked. Without the blocker, each setSelected would run this
    // handler again. selected is left unchanged.
    if (rows.size() > kMaxServiceOrderSelections) {
        // The invoice has room for no more: the selection goes back to what
        // it was before this change.
        {
            const QSignalBlocker blocker(list);
            list->clearSelection();
            for (int row : selected)
                list->item(row)->setSelected(true);
        }
        ShowMaxSelections();
        return;
    }
    // The warning comes only on the change that reaches the limit. Going from one below the limit
    // to the limit warns once, and the count staying the same does not warn again.
    const bool reached =
        rows.size() == kMaxServiceOrderSelections && selected.size() != rows.size();
    selected = rows;
    if (reached)
        ShowMaxSelections();
}

void frmSetup::lstServices_Click()
{
    limitSelection(lstServices, m_selectedServices);
}

void frmSetup::lstItems_Click()
{
    limitSelection(lstItems, m_selectedItems);
}

void frmSetup::cmdServiceOrder_Click(int index)
{
    Program& program = m_program;
    if (index == 0) {
        const QList<int> services = selectedRows(lstServices);
        const QList<int> items = selectedRows(lstItems);
        // Only a selection that is empty in both lists is refused. Services alone, or items alone,
        // make a preset.
        if (services.isEmpty() && items.isEmpty()) {
            program.dialogs().MsgBox(QStringLiteral("Select Services and Items"));
            return;
        }
        // The old preset files are removed first. Because of short-circuiting, a failed removal
        // skips both saves, and a failed item save skips the service save.
        const bool deleted = DeleteCurrentSelections(program);
        if (!deleted || !SaveCurrentItems(program, items) ||
            !SaveCurrentServices(program, services)) {
            // Half a preset would print a wrong invoice; none is better.
            DeleteCurrentSelections(program);
            // The selection comes back to view, so the user can try Create again with the same
            // rows.
            program.items().fraSelectedItemsVisible = false;
            showSelectedItems();
            program.dialogs().MsgBox(
                QStringLiteral("Could not save the selected Services and Items "
                               "(CurrentServices.txt and CurrentItems.txt). Check that the disk "
                               "has room and that the files are not in use, then try again."),
                MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Setup Not Saved"));
            return;
        }
        // The preset is read back from the files just written, so the frame shows what the invoice
        // will print.
        LoadCurrentItems(program);
        LoadCurrentServices(program);
        program.items().fraSelectedItemsVisible = true;
        showSelectedItems();
        return;
    }
    // Rebuild only deletes after a Yes answer.
    if (program.dialogs().MsgBox(QStringLiteral("Are you sure?"), MsgButtons::YesNo,
                                 MsgIcon::Question,
                                 QStringLiteral("Confirm Deletion")) != MsgResult::Yes)
        return;
    if (!DeleteCurrentSelections(program)) {
        // What is left on disk is what the invoice prints, so it stays shown.
        LoadCurrentItems(program);
        LoadCurrentServices(program);
        showSelectedItems();
        program.dialogs().MsgBox(
            QStringLiteral("Could not delete CurrentServices.txt or CurrentItems.txt. Check that "
                           "the files are not in use, then Rebuild again."),
            MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Setup Not Saved"));
        return;
    }
    // With the files gone, the selection frame returns. This function leaves the selection lists
    // untouched, so they show whatever rows they held when hidden.
    program.items().fraSelectedItemsVisible = false;
    showSelectedItems();
}
