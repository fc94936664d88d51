/*
 * Provides the common frame of the regional club windows: a ranking list above and a hidden detail
 * frame below it. Construction takes two steps: the constructor makes the lists and the frame, and
 * ponerBotones() then lays everything out and connects it, once the buttons that go in the bottom
 * row exist. Clicks that ask for detail end in verDetalle(), which can use abrirDetalleClub() to
 * open the frame. The season's data is read on first use and then shared.
 */
#include "championships/regionales/VentanaClub.h"

#include "core/ProgramState.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace campeonatos {

QLabel* tituloClub(QWidget* ventana, const QString& confano) {
    QLabel* l =
        ui::label(ventana, u"Campeonato Regional por Club A\u00f1o : "_s + confano, u"Label9"_s);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Vuelos goes last, so the other columns keep their indexes with or without it: the club is at 1
// and its name at 2.
void columnasClasificacionClub(ui::ListView* lista, bool vuelos) {
    QList<ui::ListColumn> c = {{u"Orden"_s, 800, Qt::AlignRight},
                               {u"Club"_s, 800},
                               {u"Nombre"_s, 4200},
                               {u"Pt"_s, 700, Qt::AlignRight},
                               {u"Puntosv  "_s, 1400, Qt::AlignRight},
                               {u"Coef"_s, 1200, Qt::AlignRight}};
    if (vuelos) {
        c.append({u"Vuelos"_s, 800, Qt::AlignRight});
    }
    lista->setColumns(c);
}

// The returned function holds the bare pointer, so the bar must outlive it.
ProgresoClub progresoClub(QProgressBar* barra) {
    return [barra](qint64 hecho, qint64 total) {
        // The first report sets the range and shows the bar, so reports have to start at 1. The
        // maximum is one above the total: with 10 rows it is 11, and the bar is not yet full at
        // the last one. Both values are capped because the bar takes an int.
        if (hecho == 1) {
            barra->setMaximum(static_cast<int>(std::min<qint64>(total + 1, INT_MAX)));
            barra->show();
        }
        barra->setValue(static_cast<int>(std::min<qint64>(hecho, INT_MAX)));
    };
}

VentanaClubRegional::VentanaClubRegional(ProgramState& state, const QString& nombre,
                                         const FormaClub& forma, QWidget* parent)
    : QDialog(parent), s(state) {
    setObjectName(nombre);
    setWindowTitle(u"A\u00f1o : "_s + confano());
    Label9 = tituloClub(this, confano());

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    columnasClasificacionClub(ListView1, forma.vuelos);

    Frame1 = ui::groupBox(this, {}, u"Frame1"_s);
    auto* v1 = new QVBoxLayout(Frame1);
    filaSocios_ = new QHBoxLayout;
    filaSocios_->addWidget(ui::label(Frame1, u"Socios :"_s, forma.nombreSocios));
    v1->addLayout(filaSocios_);
    ListView2 = new ui::ListView(Frame1);
    ListView2->setObjectName(u"ListView2"_s);
    ListView2->setColumns(forma.columnasDetalle);
    v1->addWidget(ListView2, 1);
    Command5 = ui::button(Frame1, u"Salir"_s, u"Command5"_s);
    auto* h1 = new QHBoxLayout;
    h1->addStretch();
    h1->addWidget(Command5);
    v1->addLayout(h1);
    Frame1->hide();
}

// To be called once, after the constructor, since it creates the window's layout from widgets made
// there.
void VentanaClubRegional::ponerBotones(const QList<QPushButton*>& botones) {
    Command1 = ui::button(this, u"&Salir"_s, u"Command1"_s);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->hide();

    auto* v = new QVBoxLayout(this);
    v->addWidget(Label9);
    v->addWidget(ListView1, 3);
    v->addWidget(Frame1, 2);
    v->addWidget(ProgressBar1);
    auto* h = new QHBoxLayout;
    for (QPushButton* b : botones) {
        h->addWidget(b);
    }
    h->addStretch();
    h->addWidget(Command1);
    v->addLayout(h);
    resize(ui::twipsToPixels(11000), ui::twipsToPixels(8000));

    ui::onClicked(Command5, s.services.dialogs, [this] { Frame1->hide(); });
    ui::onClicked(Command1, s.services.dialogs, [this] { close(); });
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            [this] { ui::guard(s.services.dialogs, [this] { verDetalle(); }); });
    // Mouse events of a list arrive at its viewport, while keys arrive at the list itself, so both
    // need the filter.
    ListView2->viewport()->installEventFilter(this);
    QList<QWidget*> teclas = {ListView1, ListView2, Command5};
    for (QPushButton* b : botones) {
        teclas.append(b);
    }
    teclas.append(Command1);
    for (QWidget* w : teclas) {
        w->installEventFilter(this);
    }
    ui::FormBehaviour::install(this);
}

// Returns null, leaving the frame as it was, when the list is empty or no row is selected; the
// caller must test for it before using the row.
QTreeWidgetItem* VentanaClubRegional::abrirDetalleClub(int columnaClub, int columnaNombre) {
    QTreeWidgetItem* fila = ListView1->selectedRow();
    if (ListView1->rowCount() == 0 || !fila) {
        return nullptr;
    }
    Frame1->setTitle(u"Club N\u00ba : "_s + fila->text(columnaClub) + u"   "_s +
                     fila->text(columnaNombre));
    Frame1->show();
    return fila;
}

const DatosTemporada& VentanaClubRegional::datos() {
    // Read once and kept for the life of the window. If the reading throws, datos_ stays empty and
    // the next call tries again.
    if (!datos_) {
        datos_ = leerDatosTemporada(s.dbPal);
    }
    return *datos_;
}

void VentanaClubRegional::mostrarError(const QString& texto) {
    s.services.dialogs->message(texto, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
}

QString VentanaClubRegional::confano() const {
    return db::textOrEmpty(s.rsConfig, u"confano"_s);
}

bool VentanaClubRegional::eventFilter(QObject* o, QEvent* e) {
    if (o == ListView2->viewport() && e->type() == QEvent::MouseButtonRelease) {
        ui::guard(s.services.dialogs, [this] { verDetalle(); });
        // Returning false lets the list handle the release too.
        return false;
    }
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // Enter moves the focus and is consumed, so on a button it does not press it.
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace campeonatos
