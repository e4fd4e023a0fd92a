#pragma once

#include "scheduling/frmCallRecord.h"
#include "support/UserInput.h"

#include <QTableView>

// A row of the slip browser's list clicked as a person does: when the record
// is on view instead, the list is brought up from the view menu first.
inline bool clickSummaryRow(frmCallRecord& form, int row)
{
    if (!form.fgSummary->isVisibleTo(&form) && !UserInput::chooseMenu(form.mnuView))
        return false;
    return UserInput::clickRow(form.fgSummary, row);
}
