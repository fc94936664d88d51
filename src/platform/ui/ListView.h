#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QMultiHash>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>

namespace ui {

// A list column as the windows describe it: caption, width in twips (the unit
// the windows' layouts are given in) and alignment.
struct ListColumn {
    QString caption;
    double widthTwips = 1440;
    Qt::Alignment alignment = Qt::AlignLeft;
};

int twipsToPixels(double twips);

// A report-style list: one line per row, a text per column, a key per row,
// optional check boxes. Rows are looked up by key in constant time, so the
// lists of a race's thousands of rows stay quick.
class ListView : public QTreeWidget {
    Q_OBJECT
public:
    enum class FindIn { Text, SubItems };

    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    // Replaces the columns (the rows stay). A column is never narrower than
    // its caption, nor than the widest text listed in it up to a cap
    // (kWidestFitChars capital letters, so the longest name or text a field
    // holds, written in capitals, shows whole; a wider text is cut and the
    // list scrolls): the rows added, and texts changed, widen it as they come.
    // The width given is the least a column has.
    void setColumns(const QList<ListColumn>& columns);
    static constexpr int kWidestFitChars = 60;
    static int widestFit(const QFontMetrics& metrics);
    // Widens each column that cuts its caption or a text of its first `rows`
    // rows, with no cap; never narrows one.
    void fitColumnsToContents(int rows = 200);
    // Keeps every column inside the list's width: when their widths add up
    // to more, each is narrowed in proportion, never below its caption and
    // its widest text (the list scrolls then).
    void setColumnsFitWidth(bool fit);
    Qt::Alignment columnAlignment(int column) const;

    // Adds a row with the texts of its columns, from the first.
    QTreeWidgetItem* addRow(const QString& key, const QStringList& texts);
    // Adds many rows at once (a list of a whole census fills in a moment).
    // A row's tick is given here: ticking rows once in the list costs a
    // change signal each.
    struct NewRow {
        QString key;
        QStringList texts;
        bool checked = false;
    };
    void addRows(const QList<NewRow>& rows);
    // The same in blocks, calling `step` with the rows added so far and the
    // whole count after each: a list of many thousand rows moves its window's
    // bar as it fills. Rows are added unsorted; a sorted list sorts once after.
    void addRows(const QList<NewRow>& rows,
                 const std::function<void(qsizetype done, qsizetype total)>& step);
    static constexpr qsizetype kRowsPerStep = 2000;
    void removeRow(QTreeWidgetItem* row);
    void clearRows();
    int rowCount() const { return topLevelItemCount(); }
    // The texts of every row over the list's columns, from the first row.
    QList<QStringList> rowTexts() const;
    QTreeWidgetItem* row(int index) const { return topLevelItem(index); }

    static QString key(const QTreeWidgetItem* row);
    void setKey(QTreeWidgetItem* row, const QString& key);
    // The row with that key (letter case aside; the first in list order when
    // several share it), or nullptr.
    QTreeWidgetItem* rowByKey(const QString& key) const;

    // Check boxes on every row.
    void setCheckBoxes(bool on);
    bool hasCheckBoxes() const { return checkBoxes_; }
    static bool isChecked(const QTreeWidgetItem* row);
    static void setChecked(QTreeWidgetItem* row, bool checked);
    QList<QTreeWidgetItem*> checkedRows() const;

    // The first row, from `start` on, whose whole text in the first column
    // (Text) or in one of the other columns (SubItems) equals `text`, letter
    // case aside; nullptr when none does.
    QTreeWidgetItem* findRow(const QString& text, FindIn where = FindIn::Text, int start = 0) const;

    // Selects the row and scrolls it into view.
    void selectRow(QTreeWidgetItem* row);
    // Selects only the last row, as a walk over the whole list leaves it.
    void selectLastRow();
    QTreeWidgetItem* selectedRow() const;
    void ensureSelectedVisible();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ListRow;
    QTreeWidgetItem* newRow(const QString& key, const QStringList& texts,
                            bool checked = false) const;
    // Widen the columns for the texts of rows `first` to `last`, or of a
    // row just added.
    void fitRows(int first, int last);
    void fitNewRow(QTreeWidgetItem* item, int row, const QStringList& texts);
    // Widens `column` for the text of `item` (at `row`, `length` characters)
    // when it may be the widest.
    void fitText(QTreeWidgetItem* item, int row, int column, qsizetype length);
    void resetFit();
    // The widths given (never below a caption), kept inside the list when asked.
    void baseWidths();
    int fittedWidth(int column) const;
    void forgetRows(int first, int last);
    void fitColumnsToWidth();

    QList<ListColumn> columns_;
    bool fitWidth_ = false;
    // Per column: the widest text measured (capped) and the length of the
    // longest, so a row adds a measure only when it may be wider.
    QList<int> widest_;
    QList<qsizetype> longest_;
    QMultiHash<QString, QTreeWidgetItem*> byKey_;
    bool checkBoxes_ = false;
};

// A report-style list over a model whose rows are read as they are shown (a
// file of a million lines). Each column is as wide as its caption, the texts
// of its first rows and every text that comes into view, up to the same cap
// as ListView's; the width given is the least a column has. Columns only
// widen while a model is listed, so the list does not jump as it scrolls.
class ModelListView : public QTreeView {
    Q_OBJECT
public:
    explicit ModelListView(QWidget* parent = nullptr);
    ~ModelListView() override;

    void setModel(QAbstractItemModel* model) override;
    // The least width of each column, from the first, in twips.
    void setColumns(const QList<ListColumn>& columns);
    // Keeps the columns inside the list's width as ListView does.
    void setColumnsFitWidth(bool fit);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Widens the columns for the header and the rows `first` to `last`.
    void fitRows(int first, int last);
    void fitShownRows();
    void refit();

    QList<ListColumn> columns_;
    bool fitWidth_ = false;
    QList<QMetaObject::Connection> watching_;
};

// The rows of a ModelListView read as they are shown, under its columns:
// `count` rows, the texts of row `i` from `read`. The rows read last are kept
// while the rows about them are shown; a row that cannot be read (its
// database gone while it is painted) shows empty.
class ReadRowsModel : public QAbstractTableModel {
public:
    ReadRowsModel(std::function<qint64()> count, std::function<QStringList(qint64 i)> read,
                  QList<ListColumn> columns, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int column, Qt::Orientation o, int role) const override;
    const QStringList& row(qint64 i) const;
    // Runs `remove`, which leaves row `i` out of what the model reads.
    void removeRow(int i, const std::function<void()>& remove);

private:
    static constexpr qsizetype kKept = 512;
    std::function<qint64()> count_;
    std::function<QStringList(qint64)> read_;
    QList<ListColumn> columns_;
    mutable QHash<qint64, QStringList> kept_;
};

} // namespace ui
