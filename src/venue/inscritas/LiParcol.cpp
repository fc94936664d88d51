/*
 * Runs the window that shows and prints the pigeons entered in one race. The code typed in Text1
 * is checked and its data put in the numbered boxes; entering the member list then reads the
 * members, and the selected member decides which pigeons are shown. The class word in box 12 feeds
 * both lists, so the race must be loaded before they are filled. The members read are kept in
 * lista_, and the print works from that, not from the rows on screen.
 */
#include "venue/inscritas/LiParcol.h"

#include "common/impresion/ImprimirInforme.h"
#include "common/impresion/PresentadorVentana.h"
#include "common/listas/BarraNumerada.h"
#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace inscritas {

namespace {

// The same numbers serve the toolbar, the key table and ejecutar, so they must agree in all three.
enum Accion { kImprimir = 1, kSalir = 2 };

// A print of this many members or more shows its progress.
constexpr int kSociosConBarra = 50;

} // namespace

// The order matters: the boxes and lists must exist before they are laid out, put in tab order or
// given handlers.
LiParcol::LiParcol(ProgramState& state, QWidget* parent)
    : VentanaDocumento(state, parent, Nombre, u"Palomas Incritas en el Colombodromo "_s) {
    QVBoxLayout* v = crearBarra({{.clave = u"mb4"_s,
                                  .tooltip = u"Imprimir"_s,
                                  .leyenda = u"I Imprimir"_s,
                                  .conTecla = false,
                                  .texto = u"Imprimir"_s}},
                                u"mb5"_s);

    // This text is more than a title: the print takes it from the label as its `fede` field.
    Label15 = ui::label(this, db::textOrEmpty(s.rsConfig, u"confnosist"_s), u"Label15"_s);
    Label15->setAlignment(Qt::AlignCenter);
    QFont grande = Label15->font();
    grande.setBold(true);
    Label15->setFont(grande);
    v->addWidget(Label15);

    // The numbers are the indexes by which cajas_ is used in the rest of the class. 15 is left
    // out, so cajas_[15] must not be touched.
    QGridLayout* g = crearConcurso({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16}, true);
    QWidget* Frame4 = g->parentWidget();
    ui::addBoxesUnderCaptions(g, Frame4,
                              {{{u"Fecha"_s, cajas_[4], 10},
                                {u"H Suelta"_s, cajas_[5], 5},
                                {u"Ordenada ( Y )"_s, cajas_[6], 10},
                                {u"Abscisa ( X )"_s, cajas_[7], 10},
                                {u"Huso"_s, cajas_[8], 2},
                                {u"Dias"_s, cajas_[9], 3},
                                {u"Amanecer"_s, cajas_[10], 5}},
                               {{u"Atardecer"_s, cajas_[11], 5},
                                {u"Na/So/Fed"_s, cajas_[12], 12},
                                {u"Adu/Jov"_s, cajas_[13], 7},
                                {u"Palomas"_s, cajas_[16], 6},
                                {u"Distancia"_s, cajas_[14], 8}}},
                              1);
    v->addWidget(Frame4);

    crearSocios(v, columnasLectura(2800), false);
    // Fourteen columns, in the order in which listarPalomas builds its cells; a column added or
    // moved here needs the same change there.
    crearPalomas(v, {{u"N\u00ba"_s, 400, Qt::AlignLeft},
                     {u"Pais"_s, 450, Qt::AlignLeft},
                     {u"Anilla"_s, 1300, Qt::AlignLeft},
                     {u"Hora"_s, 900, Qt::AlignCenter},
                     {u"Dia"_s, 400, Qt::AlignRight},
                     {u"N"_s, 300, Qt::AlignCenter},
                     {u"S"_s, 300, Qt::AlignCenter},
                     {u"S"_s, 300, Qt::AlignCenter},
                     {u"T.Real"_s, 900, Qt::AlignRight},
                     {u"Veloc"_s, 1100, Qt::AlignRight},
                     {u"Coef"_s, 900, Qt::AlignRight},
                     {u"Cla"_s, 400, Qt::AlignCenter},
                     {u"*"_s, 300, Qt::AlignCenter},
                     {u"A"_s, 300, Qt::AlignCenter}});
    barraProgreso_ = new QProgressBar(this);
    barraProgreso_->setObjectName(u"ProgressBar1"_s);
    barraProgreso_->hide();
    v->addWidget(barraProgreso_);

    QList<QWidget*> orden{Text1, ListView1, ListView2};
    // 15 has no box, and 14, the distance, stands last on the form, so it is added after the loop
    // to make the tab key follow what is seen.
    for (int n = 2; n <= 16; ++n) {
        if (n != 14 && n != 15) {
            orden << cajas_[n];
        }
    }
    orden << cajas_[14];
    for (qsizetype i = 1; i < orden.size(); ++i) {
        setTabOrder(orden[i - 1], orden[i]);
    }
    ui::FormBehaviour::install(this);

    seguirSocio([this] { ListarPalomasInscritas(); });
    // The handler in `propias` answers true for a key it has taken and nullopt for one it leaves
    // to the common handling. The query for existing races is passed as a function, so it runs
    // when asked for and not at each key press.
    seguirTeclas({.comprobada = Text1,
                  .comprobar = [this] { return cargarConcurso(); },
                  .alEntrarEnSocios = [this] { alEntrarEnSocios(); },
                  .teclas = {{Qt::Key_I, kImprimir}},
                  .trasPalomas = [this] { Text1->setFocus(); },
                  .propias = [this](QObject* o, QKeyEvent* k) -> std::optional<bool> {
                      if (o == Text1) {
                          return teclaConcurso(k, [this] { return hayConcursos(s.dbPal); });
                      }
                      // Nothing in the member list is ticked: the blank is taken too.
                      if (o == ListView1 && k->key() == Qt::Key_Space) {
                          return true;
                      }
                      return std::nullopt;
                  }});
    resize(1000, 700);

    // Printing needs a member list, so the button waits for alEntrarEnSocios to enable it.
    barra_->accion(kImprimir)->setEnabled(false);
    Text1->setFocus();
}

