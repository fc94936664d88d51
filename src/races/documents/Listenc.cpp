/*
 * Shows one race with its members and the selected member's pigeons, and turns what the window
 * displays into printed forms. The constructor fills the race boxes from the program state but
 * leaves both lists empty; they are built when the member list takes the focus or a club is
 * accepted, and selecting another member rebuilds the pigeons. Printing takes two steps: a toolbar
 * action stores the form in TipoImpreso and opens Frame5, then aceptar runs the matching print
 * method. The print methods all work from the snapshot taken by impreso, so what is printed
 * follows the ticks, order and form type chosen on screen.
 */
#include "races/documents/Listenc.h"

#include "common/listas/BarraNumerada.h"
#include "core/ProgramState.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Strings.h"
#include "races/clubconditions/PalclubDatos.h"
#include "races/documents/ImprimirDocumento.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace documentos {

namespace {

// These numbers are the places of the actions in the list given to crearBarra, counted from 1,
// with the exit that crearBarra appends coming last. With two actions passed, the exit is 3;
// adding or moving an action there means changing the values here.
enum Accion { kCn1 = 1, kCn3 = 2, kSalir = 3 };

} // namespace

// The widgets must be built before the wiring at the end: seguirSocio connects to the member list,
// and seguirTeclas copies the pointers to the toolbar and both lists as they stand at that moment.
Listenc::Listenc(ProgramState& state, QWidget* parent)
    : VentanaDocumento(state, parent, Nombre, u"CN1 de Enceste/Comprobacion"_s) {
    // Any value other than exactly "Si", an unset one included, opens the window with the
    // clock-check times. It has to be settled before the pigeon columns are created, because their
    // number depends on it, and it stays fixed for the life of the window.
    comprobacion_ = s.ListaDesdeConcurso != u"Si"_s;

    QVBoxLayout* v = crearBarra({{.clave = u"mb4"_s,
                                  .tooltip = u"Impreso  CN1"_s,
                                  .leyenda = u"I Imprimir CN1"_s,
                                  .conTecla = false,
                                  .texto = u"Impreso  CN1"_s},
                                 {.clave = u"mb5"_s,
                                  .tooltip = u"Relacion de Relojes CN3 "_s,
                                  .leyenda = u"R Rel Relojes"_s,
                                  .conTecla = false,
                                  .texto = u"Relacion de Relojes CN3"_s}},
                                u"mb6"_s);

    // The race, each value after its caption.
    QGridLayout* g = crearConcurso({1, 2, 3, 4, 6, 7, 8, 9, 12, 13}, false);
    QWidget* Frame4 = g->parentWidget();
    // Each caption over its box, the box wide enough for its longest value.
    const struct {
        const char16_t* rotulo;
        int n, letras;
    } fila[] = {{u"Fecha Enceste", 4, 10}, {u"Socios", 6, 5},   {u"Palomas", 7, 6},
                {u"Na/So/Fed", 12, 10},    {u"Adu/Jov", 13, 7}, {u"N\u00ba Club", 8, 4},
                {u"Modalidad", 9, 13}};
    int c = 0;
    for (const auto& f : fila) {
        g->addWidget(new QLabel(QString::fromUtf16(f.rotulo), Frame4), 1, c);
        QLineEdit* caja = cajas_[f.n];
        // The width is three quarters of a run of capital M's plus 12 pixels. If ten M's measure
        // 110 pixels, the integer sum is 110 * 3 / 4 = 82, plus 12, so 94; multiplying first keeps
        // the rounding loss under one pixel.
        caja->setMinimumWidth(
            caja->fontMetrics().horizontalAdvance(QString(f.letras, u'M')) * 3 / 4 + 12);
        g->addWidget(caja, 2, c++);
    }
    v->addWidget(Frame4);

    auto* opciones = new QHBoxLayout;
    auto* Frame6 = ui::groupBox(this, {}, u"Frame6"_s);
    auto* v6 = new QVBoxLayout(Frame6);
    Club = ui::checkBox(Frame6, u"Club"_s, u"Club"_s);
    Todo = ui::checkBox(Frame6, u"Seleccionar Todos"_s, u"Todo"_s);
    v6->addWidget(Club);
    v6->addWidget(Todo);
    opciones->addWidget(Frame6);
    Frame3 = ui::groupBox(this, u"Club"_s, u"Frame3"_s);
    auto* h3 = new QHBoxLayout(Frame3);
    Text5 = ui::lineEdit(Frame3, u"Text5"_s, 4);
    Text5->setMaximumWidth(ui::twipsToPixels(900));
    Text10 = ui::shownBox(Frame3, u"Text10"_s);
    // Both club boxes join the numbered boxes so that the loop over cajas_ at the end of the
    // constructor and texto(n) reach them like the race's own.
    cajas_[5] = Text5;
    cajas_[10] = Text10;
    h3->addWidget(Text5);
    h3->addWidget(Text10, 1);
    Frame3->hide();
    opciones->addWidget(Frame3, 1);
    auto* Frame7 = ui::groupBox(this, u"Ordenacion de Palomas"_s, u"Frame7"_s);
    auto* v7 = new QVBoxLayout(Frame7);
    Option3 = ui::radioButton(Frame7, u"Introducion"_s, u"Option3"_s);
    Option4 = ui::radioButton(Frame7, u"Orden de LLegadas"_s, u"Option4"_s);
    Option3->setChecked(true);
    v7->addWidget(Option3);
    v7->addWidget(Option4);
    opciones->addWidget(Frame7);
    // Radio buttons exclude each other within one parent, so keeping this pair in Frame5 and the
    // pigeon order pair in Frame7 lets one choice of each stand at the same time.
    Frame5 = ui::groupBox(this, u"Tipo de impreso"_s, u"Frame5"_s);
    auto* g5 = new QGridLayout(Frame5);
    Option1 = ui::radioButton(Frame5, u"Nacional"_s, u"Option1"_s);
    Option2 = ui::radioButton(Frame5, u"Regional"_s, u"Option2"_s);
    Option1->setChecked(true);
    Command1 = ui::button(Frame5, u"Aceptar"_s, u"Command1"_s);
    Command2 = ui::button(Frame5, u"Cancelar"_s, u"Command2"_s);
    g5->addWidget(Option1, 0, 0);
    g5->addWidget(Option2, 1, 0);
    g5->addWidget(Command1, 0, 1);
    g5->addWidget(Command2, 1, 1);
    Frame5->hide();
    opciones->addWidget(Frame5);
    opciones->addStretch();
    v->addLayout(opciones);

    crearSocios(v,
                {{u"Licencia"_s, 1300, Qt::AlignLeft},
                 {u"Nombre"_s, 3800, Qt::AlignLeft},
                 {u"Club"_s, 800, Qt::AlignLeft},
                 {u"PalEnv"_s, 900, Qt::AlignRight},
                 {u"DistMetros"_s, 1300, Qt::AlignRight}},
                true);
    // The two column sets differ in length, seven against six, and ListarPalomasEnceste builds its
    // rows to the same pattern. A column added or moved here needs the same change there.
    if (comprobacion_) {
        crearPalomas(v, {{u"N\u00ba"_s, 601},
                         {u"Pais"_s, 600},
                         {u"Anilla"_s, 1240},
                         {u"Rossor/Chip"_s, 1950},
                         {u"Color"_s, 1999},
                         {u"Hora"_s, 1432},
                         {u"Dia"_s, 716}});
    } else {
        crearPalomas(v, {{u"N\u00ba"_s, 601},
                         {u"Pais"_s, 600},
                         {u"Anilla"_s, 1240},
                         {u"Rossor/Chip"_s, 2000},
                         {u"Color"_s, 2000},
                         {u"Observ"_s, 2130}});
    }

    // Each control is chained to the one before it, so the array reads as the Tab sequence. The
    // loop starts at 1 because a link needs a predecessor.
    QWidget* orden[] = {ListView1, ListView2, Option1, Option2, Command1, Command2,
                        Todo,      Text5,     Club,    Option3, Option4};
    for (size_t i = 1; i < std::size(orden); ++i) {
        setTabOrder(orden[i - 1], orden[i]);
    }
    ui::FormBehaviour::install(this);

    ui::onClicked(Command1, s.services.dialogs, [this] { aceptar(); });
    ui::onClicked(Command2, s.services.dialogs, [this] { cancelar(); });
    ui::onClicked(Club, s.services.dialogs, [this](bool marcado) {
        if (marcado) {
            Frame3->show();
            Text5->setFocus();
            return;
        }
        // The box is emptied before the focus moves: filtroClub then returns no filter, which
        // differs from the club last listed, and entering the member list reads all the clubs
        // again.
        Text5->clear();
        Text10->clear();
        Frame3->hide();
        if (ListView1->rowCount() > 0) {
            ListView1->setFocus();
        }
    });
    ui::onClicked(Todo, s.services.dialogs, [this] { marcarTodos(); });
    for (QRadioButton* o : {Option3, Option4}) {
        ui::onClicked(o, s.services.dialogs, [this] { ListarPalomasEnceste(); });
    }
    seguirSocio([this] { ListarPalomasEnceste(); });
    seguirTeclas({.comprobada = Text5,
                  .comprobar = [this] { return comprobarClub(); },
                  .alEntrarEnSocios = [this] { alEntrarEnSocios(); },
                  .teclas = {{Qt::Key_I, kCn1}, {Qt::Key_R, kCn3}},
                  .trasPalomas = [this] { focusNextChild(); }});
    resize(1000, 700);

    // Opening: the race the race list chose, loaded there.
    Text1->setText(s.ClaveSeleccionada.toString().trimmed());
    // The notice does not stop the opening; the window goes on with an empty basketing date.
    if (s.ConcEnceste.isEmpty()) {
        s.services.dialogs->aviso(u"La Fecha de enceste esta vacia, debes corregirla"_s);
    }
    cajas_[2]->setText(s.ConcNombre);
    cajas_[4]->setText(s.ConcEnceste);
    cajas_[3]->setText(s.ConcProvincia);
    cajas_[9]->setText(nombreModalidad(db::textOrEmpty(s.rsConcursoEnceste, u"mcampto"_s)));
    // These two totals are the race's own figures at opening. ListarSociosEnceste replaces them
    // with the totals of the members it lists, so under a club filter they count that club.
    cajas_[6]->setText(s.ConcSocios);
    cajas_[7]->setText(s.ConcPalomas);
    cajas_[8]->setText(s.ConcClubes);
    cajas_[12]->setText(nombreClaseCn1(s.ConcClase));
    cajas_[13]->setText(nombreEdadCn1(s.ConcEdad));
    for (QLineEdit* caja : cajas_) {
        if (caja) {
            caja->setCursorPosition(0); // a long name shows from its start
        }
    }
    barra_->accion(kCn1)->setEnabled(false);
    ListView1->setFocus();
}

