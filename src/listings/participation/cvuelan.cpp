/*
 * Lists the races of a season beside the clubs that took part in the selected one, and writes or
 * prints the result. "Aceptar" opens the season and keeps its races in concursos_; the first list
 * is filled from that copy, while the clubs are read from the open database whenever the selected
 * race changes. Focus returning to the race list fills it again without reading the races anew.
 * The document covers every listed race, the printout only the clubs of the selected one.
 */
#include "listings/participation/cvuelan.h"

#include "core/ProgramState.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace listados {

cvuelan::cvuelan(ProgramState& state, QWidget* parent)
    : VentanaTemporada(state, parent, QString(Nombre),
                       u"Listado de CLUB que hayan participado en algun Concurso"_s,
                       Marco::GrabarEn) {
    // The positions follow the captions set by marcoClases(): national, regional, all, then the
    // federative kind named here. clase() depends on this order.
    const auto kinds = marcoClases(u"Federativos"_s);
    Option1 = kinds[0];
    Option2 = kinds[1];
    Option3 = kinds[2];
    Option4 = kinds[3];
    filaSeleccion()->addStretch(1);
    ListView1->setColumns(
        {{u"Codigo"_s, 1000}, {u"Nombre"_s, 4000}, {u"Palomas"_s, 1000, Qt::AlignRight}});
    ponerDetalle({{u"O"_s, 500},
                  {u"Club"_s, 800},
                  {u"Nombre"_s, 4000},
                  {u"Palomas"_s, 1000, Qt::AlignRight},
                  {u"Nsocios"_s, 1000, Qt::AlignRight}},
                 [this] { ListarClubes(); });
    // The base class already filters the season box; both now arrive at this class's
    // eventFilter().
    ListView1->installEventFilter(this);
    ui::onClicked(Command6, s.services.dialogs, [this] { ImprimirPalomasClub(); });
}

Clase cvuelan::clase() const {
    return Option1->isChecked()   ? Clase::Nacionales
           : Option2->isChecked() ? Clase::Regionales
           : Option4->isChecked() ? Clase::Federativos
                                  : Clase::Todos;
}

void cvuelan::aceptar() {
    if (!abrirTemporada()) {
        // After a refused season concursos_ and both lists stay as they were.
        return;
    }
    concursos_ = concursosDeClase(temporada(), clase());
    ListarConcursos();
}

void cvuelan::ListarConcursos() {
    Label1->setText(tituloClubes(clase()));
    ListView1->clearRows();
    if (concursos_.empty()) {
        return;
    }
    poner(ListView1, concursos_);
    documentoSegun(ListView1);
    ListarClubes();
    // setFocus() raises a focus event that can bring eventFilter() back into this method. By then
    // the list has the focus, so the test stops a second round from asking for it again.
    if (!ListView1->hasFocus()) {
        ListView1->setFocus();
    }
}

void cvuelan::ListarClubes() {
    // Clubs are read from the database on each call, so an open season is required; otherwise the
    // second list keeps its rows.
    if (Text1->text().isEmpty() || !temporada().isOpen()) {
        return;
    }
    ListView2->clearRows();
    const QTreeWidgetItem* fila = ListView1->selectedRow();
    if (fila) {
        poner(ListView2, clubesDeConcurso(temporada(), ui::ListView::key(fila)));
    }
    Command6->setEnabled(ListView2->rowCount() > 0);
}

bool cvuelan::eventFilter(QObject* o, QEvent* e) {
    // Every arrival at the race list lists the races of the last "Aceptar"
    // again under the kind now chosen.
    if (o == ListView1 && e->type() == QEvent::FocusIn && ui::isOwnFocusChange(e) &&
        !concursos_.empty()) {
        // Exceptions must not leave a Qt event handler, so the listing runs under the guard.
        ui::guard(s.services.dialogs, [this] { ListarConcursos(); });
    }
    return VentanaTemporada::eventFilter(o, e);
}

void cvuelan::grabar() {
    if (ListView1->rowCount() == 0) {
        return;
    }
    std::vector<ConcursoClubes> todo;
    for (int i = 0; i < ListView1->rowCount(); ++i) {
        const QTreeWidgetItem* r = ListView1->row(i);
        // The clubs are read again for each race because the second list holds those of the
        // selected race only. The 3 matches the columns set on the first list.
        todo.push_back({{ui::ListView::key(r), textos(r, 3)},
                        clubesDeConcurso(temporada(), ui::ListView::key(r))});
    }
    escribirDocumento(nombreDocumentoClubes(clase()), documentoClubes(propietario(), todo));
}

void cvuelan::ImprimirPalomasClub() {
    imprimirDetalle(encabezadoImpresoClubes(), lineaImpresaClub);
}

} // namespace listados
