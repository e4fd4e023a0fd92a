/*
 * Builds the lookup table from each journaled change kind's key to its repair routine and its
 * guard routine, one pair per kind.
 */
#include "foundation/ChangeKinds.h"

#include "foundation/BookingJournal.h"
#include "foundation/CustomerFileStore.h"
#include "foundation/HistoryPurge.h"
#include "foundation/SlipRemoval.h"
#include "foundation/TeamDeletion.h"

namespace ChangeKinds {

QHash<QString, ChangeJournal::Kind> All()
{
    // Both customer-file kinds share this guard, which ignores the entry and always answers the
    // whole set of customer files.
    const auto customerFiles = [](const ChangeJournal::Entry&) {
        return CustomerFileStore::Files();
    };
    // Team deletion alone is given an empty guard.
    return {
        {BookingJournal::kKind, {BookingJournal::Repair, BookingJournal::Guards}},
        {SlipRemoval::kKind, {SlipRemoval::Repair, SlipRemoval::Guards}},
        {CustomerFileStore::kAddKind, {CustomerFileStore::RepairAdd, customerFiles}},
        {CustomerFileStore::kDeleteKind, {CustomerFileStore::RepairDelete, customerFiles}},
        {TeamDeletion::kKind, {TeamDeletion::Repair, {}}},
        {HistoryPurge::kKind, {HistoryPurge::Repair, HistoryPurge::Guards}},
    };
}

} // namespace ChangeKinds
