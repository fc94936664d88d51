/*
 * Computes the long-distance standings into the work database and turns them into list rows, print
 * rows and a text document. Each listing keeps its standings in largas_, and both the print and
 * the document are built from that copy rather than from a new query. The race list lives in a
 * hidden frame driven by focus: leaving the code box looks the race up, and leaving the name box
 * stores it. Adding or removing a race does not recompute anything, so the standings stay as they
 * were until calcular runs again.
 */
#include "championships/nacionales/VentanaLargaDistancia.h"

#include "championships/comun/Contexto.h"
#include "championships/comun/PanelListado.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// The columns must keep the order in which listar fills them: position, ring, name, distance,
// coefficient, code.
FormaCampeonato formaLargaDistancia() {
    return {
        .nombre = Cnlargad::Nombre,
        .titulo = kTituloLargaDistancia.toString(),
        .anchoTwips = 8500,
        .altoTwips = 7500,
        .columnas = {{u"Orden"_s, 700},
                     {u"Anilla"_s, 1500},
                     {u"Colomb\u00f3filo"_s, 2600},
                     {u"Distancia"_s, 1000, Qt::AlignRight},
                     {u"Coeficiente"_s, 1100, Qt::AlignRight},
                     {u"Codigo"_s, 900}},
        .clave = {.busqueda = lookups::TipoBusqueda::Anilla},
        .zona = {.filtro = false},
        .detalle = {.hay = false},
        .marcas = {.licencias = false, .anillas = false},
    };
}

} // namespace

Cnlargad::Cnlargad(ProgramState& state, QWidget* parent)
    : VentanaCampeonato(state, formaLargaDistancia(), parent) {
    salirDevuelveColor();
    Command11 = agregarBoton(
        u"Actualizar"_s, u"Command11"_s, [this] { calcular(false); }, false);
    Command3 = agregarBoton(u"&Imprimir"_s, u"Command3"_s, [this] { ImprimirCampeonato(); });
    // The handler reads Frame1 when the button is clicked, so it can be registered before the
    // panel is created.
    Command4 = agregarBoton(u"&Documento"_s, u"Command4"_s, [this] { Frame1->abrir(); });
    Command7 = agregarBoton(
        u"&Vuelos"_s, u"Command7"_s, [this] { abrirVuelos(); }, false);

    Frame1 =
        new PanelListado(s, this, u"\u00bf Deseas Grabarlo en ?"_s, u"Command5"_s, u"Command6"_s);

    // The race list: its rows, and a race added or taken out by hand.
    Frame2 = ui::groupBox(this, {}, u"Frame2"_s);
    ListView2 = new ui::ListView(Frame2);
    ListView2->setObjectName(u"ListView2"_s);
    ListView2->setColumns({{u"Codigo"_s, 1000}, {u"Vuelo"_s, 3000}, {u"Modalidad"_s, 1500}});
    Frame3 = ui::groupBox(Frame2, u"Grabar / Modificar"_s, u"Frame3"_s);
    Text2 = ui::lineEdit(Frame3, u"Text2"_s, 8);
    Text3 = ui::lineEdit(Frame3, u"Text3"_s, 50);
    auto* h3 = new QHBoxLayout(Frame3);
    h3->addWidget(Text2);
    h3->addWidget(Text3, 1);
    Frame3->hide();
    Command9 = ui::button(Frame2, u"Grabar/Modificar"_s, u"Command9"_s);
    Command10 = ui::button(Frame2, u"Anular"_s, u"Command10"_s);
    Command8 = ui::button(Frame2, u"Salir"_s, u"Command8"_s);
    auto* v2 = new QVBoxLayout(Frame2);
    v2->addWidget(ListView2, 1);
    v2->addWidget(Frame3);
    auto* h2 = new QHBoxLayout;
    h2->addWidget(Command9);
    h2->addWidget(Command10);
    h2->addStretch();
    h2->addWidget(Command8);
    v2->addLayout(h2);
    Frame2->hide();
    // Under the standings, above the progress bar and the buttons.
    QVBoxLayout* v = columna();
    v->insertWidget(v->indexOf(lista()) + 1, Frame2, 2);
    v->insertWidget(v->count() - 1, Frame1);
    for (QWidget* w : {static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3),
                       static_cast<QWidget*>(ListView2)}) {
        // filtrar depends on these filters: without them, leaving a box would neither look up nor
        // store a race, and Escape would not close the list.
        w->installEventFilter(this);
    }

    ui::onClicked(Frame1->si(), s.services.dialogs, [this] { GrabarDocumento(); });
    ui::onClicked(Frame1->no(), s.services.dialogs, [this] {
        Frame1->hide();
        lista()->setFocus();
    });
    ui::onClicked(Command9, s.services.dialogs, [this] {
        Frame3->show();
        Text2->setFocus();
    });
    ui::onClicked(Command10, s.services.dialogs, [this] { anularVuelo(); });
    ui::onClicked(Command8, s.services.dialogs, [this] {
        Frame2->hide();
        lista()->setFocus();
    });

    // Opened without the menu's work database there is nothing to compute
    // into. The opening's computation runs once the window is up, with its
    // progress on the bar.
    calcularAlMostrar([this] {
        if (s.campeonato.dbCampna.isOpen()) {
            // The race list has to be rebuilt first, because the computation counts the races it
            // holds.
            prepararVuelos();
            calcular(true);
        }
    });
}

