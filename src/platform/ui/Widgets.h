#pragma once

#include "platform/ui/WidgetsFwd.h"

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <Qt>

class QGridLayout;
class QStatusBar;
class QTabBar;
class QWidget;

// Controls made with their objectName, which is also their name in tests and
// lookups. Arguments in one order: parent, caption (when the control shows
// one), name, then what else the control takes.
namespace ui {

// `maxLength` > 0 limits the typing: the width of the column the box is
// stored in, so a save never meets a text too long for its field.
QLineEdit* lineEdit(QWidget* parent, const QString& name, int maxLength = 0);
QPushButton* button(QWidget* parent, const QString& caption, const QString& name);
QGroupBox* groupBox(QWidget* parent, const QString& title, const QString& name);
// An editable combo takes typed texts but never adds them to its list.
QComboBox* comboBox(QWidget* parent, const QString& name, bool editable = false);
QRadioButton* radioButton(QWidget* parent, const QString& caption, const QString& name);
QCheckBox* checkBox(QWidget* parent, const QString& caption, const QString& name);
QLabel* label(QWidget* parent, const QString& caption, const QString& name = {});

// A box that shows a figure, not one to type: read-only, and the keyboard
// passes it by.
QLineEdit* shownBox(QWidget* parent, const QString& name);

// A row of a grid of shown boxes: the caption, the box's name, where the
// window keeps the box, and widgets set after the box in its cell.
struct CaptionedBox {
    QString caption;
    QString name;
    QLineEdit** box = nullptr;
    QList<QWidget*> beside = {};
};

// Makes each row's box (shownBox) and lays the rows down `grid` from `row`:
// the caption in `column`, the box in the next one.
void addCaptionedBoxes(QGridLayout* grid, QWidget* parent, int column,
                       const QList<CaptionedBox>& rows, int row = 0);

// A box under its caption, at least `letters` letters wide.
struct BoxUnderCaption {
    QString caption;
    QLineEdit* box = nullptr;
    int letters = 0;
};

// Lays each list of `rows` across `grid` from column 0: its captions in grid
// row `row` + 2n and their boxes in the row below.
void addBoxesUnderCaptions(QGridLayout* grid, QWidget* parent,
                           const QList<QList<BoxUnderCaption>>& rows, int row = 0);

// A label for a path or a status line of any length: it takes the room its
// layout gives, never widening the window, and shows a text too long for
// that room cut with "…", the whole text in its tooltip. text() is the whole
// text. A value (a name, an address) is a WrappedLabel, below.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;
    // The text as it is drawn now.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect() const;
};
ElidedLabel* elidedLabel(QWidget* parent, const QString& name = {});

// A value that may be longer than its room (a name, an address): it runs
// onto more lines, broken at its words, or inside a word wider than the
// room, so it reads whole and never widens its window; its height follows
// its width (its size policy says so).
class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedLabel(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The room the frame and margins leave around the text.
    QMargins around() const;
};
WrappedLabel* wrappedLabel(QWidget* parent, const QString& name = {});

// A push button whose caption runs onto more lines when the layout gives it
// less room than one line needs: never narrower than its longest word, its
// height following its width. text() is the caption as given; its mnemonic
// works as on any button.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrappingButton(const QString& caption, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The button's size around a caption laid out `textWidth` wide.
    QSize around(int textWidth) const;
    QString shown() const;
    int longestWord() const;
};
WrappingButton* wrappingButton(QWidget* parent, const QString& caption, const QString& name);

// Each line of `list` reads whole in the list's width: broken at its words,
// and inside a word (a long path) wider than the list; nothing runs past the
// list's edge, so it never scrolls sideways.
void wrapLines(QListWidget* list);

// `part` keeps its room in the window's layout while hidden, so showing or
// hiding it never resizes the window nor leaves blank bands behind.
void keepRoom(QWidget* part);

// Limits the typing of a box (an editable combo's too) to the characters of
// the column it is stored in; a narrower limit the box already has stays, and
// 0 (a width not known) changes nothing.
void limitTo(QLineEdit* box, int characters);
void limitTo(QComboBox* box, int characters);

// A read-only box looks locked: the window's background instead of the
// white of a box that takes typing.
void lockBox(QLineEdit* box);

// The status bar keeps one message per tab: choosing a tab shows the last
// message written while it was the current one (a tab not used yet, the
// message the bar showed when this was called).
void statusPerTab(QTabBar* tabs, QStatusBar* status);

// The busy pointer (`forma`) for the time of a pass, whatever ends it; with
// `barra`, that bar too, shown from its start and hidden after.
class Ocupado {
public:
    explicit Ocupado(Qt::CursorShape forma = Qt::BusyCursor, QProgressBar* barra = nullptr);
    ~Ocupado();
    Ocupado(const Ocupado&) = delete;
    Ocupado& operator=(const Ocupado&) = delete;

private:
    QProgressBar* barra_;
};

// Moves `bar` to `done` of `total` in hundredths, painting it only when that
// share changes: a pass over many thousand lines is not slowed by its bar.
void advance(QProgressBar* bar, qint64 done, qint64 total);

} // namespace ui
