// The race list's frames and their place in the window: the list base's
// (order, search, new race, code change) and the race list's own (the
// deletion of a race's pigeons, the update of the ticked races, the
// basketing documents and the classification progress).

#include "common/listas/VentanaRegistro.h"
#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"
#include "races/classification/ClasificarConcurso.h"
#include "races/clubconditions/PalclubDatos.h"
#include "races/flight/ActualizarConcurso.h"
#include "races/racelist/BorradoConcurso.h"
#include "races/racelist/ComandosConcurso.h"
#include "races/racelist/Concurso1.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace listaconcursos {

namespace {

// One line of a frame: its controls at their own widths, the rest left empty.
QHBoxLayout* linea(QBoxLayout* v, std::initializer_list<QWidget*> controles) {
    // The final stretch takes the spare width, so the controls stay together at the left.
    // addLayout() gives the line to the frame's layout, which owns it from then on.
    auto* h = new QHBoxLayout;
    for (QWidget* c : controles) {
        h->addWidget(c);
    }
    h->addStretch();
    v->addLayout(h);
    return h;
}

// A box as wide as `caracteres` capitals.
void anchoCaracteres(QWidget* caja, int caracteres) {
    // One M more than asked leaves room for the box's own border: 8 characters give the width of
    // nine capitals.
    caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(QString(caracteres + 1, u'M')));
}

} // namespace

// Creates the frames, buttons and bars that colocar() later places, so it has to run first:
// colocar() and ordenTabulador() use these members without a null test.
void Concurso1::construirPropios() {
    Frame7 = ui::groupBox(this, u"Actualizando el Concurso"_s, u"Frame7"_s);
    {
        auto* h7 = new QHBoxLayout(Frame7);
        ProgressBar1 = new QProgressBar(Frame7);
        ProgressBar1->setObjectName(u"ProgressBar1"_s);
        h7->addWidget(ProgressBar1);
    }
    Command9 = ui::button(this, u"Actualizar"_s, u"Command9"_s);
    ui::onClicked(Command9, s.services.dialogs, [this] { proteger([this] { Actualizar(); }); });
    Frame6 = ui::groupBox(this, u"Borrar Palomas"_s, u"Frame6"_s);
    {
        auto* v6 = new QVBoxLayout(Frame6);
        Option7 = ui::radioButton(Frame6, u"Borrar Club"_s, u"Option7"_s);
        Option6 = ui::radioButton(Frame6, u"Borrar Palomas de un Socio "_s, u"Option6"_s);
        // Checked before the click handler is connected, and setChecked() does not emit clicked,
        // so building the window fills no combo and runs no query.
        Option7->setChecked(true);
        Label15 = ui::label(Frame6, u"Club :"_s, u"Label15"_s);
        Combo1 = ui::comboBox(Frame6, u"Combo1"_s, true);
        anchoCaracteres(Combo1, 12);
        // Without this, Enter on a typed value would add it to the combo's entries, which should
        // hold just what llenarCombo() read for the race.
        Combo1->setInsertPolicy(QComboBox::NoInsert);
        // The name is shown, never typed.
        Text6 = ui::lineEdit(Frame6, u"Text6"_s);
        Text6->setReadOnly(true);
        Text6->setFocusPolicy(Qt::NoFocus);
        anchoCaracteres(Text6, 30);
        Command7 = ui::button(Frame6, u"Aceptar"_s, u"Command7"_s);
        Command8 = ui::button(Frame6, u"Cancelar"_s, u"Command8"_s);
        linea(v6, {Option7, Option6});
        linea(v6, {Label15, Combo1, Text6, Command7, Command8});
        // Changing the option refills the combo, since clubs and members are different sets of
        // values. If there is nothing to choose or the reading fails, llenarCombo() has already
        // told the user and the focus does not move to the combo.
        ui::onClicked(Option7, s.services.dialogs, [this] {
            proteger([this] {
                Label15->setText(u"Club"_s);
                if (llenarCombo(false)) {
                    Frame6->show();
                    Combo1->setFocus();
                }
            });
        });
        ui::onClicked(Option6, s.services.dialogs, [this] {
            proteger([this] {
                Label15->setText(u"Socios"_s);
                if (llenarCombo(true)) {
                    Frame6->show();
                    Combo1->setFocus();
                }
            });
        });
        ui::onClicked(Command7, s.services.dialogs,
                      [this] { proteger([this] { aceptarBorradoPalomas(); }); });
        ui::onClicked(Command8, s.services.dialogs,
                      [this] { proteger([this] { cerrarBorradoPalomas(); }); });
    }
    Frame10 = ui::groupBox(this, u"CN1"_s, u"Frame10"_s);
    {
        auto* v10 = new QVBoxLayout(Frame10);
        Option3 = ui::radioButton(Frame10, u"CN1  Enceste"_s, u"Option3"_s);
        Option4 = ui::radioButton(Frame10, u"CN1 con Comprobacion"_s, u"Option4"_s);
        Option5 = ui::radioButton(Frame10, u"Cesta y Acta de Suelta"_s, u"Option5"_s);
        Option3->setChecked(true);
        Command10 = ui::button(Frame10, u"Aceptar"_s, u"Command10"_s);
        Command11 = ui::button(Frame10, u"Cancelar"_s, u"Command11"_s);
        linea(v10, {Option3, Option4, Option5, Command10, Command11});
        ui::onClicked(Command10, s.services.dialogs,
                      [this] { proteger([this] { aceptarCn1(); }); });
        // Cancelling only hides the frame: the chosen option stays checked for the next time it is
        // shown.
        ui::onClicked(Command11, s.services.dialogs, [this] { Frame10->hide(); });
    }
    Frame11 = ui::groupBox(this, u"Cerrando Secion y Actualizando los Concursos y Campeonatos"_s,
                           u"Frame11"_s);
    {
        auto* h = new QHBoxLayout(Frame11);
        ProgressBar2 = new QProgressBar(Frame11);
        ProgressBar2->setObjectName(u"ProgressBar2"_s);
        h->addWidget(ProgressBar2);
    }
    Frame13 = ui::groupBox(this, u"Confecionando Clasificaciones Automaticas"_s, u"Frame13"_s);
    {
        auto* g = new QVBoxLayout(Frame13);
        Label54 = ui::label(Frame13, u"Haciendo Clasificacion"_s, u"Label54"_s);
        ProgressBar3 = new QProgressBar(Frame13);
        ProgressBar3->setObjectName(u"ProgressBar3"_s);
        ProgressBar4 = new QProgressBar(Frame13);
        ProgressBar4->setObjectName(u"ProgressBar4"_s);
        g->addWidget(Label54);
        g->addWidget(ProgressBar3);
        g->addWidget(ProgressBar4);
    }
    // Child widgets appear together with their window unless hidden beforehand, so each frame
    // starts hidden and is shown by its own command.
    for (QGroupBox* f : {Frame7, Frame6, Frame10, Frame11, Frame13}) {
        f->hide();
    }
}

