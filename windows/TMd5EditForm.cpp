/*
 * A modal dialog for adding or editing one MD5 key row: key ID, key and status. Attach must be
 * called first; it supplies the request binding, a callback that lists the key IDs already shown,
 * and the address used in the title. Each show resets the fields for the current mode. Set checks
 * the typed entry with TvMd5KeyCheck and, if it passes, sends the binding's Set request. Each
 * hide, whether by Set, Close or Escape, clears the key from the edit box and from the binding's
 * variable list.
 */
#include "windows/TMd5EditForm.h"
#include "guibase/TvFormRows.h"

#include "binding/TvDedicatedWindow.h"
#include "binding/TvSNMPRequest2Edits.h"
#include "catalog/SecurityWindowTables.h"
#include "guibase/TvMessageBox.h"
#include "guibase/TvText.h"
#include "values/TvMd5KeyCheck.h"
#include "values/TvSecret.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TMd5EditForm::TMd5EditForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TMd5EditForm"));
    KeyIDEdit = new QLineEdit(this);
    KeyIDEdit->setObjectName(QStringLiteral("KeyIDEdit"));
    KeyEdit = new QLineEdit(this);
    KeyEdit->setObjectName(QStringLiteral("KeyEdit"));
    KeyEdit->setPlaceholderText(QStringLiteral("1 to 16 ASCII characters"));
    // The key is shown as typed, but never offered to other programs or kept for undo after closing.
    KeyEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    SetButton = new QPushButton(QStringLiteral("Set"), this);
    SetButton->setObjectName(QStringLiteral("SetButton"));
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));

    auto* form = new QFormLayout;
    AddLabelledRow(form, QStringLiteral("Key ID [1..255]"), KeyIDEdit);
    AddLabelledRow(form, QStringLiteral("Key"), KeyEdit);
    AddLabelledRow(form, QStringLiteral("Status"), ComboBox1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SetButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // Tab moves in the same order as the rows and buttons appear on screen.
    QWidget::setTabOrder(KeyIDEdit, KeyEdit);
    QWidget::setTabOrder(KeyEdit, ComboBox1);
    QWidget::setTabOrder(ComboBox1, SetButton);
    QWidget::setTabOrder(SetButton, CloseButton);

    connect(SetButton, &QPushButton::clicked, this, &TMd5EditForm::SetButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &TMd5EditForm::CloseButtonClick);
}

TMd5EditForm::~TMd5EditForm() {
    // The binding may be gone already; the table window wipes its values.
    KeyEdit->setText(QString());
}

// Passing a null binding detaches the dialog, so later Set and ClearSecrets calls no longer touch
// the binding.
void TMd5EditForm::Attach(TvSNMPRequest2Edits* binding, KeyIdSource listedKeyIds, const QString& address) {
    binding_ = binding;
    listedKeyIds_ = std::move(listedKeyIds);
    address_ = address;
}

// FormActivate runs on every show, after the base class, so each exec starts from the mode set
// just before it.
void TMd5EditForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

// Clearing runs before the base hide, so the key goes however the dialog closes.
void TMd5EditForm::hideEvent(QHideEvent* event) {
    ClearSecrets();
    QDialog::hideEvent(event);
}

// The Status box is always disabled, so only the mode chooses its value. If findText finds no such
// entry it returns -1, and the box is left with no selection.
void TMd5EditForm::FormActivate() {
    KeyEdit->setEnabled(true);
    ComboBox1->setEnabled(false);
    // Edit keeps whatever text the bound fields already hold and only locks the key ID, which
    // names the row.
    if (mode_ == Mode::Edit) {
        KeyIDEdit->setEnabled(false);
        ComboBox1->setCurrentIndex(ComboBox1->findText(QStringLiteral("active")));
        KeyEdit->setFocus();
        return;
    }
    KeyIDEdit->setEnabled(true);
    KeyIDEdit->clear();
    KeyEdit->setText(QString());
    ComboBox1->setCurrentIndex(ComboBox1->findText(QStringLiteral("createAndGo")));
    setWindowTitle(QStringLiteral("MD5 Information Table: ") + address_ + QStringLiteral("(Add)"));
    KeyIDEdit->setFocus();
}

void TMd5EditForm::ClearSecrets() {
    // setText, unlike clear(), also drops the undo history that would keep the old key.
    KeyEdit->setText(QString());
    // The count check keeps Item(md5Key) in range when no var list has been loaded yet.
    if (binding_ && binding_->Request.VarList.Count() > md5Key)
        binding_->Request.VarList.Item(md5Key).Value.Wipe();
}

void TMd5EditForm::SetButtonClick() {
    TvMd5KeyCheck::Entry entry;
    entry.EntryMode = mode_ == Mode::Add ? TvMd5KeyCheck::Mode::Add : TvMd5KeyCheck::Mode::Edit;
    entry.KeyID = ToBytes(KeyIDEdit->text());
    // UTF-8, so that a character outside ASCII is refused rather than re-encoded on the way out.
    entry.Key = KeyEdit->text().toUtf8().toStdString();
    entry.Status = ToBytes(ComboBox1->currentText());
    const auto failure =
        TvMd5KeyCheck::Check(entry, listedKeyIds_ ? listedKeyIds_() : std::vector<std::string>{});
    // The local copy of the key is wiped before any of the returns below.
    TvSecret::Wipe(entry.Key);
    if (failure) {
        TvMessageBox::Warning(this, FromBytes(failure->Message));
        // A failure that names neither the key ID nor the key puts the focus on the Status box.
        QWidget* field = failure->Focus == TvMd5KeyCheck::Field::KeyID ? static_cast<QWidget*>(KeyIDEdit)
                         : failure->Focus == TvMd5KeyCheck::Field::Key ? static_cast<QWidget*>(KeyEdit)
                                                                       : ComboBox1;
        // A disabled field cannot take focus, for example the key ID in Edit mode.
        if (field->isEnabled())
            field->setFocus();
        return;
    }
    // With no binding, a valid entry leaves the dialog open and sends nothing.
    if (!binding_)
        return;
    // A request is still in flight; the dialog stays open so the user can try again.
    if (binding_->Busy) {
        TvMessageBox::Warning(this, TvDedicatedWindow::kWaitingMessage);
        return;
    }
    try {
        // The row is the one the dialog's Key ID names; a new walk follows the write.
        binding_->Set(true, true);
    } catch (const std::exception& e) {
        // An error from Set goes to the binding's status display, and the dialog still closes
        // below.
        binding_->ShowStatus(TvSNMPRequest2Controls::opSet, e.what());
    }
    // The request is on its way; nothing here keeps the key.
    binding_->Request.VarList.Item(md5Key).Value.Wipe();
    accept();
}

void TMd5EditForm::CloseButtonClick() {
    reject();
}
