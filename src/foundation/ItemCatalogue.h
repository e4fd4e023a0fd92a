#pragma once

#include "foundation/Currency.h"

#include <QList>
#include <QStringList>

#include <vector>

// The item and service lists, loaded once from the price lists of the sibling
// programs and from this program's own preset files. Every window that shows
// them fills its own controls from here when it loads or becomes active: the
// setup's Service Order and Repair tabs, the schedule board (service names)
// and the work-order window (items and services). Only the loaders and savers
// of these files change it, and the setup's Repair tab edits the Repair
// presets it owns.
//
// The arrays named ...Price keep the 1-based numbering of the lists they
// belong to: entry i is the price of list entry i - 1; entry 0 is unused.
struct ItemCatalogue
{
    // Services.txt, in file order.
    QStringList lstServices;
    std::vector<Currency> ServicePrice{Currency()};
    // The price texts as stored, trimmed; parallel to lstServices (0-based),
    // as the work-order window offers them.
    QStringList servicePriceTexts;

    // VNInventoriedItems.txt, then CustomItems.txt.
    bool inventoriedItemsFound = false; // VNInventoriedItems.txt was there
    int InvItemCount = 0;               // the inventoried items at the head of lstItems
    QStringList lstItems;
    // The setup's prices: Price1 of an inventoried item, Price of a custom one.
    std::vector<Currency> ItemPrice{Currency()};
    // The work order's prices, parallel to lstItems (0-based): Price2 of an
    // inventoried item, Price of a custom one.
    QList<Currency> workOrderItemPrices;
    int ItemTotal() const { return int(lstItems.size()); }
    // The Repair tab offers the inventoried items only.
    QStringList lstRItems() const { return lstItems.mid(0, InvItemCount); }

    // The Service Order presets, CurrentServices.txt and CurrentItems.txt;
    // their prices are gCurServicePrice and gCurItemPrice of the shared
    // variables. The setup shows the selected presets instead of the
    // selection lists while fraSelectedItemsVisible is set: after a preset
    // file was loaded, until the presets are deleted.
    QStringList lstCurrentServices;
    QStringList lstCurrentItems;
    bool fraSelectedItemsVisible = false;

    // The Repair presets, InvoiceItems.txt: item texts (30 characters) and
    // price texts (12 characters) in parallel, padding kept as stored.
    QStringList lstInvoiceItems;
    QStringList lstInvoiceItemsCost;
};
