#include "platform/ui/ListView.h"

#include "platform/db/Error.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace ui {

namespace {

constexpr int kKeyRole = Qt::UserRole + 1;

QString folded(const QString& key) {
    return key.toCaseFolded();
}

constexpr int kMeasuredRows = 100; // every text of the first rows is measured

// One line per row, chosen whole, read only.
void reportStyle(QTreeView* view) {
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setStretchLastSection(false);
}

// The share of its given width each column has when they are kept inside
// `room`: 1 when the shown columns fit, less when they add up to more.
double fitScale(const QHeaderView* header, const QList<ListColumn>& columns, int room) {
    double designed = 0;
    for (int c = 0; c < columns.size(); ++c) {
        if (!header->isSectionHidden(c)) {
            designed += twipsToPixels(columns[c].widthTwips);
        }
    }
    return designed > room && designed > 0 ? room / designed : 1.0;
}

} // namespace

// A row as the list makes it: its texts and its key kept once and given
// through data(), instead of one stored value per column and role, so a list
// of a whole census stays small. Whatever else is set on it (check state,
// colours, texts beyond its own) the item keeps as any other.
class ListRow : public QTreeWidgetItem {
public:
    ListRow(const QString& key, const QStringList& texts)
        : QTreeWidgetItem(UserType), key_(key), texts_(texts) {}

    QVariant data(int column, int role) const override {
        if (column >= 0 && column < texts_.size()) {
            if (role == Qt::DisplayRole || role == Qt::EditRole) {
                return texts_[column];
            }
            if (role == Qt::TextAlignmentRole) {
                const auto* view = qobject_cast<const ListView*>(treeWidget());
                const Qt::Alignment a = view ? view->columnAlignment(column) : Qt::AlignLeft;
                if (a != Qt::AlignLeft) {
                    return int(a | Qt::AlignVCenter);
                }
            }
        }
        if (column == 0 && role == kKeyRole) {
            return key_;
        }
        return QTreeWidgetItem::data(column, role);
    }

    void setData(int column, int role, const QVariant& value) override {
        if (column >= 0 && column < texts_.size() &&
            (role == Qt::DisplayRole || role == Qt::EditRole)) {
            texts_[column] = value.toString();
            // The base tells the view (and keeps the text too: only a row
            // changed after it was listed pays for it).
            QTreeWidgetItem::setData(column, role, value);
            if (auto* view = qobject_cast<ListView*>(treeWidget())) {
                view->fitText(this, view->indexOfTopLevelItem(this), column, texts_[column].size());
            }
            return;
        }
        if (column == 0 && role == kKeyRole) {
            key_ = value.toString();
            return;
        }
        QTreeWidgetItem::setData(column, role, value);
    }

    QTreeWidgetItem* clone() const override {
        auto* copy = new ListRow(key_, texts_);
        static_cast<QTreeWidgetItem&>(*copy) = *this;
        return copy;
    }

private:
    QString key_;
    QStringList texts_;
};

int ListView::widestFit(const QFontMetrics& metrics) {
    // Names are stored in capitals, which are far wider than the average
    // character: a cap of average characters cut a full-length name.
    return metrics.horizontalAdvance(u'M') * kWidestFitChars;
}

int twipsToPixels(double twips) {
    // 1440 twips to the inch at 96 pixels to the inch.
    return static_cast<int>(std::lround(twips / 15.0));
}

ListView::ListView(QWidget* parent) : QTreeWidget(parent) {
    reportStyle(this);
    setColumnCount(1);
    setHeaderLabels({QString()});
    // Keep the key index right whatever removes rows (takeTopLevelItem, clear, delete).
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (!parent.isValid()) {
                    forgetRows(first, last);
                }
            });
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { byKey_.clear(); });
    // A list emptied measures its next rows afresh, from the widths it was given.
    connect(model(), &QAbstractItemModel::modelReset, this, [this] {
        resetFit();
        baseWidths();
    });
}

ListView::~ListView() {
    // The base class empties the model after this class's members are gone.
    model()->disconnect(this);
}

void ListView::setColumns(const QList<ListColumn>& columns) {
    columns_ = columns;
    setColumnCount(static_cast<int>(columns.size()));
    auto* head = new QTreeWidgetItem;
    for (int c = 0; c < columns.size(); ++c) {
        head->setText(c, columns[c].caption);
        head->setTextAlignment(c, columns[c].alignment | Qt::AlignVCenter);
    }
    setHeaderItem(head);
    resetFit();
    baseWidths();
    fitRows(0, topLevelItemCount() - 1);
    fitColumnsToWidth();
}