// No filter and an empty club are different answers. With Club ticked and nothing typed this
// returns an empty string, not nullopt, so the query is asked for a club with no code instead of
// for all clubs.
std::optional<QString> Listenc::filtroClub() const {
    if (Club->isChecked() || !Text5->text().isEmpty()) {
        return Text5->text();
    }
    return std::nullopt;
}

// Rebuilds the member rows, keyed by licence, and the two totals. It does not touch the pigeons,
// so callers follow it with ListarPalomasEnceste.
void Listenc::ListarSociosEnceste() {
    const std::optional<QString> filtro = filtroClub();
    const SociosEnceste lista = sociosEnceste(s.dbPal, Text1->text(), filtro);
    {
        // Clearing the rows and selecting the first one both change the selection. While this flag
        // is up the handler set by seguirSocio ignores that, which saves pigeon queries on a
        // half-built list; the flag drops at the end of the block even if an exception leaves it.
        const QScopedValueRollback<bool> llenando(llenando_, true);
        ListView1->clearRows();
        QList<ui::ListView::NewRow> filas;
        for (const SocioEnceste& m : lista.socios) {
            filas.append({m.licencia, {m.licencia, m.nombre, m.club, m.palenv, m.distancia}});
        }
        ListView1->addRows(filas);
        for (int i = 0; i < ListView1->rowCount(); ++i) {
            ui::ListView::setChecked(ListView1->row(i), Todo->isChecked());
        }
        if (ListView1->rowCount() > 0) {
            ListView1->selectRow(ListView1->row(0));
        }
    }
    // Assigning sets the outer optional even when filtro itself is empty. A list built for all
    // clubs is thus told apart from one never built, and alEntrarEnSocios does not read it again
    // on each entry.
    filtroListado_ = filtro;
    cajas_[6]->setText(QString::number(lista.socios.size()));
    cajas_[7]->setText(QString::number(lista.palomas));
}