// Three nested layouts: the toolbar at the left; beside it a column with the panel, the search and
// the frames; and at the foot of that column the list with the order options to its right. The
// layout of c.orden must be a QBoxLayout, as it is cast without a check.
void Concurso1::colocar(const listas::ControlesLista& c) {
    auto* h = new QHBoxLayout(this);
    h->addWidget(c.barra);

    auto* v = new QVBoxLayout;
    v->addWidget(c.panel);
    c.cajaBusqueda->setMaxLength(10);
    v->addWidget(c.busqueda);
    v->addWidget(Frame7);
    anchoCaracteres(c.cajaAlta, largoCodigo);
    c.codigoActual->setMaxLength(largoCodigo);
    anchoCaracteres(c.codigoActual, largoCodigo);
    anchoCaracteres(c.codigoNuevo, largoCodigo);
    // A hidden frame takes no space in a box layout, so the list below has the full height until
    // one is shown and shrinks while it is open.
    for (QGroupBox* f : {c.alta, c.cambio, Frame6, Frame10, Frame11, Frame13}) {
        v->addWidget(f);
    }

    auto* fila = new QHBoxLayout;
    // The stretch of 1 here and on the row below gives the spare width and height to the list,
    // while the order column keeps its natural size.
    fila->addWidget(c.lista, 1);
    auto* derecha = new QVBoxLayout;
    // The order options one under the other, beside the list.
    static_cast<QBoxLayout*>(c.orden->layout())->setDirection(QBoxLayout::TopToBottom);
    derecha->addWidget(c.orden);
    derecha->addWidget(Command9);
    derecha->addStretch();
    fila->addLayout(derecha);
    v->addLayout(fila, 1);
    h->addLayout(v, 1);
    ordenTabulador(c);
}