void ListView::baseWidths() {
    for (int c = 0; c < columns_.size() && c < columnCount(); ++c) {
        setColumnWidth(
            c, std::max(twipsToPixels(columns_[c].widthTwips), header()->sectionSizeHint(c)));
    }
    fitColumnsToWidth();
}

void ListView::resetFit() {
    widest_.fill(0, columnCount());
    longest_.fill(-1, columnCount());
}

int ListView::fittedWidth(int column) const {
    return column < widest_.size() ? widest_[column] : 0;
}

void ListView::fitText(QTreeWidgetItem* item, int row, int column, qsizetype length) {
    if (column < 0 || column >= columnCount()) {
        return;
    }
    if (widest_.size() < columnCount()) {
        widest_.resize(columnCount(), 0);
        longest_.resize(columnCount(), -1);
    }
    if (row >= kMeasuredRows && length <= longest_[column]) {
        return;
    }
    longest_[column] = std::max(longest_[column], length);
    const QModelIndex index = indexFromItem(item, column);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int cap = widestFit(fontMetrics());
    const int needed = std::min(itemDelegateForIndex(index)->sizeHint(option, index).width(), cap);
    if (needed <= widest_[column]) {
        return;
    }
    widest_[column] = needed;
    if (columnWidth(column) < needed) {
        setColumnWidth(column, needed);
    }
}

void ListView::fitNewRow(QTreeWidgetItem* item, int row, const QStringList& texts) {
    const int n = std::min(int(texts.size()), columnCount());
    for (int c = 0; c < n; ++c) {
        fitText(item, row, c, texts[c].size());
    }
}

void ListView::fitRows(int first, int last) {
    for (int r = std::max(first, 0); r <= last; ++r) {
        QTreeWidgetItem* item = topLevelItem(r);
        for (int c = 0; item && c < columnCount(); ++c) {
            fitText(item, r, c, item->text(c).size());
        }
    }
}

void ListView::setColumnsFitWidth(bool fit) {
    fitWidth_ = fit;
    fitColumnsToWidth();
}

void ListView::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    fitColumnsToWidth();
}

void ListView::fitColumnsToWidth() {
    if (!fitWidth_ || columns_.isEmpty()) {
        return;
    }
    const double scale = fitScale(header(), columns_, viewport()->width());
    for (int c = 0; c < columns_.size(); ++c) {
        const int width = static_cast<int>(twipsToPixels(columns_[c].widthTwips) * scale);
        setColumnWidth(c, std::max({width, header()->sectionSizeHint(c), fittedWidth(c)}));
    }
}

void ListView::fitColumnsToContents(int rows) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int last = std::min(rows, topLevelItemCount());
    for (int c = 0; c < columnCount(); ++c) {
        int needed = header()->sectionSizeHint(c);
        for (int r = 0; r < last; ++r) {
            const QModelIndex i = indexFromItem(topLevelItem(r), c);
            needed = std::max(needed, itemDelegateForIndex(i)->sizeHint(option, i).width());
        }
        if (columnWidth(c) < needed) {
            setColumnWidth(c, needed);
        }
    }
}

Qt::Alignment ListView::columnAlignment(int column) const {
    return column >= 0 && column < columns_.size() ? columns_[column].alignment
                                                   : Qt::Alignment(Qt::AlignLeft);
}

QTreeWidgetItem* ListView::newRow(const QString& key, const QStringList& texts,
                                  bool checked) const {
    auto* item = new ListRow(key, texts);
    if (checkBoxes_) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
    return item;
}

QList<QStringList> ListView::rowTexts() const {
    QList<QStringList> rows;
    rows.reserve(rowCount());
    for (int i = 0; i < rowCount(); ++i) {
        const QTreeWidgetItem* item = row(i);
        QStringList texts;
        texts.reserve(columnCount());
        for (int c = 0; c < columnCount(); ++c) {
            texts << item->text(c);
        }
        rows << texts;
    }
    return rows;
}

QTreeWidgetItem* ListView::addRow(const QString& key, const QStringList& texts) {
    QTreeWidgetItem* item = newRow(key, texts);
    addTopLevelItem(item);
    byKey_.insert(folded(key), item);
    fitNewRow(item, topLevelItemCount() - 1, texts);
    return item;
}

