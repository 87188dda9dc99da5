/*
 * A window that lists an agent's MD5 key table and lets the user refresh, add, edit or delete
 * rows. It is registered under a menu name and opened for the connection's agent address. One
 * TvSNMPRequest2Edits binding drives both the list view and the fields of an owned TMd5EditForm,
 * so selecting a row fills the dialog and the dialog's Set writes that row. Add and Edit set the
 * dialog's mode and run it modally. Delete writes only the status column with "destroy". Key
 * material is cleared from the dialog, the list model and the var list when the window closes.
 */
#include "windows/TMd5InformationForm.h"

#include "binding/TvListViewModel.h"
#include "binding/TvSNMPRequest2Edits.h"
#include "catalog/SecurityWindowTables.h"
#include "catalog/TvMenuTree.h"
#include "guibase/TvMessageBox.h"
#include "guibase/TvText.h"
#include "guibase/TvWindowHost.h"
#include "guibase/TvWindowRegistry.h"
#include "windows/TMd5EditForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The registration runs during static initialisation; the result is kept in a bool only so that
// the call is made.
const bool TMd5InformationFormRegistered =
    TvWindowRegistry::Register("TMd5InformationForm", [](TvWindowHost& host, const TvMenuNode& entry) {
        const QString address = FromBytes(host.Connection().AgentIP);
        TvDedicatedWindow::Open<TMd5InformationForm>(host, entry, address);
    });

} // namespace

