/*
 * Runs the reads and writes of one request for a window's controls. Get and Set run either
 * synchronously, in a loop over the request's steps, or asynchronously, chaining callbacks that
 * are wrapped by Guarded so a destroyed binding ignores late replies. Both call the steps
 * BeforeGet/ReceiveOne/AfterGet and BeforeSet/ControlsToValues/AfterSet, which a derived binding
 * fills in. Busy follows each operation, and OnBusyChanged is told of each change. Results go to a
 * status target (a text memo, status bar or panel) as a formatted line chosen by LastOperation, or
 * to a message box. known_ holds the scalar values last read or written, so Differing can tell
 * which items the operator changed.
 */
#include "binding/TvSNMPRequest2Controls.h"

#include "base/ErrorCatalog.h"
#include "base/TvException.h"
#include "binding/TvStatusPanel.h"
#include "guibase/TvMessageBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTime>

#include <algorithm>
#include <cstdio>

namespace {

// Every occurrence, left to right; inserted text is not searched again.
void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    // The search restarts after the inserted value, so a value that contains the placeholder is
    // not replaced again. Example: "[X]" replaced by "[X][X]" ends after one pass.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

QString ProgramFileName() {
    // The caption of the message boxes Report shows.
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

} // namespace

TvSNMPRequest2Controls::TvSNMPRequest2Controls(QWidget* owner) : Owner(owner) {}

TvSNMPRequest2Controls::~TvSNMPRequest2Controls() {
    // The callback is dropped first so nothing is called during teardown; resetting alive_ expires
    // every weak copy handed out, so guarded replies that still arrive do nothing.
    OnBusyChanged = {};
    alive_.reset();
    Request.Enabled = false;
    Request.CancelAll();
}

void TvSNMPRequest2Controls::SetBusy(bool busy) {
    // OnBusyChanged is called only on a real change, so repeated SetBusy(false) on the error paths
    // does not call it twice.
    if (Busy == busy)
        return;
    Busy = busy;
    if (OnBusyChanged)
        OnBusyChanged(busy);
}

void TvSNMPRequest2Controls::Cancel() {
    Request.CancelAll();
    SetBusy(false);
}

bool TvSNMPRequest2Controls::Writing(int index) const {
    // With no collecting write, or an empty item list, every item counts as written; otherwise
    // only the listed indices do. writing_ is set only while Set runs ControlsToValues.
    return !writing_ || writing_->empty() ||
           std::find(writing_->begin(), writing_->end(), index) != writing_->end();
}

void TvSNMPRequest2Controls::SetStatusTarget(QPlainTextEdit* memo) {
    statusTarget_ = memo;
}
void TvSNMPRequest2Controls::SetStatusTarget(QStatusBar* bar) {
    statusTarget_ = bar;
}
void TvSNMPRequest2Controls::SetStatusTarget(TvStatusPanel* panel) {
    statusTarget_ = panel;
}

bool TvSNMPRequest2Controls::IsTable() const {
    // Both table kinds read many rows per Get; every other kind reads a single set of values.
    return Request.VarList.ItemType == TvSNMPVarList::itTable ||
           Request.VarList.ItemType == TvSNMPVarList::itTableRows;
}

TvSNMPRequest::Callback
TvSNMPRequest2Controls::Guarded(void (TvSNMPRequest2Controls::*handler)(TvSNMPError&)) {
    // The lambda captures only a weak copy, so after the binding is destroyed the handler is
    // skipped instead of being called on a dead `this`.
    std::weak_ptr<int> alive = alive_;
    return [this, alive, handler](TvSNMPError& reply, TvSNMPVarList&) {
        if (!alive.expired())
            (this->*handler)(reply);
    };
}

void TvSNMPRequest2Controls::Get() {
    LastOperation = opGet;
    BeforeGet();
    // ReceivedCount counts only the rows the row filter accepted; rows it refuses do not use up
    // MaxRows.
    ReceivedCount = 0;
    SetBusy(true);
    if (!Asynchronous) {
        // ReceiveOne may let window messages run, and one of them may destroy this binding.
        const std::weak_ptr<int> alive = alive_;
        try {
            if (IsTable()) {
                Request.BulkRowLimit = MaxRows;
                // first is true only for the opening step; the loop ends when GetStep returns
                // false or the row limit is reached.
                for (bool first = true; !RowLimitReached() && Request.GetStep(first); first = false) {
                    // Each step asks for the rows still allowed. Example: MaxRows 100 with 30
                    // received gives 70; MaxRows 0 gives 0.
                    Request.BulkRowLimit = MaxRows > 0 ? MaxRows - ReceivedCount : 0;
                    if (Request.AcceptRowFilter()) {
                        ReceiveOne();
                        // The binding is gone, so return without touching any member, Busy
                        // included.
                        if (alive.expired())
                            return;
                        ++ReceivedCount;
                    }
                }
            } else {
                Request.GetStep(true);
                if (Request.AcceptRowFilter()) {
                    ReceiveOne();
                    if (alive.expired())
                        return;
                    ++ReceivedCount;
                }
            }
            RememberRead();
            AfterGet();
        } catch (...) {
            SetBusy(false);
            throw;
        }
        SetBusy(false);
        // A synchronous read reports to the status target only; OnGetDone is not called on this
        // path.
        if (statusTarget_)
            ShowStatus(RowLimitReached() ? CatalogText(errRowLimit, {{"LIMIT", std::to_string(MaxRows)}})
                                         : CatalogText(0));
        return;
    }
    // A disabled request sends nothing: Busy goes back to false, and no callback follows.
    if (!Request.Enabled) {
        SetBusy(false);
        return;
    }
    try {
        Request.BulkRowLimit = IsTable() ? MaxRows : 0;
        // true marks the opening step; each later reply asks for the next step with false.
        Request.GetAsync(Guarded(&TvSNMPRequest2Controls::ReadReply), true);
    } catch (...) {
        SetBusy(false);
        throw;
    }
}

void TvSNMPRequest2Controls::ReadReply(TvSNMPError& reply) {
    if (reply.Code != 0) {
        // Busy is cleared before GetFailed and OnGetDone, so they see the binding idle.
        SetBusy(false);
        GetFailed(reply);
        if (OnGetDone)
            OnGetDone(*this, reply);
        return;
    }
    // Exceptions must not unwind into the event pump: they end the read here.
    try {
        // A finished table reply carries no row; it only ends the read.
        if (IsTable() && reply.Finished) {
            FinishGet(reply);
            return;
        }
        if (Request.AcceptRowFilter()) {
            const std::weak_ptr<int> alive = alive_;
            ReceiveOne();
            if (alive.expired())
                return;
            ++ReceivedCount;
        }
        if (RowLimitReached()) {
            StopAtRowLimit(reply);
            return;
        }
        // Each table reply asks for the next step, until the walk finishes, the row limit is
        // reached or the request is disabled.
        if (IsTable() && Request.Enabled) {
            Request.BulkRowLimit = MaxRows > 0 ? MaxRows - ReceivedCount : 0;
            Request.GetAsync(Guarded(&TvSNMPRequest2Controls::ReadReply), false);
            return;
        }
        // A scalar read is complete after one reply.
        FinishGet(reply);
    } catch (const TvException& e) {
        ProcessingFailed(opGet, e.Message());
    } catch (const std::exception& e) {
        ProcessingFailed(opGet, e.what());
    }
}

void TvSNMPRequest2Controls::StopAtRowLimit(TvSNMPError& reply) {
    AfterGet();
    SetBusy(false);
    // The successful reply is turned into a finished errRowLimit reply, so OnGetDone can tell a
    // read cut short from a complete one.
    reply.Code = errRowLimit;
    reply.Message = CatalogText(errRowLimit, {{"LIMIT", std::to_string(MaxRows)}});
    reply.Finished = true;
    LastOperation = opGet;
    Report(reply.Message);
    if (OnGetDone)
        OnGetDone(*this, reply);
}

void TvSNMPRequest2Controls::RememberRead() {
    // Tables keep no known values: their rows live in the list.
    if (IsTable())
        return;
    known_.clear();
    for (int i = 0; i < Request.VarList.Count(); ++i)
        known_.push_back(Request.VarList.Item(i).Text());
}

// After a write, known_ takes the values sent, so the next Differing compares against what the
// switch now holds.
void TvSNMPRequest2Controls::Written() {
    if (IsTable())
        return;
    for (const auto& [i, value] : sent_)
        if (static_cast<size_t>(i) < known_.size())
            known_[static_cast<size_t>(i)] = value;
}

std::vector<int> TvSNMPRequest2Controls::Differing(const std::vector<int>& items) const {
    std::vector<int> changed;
    for (int i : items) {
        const auto at = static_cast<size_t>(i);
        // An index beyond known_ counts as changed; before any read, every item differs.
        if (at >= known_.size() || known_[at] != Request.VarList.Item(i).Text())
            changed.push_back(i);
    }
    return changed;
}

void TvSNMPRequest2Controls::FinishGet(TvSNMPError& reply) {
    RememberRead();
    AfterGet();
    SetBusy(false);
    if (statusTarget_) {
        LastOperation = opGet;
        ShowStatus(CatalogText(0));
    }
    if (OnGetDone)
        OnGetDone(*this, reply);
}

void TvSNMPRequest2Controls::Set(bool refreshAfter, bool collect) {
    // An empty item list writes every writable item.
    Set(refreshAfter, collect, std::vector<int>{});
}

void TvSNMPRequest2Controls::Set(bool refreshAfter, bool collect, const std::vector<int>& items,
                                 const std::vector<std::string>& values, const std::string& undoOf) {
    LastOperation = opSet;
    RefreshAfterSet = refreshAfter;
    BeforeSet();
    if (collect) {
        // items outlives the ControlsToValues call; writing_ is reset on every path, so Writing
        // never reads it after Set returns.
        writing_ = &items;
        try {
            ControlsToValues();
        } catch (...) {
            writing_ = nullptr;
            throw;
        }
        writing_ = nullptr;
    }
    std::string include;
    // The indices joined by commas, e.g. {1, 4, 7} gives "1,4,7"; an empty list gives "".
    for (int i : items)
        include += (include.empty() ? "" : ",") + std::to_string(i);
    // What the switch will have once it takes the write.
    sent_.clear();
    const TvSNMPVarList& list = Request.VarList;
    for (int i = 0; i < list.Count(); ++i) {
        const auto at = std::find(items.begin(), items.end(), i);
        // With items, a listed index takes values[k] where it exists, otherwise its item text:
        // items {2, 5} and values {"a"} send "a" for 2 and item 5's text. Without items, every
        // writable item sends its text.
        if (items.empty() ? list.IsWritable(i) : at != items.end()) {
            const auto k = static_cast<size_t>(at - items.begin());
            sent_.emplace_back(i, !items.empty() && k < values.size() ? values[k] : list.Item(i).Text());
        }
    }
    // The source is filled once from the owner window's title, or its object name when the title
    // is empty, and only while it is still empty.
    if (Request.Source.empty() && Owner) {
        const QWidget* window = Owner->window();
        Request.Source =
            ToBytes(!window->windowTitle().isEmpty() ? window->windowTitle() : window->objectName());
    }
    TvWriteContext context;
    // KnownValues is the step a derived binding may override, here the values the write starts
    // from.
    context.Known = KnownValues();
    context.UndoOf = undoOf;
    SetBusy(true);
    if (!Asynchronous) {
        try {
            Request.Set(include, values, context);
            Written();
            AfterSet();
        } catch (...) {
            SetBusy(false);
            throw;
        }
        SetBusy(false);
        if (statusTarget_)
            ShowStatus(CatalogText(0));
        // A table write reads the table again when asked, so the list shows what the switch now
        // holds.
        if (IsTable() && RefreshAfterSet)
            Get();
        return;
    }
    if (!Request.Enabled) {
        SetBusy(false);
        return;
    }
    try {
        Request.SetAsync(Guarded(&TvSNMPRequest2Controls::WriteReply), include, values, context);
    } catch (...) {
        SetBusy(false);
        throw;
    }
}

void TvSNMPRequest2Controls::WriteReply(TvSNMPError& reply) {
    if (reply.Code != 0) {
        SetBusy(false);
        SetFailed(reply);
        if (OnSetDone)
            OnSetDone(*this, reply);
        return;
    }
    try {
        // A failing AfterSet is reported as a failed write: known_ is not updated and OnSetDone is
        // not called.
        AfterSet();
    } catch (const std::exception& e) {
        ProcessingFailed(opSet, e.what());
        return;
    }
    Written();
    SetBusy(false);
    LastOperation = opSet;
    if (statusTarget_)
        ShowStatus(CatalogText(0));
    if (OnSetDone)
        OnSetDone(*this, reply);
    if (IsTable() && RefreshAfterSet) {
        // Exceptions from the follow-up read must not leave this callback, so they are reported as
        // read failures.
        try {
            Get();
        } catch (const std::exception& e) {
            ProcessingFailed(opGet, e.what());
        }
    }
}

void TvSNMPRequest2Controls::ProcessingFailed(Operation operation, const std::string& message) {
    SetBusy(false);
    // LastOperation picks the status form, so it is set before Report.
    LastOperation = operation;
    Report(message);
}

void TvSNMPRequest2Controls::GetFailed(TvSNMPError& reply) {
    LastOperation = opGet;
    Report(reply.Message);
}

void TvSNMPRequest2Controls::SetFailed(TvSNMPError& reply) {
    LastOperation = opSet;
    Report(reply.Message);
}

void TvSNMPRequest2Controls::Report(const std::string& message) {
    // Without a status target, each message becomes a message box captioned with the program file
    // name.
    if (statusTarget_)
        ShowStatus(message);
    else
        TvMessageBox::Information(Owner, FromBytes(message), ProgramFileName());
}

std::string TvSNMPRequest2Controls::StatusTime() {
    const QTime now = QTime::currentTime();
    // A 12-hour clock: hour 0 shows as 12 am and hour 13 as 1 pm; the am and pm words come from
    // the system locale.
    const int hour = now.hour() % 12 == 0 ? 12 : now.hour() % 12;
    const QLocale locale = QLocale::system();
    char buf[16];
    // "hh:mm:ss " needs 10 bytes with the terminator, so 16 suffices.
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d ", hour, now.minute(), now.second());
    return buf + ToBytes(now.hour() < 12 ? locale.amText() : locale.pmText());
}

std::string TvSNMPRequest2Controls::FormatStatus(const std::string& form, const std::string& name,
                                                 const std::string& text, const std::string& time) {
    std::string t = form;
    const size_t error = t.find("[ERROR]");
    const size_t varlist = t.find("[VARLIST]");
    if (name.empty()) {
        // Drops everything from just after "[ERROR]" to the end of "[VARLIST]" (" Request:[VARLIST]").
        if (error != std::string::npos && varlist != std::string::npos && varlist > error)
            t.erase(error + 7, varlist + 9 - (error + 7));
    } else {
        ReplaceAll(t, "[VARLIST]", name);
    }
    // The placeholders are filled in the order list name, error text, time.
    ReplaceAll(t, "[ERROR]", text);
    ReplaceAll(t, "[TIME]", time);
    return t;
}

void TvSNMPRequest2Controls::ShowStatus(Operation operation, const std::string& text) {
    LastOperation = operation;
    ShowStatus(text);
}

void TvSNMPRequest2Controls::ShowStatus(const std::string& text) {
    if (!statusTarget_)
        return;
    const std::string line =
        FormatStatus(gSnmpMsgTable.Text(LastOperation), Request.VarList.Name, text, StatusTime());
    const QString q = FromBytes(line);
    // The memo keeps a history by appending each line; the status bar and the panel show only the
    // latest line.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(statusTarget_.data()))
        memo->appendPlainText(q);
    else if (auto* bar = qobject_cast<QStatusBar*>(statusTarget_.data()))
        bar->showMessage(q);
    else if (auto* panel = qobject_cast<TvStatusPanel*>(statusTarget_.data()))
        panel->setText(q);
}
