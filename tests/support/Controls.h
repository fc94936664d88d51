#pragma once

// Finding a window's controls by name, and the check that every action and
// input control of a window has a name of its own.

#include "platform/ui/ScriptedWindowOpener.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace testenv {

// Thrown by findControl() after it has reported the missing control, so the
// test stops there instead of using a null pointer.
struct MissingControl : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The control named `name` of type T in `window`. A missing control fails the
// test with a message naming the window, the control and the type.
template <class T> T* findControl(QWidget* window, const QString& name) {
    T* control = window ? window->findChild<T*>(name) : nullptr;
    if (!control) {
        const std::string what =
            "window " + (window ? window->objectName().toStdString() : "(none)") + " has no " +
            T::staticMetaObject.className() + " named " + name.toStdString();
        ADD_FAILURE() << what;
        throw MissingControl(what);
    }
    return control;
}

namespace detail {

inline bool isInputControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSlider*>(w);
}

inline bool isQtInternal(const QObject* o) {
    const QString name = o->objectName();
    return name.startsWith(QLatin1String("qt_")) || name.startsWith(QLatin1String("_q_"));
}

// A part of another control (a combo's edit, a list's scroll bar, a tool
// button standing for an action): it is named through its owner.
inline bool isPartOfControl(const QWidget* w, const QWidget* window) {
    if (const auto* tool = qobject_cast<const QToolButton*>(w); tool && tool->defaultAction()) {
        return true;
    }
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (isInputControl(p) || isQtInternal(p)) {
            return true;
        }
    }
    return false;
}

} // namespace detail

// Every action and input control of `window` that has no name, or shares its
// name with another, one line each; empty when all is well.
inline QStringList controlNameProblems(QWidget* window) {
    QStringList problems;
    QHash<QString, int> seen;
    auto check = [&](const QObject* o, const char* kind) {
        const QString name = o->objectName();
        if (name.isEmpty()) {
            problems << QLatin1String(kind) + QLatin1String(" without a name (") +
                            QLatin1String(o->metaObject()->className()) + QLatin1Char(')');
        } else if (++seen[name] == 2) {
            problems << QLatin1String("name used more than once: ") + name;
        }
    };
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !detail::isInputControl(w) || detail::isQtInternal(w) ||
            detail::isPartOfControl(w, window)) {
            continue;
        }
        check(w, "control");
    }
    for (const QAction* a : window->findChildren<QAction*>()) {
        const auto* owner = qobject_cast<const QWidget*>(a->parent());
        const auto* bar = qobject_cast<const QToolBar*>(owner);
        if (a->isSeparator() || a->menu() || detail::isQtInternal(a) ||
            (bar && a == bar->toggleViewAction()) ||
            (owner && owner != window && detail::isInputControl(owner))) {
            continue;
        }
        check(a, "action");
    }
    return problems;
}

// Fails the test for each control of `window` without a name of its own.
inline void expectUniqueControlNames(QWidget* window) {
    for (const QString& problem : controlNameProblems(window)) {
        ADD_FAILURE() << "window " << window->objectName().toStdString() << ": "
                      << problem.toStdString();
    }
}

// The texts `view` cuts (narrower than the text needs), each as
// "row,column: text", over the rows on view or, with `rows`, the first ones.
inline QStringList cutTexts(QAbstractItemView* view, int rows = -1) {
    QStringList cut;
    const QAbstractItemModel* m = view->model();
    if (!m) {
        return cut;
    }
    int first = 0;
    int last = m->rowCount() - 1;
    if (rows >= 0) {
        last = std::min(last, rows - 1);
    } else {
        const QModelIndex top = view->indexAt(QPoint(1, 1));
        const QModelIndex bottom = view->indexAt(QPoint(1, view->viewport()->height() - 2));
        first = top.isValid() ? top.row() : 0;
        last = bottom.isValid() ? bottom.row() : last;
    }
    auto* tree = qobject_cast<QTreeView*>(view);
    for (int r = first; r <= last; ++r) {
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(r, c);
            if (tree && tree->isColumnHidden(c)) {
                continue;
            }
            const int room = tree ? tree->columnWidth(c) : view->visualRect(i).width();
            if (view->sizeHintForIndex(i).width() > room) {
                cut << QString::number(r) + u',' + QString::number(c) + QLatin1String(": ") +
                           i.data().toString();
            }
        }
    }
    for (int c = 0; tree && c < tree->header()->count(); ++c) {
        if (!tree->isColumnHidden(c) && tree->header()->sectionSizeHint(c) > tree->columnWidth(c)) {
            cut << QLatin1String("caption ") + QString::number(c);
        }
    }
    return cut;
}

// A window's search button clicked and its search dialog (`dialogo`: BuscaA,
// BuscarL...) answered with `texto`.
inline void buscarCon(ui::ScriptedWindowOpener& ventanas, QWidget* window, const QString& dialogo,
                      const QString& texto, const QString& boton = QStringLiteral("Command1")) {
    ventanas.expectWindow(dialogo, [texto](QWidget* d) {
        findControl<QLineEdit>(d, QStringLiteral("Text1"))->setText(texto);
        findControl<QPushButton>(d, QStringLiteral("Command1"))->click();
    });
    findControl<QPushButton>(window, boton)->click();
}

} // namespace testenv
