#include "races/clubconditions/palclub.h"

#include "common/listas/BarraNumerada.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/ui/ChangeWatch.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"
#include "races/clubconditions/BotoneraClubes.h"
#include "races/clubconditions/PalclubDatos.h"
#include "races/racelist/Concurso1.h"
#include "races/racelist/TotalesConcurso.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace condicionesclub {

palclub::palclub(ProgramState& state, QWidget* parent)
    : VentanaClubes(state, parent, Nombre, u"Pal/Club"_s, u"Mantenimiento de Palomas por Club"_s,
                    state.ClaveSeleccionada.toString().trimmed()) {
    auto* v = new QVBoxLayout(this);
    v->addWidget(crearBarra(false)->barra());
    crearLista({{u"Club"_s, 700, Qt::AlignLeft},
                {u"Nombre"_s, 2800, Qt::AlignLeft},
                {u"Soc"_s, 700, Qt::AlignRight},
                {u"Pal."_s, 700, Qt::AlignRight},
                {u"T-Cesta"_s, 900, Qt::AlignRight},
                {u"T.R.Mar"_s, 900, Qt::AlignRight}});
    v->addWidget(ListView1, 1);

    QGridLayout* g = crearEntrada();
    Text3 = ui::lineEdit(Frame2, u"Text3"_s, 9);
    Text3->setToolTip(u"nº se Socios"_s);
    Text4 = ui::lineEdit(Frame2, u"Text4"_s, 9);
    Text4->setToolTip(u"Nº de Palomas"_s);
    Text5 = ui::lineEdit(Frame2, u"Text5"_s, 5);
    Text5->setToolTip(u"Desde que se habre hasta que se sueltan las palomas"_s);
    Text6 = ui::lineEdit(Frame2, u"Text6"_s, 5);
    Text6->setToolTip(
        u"Tiempo en Hora y minutos desde que habre el concurso hasta que se cierra"_s);
    // Members and pigeons are whole numbers: only digits are typed.
    for (QLineEdit* e : {Text3, Text4}) {
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d*"_s), e));
    }
    ponerCajas(g, {{u"Club", Text1},
                   {u"Nombre", Text2},
                   {u"Socios", Text3},
                   {u"Palomas", Text4},
                   {u"T-Cesta", Text5},
                   {u"T.R.Mar", Text6}});
    Frame2->hide();
    v->addWidget(Frame2);
    terminar({.anular = [this] { anular(); },
              .modificar = [this] { EditarPalclub(); },
              .grabar = [this] { return grabar(); }});
    resize(ui::twipsToPixels(7900), ui::twipsToPixels(4000));

    s.rsPalclub2 = s.dbPal.openRecordset(u"select * from palclub order by pcccodigo, pcclub"_s);
    ListarPalclub();
    botonera_->alAbrir(ListView1->rowCount() > 0);
}

bool palclub::deTemporada() const {
    return s.AnoTrabajo == s.AnoActual;
}

// May throw db::Error: at opening the window then does not open, after a
// store the action's guard says so.
void palclub::ListarPalclub() {
    if (!llenarLista(filasPalclub(s, codigo_))) {
        return;
    }
    ListView1->fitColumnsToContents();
    seleccionarPosicion();
}

void palclub::anular() {
    QTreeWidgetItem* fila = ListView1->selectedRow();
    if (!fila) {
        return;
    }
    const QString club = ui::ListView::key(fila);
    if (clubConPalomas(s.dbPal, codigo_, club)) {
        s.services.dialogs->aviso(u"El Club tiene Socios Grabados"_s);
        return;
    }
    if (s.services.dialogs->destructive(u"Deseas Borrar el Club "_s, ui::Icon::None, u"Aviso"_s) !=
        ui::Answer::Yes) {
        return;
    }
    borrarPalclub(s.dbPal, codigo_, club);
    quitarFila(fila);
}

void palclub::EditarPalclub() {
    QTreeWidgetItem* fila = ListView1->selectedRow();
    if (!fila) {
        return;
    }
    s.ModoEdicion = true;
    posicion_ = ListView1->indexOfTopLevelItem(fila) + 1;
    anterior_ = ui::ListView::key(fila);
    Frame2->show();
    Text1->setText(anterior_);
    QLineEdit* c[] = {Text2, Text3, Text4, Text5, Text6};
    for (int i = 0; i < 5; ++i) {
        c[i]->setText(fila->text(i + 1));
    }
    // The row as it is now is what the boxes show and what the save writes
    // over; gone meanwhile, the save says so.
    fila_ = db::Recordset();
    try {
        fila_ = filaPalclub(s.dbPal, codigo_, anterior_);
        if (!fila_.eof()) {
            const char16_t* campos[] = {u"pcnsocio", u"pcpaloma", u"pctice", u"pcrema"};
            for (int i = 0; i < 4; ++i) {
                c[i + 1]->setText(fila_.text(QString::fromUtf16(campos[i])));
            }
        }
    } catch (const db::Error& e) {
        s.services.dialogs->aviso(e.description());
    }
    tecleado_->reset();
    // Entered once it is filled, so that the code shows selected and typing replaces it.
    Text1->setFocus();
    Text1->selectAll();
}

