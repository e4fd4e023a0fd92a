#include "foundation/ChangeKinds.h"

#include "foundation/BookingJournal.h"
#include "foundation/CustomerFileStore.h"
#include "foundation/HistoryPurge.h"
#include "foundation/SlipRemoval.h"
#include "foundation/TeamDeletion.h"

namespace ChangeKinds {

QHash<QString, ChangeJournal::Finisher> All()
{
    return {
        {BookingJournal::kKind, BookingJournal::Repair},
        {SlipRemoval::kKind, SlipRemoval::Repair},
        {CustomerFileStore::kAddKind, CustomerFileStore::RepairAdd},
        {CustomerFileStore::kDeleteKind, CustomerFileStore::RepairDelete},
        {TeamDeletion::kKind, TeamDeletion::Repair},
        {HistoryPurge::kKind, HistoryPurge::Repair},
    };
}

} // namespace ChangeKinds
