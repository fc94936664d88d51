/*
 * Lists the members of a club with the pigeons each flew in a season, and the rings of the
 * selected member beside them. Accepting opens the season, fills the members' list and then the
 * rings; moving to another member refreshes only the rings. Writing the document queries the rings
 * of each listed member again, while printing covers just the member shown.
 */
#include "listings/participation/Lpvuelan.h"

#include "core/ProgramState.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Numbers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace listados {

Lpvuelan::Lpvuelan(ProgramState& state, QWidget* parent)
    : VentanaTemporada(state, parent, QString(Nombre),
                       u"Listado de Palomas que hayan participado en algun Concurso"_s,
                       Marco::GrabarEn) {
    filaSeleccion()->addWidget(ui::label(this, u"Club"_s, u"Label4"_s));
    Text4 = ui::lineEdit(this, u"Text4"_s, 4);
    Text4->setMaximumWidth(Text4->fontMetrics().horizontalAdvance(u"00000000"_s));
    filaSeleccion()->addWidget(Text4);
    filaSeleccion()->addStretch(1);
    ListView1->setColumns(
        {{u"Codigo"_s, 1000}, {u"Nombre"_s, 4000}, {u"Palomas"_s, 1000, Qt::AlignRight}});
    // The callback refreshes the rings for the member selected in the main list.
    ponerDetalle({{u"O"_s, 500}, {u"Anilla"_s, 2000}, {u"NºC"_s, 800, Qt::AlignRight}},
                 [this] { ListarPalomasSocio(); });
    Frame2 = ui::groupBox(this, QString(), u"Frame2"_s);
    auto* f2 = new QVBoxLayout(Frame2);
    ProgressBar1 = new QProgressBar(Frame2);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    f2->addWidget(ProgressBar1);
    ProgressBar2 = new QProgressBar(Frame2);
    ProgressBar2->setObjectName(u"ProgressBar2"_s);
    f2->addWidget(ProgressBar2);
    Label5 = ui::label(Frame2, QString(), u"Label5"_s);
    f2->addWidget(Label5);
    Frame2->hide();
    zonaListas()->addWidget(Frame2);
    ui::onClicked(Command6, s.services.dialogs, [this] { ImprimirPalomasVoladas(); });
    // The calendar year is proposed already selected, so typing replaces it.
    Text1->setText(QString::number(anoCalendario()));
    Text1->selectAll();
}

void Lpvuelan::aceptar() {
    if (!abrirTemporada()) {
        return;
    }
    // The club goes as typed into an exact comparison with sclub.
    const std::vector<Fila> socios = sociosConPalomas(temporada(), Text4->text());
    Label1->setText(u"Listado de Palomas que han Volado en los Concursos "_s);
    ListView1->clearRows();
    if (socios.empty()) {
        documentoSegun(ListView1);
        return;
    }
    poner(ListView1, socios);
    documentoSegun(ListView1);
    ListarPalomasSocio();
    ListView1->setFocus();
}

// Does nothing until a season is open, since the selection can call it earlier. With no row
// selected the rings are just cleared, and printing is disabled along with them.
void Lpvuelan::ListarPalomasSocio() {
    if (Text1->text().isEmpty() || !temporada().isOpen()) {
        return;
    }
    ListView2->clearRows();
    const QTreeWidgetItem* fila = ListView1->selectedRow();
    if (fila) {
        poner(ListView2, palomasDeSocio(temporada(), ui::ListView::key(fila)));
    }
    Command6->setEnabled(ListView2->rowCount() > 0);
}

void Lpvuelan::grabar() {
    if (ListView1->rowCount() == 0) {
        return;
    }
    std::vector<SocioPalomas> todo;
    {
        Frame2->setTitle(u"Nº total de Socios = "_s + QString::number(ListView1->rowCount()));
        Frame2->show();
        // The busy cursor belongs to this inner block, so it ends before the frame is hidden and
        // the file written.
        const ui::Ocupado ocupado(Qt::BusyCursor, ProgressBar1);
        ProgressBar1->setRange(0, ListView1->rowCount() + 1);
        for (int i = 0; i < ListView1->rowCount(); ++i) {
            const QTreeWidgetItem* r = ListView1->row(i);
            // The three columns are licence, name and number of pigeons, in the order
            // lineaSocioPalomas lays them out; the row's key is the licence used for the query.
            const QStringList fila = textos(r, 3);
            ProgressBar1->setValue(i + 1);
            Label5->setText(u"Nº: "_s + QString::number(i + 1) + u"  "_s + lineaSocioPalomas(fila));
            Label5->repaint();
            std::vector<Fila> palomas = palomasDeSocio(temporada(), ui::ListView::key(r));
            // The second bar is sized by the count in the list: a member with 12 pigeons gets a
            // range up to 13 and, with 12 rings read, ends full. The minimum keeps the value in
            // range should the query bring more.
            ProgressBar2->setRange(0, int(vb::Val(fila.value(2))) + 1);
            ProgressBar2->setValue(std::min(ProgressBar2->maximum(), int(palomas.size()) + 1));
            todo.push_back({{ui::ListView::key(r), fila}, std::move(palomas)});
        }
    }
    Frame2->hide();
    escribirDocumento(u"Palomasvoladas.txt"_s,
                      documentoPalomas(propietario(), Text1->text(), todo));
    if (ListView1->rowCount() > 0) {
        ListView1->setFocus();
    } else {
        Text4->setFocus();
    }
}

void Lpvuelan::ImprimirPalomasVoladas() {
    imprimirDetalle(encabezadoImpresoPalomas(), lineaImpresaPaloma);
}

} // namespace listados