// Lists the pigeons of the selected member, or of the first one when none is selected, in the
// order picked with Option3 or Option4.
void Listenc::ListarPalomasEnceste() {
    QTreeWidgetItem* socio = ListView1->selectedRow();
    if (Text1->text().trimmed().isEmpty() || ListView1->rowCount() == 0) {
        return;
    }
    if (!socio) {
        socio = ListView1->row(0);
    }
    const QList<PalomaEnceste> palomas =
        palomasEnceste(s.dbPal, Text1->text(), ui::ListView::key(socio).trimmed(),
                       Option3->isChecked() ? Orden::Introduccion : Orden::Llegada);
    ListView2->clearRows();
    QList<ui::ListView::NewRow> filas;
    int n = 0;
    for (const PalomaEnceste& p : palomas) {
        // The number counts rows as displayed and also serves as the row key, so changing the
        // order numbers the same pigeons afresh from 1.
        const QString numero = QString::number(++n);
        const QString rosor = p.rosor.isEmpty() ? u" "_s : p.rosor;
        // The empty strings keep the places of the Color column and, in the shorter form, of
        // Observ; dropping one would shift the time and day one column to the left.
        filas.append(
            {numero, comprobacion_
                         ? QStringList{numero, p.pais, p.anilla, rosor, {}, p.comprobacion, p.dia}
                         : QStringList{numero, p.pais, p.anilla, rosor, {}, {}}});
    }
    ListView2->addRows(filas);
}

