#include "platform/ui/ListView.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using ui::ListView;

namespace {

class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        list.setColumns({{u"Club"_s, 1440}, {u"Nombre"_s, 3000}, {u"Soc"_s, 600, Qt::AlignRight}});
        list.addRow(u"0001"_s, {u"0001"_s, u"Club Uno"_s, u"12"_s});
        list.addRow(u"0002"_s, {u"0002"_s, u"Peña Águila"_s, u"7"_s});
        list.addRow(u"00A3"_s, {u"00A3"_s, u"Club Tres"_s, u"0001"_s});
    }
    ListView list;
};

TEST_F(ListViewTest, ColumnsTakeTheirWidthsInTwipsAndTheirAlignment) {
    EXPECT_EQ(list.columnCount(), 3);
    EXPECT_EQ(list.headerItem()->text(1), u"Nombre"_s);
    EXPECT_EQ(list.columnWidth(0), 96); // an inch
    EXPECT_EQ(list.columnWidth(1), 200);
    EXPECT_TRUE(list.row(0)->textAlignment(2) & Qt::AlignRight);
}

// A column narrower than its caption or than a text of its first rows is
// widened to show them whole; a wide column keeps its width.
TEST(ListViewColumns, NoColumnCutsItsCaptionOrItsFirstRows) {
    ListView l;
    l.setColumns({{u"T.R.Mar"_s, 150}, {u"Nombre"_s, 300}, {u"Ancha"_s, 6000}});
    EXPECT_GE(l.columnWidth(0), l.header()->sectionSizeHint(0));
    l.addRow(u"1"_s, {u"1"_s, u"UN NOMBRE BASTANTE LARGO DE SOCIO"_s, u"x"_s});
    l.fitColumnsToContents();
    EXPECT_GE(l.columnWidth(1),
              l.fontMetrics().horizontalAdvance(u"UN NOMBRE BASTANTE LARGO DE SOCIO"_s));
    EXPECT_EQ(l.columnWidth(2), 400);
}

// Every column widens, as rows come, to its widest text: a late row's
// longer ring, a text changed after listing; a text past the cap is cut
// there and the list scrolls. The width given stays the least; a list
// emptied measures its next rows afresh.
TEST(ListViewColumns, EveryColumnShowsItsWidestTextUpToACap) {
    ListView l;
    l.setColumns({{u"Pais"_s, 100}, {u"Anilla"_s, 200}, {u"Socio"_s, 300}, {u"Ancha"_s, 6000}});
    const auto ancho = [&l](const QString& t) { return l.fontMetrics().horizontalAdvance(t); };
    QList<ListView::NewRow> filas;
    for (int i = 0; i < 300; ++i) {
        filas.append({QString::number(i), {u"E"_s, u"22-1"_s, u"ANA"_s, u"x"_s}});
    }
    filas[250].texts[1] = u"22-100012345"_s;
    l.addRows(filas);
    EXPECT_GE(l.columnWidth(0), l.header()->sectionSizeHint(0));
    EXPECT_GE(l.columnWidth(1), ancho(u"22-100012345"_s));
    EXPECT_EQ(l.columnWidth(3), 400);
    const int pais = l.columnWidth(0);
    // A name of the full fifty characters a member's name holds, in the
    // capitals names are stored in, shows whole.
    const QString nombre = u"MMMMMMMMMMWWWWWWWWWWFERNANDEZ DE LA TORRE, JOSE MA"_s;
    l.addRow(u"n"_s, {u"E"_s, u"1"_s, nombre, u"x"_s});
    EXPECT_GE(l.columnWidth(2), ancho(nombre));
    l.addRow(u"x"_s, {u"ESPAÑA"_s, u"1"_s, QString(300, u'W'), u"x"_s});
    EXPECT_GE(l.columnWidth(0), std::max(pais, ancho(u"ESPAÑA"_s)));
    const int tope = ListView::widestFit(l.fontMetrics());
    EXPECT_EQ(l.columnWidth(2), tope);
    l.row(0)->setText(1, u"22-1000123456789"_s);
    EXPECT_GE(l.columnWidth(1), ancho(u"22-1000123456789"_s));
    l.resize(300, 200);
    l.show();
    QApplication::processEvents();
    EXPECT_GT(l.horizontalScrollBar()->maximum(), 0);

    // Keeping inside the list's width never cuts a text below its width.
    l.setColumnsFitWidth(true);
    QApplication::processEvents();
    EXPECT_GE(l.columnWidth(1), ancho(u"22-1000123456789"_s));
    EXPECT_EQ(l.columnWidth(2), tope);

    l.setColumnsFitWidth(false);
    l.clearRows();
    l.addRow(u"1"_s, {u"E"_s, u"1"_s, u"A"_s, u"x"_s});
    EXPECT_LT(l.columnWidth(2), ancho(u"WWWWWWWWWW"_s));
    EXPECT_EQ(l.columnWidth(3), 400);
    EXPECT_GE(l.columnWidth(2), l.header()->sectionSizeHint(2));
}