void Cnlargad::prepararVuelos() {
    try {
        // The namespace is needed: the bare name would find this member instead of the free
        // function. An error is shown and goes no further, so callers carry on with whatever the
        // race table holds.
        campeonatos::prepararVuelos(s.dbPal, s.campeonato.dbCampna);
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
}

void Cnlargad::calcular(bool conBarra) {
    // Set before the run, so calculado() tells that a computation was started, not that it
    // succeeded.
    calculado_ = true;
    calcularEnBase(conBarra, [this](const std::function<void(qint64, qint64)>& avance) {
        calcularLargaDistancia(s.dbPal, s.campeonato.dbCampna, anoCampeonato(s), avance);
    });
}

QList<FilaClasificacion> Cnlargad::listar(const QString&) {
    // Emptied before the query, so a read that throws leaves no earlier standings behind for the
    // print or the document.
    largas_.clear();
    const QList<FilaLargaDistancia> filas =
        filasLargaDistancia(s.dbPal, s.campeonato.dbCampna, anoCampeonato(s));
    QList<FilaClasificacion> r;
    for (qsizetype i = 0; i < filas.size(); ++i) {
        const FilaLargaDistancia& f = filas[i];
        // The key is the position, not the ring, because one ring can have several counted
        // results. The result at index 2 gets key "3" and shows 3 under Orden.
        const QString k = QString::number(i + 1);
        r.append({k, {k, f.anilla, f.nombre, f.distancia, f.coef, f.codigo}, {}});
    }
    largas_ = filas;
    return r;
}

void Cnlargad::listado(bool) {
    // The print's rows are staged as soon as the standings are listed; no
    // standings leave none.
    try {
        // The rows come from largas_, so listar must already have filled it for this listing.
        escribirCamptonac(s.campeonato.dbCampna, filasInforme());
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
}

QList<FilaInforme> Cnlargad::filasInforme() const {
    const QString titulo = forma.titulo.trimmed();
    const QString ano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    QList<FilaInforme> filas;
    for (const FilaLargaDistancia& f : largas_) {
        filas.append({{u"anilla"_s, f.anilla},
                      {u"socio"_s, f.nombre},
                      {u"distancia"_s, f.distancia},
                      {u"codigo"_s, f.codigo},
                      {u"Coef"_s, f.coef},
                      {u"titulo"_s, titulo},
                      {u"a\u00f1o"_s, ano},
                      {u"club"_s, f.club}});
    }
    return filas;
}

void Cnlargad::ImprimirCampeonato() {
    imprimirLista(u"cnlargad.rpt"_s, [this] { return filasInforme(); });
}

void Cnlargad::GrabarDocumento() {
    const QStringList lineas =
        listadoLargaDistancia(db::textOrEmpty(s.rsConfig, u"confnosist"_s),
                              db::textOrEmpty(s.rsConfig, u"confano"_s), largas_);
    // When grabar returns false, the selection and the focus stay where they are; after a save,
    // the list returns to its first row.
    if (!Frame1->grabar(u"cnlargad.txt"_s, lineas)) {
        return;
    }
    ui::ListView* l = lista();
    if (l->rowCount() > 0) {
        l->selectRow(l->row(0));
    }
    l->setFocus();
}

void Cnlargad::abrirVuelos() {
    Frame2->show();
    // This must precede ListarVuelos, which only reads the table and does not rebuild it.
    prepararVuelos();
    ListarVuelos();
    ListView2->setFocus();
}

void Cnlargad::ListarVuelos() {
    QList<ui::ListView::NewRow> filas;
    try {
        // The rows are gathered before the view is touched, so a failed read leaves the races
        // already shown in place. Races sharing a code are ordered by rowid.
        db::Reader r = s.campeonato.dbCampna.read(
            u"select codigo, vuelo, modalidad from largad order by codigo, rowid"_s);
        while (r.next()) {
            filas.append({r.text(0), {r.text(0), r.text(1), r.text(2)}});
        }
    } catch (const db::Error& e) {
        mostrarError(e.description());
        return;
    }
    // An empty list shows empty: it names no race the standings would count.
    ListView2->clearRows();
    ListView2->addRows(filas);
    if (ListView2->rowCount() > 0) {
        ListView2->selectRow(ListView2->row(0));
    }
}

void Cnlargad::buscarVuelo() {
    const QString codigo = Text2->text().trimmed().toUpper();
    if (codigo.isEmpty()) {
        return;
    }
    const ConcursoTemporada* k = datos().concurso(codigo);
    if (!k) {
        s.services.dialogs->aviso(u"Concurso Inexistente"_s);
        // The box is cleared before it takes the focus back: leaving it empty makes the next
        // lookup return at once, without repeating the notice.
        Text2->clear();
        Text2->setFocus();
        return;
    }
    Text3->setText(k->conombre.toUpper());
}

void Cnlargad::guardarVuelo() {
    const QString codigo = Text2->text().trimmed();
    // An empty code stores nothing but still closes the entry frame, which is how the user backs
    // out of an entry.
    if (!codigo.isEmpty()) {
        try {
            agregarVuelo(s.campeonato.dbCampna, codigo, Text3->text().trimmed());
        } catch (const db::Error& e) {
            mostrarError(e.description());
        }
    }
    Frame3->hide();
    ListarVuelos();
    ListView2->setFocus();
}

void Cnlargad::anularVuelo() {
    QTreeWidgetItem* fila = ListView2->selectedRow();
    if (!fila) {
        return;
    }
    // The position is taken before the row goes. Removing index 1 of four races moves the next one
    // up to index 1, and it gets selected; removing index 3 leaves no row there, so nothing is
    // selected. After an error the same row is selected again.
    const int posicion = ListView2->indexOfTopLevelItem(fila);
    if (s.services.dialogs->destructive(u"\u00bfDeseas Borrar el concurso?"_s, ui::Icon::None,
                                        u"Aviso"_s) != ui::Answer::Yes) {
        return;
    }
    try {
        // The row leaves the view only when borrarVuelo returns true, so the list does not drop a
        // race that was not deleted.
        if (borrarVuelo(s.campeonato.dbCampna, ui::ListView::key(fila))) {
            ListView2->removeRow(fila);
        }
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
    if (QTreeWidgetItem* otra = ListView2->row(posicion)) {
        ListView2->selectRow(otra);
    }
    ListView2->setFocus();
}

bool Cnlargad::filtrar(QObject* o, QEvent* e) {
    if (o == Text3 && e->type() == QEvent::FocusIn) {
        enNombre_ = true;
    }
    if ((o == Text2 || o == Text3) && e->type() == QEvent::FocusOut && ui::isOwnFocusChange(e)) {
        if (o == Text2) {
            buscarVuelo();
        } else if (enNombre_) {
            // Only a name box the user was in stores: a refused code that
            // takes the focus back never entered it.
            enNombre_ = false;
            // The flag is already down when guardarVuelo hides the frame and moves the focus, so
            // another FocusOut from the name box cannot store the race twice.
            guardarVuelo();
        }
    }
    if (o == ListView2 && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        Frame2->hide();
        lista()->setFocus();
        return true;
    }
    return VentanaCampeonato::filtrar(o, e);
}

} // namespace campeonatos
