#include "listings/designation/Lisdesig.h"

#include "common/impresion/ImprimirInforme.h"
#include "common/impresion/PresentadorVentana.h"
#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Strings.h"
#include "races/generalclass/Clasifg14.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace designacion {

Lisdesig::Lisdesig(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Listado pro Designación"_s);
    construir();
    // A season that cannot be read: the window says so and does not open.
    hayConcursos_ = s.dbPal.isOpen() && hayConcursos(s.dbPal);
}

void Lisdesig::construir() {
    auto* v = new QVBoxLayout(this);
    Frame1 = ui::groupBox(this, u"Concurso"_s, u"Frame1"_s);
    auto* h = new QHBoxLayout(Frame1);
    Text1 = ui::lineEdit(Frame1, u"Text1"_s);
    // A race code takes what its column holds.
    int ancho = 8;
    if (s.dbPal.isOpen()) {
        if (const int w = db::TextWidths(s.dbPal, u"concurso"_s)(u"cocodigo"_s); w > 0) {
            ancho = w;
        }
    }
    Text1->setMaxLength(ancho);
    Text1->setFixedWidth(ui::twipsToPixels(1200));
    Text2 = ui::lineEdit(Frame1, u"Text2"_s);
    Text3 = ui::lineEdit(Frame1, u"Text3"_s);
    Text4 = ui::lineEdit(Frame1, u"Text4"_s);
    Text5 = ui::lineEdit(Frame1, u"Text5"_s);
    for (QLineEdit* e : {Text2, Text3, Text4, Text5}) {
        // Shown, not typed.
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        ui::lockBox(e);
    }
    Text3->setFixedWidth(ui::twipsToPixels(1300));
    Text4->setFixedWidth(ui::twipsToPixels(1500));
    Text5->setFixedWidth(ui::twipsToPixels(1300));
    h->addWidget(Text1);
    h->addWidget(Text2, 1);
    h->addWidget(Text3);
    h->addWidget(Text4);
    h->addWidget(Text5);
    v->addWidget(Frame1);

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns({{u"Orden"_s, 1236, Qt::AlignLeft},
                           {u"Licencia"_s, 1941, Qt::AlignRight},
                           // Narrower than its 6121 so every count shows
                           // beside the names on a 1024-wide screen.
                           {u"Nombre"_s, 4100, Qt::AlignLeft},
                           {u"Nacional"_s, 1235, Qt::AlignRight},
                           {u"Social 1"_s, 1235, Qt::AlignRight},
                           {u"Social 2"_s, 1235, Qt::AlignRight},
                           {u"Clas"_s, 882, Qt::AlignRight},
                           {u"Penv"_s, 1235, Qt::AlignRight},
                           {u"%"_s, 1235, Qt::AlignRight}});
    v->addWidget(ListView1, 1);

    auto* abajo = new QHBoxLayout;
    Command1 = ui::button(this, u"&Buscar"_s, u"Command1"_s);
    Command2 = ui::button(this, u"&Imprimir"_s, u"Command2"_s);
    Command3 = ui::button(this, u"&Salir"_s, u"Command3"_s);
    for (QPushButton* b : {Command1, Command2, Command3}) {
        b->setAutoDefault(false);
        abajo->addWidget(b);
    }
    abajo->addStretch(1);
    v->addLayout(abajo);
    Command1->setEnabled(false);
    Command2->setEnabled(false);

    setTabOrder(Text1, ListView1);
    setTabOrder(ListView1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);

    lookups::conectarAyuda(s, lookups::Ayuda::Concurso, Text1);
    Text1->installEventFilter(this);
    ui::onClicked(Command1, s.services.dialogs, [this] { BuscarEnLista(); });
    ui::onClicked(Command2, s.services.dialogs, [this] { ImprimirDesignacion(); });
    ui::onClicked(Command3, s.services.dialogs, [this] { reject(); });

    setGeometry(ui::twipsToPixels(100), ui::twipsToPixels(100), ui::twipsToPixels(15000),
                ui::twipsToPixels(7000));
    Text1->setFocus();
}

bool Lisdesig::eventFilter(QObject* o, QEvent* e) {
    if (o != Text1) {
        return QDialog::eventFilter(o, e);
    }
    // The race code's keys and leaving it are the user's actions: under the guard.
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrar(o, e); });
}

bool Lisdesig::filtrar(QObject* o, QEvent* e) {
    if (o == Text1) {
        if (e->type() == QEvent::KeyPress && !hayConcursos_) {
            s.services.dialogs->aviso(u"No Hay Concursos "_s);
            // No race to look up; any other key types as usual.
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
                return true;
            }
        } else if (e->type() == QEvent::FocusOut && ui::isOwnFocusChange(e)) {
            cargarCarrera();
        }
    }
    return QDialog::eventFilter(o, e);
}

void Lisdesig::cargarCarrera() {
    // Codes are stored trimmed and in capitals; the race and its rows are
    // found by the same code.
    Text1->setText(vb::UCase(vb::Trim(Text1->text())));
    // The race and its rows are read together: a file that cannot be read is
    // said once, and the window shows no race rather than half of one.
    CarreraDesignacion c;
    filas_.clear();
    if (!ui::guard(s.services.dialogs, [&] {
            c = leerCarrera(s.dbPal, Text1->text());
            filas_ = listarDesignacion(s.dbPal, Text1->text(), leerMarcas(s.rsConfig));
        })) {
        c = {};
        filas_.clear();
    }
    Text2->setText(c.nombre);
    Text3->setText(c.fecha);
    Text4->setText(c.clase);
    Text5->setText(c.edad);
    ListarDesignacion();
}

void Lisdesig::ListarDesignacion() {
    // A race without prized pigeons lists nothing: the list never shows
    // one race's members under another race's name.
    ListView1->clearRows();
    const bool hay = !filas_.empty();
    Command1->setEnabled(hay);
    Command2->setEnabled(hay);
    ListView1->setUpdatesEnabled(false);
    for (const FilaDesignacion& f : filas_) {
        ListView1->addRow(QString::number(f.orden), f.columnas());
    }
    ListView1->setUpdatesEnabled(true);
}

void Lisdesig::BuscarEnLista() {
    // A licence is looked for among the licences, not in the counts beside them.
    clasifgeneral::buscarEnLista(s, lookups::TipoBusqueda::Licencia, ListView1, this, 1);
}

void Lisdesig::ImprimirDesignacion() {
    CabeceraDesignacion c;
    c.ncodigo = Text2->text();
    c.fecha = Text3->text();
    c.categ = Text4->text();
    c.adujov = Text5->text();
    impresion::Informe informe = impresion::informeListado(s.CodRegion, u"Listadodesig.rpt"_s);
    const impresion::PresentadorVentana presentador(s, this);
    impresion::imprimirInforme(
        s, informe,
        [&](db::Database& dbInforme) {
            c.fede = db::textOrEmpty(s.rsConfig, u"confnosist"_s);
            escribirDesig(dbInforme, c, filas_);
            // The walk over the list leaves its last row selected, whatever the report does.
            ListView1->selectLastRow();
        },
        *presentador);
}

} // namespace designacion
