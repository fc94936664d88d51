#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <memory>

namespace ui {

namespace {

template <typename W> W* named(W* w, const QString& name) {
    if (!name.isEmpty()) {
        w->setObjectName(name);
    }
    return w;
}

} // namespace

QLineEdit* lineEdit(QWidget* parent, const QString& name, int maxLength) {
    auto* e = named(new QLineEdit(parent), name);
    if (maxLength > 0) {
        e->setMaxLength(maxLength);
    }
    return e;
}

QPushButton* button(QWidget* parent, const QString& caption, const QString& name) {
    return named(new QPushButton(caption, parent), name);
}

QGroupBox* groupBox(QWidget* parent, const QString& title, const QString& name) {
    return named(new QGroupBox(title, parent), name);
}

QComboBox* comboBox(QWidget* parent, const QString& name, bool editable) {
    auto* c = named(new QComboBox(parent), name);
    if (editable) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    return c;
}

QRadioButton* radioButton(QWidget* parent, const QString& caption, const QString& name) {
    return named(new QRadioButton(caption, parent), name);
}

QCheckBox* checkBox(QWidget* parent, const QString& caption, const QString& name) {
    return named(new QCheckBox(caption, parent), name);
}

QLabel* label(QWidget* parent, const QString& caption, const QString& name) {
    return named(new QLabel(caption, parent), name);
}

QLineEdit* shownBox(QWidget* parent, const QString& name) {
    QLineEdit* e = lineEdit(parent, name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

void addBoxesUnderCaptions(QGridLayout* grid, QWidget* parent,
                           const QList<QList<BoxUnderCaption>>& rows, int row) {
    for (const QList<BoxUnderCaption>& fila : rows) {
        int c = 0;
        for (const BoxUnderCaption& r : fila) {
            grid->addWidget(new QLabel(r.caption, parent), row, c);
            r.box->setMinimumWidth(
                r.box->fontMetrics().horizontalAdvance(QString(r.letters, u'M')) * 3 / 4 + 12);
            grid->addWidget(r.box, row + 1, c++);
        }
        row += 2;
    }
}

void addCaptionedBoxes(QGridLayout* grid, QWidget* parent, int column,
                       const QList<CaptionedBox>& rows, int row) {
    for (const CaptionedBox& r : rows) {
        QLineEdit* e = shownBox(parent, r.name);
        if (r.box) {
            *r.box = e;
        }
        grid->addWidget(new QLabel(r.caption, parent), row, column);
        if (r.beside.isEmpty()) {
            grid->addWidget(e, row++, column + 1);
            continue;
        }
        auto* cell = new QHBoxLayout;
        cell->addWidget(e);
        for (QWidget* w : r.beside) {
            cell->addWidget(w);
        }
        grid->addLayout(cell, row++, column + 1);
    }
}

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTextFormat(Qt::PlainText);
}

QSize ElidedLabel::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(u'…') * 3, QLabel::minimumSizeHint().height()};
}

QString ElidedLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, textRect().width());
}

QRect ElidedLabel::textRect() const {
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QString shown = shownText();
    const QString tip = shown == text() ? QString() : text();
    if (toolTip() != tip) {
        setToolTip(tip);
    }
    style()->drawItemText(&painter, textRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shown, foregroundRole());
}

ElidedLabel* elidedLabel(QWidget* parent, const QString& name) {
    return named(new ElidedLabel(parent), name);
}

namespace {
constexpr int WrapFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
}

WrappingButton::WrappingButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Fixed);
    p.setHeightForWidth(true);
    setSizePolicy(p);
}

QString WrappingButton::shown() const {
    QString s = text();
    // "&&" stands for one "&"; a single one marks the mnemonic and takes no room.
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(u'&');
    s.replace(u'\x01', u'&');
    return s;
}

QSize WrappingButton::around(int textWidth) const {
    const QRect r = fontMetrics().boundingRect(QRect(0, 0, textWidth, 10000), WrapFlags, text());
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return style()->sizeFromContents(QStyle::CT_PushButton, &opt, QSize(textWidth, r.height()),
                                     this);
}

int WrappingButton::longestWord() const {
    int longest = 0;
    for (const QString& word : shown().split(u' ', Qt::SkipEmptyParts)) {
        longest = std::max(longest, fontMetrics().horizontalAdvance(word));
    }
    return longest + 1;
}

QSize WrappingButton::minimumSizeHint() const {
    return around(longestWord());
}

QSize WrappingButton::sizeHint() const {
    // One line while the caption is short; a long one asks for about two lines' width.
    const int whole = fontMetrics().horizontalAdvance(shown()) + 1;
    const int corto = fontMetrics().averageCharWidth() * 20;
    return around(whole <= corto ? whole : std::max(longestWord(), whole / 2 + corto / 8));
}

int WrappingButton::heightForWidth(int width) const {
    // The style's frame and margins around the text, measured on a wide caption.
    constexpr int ancho = 1000;
    const int margins = around(ancho).width() - ancho;
    return around(std::max(1, width - margins)).height();
}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    const QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    p.drawItemText(r, WrapFlags, opt.palette, isEnabled(), caption, QPalette::ButtonText);
}

WrappingButton* wrappingButton(QWidget* parent, const QString& caption, const QString& name) {
    return named(new WrappingButton(caption, parent), name);
}