// The code is tidied in the box itself, " ab1 " becoming "AB1", so later reads of Text1 get the
// same form. An empty code, or a season without races, passes as true before a box is written;
// false is kept for a code that was looked up and not found.
bool LiParcol::cargarConcurso() {
    Text1->setText(vb::UCase(vb::Trim(Text1->text())));
    if (Text1->text().isEmpty() || !hayConcursos(s.dbPal)) {
        return true;
    }
    const auto c = leerCarrera(s.dbPal, Text1->text());
    if (!c) {
        s.services.dialogs->aviso(u"Concurso Inexistente"_s);
        Text1->clear();
        return false;
    }
    // Every box is written anew: nothing of the race before stays.
    const std::pair<int, QString> valores[] = {
        {2, c->nombre},   {4, c->fecha},     {5, c->suelta},
        {6, c->ordenada}, {7, c->abscisa},   {8, c->huso.value_or(QString())},
        {9, c->dias},     {10, c->amanecer}, {11, c->atardecer},
        {12, c->clase},   {13, c->edad},     {16, c->palomas}};
    // Setting the cursor at the start makes a text longer than its box show its beginning instead
    // of its end.
    for (const auto& [n, t] : valores) {
        cajas_[n]->setText(t);
        cajas_[n]->setCursorPosition(0);
    }
    return true;
}

void LiParcol::ListarSociosInscritos() {
    // The flag marks the rows as being filled by the program and returns to its former value on
    // leaving, even through an exception.
    const QScopedValueRollback<bool> llenando(llenando_, true);
    ListView1->clearRows();
    // Cleared before the read: if listarSocios throws, lista_ is empty and cannot pass for the
    // members of the new race.
    lista_.clear();
    lista_ = listarSocios(s.dbPal, Text1->text(), cajas_[12]->text());
    QList<ui::ListView::NewRow> filas;
    for (const SocioInscrito& f : lista_) {
        // The licence is also the key of the row; ListarPalomasInscritas takes it back from there,
        // not from a column text.
        filas.append({f.licencia, f.columnas});
    }
    ListView1->addRows(filas);
    if (ListView1->rowCount() > 0) {
        ListView1->selectRow(ListView1->row(0));
    }
}

