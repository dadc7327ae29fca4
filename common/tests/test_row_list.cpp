// SPDX-License-Identifier: MIT
#include "common/row_list.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

// A list of rows made on demand answers as a list box does, and makes only the rows it shows.
class TestRowList : public QObject {
    Q_OBJECT
private slots:
    void answers_as_a_list_box();
    void makes_only_the_rows_it_shows();
};

void TestRowList::answers_as_a_list_box()
{
    common::RowList list;
    QSignalSpy current(&list, &common::RowList::currentRowChanged);
    list.set_rows(3, [](int row) { return QStringLiteral("row %1").arg(row); });
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.text(2), QString("row 2"));
    QCOMPARE(list.text(3), QString());
    QCOMPARE(list.currentRow(), -1);

    list.setCurrentRow(1);
    QCOMPARE(list.currentRow(), 1);
    QCOMPARE(list.selectionModel()->selectedRows().size(), 1);
    QCOMPARE(current.takeLast().at(0).toInt(), 1);
    // A row out of range selects none, as does a new set of rows.
    list.setCurrentRow(7);
    QCOMPARE(list.currentRow(), -1);
    QCOMPARE(current.takeLast().at(0).toInt(), -1);
    list.setCurrentRow(2);
    list.set_rows(2, [](int row) { return QString::number(row); });
    QCOMPARE(list.currentRow(), -1);
    QCOMPARE(current.takeLast().at(0).toInt(), -1);
    list.clear();
    QCOMPARE(list.count(), 0);
}

void TestRowList::makes_only_the_rows_it_shows()
{
    common::RowList list;
    list.resize(200, 100);
    int made = 0;
    list.set_rows(1'000'000, [&made](int row) {
        ++made;
        return QStringLiteral("row %1").arg(row);
    });
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setCurrentRow(999'999);
    list.repaint();
    QCOMPARE(list.currentRow(), 999'999);
    // A screenful or two, never the million.
    QVERIFY2(made < 1000, qPrintable(QString::number(made)));
}

QTEST_MAIN(TestRowList)
#include "test_row_list.moc"
