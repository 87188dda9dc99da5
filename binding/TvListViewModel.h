#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QTimer>

#include "snmp/TvItemValue.h"

#include <optional>
#include <string>
#include <vector>

// Rows of a table read, one line per table row. Rows arrive one at a time; the view learns of them in
// batches (at most every PublishDelayMs and at Flush), so a read of thousands of rows costs the view
// a few layouts instead of one per row.
class TvListViewModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int PublishDelayMs = 40;
    // The number a read cell of a numeric column without option words holds (qlonglong for an INTEGER,
    // qulonglong for the unsigned types), for sorting by value; no value elsewhere.
    static constexpr int NumberRole = Qt::UserRole + 1;

    explicit TvListViewModel(QObject* parent = nullptr);

    // How the cells of a column show the values of rows read: the variable's syntax and option words.
    struct ColumnForm {
        int Syntax = 0;
        const TvOptionList* Options = nullptr;
    };
    void SetColumns(const QStringList& captions, std::vector<ColumnForm> forms = {});
    int ColumnCount() const { return static_cast<int>(captions_.size()); }
    // Removes every row, published or not.
    void Clear();
    // A row of texts, as a window makes them.
    void Append(QStringList row);
    // A row as read: the values stay as they came, for the row's selection and write; their text is
    // made when a cell is shown.
    void Append(std::vector<TvItemValue> values);
    // Shows every row appended so far.
    void Flush();
    // Rows the view shows; Append adds to them within PublishDelayMs or at Flush.
    int RowCount() const { return published_; }
    // Row `row`, column `column`; empty outside the table.
    QString Cell(int row, int column) const;
    // The value shown in a cell, or nothing where the row was appended as texts.
    std::optional<TvItemValue> Value(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void AppendRow();

    QStringList captions_;
    std::vector<ColumnForm> forms_;
    // A row of texts, or of values read, packed one after the other (TvItemValue::AppendTo).
    struct Row {
        QStringList Cells;
        std::string Packed;
        bool Read = false;
    };
    std::vector<Row> rows_;
    int published_ = 0;
    QTimer publish_;
};
