/*
 * Reads the system group and every entry of a snapshot plan from the current device with
 * asynchronous SNMP requests, filling one snapshot that is handed to OnFinished. Start resets the
 * state and launches up to Jobs entries. Each finished entry passes through EntryDone, which
 * starts the next one, so at most Jobs entry requests run together. Tables are walked one reply
 * per row by Step. Progress, freeing of requests and the final hand-over are posted to the event
 * loop with context_ as receiver, which Cancel replaces to drop whatever is still queued.
 */
#include "snapshot/TvSnapshotTaker.h"

#include "base/ErrorCatalog.h"
#include "base/TvException.h"
#include "snmp/SNMPGlobals.h"
#include "snmp/TvSNMPRequest.h"
#include "values/TvValueText.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <algorithm>

namespace {

// sysDescr, sysObjectID and sysName: which switch a snapshot is of.
TvSNMPVarList SystemList() {
    TvSNMPVarList list;
    list.ItemType = TvSNMPVarList::itScalars;
    list.AddItem("1.3.6.1.2.1.1.1", "sysDescr", synDisplayString, accReadOnly);
    list.AddItem("1.3.6.1.2.1.1.2", "sysObjectID", synObjectId, accReadOnly);
    list.AddItem("1.3.6.1.2.1.1.5", "sysName", synDisplayString, accReadOnly);
    return list;
}

} // namespace

TvSnapshotTaker::TvSnapshotTaker(std::span<const TvSnapshotSource> plan)
    : plan_(plan), context_(std::make_unique<QObject>()) {}

TvSnapshotTaker::~TvSnapshotTaker() {
    Cancel();
}

// Numbers come out in decimal, octets in hex, and addresses and OIDs as text. A varbind that
// cannot be built, or any other type, gives an empty string.
std::string TvSnapshotTaker::RawOf(const TvSNMPVarList& list, int i) {
    TvSnmpValue v;
    try {
        v = list.MakeVarbind(i);
    } catch (const std::exception&) {
        return {};
    }
    switch (v.Type) {
    case TvValueType::Integer:
    case TvValueType::Counter32:
    case TvValueType::Gauge32:
    case TvValueType::TimeTicks:
        return std::to_string(v.Int);
    case TvValueType::Counter64:
        return std::to_string(v.Counter64);
    case TvValueType::OctetString:
    case TvValueType::Opaque:
        return TvValueText::OctetsToHex(v.Octets);
    case TvValueType::IpAddress:
        return TvValueText::IpToText(v.Octets);
    case TvValueType::ObjectId:
        return TvValueText::OidToText(v.Oid);
    default:
        return {};
    }
}

// The loop stops at the shorter of the list and the table, whose end is a definition with a null
// Oid. Scalar groups get index "0". A table row takes its index from the first readable column
// whose current OID extends its base: base 1.2.3 and current 1.2.3.7.1 give "7.1". Kept is tested
// after the index, so an unkept column can still supply it.
TvSnapshotRow TvSnapshotTaker::RowOf(const TvSNMPVarList& list, const TvSnapshotSource& source) {
    TvSnapshotRow row;
    const bool table = source.IsTable();
    row.Index = table ? std::string() : "0";
    for (int i = 0; i < list.Count() && source.Table[i].Oid; ++i) {
        const TvSNMPVarItem& item = list.Item(i);
        if (table && item.Value.IsNotDone())
            continue;
        if (table && row.Index.empty() && list.IsReadable(i)) {
            const std::string base = list.BaseOid(i) + '.';
            if (item.CurrentOid.starts_with(base))
                row.Index = item.CurrentOid.substr(base.size());
        }
        const TvSNMPVarDef& def = source.Table[i];
        if (!TvSnapshotPlan::Kept(def))
            continue;
        row.Values.push_back({def.Oid, def.Label, def.Syntax, def.Access, item.Text(), RawOf(list, i)});
    }
    return row;
}

std::unique_ptr<TvSNMPRequest> TvSnapshotTaker::NewRequest() const {
    auto request = std::make_unique<TvSNMPRequest>();
    if (Configure)
        Configure(*request);
    return request;
}

// Cancel comes first so an earlier run cannot report into the new snapshot. All entries are
// created here, before any request, because the callbacks hold references into that vector. At
// least one job starts even when Jobs is 0, and the closing FinishIfDone covers a run with nothing
// to start.
void TvSnapshotTaker::Start() {
    Cancel();
    snapshot_ = {};
    snapshot_.Address = gSNMPDevice.Address;
    snapshot_.Port = gSNMPDevice.Port;
    snapshot_.Taken = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    for (const TvSnapshotSource& s : plan_) {
        TvSnapshotEntry e;
        e.Name = s.Entry;
        e.Page = s.Page;
        e.Caption = s.Caption;
        e.PageTitle = s.PageTitle;
        e.Table = s.IsTable();
        snapshot_.Entries.push_back(std::move(e));
    }
    ended_.assign(plan_.size(), false);
    running_ = true;
    next_ = 0;
    done_ = 0;
    systemDone_ = false;
    ReadSystem();
    for (std::size_t k = 0; k < std::max<std::size_t>(1, Jobs) && running_; ++k)
        StartNext();
    FinishIfDone();
}

void TvSnapshotTaker::Cancel() {
    running_ = false;
    finishing_ = false;
    // The owner's callbacks never run inside an exchange, so nothing of these is executing now.
    jobs_.clear();
    retired_.clear();
    system_.reset();
    context_ = std::make_unique<QObject>(); // drops every posted call
    progressPosted_ = false;
}

