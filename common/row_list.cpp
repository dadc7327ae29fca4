// SPDX-License-Identifier: MIT
#include "row_list.h"

#include <QAbstractListModel>

namespace common {

namespace {

    class RowModel final : public QAbstractListModel {
    public:
        using QAbstractListModel::QAbstractListModel;

        void set_rows(int count, RowList::RowText text)
        {
            beginResetModel();
            rows = count;
            row_text = std::move(text);
            endResetModel();
        }

        int rowCount(const QModelIndex &parent = {}) const override
        {
            return parent.isValid() ? 0 : rows;
        }

        QVariant data(const QModelIndex &index, int role) const override
        {
            if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
                return {};
            return row_text(index.row());
        }

    private:
        int rows = 0;
        RowList::RowText row_text;
    };

    RowModel *model_of(const RowList &list) { return static_cast<RowModel *>(list.model()); }

}

RowList::RowList(QWidget *parent)
    : QListView(parent)
{
    setModel(new RowModel(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row is one line of the list's font: the view never measures a row's text to lay
    // the list out.
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) { emit currentRowChanged(current.row()); });
    // A list box's selected row is its current row. A screen reader or switch access selects
    // a row through the accessibility layer, which leaves the current row where it was.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this](const QItemSelection &selected) {
            if (const QModelIndexList rows = selected.indexes();
                !rows.isEmpty() && rows.front() != currentIndex())
                selectionModel()->setCurrentIndex(rows.front(), QItemSelectionModel::NoUpdate);
        });
}

void RowList::set_rows(int count, RowText text)
{
    const bool had_current = currentIndex().isValid();
    model_of(*this)->set_rows(count, std::move(text));
    // A reset forgets the current row without a word; a list box says it has none.
    if (had_current)
        emit currentRowChanged(-1);
}

int RowList::count() const { return model()->rowCount(); }

QString RowList::text(int row) const
{
    return row >= 0 && row < count() ? model()->index(row, 0).data().toString() : QString();
}

int RowList::currentRow() const { return currentIndex().row(); }

void RowList::setCurrentRow(int row)
{
    if (row < 0 || row >= count()) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex index = model()->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

}