// A model whose rows are made as they are asked for, as a file read on demand.
class FilasAlVuelo : public QAbstractTableModel {
public:
    explicit FilasAlVuelo(int filas) : filas_(filas) {}
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : filas_; }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole) {
            return {};
        }
        const bool ancha = i.row() == 3 || i.row() == filas_ - 2; // a first and a late row
        switch (i.column()) {
        case 0:
            return ancha ? u"22-1000123456"_s : u"22-1"_s;
        case 1:
            return ancha ? u"1507,7123"_s : u"1,5"_s;
        default:
            return ancha ? u"ROS6481234 DEL CLUB"_s : u"R"_s;
        }
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole) {
            return {};
        }
        return QStringList{u"Anilla"_s, u"Velocidad"_s, u"Rosor"_s}.value(s);
    }

private:
    int filas_;
};

// Whatever kind a list is (rows of its own, a model read as it is shown, a
// one-column list of names), its widest values show whole at the list's
// narrow given widths: the first rows when it opens, a late row when it is
// scrolled to.
TEST(ListasEnteras, NingunaListaCortaSusValores) {
    const QList<ui::ListColumn> columnas{
        {u"Anilla"_s, 1095}, {u"Velocidad"_s, 300}, {u"Rosor"_s, 300}};
    ListView propia;
    propia.setColumns(columnas);
    QList<ListView::NewRow> filas;
    FilasAlVuelo modelo(20000);
    for (int r = 0; r < modelo.rowCount(); ++r) {
        QStringList textos;
        for (int c = 0; c < 3; ++c) {
            textos << modelo.index(r, c).data().toString();
        }
        filas.append({QString::number(r), textos});
    }
    propia.addRows(filas);

    ui::ModelListView vista;
    vista.setModel(&modelo);
    vista.setColumns(columnas);

    QListWidget nombres;
    for (const QString& n : {u"Socios23T.TIR"_s, u"AConc0R1   0034 DE LA TEMPORADA.Tir"_s})
        nombres.addItem(n);

    for (QAbstractItemView* lista :
         std::initializer_list<QAbstractItemView*>{&propia, &vista, &nombres}) {
        SCOPED_TRACE(lista->metaObject()->className());
        lista->resize(180, 200);
        lista->show();
        QApplication::processEvents();
        EXPECT_EQ(testenv::cutTexts(lista).join(u" | "_s).toStdString(), "");
        lista->scrollToBottom();
        QApplication::processEvents();
        EXPECT_EQ(testenv::cutTexts(lista).join(u" | "_s).toStdString(), "");
    }
    // A new model is measured afresh.
    FilasAlVuelo corto(2);
    vista.setModel(&corto);
    EXPECT_EQ(testenv::cutTexts(&vista).join(u" | "_s).toStdString(), "");
}