// Without a race code the pigeons on screen are left alone; with a code but no members the list is
// emptied. When no member is selected, the first one stands in.
void LiParcol::ListarPalomasInscritas() {
    if (Text1->text().isEmpty()) {
        return;
    }
    ListView2->clearRows();
    if (ListView1->rowCount() == 0) {
        return;
    }
    QTreeWidgetItem* socio = ListView1->selectedRow();
    if (!socio) {
        socio = ListView1->row(0);
    }
    // The year comes from the configuration as text: "2019" gives 2019, and an empty one gives 0,
    // which keeps listarPalomas from setting its year-bound mark.
    const std::vector<QStringList> p =
        listarPalomas(s.dbPal, Text1->text(), ui::ListView::key(socio), cajas_[12]->text(),
                      static_cast<int>(vb::Val(db::textOrEmpty(s.rsConfig, u"confano"_s))));
    QList<ui::ListView::NewRow> filas;
    for (const QStringList& f : p) {
        filas.append({f.first(), f});
    }
    ListView2->addRows(filas);
}

void LiParcol::alEntrarEnSocios() {
    // A member list that cannot be read lists nothing; the print still opens.
    if (!ui::guard(s.services.dialogs, [this] {
            ListarSociosInscritos();
            ListarPalomasInscritas();
        })) {
        // The failure may come from the second listing, when the members are already on screen, so
        // both lists and lista_ are emptied together. A print asked for after that meets an empty
        // lista_ and gives its notice.
        const QScopedValueRollback<bool> llenando(llenando_, true);
        ListView1->clearRows();
        ListView2->clearRows();
        lista_.clear();
    }
    barra_->accion(kImprimir)->setEnabled(true);
}

void LiParcol::ejecutar(int numero) {
    if (numero == kImprimir) {
        ImprimirPalomasInscritas();
    }
}

// Builds the print data from the boxes, the label and lista_, then hands over a function that
// fills the report database. That function captures locals by reference, among them `v` and
// `conBarra`, so it must not be kept beyond this call.
void LiParcol::ImprimirPalomasInscritas() {
    if (lista_.empty()) {
        s.services.dialogs->aviso(u"No hay palomas inscritas en este concurso"_s);
        return;
    }
    ImpresoInscritas v{.palomas = texto(16),
                       .fede = Label15->text(),
                       .sinHoras = s.ListaDesdeConcurso == u"Si"_s,
                       .socios = lista_};
    ponerConcurso(v);
    impresion::Informe informe =
        impresion::informeListado(s.CodRegion, QString::fromUtf16(kPlantillaInscritas));
    const impresion::PresentadorVentana presentador(s, this);
    // 49 members print without the bar, 50 with it. The same value decides whether the bar is
    // handed to the busy state and whether the callback moves it.
    const bool conBarra = static_cast<int>(lista_.size()) >= kSociosConBarra;
    impresion::imprimirInforme(
        s, informe,
        [&](db::Database& dbInforme) {
            const ui::Ocupado ocupado(Qt::BusyCursor, conBarra ? barraProgreso_ : nullptr);
            escribirInscritas(dbInforme, s.dbPal, v, [&](int hecho, int total) {
                if (conBarra) {
                    barraProgreso_->setMaximum(total);
                    barraProgreso_->setValue(hecho);
                }
            });
            // The walk over the members leaves the last one selected.
            const QScopedValueRollback<bool> llenando(llenando_, true);
            // Selected under the flag, as in the other changes the program itself makes to the
            // list.
            ListView1->selectLastRow();
        },
        *presentador);
}

} // namespace inscritas