// Leaving Text5 with an accepted club has already built the list for it, so the filters match on
// arrival here and the query is not run twice.
void Listenc::alEntrarEnSocios() {
    // Ticks set by hand stay: the list is read again only for another club.
    if (!filtroListado_ || *filtroListado_ != filtroClub()) {
        ListarSociosEnceste();
        ListarPalomasEnceste();
    }
    barra_->accion(kCn1)->setEnabled(true);
}

void Listenc::marcarTodos() {
    for (int i = 0; i < ListView1->rowCount(); ++i) {
        ui::ListView::setChecked(ListView1->row(i), Todo->isChecked());
    }
    ListView1->setFocus();
    barra_->accion(kCn1)->setEnabled(true);
}

// Runs when Text5 loses the focus. An empty box passes without listing anything; a club must have
// pigeons in this race and also have a name on record before the lists are rebuilt for it.
bool Listenc::comprobarClub() {
    const QString club = Text5->text().trimmed();
    if (club.isEmpty()) {
        return true;
    }
    QString aviso;
    if (!condicionesclub::clubConPalomas(s.dbPal, Text1->text().trimmed(), club)) {
        aviso = u"Club inexistente en este Concurso"_s;
    } else if (const auto nombre = condicionesclub::nombreClub(s.dbPal, club)) {
        Text10->setText(*nombre);
        ListarSociosEnceste();
        ListarPalomasEnceste();
        return true;
    } else {
        aviso = u"Club inexistente"_s;
    }
    s.services.dialogs->aviso(aviso);
    // Emptying the box also lets the user out of it: the next time it is left, the empty text
    // passes the check.
    Text5->clear();
    Text10->clear();
    return false;
}

// First step of printing: remembers the form, "S" for CN1 or "N" for CN3, and asks for national or
// regional. Nothing is printed until aceptar.
void Listenc::elegirImpreso(const QString& tipo) {
    TipoImpreso = tipo;
    Frame5->show();
    (Option1->isChecked() ? Option1 : Option2)->setFocus();
}