void TvSnapshotTaker::ReadSystem() {
    system_ = NewRequest();
    system_->VarList.Assign(SystemList());
    // On any error the three system texts stay empty; only a timeout gives up on the entries. The
    // request moves to retired_ rather than being destroyed, because this code runs inside its
    // callback.
    const auto done = [this](TvSNMPError& e, TvSNMPVarList& list) {
        if (e.Code == 0) {
            snapshot_.SysDescr = list.Item(0).Text();
            snapshot_.SysObjectID = list.Item(1).Text();
            snapshot_.SysName = list.Item(2).Text();
        }
        systemDone_ = true;
        retired_.push_back(std::move(system_));
        if (e.Code == errTimeout)
            GiveUp(e.Message);
        FinishIfDone();
    };
    // A request that throws before sending counts as ended with empty texts, so the run can still
    // finish.
    try {
        system_->GetAsync(done, true);
    } catch (const TvException&) {
        systemDone_ = true;
    }
}

void TvSnapshotTaker::GiveUp(const std::string& error) {
    // A switch that does not answer at all would cost every table its own timeout: the tables and groups
    // not read yet fail with the system group's error at once. Called from the system group's callback:
    // the tables' requests are not on the stack and go at once.
    jobs_.clear();
    for (std::size_t k = 0; k < snapshot_.Entries.size(); ++k) {
        if (ended_[k])
            continue;
        ended_[k] = true;
        snapshot_.Entries[k].Failed = true;
        snapshot_.Entries[k].Error = error;
        snapshot_.Entries[k].Rows.clear();
    }
    // With next_ at the end StartNext launches nothing, and done_ at Total lets FinishIfDone hand
    // over once the system group has ended.
    next_ = plan_.size();
    done_ = Total();
    PostProgress();
}

void TvSnapshotTaker::StartNext() {
    if (next_ < plan_.size())
        Launch(next_++);
}

void TvSnapshotTaker::Launch(std::size_t entry) {
    auto job = std::make_unique<Job>();
    job->Entry = entry;
    job->Request = NewRequest();
    const TvSnapshotSource& source = plan_[entry];
    job->Request->VarList.Assign(TvSNMPVarList(source.Table, source.ItemType, source.KeyCount));
    job->Request->BulkRowLimit = MaxRows;
    Job* raw = job.get();
    jobs_.push_back(std::move(job));
    Step(raw, true);
}

void TvSnapshotTaker::Step(Job* job, bool first) {
    const TvSnapshotSource& source = plan_[job->Entry];
    TvSnapshotEntry& entry = snapshot_.Entries[job->Entry];
    // Holds the raw job pointer and references into plan_ and snapshot_.Entries. It returns at
    // once once running_ is cleared; every other path ends in EntryDone or another Step.
    const auto reply = [this, job, &source, &entry](TvSNMPError& e, TvSNMPVarList& list) {
        if (!running_)
            return;
        if (e.Code != 0) {
            EntryDone(job, e.Message);
            return;
        }
        if (!source.IsTable()) {
            entry.Rows.push_back(RowOf(list, source));
            EntryDone(job, {});
            return;
        }
        if (e.Finished) {
            EntryDone(job, {});
            return;
        }
        entry.Rows.push_back(RowOf(list, source));
        // With MaxRows 500, the 500th row ends the entry with the row-limit text, and EntryDone
        // then clears its rows, so a table cut short keeps none.
        if (MaxRows > 0 && static_cast<int>(entry.Rows.size()) >= MaxRows) {
            EntryDone(job, CatalogText(errRowLimit, {{"LIMIT", std::to_string(MaxRows)}}));
            return;
        }
        Step(job, false);
    };
    try {
        // first is true only on the call from Launch and false for each later row step.
        job->Request->GetAsync(reply, first);
    } catch (const TvException& ex) {
        EntryDone(job, ex.Message());
    }
}

// The entry is counted before StartNext and FinishIfDone run, so the finish test includes it; a
// failed entry keeps no rows.
void TvSnapshotTaker::EntryDone(Job* job, const std::string& error) {
    TvSnapshotEntry& entry = snapshot_.Entries[job->Entry];
    ended_[job->Entry] = true;
    if (!error.empty()) {
        entry.Failed = true;
        entry.Error = error;
        entry.Rows.clear();
    }
    ++done_;
    Retire(job);
    PostProgress();
    StartNext();
    FinishIfDone();
}

// A job no longer in jobs_, as after GiveUp cleared it, is left alone.
void TvSnapshotTaker::Retire(Job* job) {
    const auto it = std::find_if(jobs_.begin(), jobs_.end(), [job](const auto& j) { return j.get() == job; });
    if (it == jobs_.end())
        return;
    // Called from inside the request's own callback: it is freed once that has returned.
    retired_.push_back(std::move((*it)->Request));
    jobs_.erase(it);
    Post([this] { retired_.clear(); });
}

void TvSnapshotTaker::Post(std::function<void()> call) {
    QTimer::singleShot(0, context_.get(), std::move(call));
}

// At most one progress call is queued at a time, and it reports the counts as they are when it
// runs, so entries ending together give one call.
void TvSnapshotTaker::PostProgress() {
    if (progressPosted_ || !OnProgress)
        return;
    progressPosted_ = true;
    Post([this] {
        progressPosted_ = false;
        if (OnProgress)
            OnProgress(done_, Total());
    });
}

// finishing_ keeps a second hand-over from being queued before the first has run.
void TvSnapshotTaker::FinishIfDone() {
    if (!running_ || finishing_ || done_ < Total() || !systemDone_)
        return;
    // Running until the owner has the snapshot: a wait for the end sees it handed over.
    finishing_ = true;
    Post([this] {
        running_ = false;
        finishing_ = false;
        retired_.clear();
        if (OnFinished)
            OnFinished(snapshot_);
    });
}