void ListView::addRows(const QList<NewRow>& rows) {
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    byKey_.reserve(byKey_.size() + rows.size());
    for (const NewRow& r : rows) {
        items << newRow(r.key, r.texts, r.checked);
        byKey_.insert(folded(r.key), items.back());
    }
    const int first = topLevelItemCount();
    addTopLevelItems(items);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        fitNewRow(items[i], first + int(i), rows[i].texts);
    }
}

void ListView::addRows(const QList<NewRow>& rows,
                       const std::function<void(qsizetype done, qsizetype total)>& step) {
    // Sorted while they come, every row would look for its place (and its
    // measure for its index) among all the others.
    const bool sorted = isSortingEnabled();
    setSortingEnabled(false);
    for (qsizetype from = 0; from < rows.size(); from += kRowsPerStep) {
        addRows(rows.mid(from, kRowsPerStep));
        if (step) {
            step(std::min(from + kRowsPerStep, rows.size()), rows.size());
        }
    }
    if (sorted) {
        setSortingEnabled(true); // sorts by the column shown sorted
    }
}

void ListView::removeRow(QTreeWidgetItem* row) {
    const int index = indexOfTopLevelItem(row);
    if (index >= 0) {
        delete takeTopLevelItem(index);
    }
}

void ListView::clearRows() {
    clear();
    byKey_.clear();
}

void ListView::forgetRows(int first, int last) {
    for (int i = first; i <= last; ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        if (item) {
            byKey_.remove(folded(key(item)), item);
        }
    }
}

QString ListView::key(const QTreeWidgetItem* row) {
    return row ? row->data(0, kKeyRole).toString() : QString();
}

void ListView::setKey(QTreeWidgetItem* row, const QString& newKey) {
    byKey_.remove(folded(key(row)), row);
    row->setData(0, kKeyRole, newKey);
    if (indexOfTopLevelItem(row) >= 0) {
        byKey_.insert(folded(newKey), row);
    }
}

QTreeWidgetItem* ListView::rowByKey(const QString& wanted) const {
    const auto rows = byKey_.values(folded(wanted));
    if (rows.size() <= 1) {
        return rows.value(0, nullptr);
    }
    QTreeWidgetItem* first = nullptr;
    int firstIndex = -1;
    for (QTreeWidgetItem* r : rows) {
        const int i = indexOfTopLevelItem(r);
        if (firstIndex < 0 || i < firstIndex) {
            first = r;
            firstIndex = i;
        }
    }
    return first;
}

void ListView::setCheckBoxes(bool on) {
    checkBoxes_ = on;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        if (on) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
        } else {
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            item->setData(0, Qt::CheckStateRole, QVariant());
        }
    }
}

bool ListView::isChecked(const QTreeWidgetItem* row) {
    return row && row->checkState(0) == Qt::Checked;
}

void ListView::setChecked(QTreeWidgetItem* row, bool checked) {
    if (row) {
        row->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
}

QList<QTreeWidgetItem*> ListView::checkedRows() const {
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (isChecked(topLevelItem(i))) {
            rows << topLevelItem(i);
        }
    }
    return rows;
}

QTreeWidgetItem* ListView::findRow(const QString& text, FindIn where, int start) const {
    for (int i = std::max(start, 0); i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        if (where == FindIn::Text) {
            if (item->text(0).compare(text, Qt::CaseInsensitive) == 0) {
                return item;
            }
            continue;
        }
        for (int c = 1; c < columnCount(); ++c) {
            if (item->text(c).compare(text, Qt::CaseInsensitive) == 0) {
                return item;
            }
        }
    }
    return nullptr;
}

void ListView::selectRow(QTreeWidgetItem* row) {
    if (!row) {
        return;
    }
    setCurrentItem(row);
    row->setSelected(true);
    scrollToItem(row, QAbstractItemView::EnsureVisible);
}

void ListView::selectLastRow() {
    if (rowCount() > 0) {
        clearSelection();
        selectRow(row(rowCount() - 1));
    }
}

QTreeWidgetItem* ListView::selectedRow() const {
    const auto rows = selectedItems();
    return rows.isEmpty() ? currentItem() : rows.first();
}

void ListView::ensureSelectedVisible() {
    if (QTreeWidgetItem* row = selectedRow()) {
        scrollToItem(row, QAbstractItemView::EnsureVisible);
    }
}

ModelListView::ModelListView(QWidget* parent) : QTreeView(parent) {
    reportStyle(this);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { fitShownRows(); });
}

ModelListView::~ModelListView() {
    for (const auto& c : watching_) {
        disconnect(c);
    }
}

