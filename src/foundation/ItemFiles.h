#pragma once

#include "foundation/Currency.h"

#include <QList>
#include <QString>

#include <optional>

class Program;

// The item and service files of the program folder, read into the shared item
// catalogue (Program::items()) and the preset prices of the shared variables.
//
// Loaders keep every record they find, without a limit on their number; a
// truncated last record reads its missing bytes as blanks and zeros, and a
// price text that is not an amount reads as 0 with its entry kept. Savers
// replace their file crash-safely and answer false, leaving the file as it
// was, when it could not be written or a value does not fit its field.
namespace DarivadiradUniqueRoutines {

// The Service Order invoice has room for this many services and this many
// items.
inline constexpr int kMaxServiceOrderSelections = 8;

// The price lists and presets in the order the setup loads them:
// SizeItemPriceArray, LoadAdditionalItems, LoadCustomItems, LoadInvoiceItems,
// LoadServices, LoadCurrentServices, LoadCurrentItems.
void LoadItemCatalogue(Program& program);

// Empties the item list and its prices (and forgets whether
// VNInventoriedItems.txt was found), ready for LoadAdditionalItems and
// LoadCustomItems.
void SizeItemPriceArray(Program& program);
// VNInventoriedItems.txt: the inventoried items, replacing the whole item
// list (and the custom items after them, which LoadCustomItems adds again).
// A missing file changes nothing.
void LoadAdditionalItems(Program& program);
// CustomItems.txt: the custom items after the inventoried ones, replacing
// the custom items loaded before, so the list never holds them twice. A
// missing file changes nothing.
void LoadCustomItems(Program& program);
// InvoiceItems.txt: the Repair presets, texts with their padding; the lists
// are emptied first, also when the file is missing. gRecCount gets the
// number of records.
void LoadInvoiceItems(Program& program);
// Services.txt. A missing file changes nothing.
void LoadServices(Program& program);
// CurrentServices.txt and CurrentItems.txt with gCurServicePrice and
// gCurItemPrice. A missing file changes nothing; a present one makes the
// setup show the presets.
void LoadCurrentServices(Program& program);
void LoadCurrentItems(Program& program);

// InvoiceItems.txt from the Repair presets, each text cut or padded to its
// field. An empty list leaves no file (nor a backup copy of it). A price text
// too long for its field is written without thousands separators, and the
// save refused when it still does not fit.
bool SaveInvoiceItems(Program& program);
// Deletes CurrentItems.txt and CurrentServices.txt with their backup copies
// and empties the presets. False when a file stays.
bool DeleteCurrentSelections(Program& program);
// CurrentServices.txt from the chosen entries of lstServices (0-based
// positions; written in list order) with their prices as currency text.
// Nothing chosen writes an empty file. Refused when more than
// kMaxServiceOrderSelections are chosen, a position is not in the list or a
// price text does not fit.
bool SaveCurrentServices(Program& program, const QList<int>& selected);
// CurrentItems.txt from the chosen entries of lstItems, each price rounded to
// the cent as its currency text shows it. Refused as SaveCurrentServices.
bool SaveCurrentItems(Program& program, const QList<int>& selected);

// A price text of the item files as an amount; 0 when it is not one.
Currency PriceFromText(const QString& text);
// The text as it fits a field of that width: unchanged when it fits, without
// thousands separators when only that fits, nullopt when neither fits.
std::optional<QString> FitPriceText(const QString& text, int width);

} // namespace DarivadiradUniqueRoutines