void Listenc::cancelar() {
    TipoImpreso.clear();
    Frame5->hide();
    ListView1->setFocus();
}

// Second step of printing. Frame5 closes whether the form was printed or ImprimirCN1 stopped for
// want of ticked members.
void Listenc::aceptar() {
    if (TipoImpreso == u"N"_s) {
        ImprimirModeloCN3();
    } else if (TipoImpreso == u"S"_s) {
        ImprimirCN1();
    }
    Frame5->hide();
    ListView1->setFocus();
}

// The exit number does not arrive here, since the toolbar handler made in crearBarra passes it to
// salir.
void Listenc::ejecutar(int numero) {
    switch (numero) {
    case kCn1:
        elegirImpreso(u"S"_s);
        break;
    case kCn3:
        elegirImpreso(u"N"_s);
        break;
    default:
        break;
    }
}

void Listenc::salir() {
    // The race list hides its CN1 frame once this window has closed.
    s.SalirCn1 = true;
    reject();
}

// Copies the window's state into a plain value, so the functions that write the forms need no
// access to the widgets.
ImpresoCn1 Listenc::impreso() const {
    ImpresoCn1 v{.codigo = Text1->text(),
                 .nombre = cajas_[2]->text(),
                 .provincia = cajas_[3]->text(),
                 .enceste = cajas_[4]->text(),
                 .modalidad = cajas_[9]->text(),
                 .clase = cajas_[12]->text(),
                 .nacional = Option1->isChecked(),
                 .comprobacion = comprobacion_,
                 .orden = Option3->isChecked() ? Orden::Introduccion : Orden::Llegada};
    for (int i = 0; i < ListView1->rowCount(); ++i) {
        const QTreeWidgetItem* f = ListView1->row(i);
        // All the rows go in, each with its tick, and choosing among them is left to the users of
        // the snapshot. Columns 1, 2 and 4 are name, club and distance; the licence comes from the
        // row key.
        v.socios << SocioImpreso{ui::ListView::key(f), f->text(1), f->text(2), f->text(4),
                                 ui::ListView::isChecked(f)};
    }
    return v;
}

void Listenc::ImprimirCN1() {
    const ImpresoCn1 v = impreso();
    // A form of no member would print empty.
    if (std::none_of(v.socios.cbegin(), v.socios.cend(),
                     [](const SocioImpreso& x) { return x.marcado; })) {
        s.services.dialogs->aviso(u"No hay ning\u00fan Socio marcado"_s);
        return;
    }
    imprimirDocumento(s, this, plantillaCn1(v), [&](db::Database& informe) {
        escribirCn1(informe, s.dbPal, v, db::textOrEmpty(s.rsConfig, u"federacion"_s));
    });
}

// Unlike ImprimirCN1, this goes ahead with no member ticked.
void Listenc::ImprimirModeloCN3() {
    const ImpresoCn1 v = impreso();
    imprimirDocumento(s, this, plantillaCn3(v), [&](db::Database& informe) {
        escribirCn3(informe, s.dbPal, v, db::textOrEmpty(s.rsConfig, u"federacion"_s));
    });
}

void Listenc::ImprimirEncestesMio() {
    const ImpresoCn1 v = impreso();
    const QTreeWidgetItem* f = ListView1->selectedRow();
    // With no row selected the licence passed on is empty.
    const QString licencia = f ? ui::ListView::key(f).trimmed() : QString();
    imprimirDocumento(s, this, QString::fromUtf16(kPlantillaMio), [&](db::Database& informe) {
        escribirEncestesMio(informe, s.dbPal, v, licencia,
                            db::textOrEmpty(s.rsConfig, u"confnosist"_s));
    });
}

void Listenc::ImprimirListaCestasCN1() {
    const ImpresoCn1 v = impreso();
    imprimirDocumento(s, this, QString::fromUtf16(kPlantillaCestas), [&](db::Database& informe) {
        escribirListaCestasCn1(informe, s.dbPal, v, db::textOrEmpty(s.rsConfig, u"federacion"_s));
    });
}

} // namespace documentos