bool palclub::grabar() {
    const QString club = Text1->text().trimmed();
    if (club.isEmpty() || !nombreClub(s.dbPal, club)) {
        s.services.dialogs->aviso(u"No Existe el Club"_s);
        return false;
    }
    const DatosPalclub d{club, Text3->text(), Text4->text(), Text5->text(), Text6->text()};
    QString r;
    try {
        r = guardarPalclub(s.dbPal, codigo_, s.ModoEdicion ? anterior_ : QString(), d,
                           s.ModoEdicion && fila_.isOpen() ? &fila_ : nullptr);
    } catch (const db::Error& e) {
        r = e.description();
    }
    if (!r.isEmpty()) {
        s.services.dialogs->aviso(r);
        return false;
    }
    tecleado_->reset();
    ListarPalclub();
    botonera_->guardado();
    if (!s.ModoEdicion) {
        // Once the focus has left the time box: the code box is entered anew
        // for the next club.
        QTimer::singleShot(0, Text1, [this] {
            if (!Frame2->isVisible()) {
                return; // "Aceptar" ended the entry with this store
            }
            Text1->setFocus();
            Text1->selectAll();
            for (QLineEdit* c : {Text2, Text3, Text4, Text5, Text6}) {
                c->clear();
            }
        });
    }
    return true;
}

// What a box does when the focus leaves it: the box the focus goes back to
// after a refusal, or nullptr when it moves on.
QWidget* palclub::alSalir(QObject* o) {
    if (o == Text1) {
        const QString club = Text1->text();
        if (s.AyudaClub || club.isEmpty()) {
            return nullptr;
        }
        // A modification may keep its own club, never take another row's.
        const bool otro = !s.ModoEdicion || club.trimmed() != anterior_.trimmed();
        if (otro && existeClubEnConcurso(s.dbPal, codigo_, club)) {
            s.services.dialogs->aviso(u"Club Existente "_s);
            return Text1;
        }
        const auto nombre = nombreClub(s.dbPal, club);
        if (!nombre) {
            s.services.dialogs->aviso(u"No Existe el Club"_s);
            return Text1;
        }
        Text2->setText(*nombre);
    } else if (o == Text4 && Text4->text().isEmpty()) {
        Text4->setText(u"0"_s);
    } else if (o == Text5) {
        const auto h = horaPalclub(Text5->text(), false);
        if (!h) {
            s.services.dialogs->aviso(u"Tiempo en Cesta incorrecto"_s);
        }
        Text5->setText(h.value_or(u"12:00"_s));
    } else if (o == Text6) {
        const auto h = horaPalclub(Text6->text(), true);
        if (!h) {
            // The replacement shows and the focus stays: the row is stored
            // when the box is left with a valid time.
            s.services.dialogs->aviso(u"Tiempo Reloj Hora incorrecto"_s);
            Text6->setText(u"48:00"_s);
            return Text6;
        }
        Text6->setText(*h);
        if (!grabar()) {
            return Text1;
        }
    }
    return nullptr;
}

bool palclub::filtrar(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn && ui::isOwnFocusChange(e)) {
        if (o == Text1 && !s.ModoEdicion) {
            for (QLineEdit* c : {Text2, Text3, Text4, Text5, Text6}) {
                c->clear();
            }
        }
    } else if (e->type() == QEvent::FocusOut && ui::isOwnFocusChange(e) && !comprobando_ &&
               Frame2->isVisible()) {
        QWidget* volver = nullptr;
        {
            const QScopedValueRollback<bool> comprobando(comprobando_, true);
            volver = alSalir(o);
        }
        if (volver) {
            volverA(volver);
        }
    }
    return false;
}

void palclub::alCerrar() {
    // A past season is shown as it stands: its totals are not rewritten.
    if (!(s.AnoTrabajo < s.AnoActual)) {
        listaconcursos::guardarTotalesConcurso(s.dbPal, codigo_);
    }
}

} // namespace condicionesclub