namespace {

// A text (a list's line, a value) laid out `width` wide, broken at its
// words, or inside a word wider than the width; its height.
int layOut(QTextLayout& layout, int width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return qCeil(y);
}

// The characters a wrapped value keeps on its narrowest line.
constexpr int NarrowestLine = 12;

} // namespace

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) {
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
    p.setHeightForWidth(true);
    setSizePolicy(p);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

QMargins WrappedLabel::around() const {
    const int m = frameWidth() + margin();
    return {m, m, m, m};
}

QSize WrappedLabel::sizeHint() const {
    // The whole text on one line, where the layout has the room.
    const QMargins m = around();
    return {fontMetrics().horizontalAdvance(text()) + m.left() + m.right() + 1,
            fontMetrics().height() + m.top() + m.bottom()};
}

QSize WrappedLabel::minimumSizeHint() const {
    const QMargins m = around();
    const int ancho = fontMetrics().averageCharWidth() * NarrowestLine;
    // Once shown, as tall as its lines at the width it has: a layout that
    // gives no height for a width (a grid's spanned rows) still keeps them all.
    return {std::min(ancho + m.left() + m.right(), sizeHint().width()),
            isVisible() ? heightForWidth(width()) : fontMetrics().height() + m.top() + m.bottom()};
}

void WrappedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (event->oldSize().width() != event->size().width()) {
        updateGeometry(); // its lines, and so its height, follow its width
    }
}

int WrappedLabel::heightForWidth(int width) const {
    const QMargins m = around();
    QTextLayout layout(text(), font());
    const int alto =
        text().isEmpty() ? 0 : layOut(layout, std::max(1, width - m.left() - m.right()));
    return std::max(alto, fontMetrics().height()) + m.top() + m.bottom();
}

void WrappedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect r = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    QTextLayout layout(text(), font());
    layOut(layout, std::max(1, r.width()));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, r.topLeft());
}

WrappedLabel* wrappedLabel(QWidget* parent, const QString& name) {
    return named(new WrappedLabel(parent), name);
}

namespace {

// Each line as wide as the list and as tall as its text laid out there.
class WholeLines : public QStyledItemDelegate {
public:
    explicit WholeLines(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const int width = list_->viewport()->width();
        QTextLayout layout(o.text, o.font);
        return {width, layOut(layout, width - 2 * margin()) + 2};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const QString text = o.text;
        o.text.clear(); // the background, selection and focus as the style draws them
        list_->style()->drawControl(QStyle::CE_ItemViewItem, &o, painter, list_);
        QTextLayout layout(text, o.font);
        layOut(layout, o.rect.width() - 2 * margin());
        const QPalette::ColorGroup group = !(o.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (o.state & QStyle::State_Active) ? QPalette::Normal
                                                                              : QPalette::Inactive;
        painter->save();
        painter->setPen(o.palette.color(
            group, o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        layout.draw(painter, QPointF(o.rect.left() + margin(), o.rect.top() + 1));
        painter->restore();
    }

private:
    // The room the style leaves each side of an item's text.
    int margin() const { return list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1; }

    QListWidget* list_;
};

} // namespace

void wrapLines(QListWidget* list) {
    list->setItemDelegate(new WholeLines(list));
    list->setResizeMode(QListView::Adjust);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void keepRoom(QWidget* part) {
    QSizePolicy policy = part->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    part->setSizePolicy(policy);
}

void limitTo(QLineEdit* box, int characters) {
    if (box && characters > 0) {
        box->setMaxLength(qMin(box->maxLength(), characters));
    }
}

void limitTo(QComboBox* box, int characters) {
    if (box && box->lineEdit()) {
        limitTo(box->lineEdit(), characters);
    }
}

void lockBox(QLineEdit* box) {
    box->setReadOnly(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    box->setPalette(p);
}

void statusPerTab(QTabBar* tabs, QStatusBar* status) {
    struct Messages {
        QHash<int, QString> byTab;
        QString initial;
        bool showing = false;
    };
    auto m = std::make_shared<Messages>();
    m->initial = status->currentMessage();
    QObject::connect(status, &QStatusBar::messageChanged, status, [m, tabs](const QString& t) {
        if (!m->showing) {
            m->byTab.insert(tabs->currentIndex(), t);
        }
    });
    QObject::connect(tabs, &QTabBar::currentChanged, status, [m, status](int i) {
        m->showing = true;
        status->showMessage(m->byTab.value(i, m->initial));
        m->showing = false;
    });
}

Ocupado::Ocupado(Qt::CursorShape forma, QProgressBar* barra) : barra_(barra) {
    QApplication::setOverrideCursor(forma);
    if (barra_) {
        barra_->setValue(barra_->minimum());
        barra_->show();
    }
}

Ocupado::~Ocupado() {
    if (barra_)
        barra_->hide();
    QApplication::restoreOverrideCursor();
}

void advance(QProgressBar* bar, qint64 done, qint64 total) {
    if (bar->minimum() != 0 || bar->maximum() != 100)
        bar->setRange(0, 100);
    const int share = total > 0 ? int(std::clamp<qint64>(done * 100 / total, 0, 100)) : 100;
    if (share == bar->value())
        return;
    bar->setValue(share);
    bar->repaint();
}

} // namespace ui