// Many rows come in blocks, each told as it is listed; a sorted list is
// sorted once they are all in, and stays sorted.
TEST(ListViewFilling, ManyRowsComeInStepsAndASortedListSortsOnce) {
    ListView l;
    l.setColumns({{u"Anilla"_s, 1000}});
    QList<ListView::NewRow> filas;
    const qsizetype total = 2 * ListView::kRowsPerStep + 7;
    for (qsizetype i = 0; i < total; ++i) {
        filas.append({QString::number(i), {u"%1"_s.arg(total - i, 6, 10, QChar(u'0'))}});
    }
    l.setSortingEnabled(true);
    l.sortByColumn(0, Qt::AscendingOrder);
    QList<qsizetype> pasos;
    l.addRows(filas, [&](qsizetype hechas, qsizetype todas) {
        EXPECT_EQ(todas, total);
        EXPECT_EQ(l.rowCount(), hechas); // told once they are listed
        pasos << hechas;
    });
    EXPECT_EQ(pasos, (QList<qsizetype>{ListView::kRowsPerStep, 2 * ListView::kRowsPerStep, total}));
    EXPECT_TRUE(l.isSortingEnabled());
    EXPECT_EQ(l.row(0)->text(0), u"000001"_s);
    EXPECT_EQ(l.row(int(total) - 1)->text(0), u"%1"_s.arg(total, 6, 10, QChar(u'0')));
    EXPECT_EQ(l.rowByKey(QString::number(total - 1)), l.row(0));
}

// A list that keeps its columns inside its width narrows them in proportion
// when they add up to more, never below a caption, and gives them back their
// widths when there is room again.
TEST(ListViewColumns, ColumnsFitTheListsWidthWhenAsked) {
    const QList<ui::ListColumn> columnas = {{u"Orden"_s, 1200},
                                            {u"Socio"_s, 6000},
                                            {u"Club"_s, 3000},
                                            {u"Puntos"_s, 1500, Qt::AlignRight},
                                            {u"Coef"_s, 1500, Qt::AlignRight}};
    ListView propia;
    propia.setColumns(columnas);
    propia.setColumnsFitWidth(true);
    ui::ReadRowsModel vacio([] { return qint64(0); }, [](qint64) { return QStringList(); },
                            columnas, nullptr);
    ui::ModelListView vista;
    vista.setModel(&vacio);
    vista.setColumns(columnas);
    vista.setColumnsFitWidth(true);
    for (QTreeView* list : std::initializer_list<QTreeView*>{&propia, &vista}) {
        SCOPED_TRACE(list->metaObject()->className());
        const auto total = [list] {
            int t = 0;
            for (int c = 0; c < list->header()->count(); ++c) {
                t += list->columnWidth(c);
            }
            return t;
        };
        list->resize(500, 300);
        list->show();
        QApplication::processEvents();
        EXPECT_LE(total(), list->viewport()->width());
        for (int c = 0; c < list->header()->count(); ++c) {
            EXPECT_GE(list->columnWidth(c), list->header()->sectionSizeHint(c));
        }
        EXPECT_GT(list->columnWidth(1), list->columnWidth(2)); // in proportion
        list->resize(1400, 300);
        QApplication::processEvents();
        EXPECT_EQ(list->columnWidth(1), 400);
    }
}

TEST_F(ListViewTest, FindsARowByTheWholeTextOfItsItemOrSubItemsLetterCaseAside) {
    struct Case {
        QString text;
        ListView::FindIn where;
        int start;
        int row; // -1: none
    };
    const Case cases[] = {
        {u"00a3"_s, ListView::FindIn::Text, 0, 2},
        {u"club uno"_s, ListView::FindIn::SubItems, 0, 0},
        {u"PEÑA ÁGUILA"_s, ListView::FindIn::SubItems, 0, 1},
        {u"Club"_s, ListView::FindIn::SubItems, 0, -1}, // whole text only
        {u"0001"_s, ListView::FindIn::SubItems, 0, 2},  // the item's own text is not a sub-item
        {u"Club Uno"_s, ListView::FindIn::Text, 0, -1}, // nor the reverse
        {u"0001"_s, ListView::FindIn::Text, 1, -1},     // from a later row on
    };
    for (const auto& c : cases) {
        const auto* found = list.findRow(c.text, c.where, c.start);
        EXPECT_EQ(found ? list.indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(found)) : -1, c.row)
            << c.text.toStdString();
    }
}

TEST_F(ListViewTest, RowsAreFoundByKeyAfterRowsAreRemoved) {
    EXPECT_EQ(ListView::key(list.rowByKey(u"00a3"_s)), u"00A3"_s);
    list.removeRow(list.rowByKey(u"0002"_s));
    delete list.takeTopLevelItem(0);
    EXPECT_EQ(list.rowByKey(u"0001"_s), nullptr);
    EXPECT_EQ(list.rowByKey(u"0002"_s), nullptr);
    EXPECT_EQ(list.rowByKey(u"00A3"_s), list.row(0));
    list.clearRows();
    EXPECT_EQ(list.rowByKey(u"00A3"_s), nullptr);
    EXPECT_EQ(list.rowCount(), 0);
}