TMd5InformationForm::TMd5InformationForm(QWidget* parent, const QString& address)
    : TvDedicatedWindow(parent, "TMd5InformationForm"), address_(address) {
    ListView1 = new QTreeView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // Once the status memo holds 1000 lines, the oldest ones are dropped.
    Memo1->setMaximumBlockCount(1000);
    GetButton = new QPushButton(QStringLiteral("Refresh"), this);
    GetButton->setObjectName(QStringLiteral("GetButton"));
    AddButton = new QPushButton(QStringLiteral("Add"), this);
    AddButton->setObjectName(QStringLiteral("AddButton"));
    EditButton = new QPushButton(QStringLiteral("Edit"), this);
    EditButton->setObjectName(QStringLiteral("EditButton"));
    DeleteButton = new QPushButton(QStringLiteral("Delete"), this);
    DeleteButton->setObjectName(QStringLiteral("DeleteButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(GetButton);
    buttons->addWidget(AddButton);
    buttons->addWidget(EditButton);
    buttons->addWidget(DeleteButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListView1, 3);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
    QWidget::setTabOrder(ListView1, Memo1);
    QWidget::setTabOrder(Memo1, GetButton);
    QWidget::setTabOrder(GetButton, AddButton);
    QWidget::setTabOrder(AddButton, EditButton);
    QWidget::setTabOrder(EditButton, DeleteButton);
    resize(460, 360);

    // Edit stays disabled until a row is selected.
    EditButton->setEnabled(false);
    // The dialog is a child of this window, so Qt deletes it with the window unless Closing does
    // it first.
    editForm_ = new TMd5EditForm(this);
    editForm_->setWindowModality(Qt::WindowModal); // holds this window only

    binding_ = std::make_unique<TvSNMPRequest2Edits>(this);
    binding_->Request.VarList = TvSNMPVarList(tblMd5Keys, TvSNMPVarList::itTable, 1);
    binding_->Asynchronous = true;
    binding_->SetConstraintOwner(editForm_);
    binding_->BindListView(ListView1, false);
    ListView1->header()->setSectionResizeMode(QHeaderView::Stretch);
    binding_->BindEdits(md5KeyId, QStringLiteral("%i{n1x255}"), editForm_->KeyIDEdit);
    binding_->BindEdits(md5Key, QStringLiteral("%s{l16}"), editForm_->KeyEdit);
    binding_->BindComboBox(md5Status, editForm_->ComboBox1);
    binding_->SetStatusTarget(Memo1);
    Watch(*binding_);
    GateWhileBusy({GetButton, AddButton, EditButton, DeleteButton});
    // Edit follows the selection: enabled while a row is selected, disabled when it is cleared.
    binding_->ListViewSelectHandler = [this](QTreeView*, int row, bool selected) {
        ListView1Select(row, selected);
    };
    // The callback reads the list model at the moment Set is pressed, so the check sees the key
    // IDs from the last read.
    editForm_->Attach(
        binding_.get(), [this] { return ListedKeyIds(); }, address_);

    connect(GetButton, &QPushButton::clicked, this, &TMd5InformationForm::GetButtonClick);
    connect(AddButton, &QPushButton::clicked, this, &TMd5InformationForm::AddButtonClick);
    connect(EditButton, &QPushButton::clicked, this, &TMd5InformationForm::EditButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TMd5InformationForm::DeleteButtonClick);
    // A double-click on a real row acts like the Edit button.
    connect(ListView1, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            EditButtonClick();
    });

    // The table is read as soon as the window is built.
    Read();
}

// Qt deletes child widgets only after binding_ is destroyed, so the dialog is detached here and
// its own destructor does not use the binding.
TMd5InformationForm::~TMd5InformationForm() {
    ClearSecrets();
    if (editForm_)
        editForm_->Attach(nullptr, {}, address_);
}

void TMd5InformationForm::Read() {
    // Idle returns false while a request is still busy, and nothing is sent.
    if (!Idle(TvSNMPRequest2Controls::opGet))
        return;
    try {
        binding_->Get();
    } catch (const std::exception& e) {
        Report(TvSNMPRequest2Controls::opGet, e.what());
    }
}

void TMd5InformationForm::UpdateActions() {
    EditButton->setEnabled(binding_->SelectedRow() >= 0);
}

// The result holds the key ID column of every listed row, in list order. It is empty when there is
// no binding or no model yet.
std::vector<std::string> TMd5InformationForm::ListedKeyIds() const {
    std::vector<std::string> ids;
    if (const TvListViewModel* model = binding_ ? binding_->ListModel() : nullptr)
        for (int row = 0; row < model->RowCount(); ++row)
            ids.push_back(ToBytes(model->Cell(row, md5KeyId)));
    return ids;
}

void TMd5InformationForm::ListView1Select(int /*row*/, bool selected) {
    EditButton->setEnabled(selected);
}

void TMd5InformationForm::GetButtonClick() {
    Read();
    // The list is being reread, so the old selection no longer enables Edit.
    EditButton->setEnabled(false);
}

void TMd5InformationForm::EditButtonClick() {
    const int row = binding_->SelectedRow();
    // A negative row means nothing is selected. editForm_ is null once Closing has run.
    if (row < 0 || !editForm_ || !Idle(TvSNMPRequest2Controls::opSet))
        return;
    // The dialog forgets the key each time it closes: show the selected row again.
    try {
        binding_->SelectItem(ListView1, row, true);
    } catch (const std::exception& e) {
        // A failed refill is reported, but the dialog still opens with whatever its fields hold.
        Report(TvSNMPRequest2Controls::opGet, e.what());
    }
    // The mode must be set before exec, because the dialog's show handler reads it to reset the
    // fields.
    editForm_->SetMode(TMd5EditForm::Mode::Edit);
    editForm_->setWindowTitle(QStringLiteral("MD5 Information Table: ") + address_);
    // exec blocks until the dialog closes; its hide handler has already cleared the key by the
    // time Edit is disabled.
    editForm_->exec();
    EditButton->setEnabled(false);
}

void TMd5InformationForm::AddButtonClick() {
    if (!editForm_ || !Idle(TvSNMPRequest2Controls::opSet))
        return;
    editForm_->SetMode(TMd5EditForm::Mode::Add);
    editForm_->setWindowTitle(QStringLiteral("MD5 Information Table: ") + address_ + QStringLiteral("(Add)"));
    editForm_->exec();
    EditButton->setEnabled(false);
}

void TMd5InformationForm::DeleteButtonClick() {
    const int row = binding_->SelectedRow();
    // No selected row, or the dialog is already gone: a warning is shown and nothing is written.
    if (row < 0 || !editForm_) {
        TvMessageBox::Warning(this, QStringLiteral("Choose the item first."));
        DeleteButton->setFocus();
        EditButton->setEnabled(false);
        return;
    }
    if (!Idle(TvSNMPRequest2Controls::opSet))
        return;
    // The key ID shown in the question comes from the selected row's key ID column.
    const QString keyId = binding_->ListModel()->Cell(row, md5KeyId);
    if (!TvMessageBox::YesNo(this, QStringLiteral("Are you sure to delete ?\nMD5 key ID: ") + keyId,
                             QStringLiteral("Delete")))
        return;
    try {
        // The dialog's fields follow the selection; the row status alone removes the row.
        binding_->SelectItem(ListView1, row, true);
        editForm_->ComboBox1->setCurrentIndex(editForm_->ComboBox1->findText(QStringLiteral("destroy")));
        // Only the status variable is sent, so the key and key ID fields are not written.
        binding_->Set(true, true, {md5Status});
    } catch (const std::exception& e) {
        Report(TvSNMPRequest2Controls::opSet, e.what());
    }
    // Selecting the row put its key into the dialog, so it is cleared again here.
    editForm_->ClearSecrets();
    EditButton->setEnabled(false);
}

// The list model is cleared along with the dialog and every var-list value, so the window shows no
// rows afterwards.
void TMd5InformationForm::ClearSecrets() {
    if (editForm_)
        editForm_->ClearSecrets();
    if (!binding_)
        return;
    if (TvListViewModel* model = binding_->ListModel())
        model->Clear();
    TvSNMPVarList& list = binding_->Request.VarList;
    for (int i = 0; i < list.Count(); ++i)
        list.Item(i).Value.Wipe();
}

// The dialog is detached before it is deleted, and editForm_ is set to null, so the destructor and
// any later click skip it.
void TMd5InformationForm::Closing() {
    // Nothing of the keys is left once the window is closed.
    ClearSecrets();
    if (editForm_)
        editForm_->Attach(nullptr, {}, address_);
    delete editForm_;
    editForm_ = nullptr;
}