void Concurso1::ordenTabulador(const listas::ControlesLista& c) {
    // Tab (and Enter) go through the frames top to bottom, then the list and
    // the order options.
    const QList<QWidget*> orden = {c.cajaBusqueda,
                                   findChild<QPushButton*>(u"Command1"_s),
                                   findChild<QPushButton*>(u"Command2"_s),
                                   Command9,
                                   c.cajaAlta,
                                   findChild<QPushButton*>(u"Command3"_s),
                                   findChild<QPushButton*>(u"Command4"_s),
                                   c.codigoNuevo,
                                   findChild<QPushButton*>(u"Command5"_s),
                                   findChild<QPushButton*>(u"Command6"_s),
                                   Option7,
                                   Option6,
                                   Combo1,
                                   Command7,
                                   Command8,
                                   Option3,
                                   Option4,
                                   Option5,
                                   Command10,
                                   Command11,
                                   c.lista,
                                   findChild<QRadioButton*>(u"Option1"_s),
                                   findChild<QRadioButton*>(u"Option2"_s)};
    // Each call places one control right after the previous one, so the pairs must be linked from
    // first to last: cajaBusqueda to Command1, Command1 to Command2 and so on. The base's buttons
    // are found by object name; a name not found gives null, and Qt skips both pairs that contain
    // it.
    for (int i = 1; i < orden.size(); ++i) {
        QWidget::setTabOrder(orden[i - 1], orden[i]);
    }
}

// ---- New race and change of code: the list base's frames, on race codes

QString Concurso1::codigoNuevo(const QString& tecleado) const {
    return codigoConcurso(tecleado);
}

bool Concurso1::existeCodigo(const QString& codigo) {
    return existeConcurso(s.dbPal, codigo);
}

void Concurso1::cambiarCodigo(const QString& anterior, const QString& nuevo) {
    try {
        // As in the deletion of a race, the second database is passed only when abrirCmega() could
        // open it. The call stands inside the try so that a database error raised while opening is
        // reported in the same way.
        const bool venue = abrirCmega(s);
        cambiarCodigoConcurso(s.dbPal, venue ? &s.dbColombodromo : nullptr, anterior, nuevo);
    } catch (const db::Error& e) {
        // Nothing was changed: the list is filled again as it stands.
        s.services.dialogs->aviso(u"No se ha podido cambiar el Codigo: "_s + e.description());
    }
}

void Concurso1::abrirRegistro(Modo modo) {
    QWidget* w = prepararRegistro(modo);
    if (w && modo == Modo::Alta) {
        // The connection has to be made before showModal(), or a save made while the window is
        // open would go unnoticed. A window of another class is shown without it.
        if (auto* r = qobject_cast<listas::VentanaRegistro*>(w)) {
            // The season's first race opens the toolbar.
            connect(r, &listas::VentanaRegistro::guardado, this, [this] { estadoApertura(); });
        }
    }
    if (w) {
        s.services.windows->showModal(w);
    }
    // Cleared whether or not a window was opened, so that the consultation mode does not carry
    // over into the next opening.
    s.Consulta = false;
}

// ---- Deletion of pigeons

void Concurso1::empezarBorradoPalomas() {
    // While the member option stands the button does nothing, as before.
    if (!Option7->isChecked() || lista()->rowCount() == 0) {
        return;
    }
    // Option7 is known to be checked here, so the combo is filled with clubs. The frame appears
    // only if there is something to choose.
    if (llenarCombo(false)) {
        Frame6->show();
        Combo1->setFocus();
    }
}

// True only when the combo holds at least one value. An error and an empty result both show their
// own message here, so the callers just stop on false. The combo is cleared first and stays empty
// in both cases.
bool Concurso1::llenarCombo(bool porSocio) {
    Combo1->clear();
    QStringList valores;
    try {
        valores = valoresBorrado(s.dbPal, codigoSeleccionado(),
                                 porSocio ? BorrarPor::Socio : BorrarPor::Club);
    } catch (const db::Error& e) {
        s.services.dialogs->aviso(e.description());
        return false;
    }
    if (valores.isEmpty()) {
        s.services.dialogs->aviso(u"No hay Palomas Grabadas"_s);
        lista()->setFocus();
        return false;
    }
    Combo1->addItems(valores);
    // Adding entries to an empty combo selects the first one. Clearing the text avoids presenting
    // that club or member as already chosen; mostrarNombreClub() describes an empty value as all
    // the pigeons.
    Combo1->setEditText(QString());
    return true;
}

