/*
 * Supplies the small widget makers and the common frame that the clock tabs are built from. A tab
 * constructs a PestanaReloj with its names and texts, which creates the head; it then adds its own
 * rows to capa and calls terminar() for the list, bars, buttons and counters. dar() writes each
 * widget to the window's pointer as it is made, so the tab's methods can use it afterwards. The
 * layout follows the order of the calls, so terminar() comes last and once.
 */
#include "clocks/window/PestanaReloj.h"

#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace relojes {

QLabel* cabecera(QWidget* padre, const QString& texto, const QString& nombre) {
    QLabel* l = ui::label(padre, texto, nombre);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

ui::ListView* lista(QWidget* padre, const QString& nombre, const QList<ui::ListColumn>& columnas) {
    auto* l = new ui::ListView(padre);
    l->setObjectName(nombre);
    l->setColumns(columnas);
    return l;
}

// Readers and stores must give progress as a percentage, since the range is fixed at 0 to 100.
QProgressBar* barra(QWidget* padre, const QString& nombre) {
    auto* b = new QProgressBar(padre);
    b->setObjectName(nombre);
    b->setRange(0, 100);
    b->setValue(0);
    b->setTextVisible(false);
    b->setMaximumHeight(12);
    return b;
}

QPushButton* boton(QWidget* padre, const QString& texto, const QString& nombre) {
    QPushButton* b = ui::button(padre, texto, nombre);
    // In a dialog, a push button can become the default one and be pressed by Enter; switching
    // this off keeps Enter in a box from starting a reading or a store.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* caja(QWidget* padre, const QString& nombre, int largo, int anchoTwips) {
    QLineEdit* c = ui::lineEdit(padre, nombre, largo);
    c->setFixedWidth(ui::twipsToPixels(anchoTwips));
    return c;
}

QLineEdit* mostrada(QWidget* padre, const QString& nombre, int anchoTwips) {
    QLineEdit* c = ui::shownBox(padre, nombre);
    // A width of zero or less means no fixed width, and the box keeps its own sizing.
    if (anchoTwips > 0) {
        c->setFixedWidth(ui::twipsToPixels(anchoTwips));
    }
    return c;
}

// The layout has no parent yet, so the caller must add it to another layout. The optional stretch
// takes the spare width at the end and keeps the widgets together at the left.
QHBoxLayout* fila(std::initializer_list<QWidget*> ws, bool estirar) {
    auto* h = new QHBoxLayout;
    for (QWidget* w : ws) {
        h->addWidget(w);
    }
    if (estirar) {
        h->addStretch(1);
    }
    return h;
}

// Puts each title in row 0 and its box in row 1 of the same column. At least one pair is needed,
// because the last column is counted as columna - 1: three pairs fill columns 0 to 2 and column 2
// takes the spare width.
QGridLayout* bajoTitulos(QWidget* padre,
                         std::initializer_list<std::pair<QString, QWidget*>> cajas) {
    auto* g = new QGridLayout;
    int columna = 0;
    for (const auto& [titulo, caja] : cajas) {
        g->addWidget(ui::label(padre, titulo), 0, columna);
        g->addWidget(caja, 1, columna);
        ++columna;
    }
    g->setColumnStretch(columna - 1, 1);
    return g;
}

QGroupBox* grupo(QWidget* padre, const QString& titulo, const QString& nombre,
                 std::initializer_list<QWidget*> ws, bool vertical) {
    QGroupBox* g = ui::groupBox(padre, titulo, nombre);
    QBoxLayout* l = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(g))
                             : static_cast<QBoxLayout*>(new QHBoxLayout(g));
    for (QWidget* w : ws) {
        // Radio buttons exclude one another among those with the same parent. Moving them from the
        // tab's frame into the group makes each group a separate choice.
        w->setParent(g);
        l->addWidget(w);
    }
    return g;
}

// ---- A tab

namespace {

// Stores the new widget where the part points, if it points anywhere, and returns it so that the
// call can stand inside addWidget(). A part without a target is still created and placed.
template <class T> T* dar(const Parte<T>& p, T* hecho) {
    if (p.en) {
        *p.en = hecho;
    }
    return hecho;
}

} // namespace

// The frame is made without a parent, so whoever takes the tab must adopt it. The body reads
// forma_ because the parameter has already been moved from.
PestanaReloj::PestanaReloj(FormaPestana forma)
    : marco(new QWidget), capa(new QVBoxLayout(marco)), forma_(std::move(forma)) {
    const auto& t = forma_.titulo;
    capa->addWidget(dar(t, cabecera(marco, t.texto, t.nombre)));
    for (const auto& l : forma_.lineas) {
        capa->addWidget(dar(l, ui::label(marco, l.texto, l.nombre)));
    }
}

// Adds the lower half of the tab from top to bottom: list, extra widget, bars, then the row of
// buttons and counters. The result returns the same widgets that dar() stored in the window.
PartesPestana PestanaReloj::terminar(const QList<ui::ListColumn>& columnas, const Crear& debajo,
                                     const Crear& junto) {
    const FormaPestana& f = forma_;
    PartesPestana p;
    p.marco = marco;
    p.lista = dar(f.lista, lista(marco, f.lista.nombre, columnas));
    // A companion widget shares the row with the list, which gets two thirds of the stretch.
    // Without one the list alone takes the spare height.
    if (junto) {
        auto* h = new QHBoxLayout;
        h->addWidget(p.lista, 2);
        h->addWidget(junto(marco), 1);
        capa->addLayout(h, 1);
    } else {
        capa->addWidget(p.lista, 1);
    }
    if (debajo) {
        capa->addWidget(debajo(marco));
    }
    QList<QProgressBar*> barras;
    // A bar with an empty name is not made: it takes no room, its target pointer is not written
    // and its field in the result is not set here.
    if (!f.lectura.nombre.isEmpty()) {
        barras << (p.lectura = dar(f.lectura, barra(marco, f.lectura.nombre)));
    }
    if (!f.grabacion.nombre.isEmpty()) {
        barras << (p.grabacion = dar(f.grabacion, barra(marco, f.grabacion.nombre)));
    }
    // The bars go into the tab's own column unless a row is asked for. The row is created only
    // when there is a bar to put in it, so no empty layout is left behind.
    QBoxLayout* donde = capa;
    if (f.barrasEnFila && !barras.isEmpty()) {
        donde = new QHBoxLayout;
        capa->addLayout(donde);
    }
    for (QProgressBar* b : barras) {
        if (f.barrasOcultas) {
            b->hide();
        }
        donde->addWidget(b);
    }
    p.leer = dar(f.leer, boton(marco, f.leer.texto, f.leer.nombre));
    p.grabar = dar(f.grabar, boton(marco, f.grabar.texto, f.grabar.nombre));
    p.leidas = dar(f.leidas, ui::label(marco, f.leidas.texto, f.leidas.nombre));
    p.grabadas = dar(f.grabadas, ui::label(marco, f.grabadas.texto, f.grabadas.nombre));
    capa->addLayout(fila({p.leer, p.grabar, p.leidas, p.grabadas}));
    return p;
}

} // namespace relojes
