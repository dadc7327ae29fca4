// SPDX-License-Identifier: MIT
// A list whose rows are made when the view shows them: a row costs no item and no text of its
// own, so a list of a million rows costs what its caller holds and no more. It answers as a
// list box of rows does (count, current row, the row's text), with single selection: the
// selected row is the current one, however it was selected.
#pragma once

#include <QListView>
#include <QString>

#include <functional>

namespace common {

class RowList : public QListView {
    Q_OBJECT
public:
    // The text of the row at a position, from 0.
    using RowText = std::function<QString(int)>;

    explicit RowList(QWidget *parent = nullptr);

    // The rows from now on: `count` of them, each the text `text` gives it. No row is current
    // afterwards.
    void set_rows(int count, RowText text);
    void clear() { set_rows(0, {}); }

    int count() const;
    QString text(int row) const;
    // The current row; -1 when there is none.
    int currentRow() const;
    // Makes the row current and selected, scrolled into view; -1 selects none.
    void setCurrentRow(int row);

signals:
    void currentRowChanged(int row);
};

}