// Counts first, then asks, and deletes only after a Yes. When nothing matches, on a No or on an
// error, the frame stays open with the focus on the combo, so another value can be tried.
void Concurso1::aceptarBorradoPalomas() {
    const QString codigo = codigoSeleccionado();
    const bool porSocio = Option6->isChecked();
    const BorrarPor por = porSocio ? BorrarPor::Socio : BorrarPor::Club;
    const QString valor = Combo1->currentText().trimmed();
    try {
        const int n = palomasABorrar(s.dbPal, codigo, por, valor);
        if (n == 0) {
            s.services.dialogs->aviso(u"No existen Palomas "_s);
            Combo1->setFocus();
            return;
        }
        // With 12 pigeons of a member the question reads "Se Borraran 12 Palomas del Socio"; by
        // club it ends at "Palomas".
        const QString pregunta = u"Se Borraran "_s + QString::number(n) +
                                 (porSocio ? u" Palomas del Socio "_s : u" Palomas"_s);
        if (s.services.dialogs->destructive(pregunta, ui::Icon::None, u"Aviso"_s) !=
            ui::Answer::Yes) {
            Combo1->setFocus();
            return;
        }
        // The call returns how many pigeons the race has left. With 30 left the race is classified
        // again, because the positions depended on the deleted ones; with 0 there is nothing to
        // classify. A classification that reports failure is shown, and the list is still
        // refilled.
        const int quedan = borrarPalomas(s.dbPal, codigo, por, valor);
        if (quedan > 0) {
            const auto r = clasificacion::Concurso1::ClasificarConcurso(s, codigo);
            if (!r.ok) {
                s.services.dialogs->aviso(r.error);
            }
        }
    } catch (const db::Error& e) {
        s.services.dialogs->aviso(e.description());
        Combo1->setFocus();
        return;
    }
    Frame6->hide();
    // The race's totals changed: the list shows them again on the same row.
    s.IndiceLista = posicionSeleccion();
    rellenar();
    lista()->setFocus();
}

void Concurso1::cerrarBorradoPalomas() {
    Frame6->hide();
    lista()->setFocus();
}

void Concurso1::mostrarNombreClub() {
    // The empty value is handled before the query, as it stands for every pigeon and names no
    // club. A code without a name, or a failed query, leaves Text6 blank.
    const QString valor = Combo1->currentText().trimmed();
    if (valor.isEmpty()) {
        Text6->setText(u"Todos las Palomas"_s);
        return;
    }
    std::optional<QString> nombre;
    try {
        nombre = condicionesclub::nombreClub(s.dbPal, valor);
    } catch (const db::Error&) {
        // No name shown: the deletion does not need it.
    }
    Text6->setText(nombre.value_or(QString()));
}

// ---- Update of the ticked races

