/*
 * Decides which differences between a snapshot and the switch can be written back, and builds what
 * the write needs. Refusal gives the reason a difference is left out, and Writes sets each
 * remaining instance to its old value. Disruptive warns before writing, and NotTaken checks a
 * read-back of that list by position.
 */
#include "snapshot/TvSnapshotRestore.h"

#include "catalog/TvDisruptiveWrites.h"
#include "catalog/TvSecretVars.h"
#include "snapshot/TvSnapshotPlan.h"

#include <strings.h>

namespace {

// Finds the catalog definition of a difference's column through its snapshot entry; null when the
// entry or the column is not in the plan.
const TvSNMPVarDef* Column(const TvSnapshotDifference& d) {
    const TvSnapshotSource* source = TvSnapshotPlan::Find(d.EntryKey);
    return source ? TvSnapshotPlan::Column(*source, d.Oid) : nullptr;
}

// Row "0" marks a scalar group and is left out: label "Speed", entry "Ports", row "3" gives "Speed
// (Ports, row 3)", while row "0" gives "Speed (Ports)".
std::string Named(const TvSnapshotDifference& d) {
    return d.Label + " (" + d.Entry + (d.Row == "0" ? "" : ", row " + d.Row) + ")";
}

} // namespace

// The checks run in order and the first that fails names the reason; an empty result means none
// failed. Index columns are refused even when writable.
std::string TvSnapshotRestore::Refusal(const TvSnapshotDifference& d) {
    if (d.What != TvSnapshotDifference::Changed)
        return "rows are not created or deleted here";
    const TvSNMPVarDef* def = Column(d);
    if (!def)
        return "not a variable of the catalog";
    if ((def->Access & accWrite) == 0 || (def->Access & accIndex) != 0)
        return "not writable";
    if (TvSecretVars::Find(def->Oid))
        return "a secret";
    if (d.Old == "(absent)" || d.New == "(absent)")
        return "not held on both sides";
    return {};
}

TvSNMPVarList TvSnapshotRestore::Writes(const std::vector<TvSnapshotDifference>& diffs) {
    TvSNMPVarList list;
    list.ItemType = TvSNMPVarList::itInstance;
    list.Name = "Restore";
    for (const TvSnapshotDifference& d : diffs) {
        const TvSNMPVarDef* def = Column(d);
        if (!def || !Restorable(d))
            continue;
        list.AddItem(d.Instance(), def->Label, def->Syntax, accReadWrite, def->Options);
        list.Item(list.Count() - 1).SetText(d.Old);
    }
    return list;
}

std::vector<std::string> TvSnapshotRestore::Disruptive(const std::vector<TvSnapshotDifference>& diffs) {
    std::vector<std::string> out;
    // Only a column with a disruptive entry that would be written is warned of, and not when its
    // old value is the entry's harmless value, compared without case.
    for (const TvSnapshotDifference& d : diffs)
        if (const TvDisruptiveVar* v = TvDisruptiveWrites::Find(d.Oid);
            v && Restorable(d) && !(v->Harmless && strcasecmp(v->Harmless, d.Old.c_str()) == 0))
            out.push_back(Named(d) + ": writing it " + v->Effect);
    return out;
}

// Skips the same differences Writes skips, so the i-th item read back belongs to the i-th
// difference written. A shorter read-back ends the check, and values compare without case.
std::vector<std::string> TvSnapshotRestore::NotTaken(const std::vector<TvSnapshotDifference>& diffs,
                                                     const TvSNMPVarList& readBack) {
    std::vector<std::string> out;
    int i = 0;
    for (const TvSnapshotDifference& d : diffs) {
        if (!Restorable(d) || !Column(d))
            continue;
        if (i >= readBack.Count())
            break;
        const std::string now = readBack.Item(i++).Text();
        if (strcasecmp(now.c_str(), d.Old.c_str()) != 0)
            out.push_back(Named(d) + ": wanted " + d.Old + ", reads " + now);
    }
    return out;
}