TEST_F(ListViewTest, ASharedKeyFindsTheFirstRowInListOrder) {
    auto* again = list.addRow(u"0002"_s, {u"0002"_s, u"Repetido"_s});
    EXPECT_EQ(list.rowByKey(u"0002"_s), list.row(1));
    list.removeRow(list.row(1));
    EXPECT_EQ(list.rowByKey(u"0002"_s), again);
}

TEST_F(ListViewTest, CheckBoxesTickRows) {
    list.setCheckBoxes(true);
    EXPECT_TRUE(list.checkedRows().isEmpty());
    ListView::setChecked(list.row(2), true);
    auto* added = list.addRow(u"0004"_s, {u"0004"_s});
    EXPECT_FALSE(ListView::isChecked(added));
    EXPECT_EQ(list.checkedRows(), QList<QTreeWidgetItem*>{list.row(2)});

    // Rows added at once come with their ticks.
    list.addRows({{u"0005"_s, {u"0005"_s}, true}, {u"0006"_s, {u"0006"_s}}});
    EXPECT_EQ(list.checkedRows(), (QList<QTreeWidgetItem*>{list.row(2), list.row(4)}));
}

TEST_F(ListViewTest, RowsAddedAtOnceAreRowsLikeAnyOther) {
    list.addRows({{u"0004"_s, {u"0004"_s, u"Club Cuatro"_s, u"3"_s}},
                  {u"0005"_s, {u"0005"_s, u"Club Cinco"_s}},
                  {u"0002"_s, {u"0002"_s, u"Repetido"_s, u"1"_s}}});
    ASSERT_EQ(list.rowCount(), 6);
    QAbstractItemModel* m = list.model();
    EXPECT_EQ(m->data(m->index(3, 1)).toString(), u"Club Cuatro"_s);
    EXPECT_TRUE(m->data(m->index(3, 2), Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    EXPECT_FALSE(m->data(m->index(3, 1), Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    EXPECT_EQ(list.row(4)->text(2), QString()); // a column the row has no text for
    EXPECT_EQ(list.rowByKey(u"0005"_s), list.row(4));
    EXPECT_EQ(list.rowByKey(u"0002"_s), list.row(1)); // the first in list order
    EXPECT_EQ(list.findRow(u"club cinco"_s, ListView::FindIn::SubItems), list.row(4));

    // A row changed after it is listed shows the change, in the view too.
    QTreeWidgetItem* row = list.row(3);
    row->setText(1, u"Club 4"_s);
    row->setText(3, u"más"_s); // past its texts
    EXPECT_EQ(m->data(m->index(3, 1)).toString(), u"Club 4"_s);
    EXPECT_EQ(row->text(3), u"más"_s);
    list.setKey(row, u"0044"_s);
    EXPECT_EQ(list.rowByKey(u"0044"_s), row);
    EXPECT_EQ(list.rowByKey(u"0004"_s), nullptr);
    std::unique_ptr<QTreeWidgetItem> copy(row->clone());
    EXPECT_EQ(copy->text(1), u"Club 4"_s);
    EXPECT_EQ(ListView::key(copy.get()), u"0044"_s);

    // Sorting compares the texts the rows show.
    list.sortItems(1, Qt::AscendingOrder);
    EXPECT_EQ(list.row(0)->text(1), u"Club 4"_s);
    EXPECT_EQ(list.row(5)->text(1), u"Repetido"_s);
}

TEST_F(ListViewTest, TheSelectedRowIsScrolledIntoView) {
    for (int i = 4; i < 3000; ++i) {
        list.addRow(QString::number(i), {QString::number(i), u"Socio"_s});
    }
    list.resize(400, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.selectRow(list.rowByKey(u"2500"_s));
    EXPECT_EQ(ListView::key(list.selectedRow()), u"2500"_s);
    const QRect shown = list.visualItemRect(list.selectedRow());
    EXPECT_TRUE(list.viewport()->rect().contains(shown)) << shown.y();

    list.scrollToTop();
    list.ensureSelectedVisible();
    EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(list.selectedRow())));
}

} // namespace