void Concurso1::Actualizar() {
    if (lista()->rowCount() == 0) {
        return;
    }
    // Kept to restore the user's selection at the end, since the loop moves it from race to race.
    // The pointer stays usable because the loop itself neither adds nor removes rows.
    QTreeWidgetItem* recordada = lista()->selectedRow();
    // Every ticked row, from the first: none is left out for lying above the
    // selected one.
    for (int i = 0; i < lista()->rowCount(); ++i) {
        QTreeWidgetItem* f = lista()->row(i);
        if (!ui::ListView::isChecked(f)) {
            continue;
        }
        // The question below does not name the race, so its row is selected first to show which
        // one is meant.
        lista()->clearSelection();
        lista()->selectRow(f);
        // Each ticked race has its own question. A No skips just that race, leaves its tick in
        // place and goes on with the next.
        if (s.services.dialogs->destructive(u"¿Desea Actualizar el Concurso?"_s, ui::Icon::None,
                                            u"Atención"_s) != ui::Answer::Yes ||
            !hayConcursos()) {
            lista()->setFocus();
            continue;
        }
        const QString codigo = ui::ListView::key(f).trimmed();
        s.ClaveSeleccionada = codigo;
        bool palomas = false;
        try {
            // A failed check ends this race's turn, not the loop: the remaining ticked races still
            // get theirs.
            palomas = tienePalomas(s.dbPal, codigo);
        } catch (const db::Error& e) {
            s.services.dialogs->aviso(e.description());
            continue;
        }
        if (!palomas) {
            s.services.dialogs->aviso(u"No Existen Palomas Grabadas"_s);
            lista()->setFocus();
            continue;
        }
        // The title and the empty bar are set before the frame is shown, so nothing of the
        // previous race is seen. repaint() draws at once, without waiting for the event loop.
        Frame7->setTitle(u"Actualizando el Concurso "_s + codigo);
        ProgressBar1->setValue(0);
        Frame7->show();
        repaint();
        const auto r = flight::Concurso1::ActualizarConcurso(
            s.dbPal, flight::parametrosRecalculo(s, codigo), [this](int valor, int maximo) {
                // The maximum goes first, because QProgressBar ignores a value outside its range.
                // For the same reason the value is capped: 51 of 50 is shown as 50, where the bare
                // value would leave the bar at its last position.
                ProgressBar1->setMaximum(maximo);
                ProgressBar1->setValue(std::min(valor, maximo));
                Frame7->repaint();
            });
        // Hidden before the result is examined, so the frame is gone on success and on failure
        // alike, and before any message appears.
        Frame7->hide();
        if (!r.ok) {
            // Nothing of the race changed: it stays ticked, still to be done.
            s.services.dialogs->aviso(r.error);
            lista()->setFocus();
            continue;
        }
        // This notice does not count as a failure: the race has been updated and loses its tick
        // below.
        if (const QString aviso = flight::avisoTiemposNoPositivos(r); !aviso.isEmpty()) {
            s.services.dialogs->aviso(aviso);
        }
        // Unticked only after a successful update, so pressing the button again asks just about
        // the races that were declined, skipped or failed.
        ui::ListView::setChecked(f, false);
        lista()->setFocus();
    }
    lista()->clearSelection();
    if (recordada) {
        lista()->selectRow(recordada);
    }
    lista()->setFocus();
}

// ---- Basketing documents

void Concurso1::aceptarCn1() {
    // Up to 2009 Aceptar does nothing and the frame stays open; 2010 is the first year that
    // passes.
    if (lista()->rowCount() == 0 || confano_ <= 2009) {
        return;
    }
    const QString codigo = codigoSeleccionado();
    s.ClaveSeleccionada = codigo;
    try {
        // Stored in the shared state, so the recordset is still there after this block, when the
        // document window opens.
        s.rsColdetaConcurso =
            s.dbPal.openRecordset(u"select * from coldeta where codigo = ?"_s, {codigo});
        if (s.rsColdetaConcurso.eof() || !hayConcursos()) {
            s.services.dialogs->aviso(u"No Existen Palomas Encestadas"_s);
            lista()->setFocus();
            return;
        }
        // The basketing data must be copied before the window is created. If there is no such
        // race, the message is shown and no document is opened.
        if (!copiarDatosEnceste(s, codigo)) {
            s.services.dialogs->message(u"No existe Concurso"_s, ui::Buttons::Ok,
                                        ui::Icon::Information, u"viso"_s);
            return;
        }
    } catch (const db::Error& e) {
        s.services.dialogs->aviso(e.description());
        return;
    }
    // Only Option4 gives "No"; Option3 and Option5 both give "Si". It is set before the window is
    // created, so the window can read it from the start.
    s.ListaDesdeConcurso = Option4->isChecked() ? u"No"_s : u"Si"_s;
    // Reset before each opening: a true left from an earlier document would hide the frame below
    // even if this window did not ask for it.
    s.SalirCn1 = false;
    if (s.services.windows) {
        // Option5 opens Lidaconf; the other two options share Listenc and differ only in
        // ListaDesdeConcurso.
        const QString ventana =
            QString(Option5->isChecked() ? core::ventanas::Lidaconf : core::ventanas::Listenc);
        s.services.windows->showModal(s.services.windows->create(ventana, this));
    }
    // The frame closes only if SalirCn1 was set while the window was open; otherwise it stays,
    // ready for another document of the same race.
    if (s.SalirCn1) {
        Frame10->hide();
    }
}

} // namespace listaconcursos