void ModelListView::setModel(QAbstractItemModel* m) {
    for (const auto& c : std::exchange(watching_, {})) {
        disconnect(c);
    }
    QTreeView::setModel(m);
    if (m) {
        watching_ << connect(m, &QAbstractItemModel::modelReset, this, [this] { refit(); })
                  << connect(m, &QAbstractItemModel::layoutChanged, this, [this] { refit(); })
                  << connect(m, &QAbstractItemModel::headerDataChanged, this, [this] { refit(); })
                  << connect(m, &QAbstractItemModel::rowsInserted, this,
                             [this](const QModelIndex& parent, int first, int last) {
                                 if (!parent.isValid()) {
                                     fitRows(first, std::min(last, first + kMeasuredRows - 1));
                                     fitShownRows();
                                 }
                             })
                  << connect(m, &QAbstractItemModel::dataChanged, this,
                             [this](const QModelIndex& from, const QModelIndex& to) {
                                 fitRows(from.row(),
                                         std::min(to.row(), from.row() + kMeasuredRows));
                             });
    }
    refit();
}

void ModelListView::setColumns(const QList<ListColumn>& columns) {
    columns_ = columns;
    refit();
}

void ModelListView::setColumnsFitWidth(bool fit) {
    fitWidth_ = fit;
    refit();
}

void ModelListView::refit() {
    if (!model()) {
        return;
    }
    const double scale = fitWidth_ ? fitScale(header(), columns_, viewport()->width()) : 1.0;
    for (int c = 0; c < header()->count(); ++c) {
        const int least = c < columns_.size()
                              ? static_cast<int>(twipsToPixels(columns_[c].widthTwips) * scale)
                              : 0;
        setColumnWidth(c, std::max(least, header()->sectionSizeHint(c)));
    }
    fitRows(0, kMeasuredRows - 1);
    fitShownRows();
}

void ModelListView::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    if (fitWidth_) {
        refit();
    } else {
        fitShownRows();
    }
}

void ModelListView::fitShownRows() {
    if (!model() || model()->rowCount() == 0) {
        return;
    }
    const QModelIndex top = indexAt(QPoint(0, 0));
    const int first = top.isValid() ? top.row() : 0;
    const int height = std::max(sizeHintForRow(first), 1);
    fitRows(first, first + viewport()->height() / height + 1);
}

void ModelListView::fitRows(int first, int last) {
    QAbstractItemModel* m = model();
    if (!m) {
        return;
    }
    last = std::min(last, m->rowCount() - 1);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int cap = ListView::widestFit(fontMetrics());
    for (int c = 0; c < header()->count(); ++c) {
        int needed = 0;
        for (int r = std::max(first, 0); r <= last; ++r) {
            const QModelIndex i = m->index(r, c);
            needed = std::max(needed, itemDelegateForIndex(i)->sizeHint(option, i).width());
        }
        needed = std::min(needed, cap);
        if (columnWidth(c) < needed) {
            setColumnWidth(c, needed);
        }
    }
}

ReadRowsModel::ReadRowsModel(std::function<qint64()> count,
                             std::function<QStringList(qint64 i)> read, QList<ListColumn> columns,
                             QObject* parent)
    : QAbstractTableModel(parent), count_(std::move(count)), read_(std::move(read)),
      columns_(std::move(columns)) {}

int ReadRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(std::min<qint64>(count_(), INT_MAX));
}

int ReadRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ReadRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return row(index.row()).value(index.column());
    }
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment a = columns_.value(index.column()).alignment;
        if (a != Qt::AlignLeft) {
            return int(a | Qt::AlignVCenter);
        }
    }
    return {};
}

QVariant ReadRowsModel::headerData(int column, Qt::Orientation o, int role) const {
    if (o == Qt::Horizontal && role == Qt::DisplayRole && column < columns_.size()) {
        return columns_[column].caption;
    }
    return {};
}

const QStringList& ReadRowsModel::row(qint64 i) const {
    auto f = kept_.constFind(i);
    if (f == kept_.cend()) {
        if (kept_.size() >= kKept) {
            kept_.clear();
        }
        QStringList read;
        try {
            read = read_(i);
        } catch (const db::Error&) {
            // Painted while its database is gone: the row shows empty.
        }
        f = kept_.insert(i, std::move(read));
    }
    return *f;
}

void ReadRowsModel::removeRow(int i, const std::function<void()>& remove) {
    beginRemoveRows({}, i, i);
    remove();
    kept_.clear();
    endRemoveRows();
}

} // namespace ui
