// The frames of the pigeon list: details and ring search, pedigree, deletions
// and ring change.
#include "common/anillas/Anillas.h"
#include "masterdata/pigeons/BorrarPalomas.h"
#include "masterdata/pigeons/ControlesPalomas.h"
#include "masterdata/pigeons/Palomas1.h"
#include "masterdata/pigeons/SeleccionPaloma.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"

#include "common/lookups/Protocolo.h"
#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/WindowOpener.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace pigeons {

namespace {

// A read-only box for showing data: its text can be selected and copied but not typed over.
QLineEdit* muestra(QWidget* padre, const QString& nombre) {
    QLineEdit* t = ui::lineEdit(padre, nombre);
    t->setReadOnly(true);
    return t;
}

} // namespace

// Builds the pedigree frame. The first two rows describe the pigeon; the father's row holds Text3
// with his parents in Text5 and Text6, and the mother's row Text4 with hers in Text7 and Text8.
// CargarGenealogia and informeGenealogia depend on this pairing.
void Palomas1::construirGenealogia(QWidget* padre) {
    Frame3 = ui::groupBox(padre, u"Genealogia"_s, u"Frame3"_s);
    auto* g = new QGridLayout(Frame3);
    Text9 = muestra(Frame3, u"Text9"_s);
    Text15 = muestra(Frame3, u"Text15"_s);
    Text10 = muestra(Frame3, u"Text10"_s);
    Text11 = muestra(Frame3, u"Text11"_s);
    Text12 = muestra(Frame3, u"Text12"_s);
    Text3 = muestra(Frame3, u"Text3"_s);
    Text4 = muestra(Frame3, u"Text4"_s);
    Text5 = muestra(Frame3, u"Text5"_s);
    Text6 = muestra(Frame3, u"Text6"_s);
    Text7 = muestra(Frame3, u"Text7"_s);
    Text8 = muestra(Frame3, u"Text8"_s);
    g->addWidget(new QLabel(u"Anilla"_s, Frame3), 0, 0);
    g->addWidget(Text9, 0, 1);
    g->addWidget(Text15, 0, 2);
    g->addWidget(new QLabel(u"F. Nac"_s, Frame3), 0, 3);
    g->addWidget(Text10, 0, 4);
    g->addWidget(new QLabel(u"Color"_s, Frame3), 1, 0);
    g->addWidget(Text11, 1, 1);
    g->addWidget(new QLabel(u"Sexo"_s, Frame3), 1, 3);
    g->addWidget(Text12, 1, 4);
    g->addWidget(new QLabel(u"Padre"_s, Frame3), 2, 0);
    g->addWidget(Text3, 2, 1);
    g->addWidget(Text5, 2, 2);
    g->addWidget(Text6, 2, 4);
    g->addWidget(new QLabel(u"Madre"_s, Frame3), 3, 0);
    g->addWidget(Text4, 3, 1);
    g->addWidget(Text7, 3, 2);
    g->addWidget(Text8, 3, 4);
    Command3 = ui::button(Frame3, u"&Informe"_s, u"Command3"_s);
    Command4 = ui::button(Frame3, u"&Salir"_s, u"Command4"_s);
    g->addWidget(Command3, 4, 1);
    g->addWidget(Command4, 4, 2);
    Frame4 = ui::groupBox(Frame3, u"Criterio de Seleción"_s, u"Frame4"_s);
    auto* v4 = new QVBoxLayout(Frame4);
    // The order is fixed by aceptarCriterio, which reads the boxes by index: Check[0] is Sociales
    // and Check[5] is Derby. Object names count from 1, so Check[0] is called Check1.
    const char16_t* nombres[6] = {u"Sociales",    u"Pichones",   u"Nacionales",
                                  u"Federativos", u"Regionales", u"Derby"};
    for (int i = 0; i < 6; ++i) {
        Check[size_t(i)] = ui::checkBox(Frame4, QString::fromUtf16(nombres[i]),
                                        u"Check"_s + QString::number(i + 1));
        v4->addWidget(Check[size_t(i)]);
    }
    Command5 = ui::button(Frame4, u"Aceptar"_s, u"Command5"_s);
    Command6 = ui::button(Frame4, u"Cancelar"_s, u"Command6"_s);
    v4->addWidget(Command5);
    v4->addWidget(Command6);
    // A sixth column across all five rows, so the criteria open beside the pedigree without moving
    // its boxes.
    g->addWidget(Frame4, 0, 5, 5, 1);
    Frame4->hide();
    Frame3->hide();
    ui::onClicked(Command3, s.services.dialogs,
                  [this] { proteger([this] { informeGenealogia(); }); });
    ui::onClicked(Command4, s.services.dialogs, [this] { salirGenealogia(); });
    ui::onClicked(Command5, s.services.dialogs,
                  [this] { proteger([this] { aceptarCriterio(); }); });
    ui::onClicked(Command6, s.services.dialogs, [this] { cancelarCriterio(); });
}

void Palomas1::construirBorrado(QWidget* padre) {
    Frame5 = ui::groupBox(padre, u"Borrar Palomas por  :"_s, u"Frame5"_s);
    auto* g = new QGridLayout(Frame5);
    auto* frame6 = ui::groupBox(Frame5, u"Criterio de Selecion"_s, u"Frame6"_s);
    auto* h6 = new QHBoxLayout(frame6);
    Option1 = ui::radioButton(frame6, u"Socio"_s, u"Option1"_s);
    Option2 = ui::radioButton(frame6, u"Club"_s, u"Option2"_s);
    Option6 = ui::radioButton(frame6, u"Todas"_s, u"Option6"_s);
    Option1->setChecked(true);
    // The criterion number handed to elegirCriterio: 0 member, 1 club, 2 all. Each handler
    // captures it by value and keeps its own number while n goes on counting.
    int n = 0;
    for (QRadioButton* o : {Option1, Option2, Option6}) {
        h6->addWidget(o);
        ui::onClicked(o, s.services.dialogs,
                      [this, n] { proteger([this, n] { elegirCriterio(n); }); });
        ++n;
    }
    g->addWidget(frame6, 0, 0, 1, 3);
    Label20 = ui::label(Frame5, u"Licencia"_s, u"Label20"_s);
    Text13 = ui::lineEdit(Frame5, u"Text13"_s, 10);
    // Brings the box's keys and focus changes to filtrar, which offers F1 and checks the code when
    // the box is left.
    Text13->installEventFilter(this);
    Text14 = muestra(Frame5, u"Text14"_s);
    g->addWidget(Label20, 1, 0);
    g->addWidget(Text13, 1, 1);
    g->addWidget(Text14, 1, 2);
    Command7 = ui::button(Frame5, u"Aceptar"_s, u"Command7"_s);
    Command8 = ui::button(Frame5, u"Cancelar"_s, u"Command8"_s);
    // Stays off until comprobarCodigo has a code to look at or elegirCriterio is given the
    // criterion that needs none.
    Command7->setEnabled(false);
    g->addWidget(Command7, 2, 1);
    g->addWidget(Command8, 2, 2);
    ui::onClicked(Command7, s.services.dialogs, [this] { proteger([this] { BorrarTodas(); }); });
    ui::onClicked(Command8, s.services.dialogs, [this] { cerrarBorrado(); });
    Frame5->hide();
}

// Builds the ring change frame: Text1 and Text16 show the present ring and country and cannot be
// edited, Text2 and Text17 take the new ones.
void Palomas1::construirCambio(QWidget* padre) {
    Frame2 = ui::groupBox(padre, u"Cambio de Anilla"_s, u"Frame2"_s);
    auto* g = new QGridLayout(Frame2);
    Text1 = muestra(Frame2, u"Text1"_s);
    Text16 = muestra(Frame2, u"Text16"_s);
    Text2 = ui::lineEdit(Frame2, u"Text2"_s, 15);
    Text17 = ui::lineEdit(Frame2, u"Text17"_s, 3);
    Text2->installEventFilter(this);
    g->addWidget(ui::label(Frame2, u"Actual"_s, u"Label10"_s), 0, 0);
    g->addWidget(Text1, 0, 1);
    g->addWidget(Text16, 0, 2);
    g->addWidget(ui::label(Frame2, u"Nueva"_s, u"Label11"_s), 1, 0);
    g->addWidget(Text2, 1, 1);
    g->addWidget(Text17, 1, 2);
    Command1 = ui::button(Frame2, u"&Aceptar"_s, u"Command1"_s);
    Command2 = ui::button(Frame2, u"&Cancelar"_s, u"Command2"_s);
    g->addWidget(Command1, 2, 1);
    g->addWidget(Command2, 2, 2);
    ui::onClicked(Command1, s.services.dialogs, [this] { proteger([this] { aceptarCambio(); }); });
    ui::onClicked(Command2, s.services.dialogs, [this] { cerrarCambio(); });
    Frame2->hide();
}

// ---- Details and search

void Palomas1::mostrarDetalle(const QString& anilla) {
    // The row serves for the record number alone. A key that is not among the listed rows falls
    // back to the chosen one.
    int fila = filaDeClave(anilla);
    if (fila < 0) {
        fila = elegida();
    }
    try {
        const Detalle d = detallePaloma(s, anilla);
        Label21->setText(d.club);
        Label24->setText(d.otroPropietario);
    } catch (const db::Error& e) {
        // A failed read leaves both labels empty and raises no message, so moving through the list
        // is not interrupted.
        Label21->clear();
        Label24->clear();
    }
    Label23->setText(u"Registro nº "_s + QString::number(posicion(fila)));
}

void Palomas1::BuscarAnilla() {
    // The text asked for is left in s.TextoBuscado, which the list search and the race search
    // below both use.
    if (!lookups::pedirBusqueda(s, lookups::TipoBusqueda::Anilla, this)) {
        listaMostrada()->setFocus();
        return;
    }
    // Remembered so that a search without result ends on the row where it began.
    const int antes = posicion(elegida());
    // The search covers the rows the current filter has let in, so a pigeon of another club can be
    // missing here while a club filter is on.
    if (const int f = filaDeClave(s.TextoBuscado); f >= 0) {
        elegirFila(f);
        listaMostrada()->setFocus();
        return;
    }
    if (s.services.dialogs->message(
            u"Anilla No Encontrada , ¿Desea buscar la Paloma en los concursos?"_s,
            ui::Buttons::YesNo, ui::Icon::Question, u"Atención"_s) == ui::Answer::Yes) {
        try {
            // Race results are searched on request, after the list has failed. volado tells
            // whether the ring was found there, and just then do the owner's name and club mean
            // anything.
            const EnConcursos e = buscarEnConcursos(s, s.TextoBuscado);
            avisar(e.volado ? u"La Paloma es propiedad de "_s + e.nombre + u" Club "_s + e.club
                            : u"La Anilla no ha volado en este año"_s);
        } catch (const db::Error& e) {
            mostrarError(e.description());
        }
    }
    seleccionar(antes);
    listaMostrada()->setFocus();
}

// ---- Pedigree

void Palomas1::abrirGenealogia() {
    const int fila = elegida();
    if (fila < 0) {
        return;
    }
    // The buttons stay off until salirGenealogia calls habilitarPorTemporada.
    deshabilitarBotones();
    Frame3->show();
    s.ClaveSeleccionada = claveFila(fila);
    // Column 0 is the ring and column 1 the country, so AnillaElegida receives the country shown
    // in the row.
    s.AnillaElegida = textosFila(fila).value(1);
    CargarGenealogia();
}

// Needs ClaveSeleccionada set beforehand. After a database error g keeps its default values, so
// the boxes below are overwritten and nothing of the pigeon shown before remains beside the new
// ring.
void Palomas1::CargarGenealogia() {
    Genealogia g;
    try {
        g = genealogia(s, s.ClaveSeleccionada.toString());
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
    Text9->setText(s.ClaveSeleccionada.toString());
    Text15->setText(g.pais);
    Text10->setText(g.fechaNac);
    Text11->setText(g.color);
    Text12->setText(g.sexo);
    Text3->setText(g.padre);
    Text4->setText(g.madre);
    Text5->setText(g.abueloPaterno);
    Text6->setText(g.abuelaPaterna);
    Text7->setText(g.abueloMaterno);
    Text8->setText(g.abuelaMaterna);
    // The owner has no box in the frame, so informeGenealogia could not collect it from the
    // screen; it goes into the shared state here.
    s.genealogia.PedSocio = g.socio;
    Command4->setFocus();
}

// First half of the report request: copies the pedigree from the boxes into s.genealogia and opens
// the criteria. The report window itself is opened by aceptarCriterio.
void Palomas1::informeGenealogia() {
    Frame4->show();
    // Off while the criteria are open; cancelarCriterio and salirGenealogia turn it on again.
    Command3->setEnabled(false);
    s.FormOrigen = objectName();
    s.genealogia.PedAnilla = Text9->text().trimmed();
    s.genealogia.PedPais = Text15->text().trimmed();
    s.genealogia.PedFechaNac = Text10->text().trimmed();
    s.genealogia.PedColor = Text11->text().trimmed();
    s.genealogia.PedSexo = Text12->text().trimmed();
    s.genealogia.PedPadre = Text3->text().trimmed();
    s.genealogia.PedMadre = Text4->text().trimmed();
    s.genealogia.PedAbueloPaterno = Text5->text().trimmed();
    s.genealogia.PedAbuelaPaterna = Text6->text().trimmed();
    s.genealogia.PedAbueloMaterno = Text7->text().trimmed();
    s.genealogia.PedAbuelaMaterna = Text8->text().trimmed();
}

void Palomas1::aceptarCriterio() {
    // The report window is created by name and handed nothing but its parent, so the criteria must
    // be in s.genealogia before it is created.
    s.genealogia.PedSociales = Check[0]->isChecked();
    s.genealogia.PedPichones = Check[1]->isChecked();
    s.genealogia.PedNacionales = Check[2]->isChecked();
    s.genealogia.PedFederativos = Check[3]->isChecked();
    s.genealogia.PedRegionales = Check[4]->isChecked();
    s.genealogia.PedDerby = Check[5]->isChecked();
    if (s.services.windows) {
        s.services.windows->showModal(
            s.services.windows->create(QString(core::ventanas::Informe), this));
    }
}

void Palomas1::cancelarCriterio() {
    // The focus leaves the criteria before they are hidden; otherwise Qt would pick the next
    // widget itself.
    Command4->setFocus();
    Command3->setEnabled(true);
    Frame4->hide();
}

void Palomas1::salirGenealogia() {
    Frame4->hide();
    Command3->setEnabled(true);
    Frame3->hide();
    if (filasListadas() > 0) {
        listaMostrada()->setFocus();
    }
    habilitarPorTemporada();
}

// ---- Deletion

void Palomas1::BorrarPaloma() {
    // Deletes the chosen pigeon after a confirmation. The list is not read again: the row is
    // removed in place and the counts are corrected to match.
    const int fila = elegida();
    if (!hayRegistros() || fila < 0) {
        return;
    }
    const QString anilla = claveFila(fila);
    s.ClaveSeleccionada = anilla;
    const int pos = posicion(fila);
    try {
        s.rsColdeta = s.dbPal.openRecordset(u"select * from coldeta where anilla = ?"_s, {anilla});
        // One row in coldeta is enough to refuse: race results refer to the pigeon by its ring and
        // would be left pointing at nothing.
        if (!s.rsColdeta.eof()) {
            avisar(u"Esta Paloma ha participado en Concursos"_s);
            seleccionar(pos);
            listaMostrada()->setFocus();
            return;
        }
        // The operands must keep this order: borrarPaloma runs after a Yes, and the row leaves the
        // list when it reports success.
        if (s.services.dialogs->destructive(u"¿Desea Borrar la Paloma?"_s, ui::Icon::Question,
                                            u"Atención"_s) == ui::Answer::Yes &&
            borrarPaloma(s.dbPal, anilla)) {
            quitarFila(fila);
            --cuenta_;
            // The label uses cuenta_ and hayRegistros uses rsPaloma, so both have to follow the
            // removed row.
            s.rsPaloma.requery();
        }
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
    // The rows below have moved up by one, so after deleting position 5 this selects the pigeon
    // that was sixth. After a refusal or a No it is the same pigeon as before.
    seleccionar(pos);
    Label19->setText(QString::number(cuenta_) + u" Palomas"_s);
    listaMostrada()->setFocus();
}

void Palomas1::abrirBorrado() {
    Frame5->show();
    elegirCriterio(0);
}

// Prepares the frame for criterion 0 (member licence, 10 characters), 1 (club code, 4) or 2 (all,
// without a code). abrirBorrado calls it without a click, so the radio button is checked here too.
void Palomas1::elegirCriterio(int criterio) {
    QRadioButton* o = criterio == 0 ? Option1 : criterio == 1 ? Option2 : Option6;
    o->setChecked(true);
    const bool conCodigo = criterio != 2;
    Label20->setText(criterio == 0 ? u"Licencia"_s : criterio == 1 ? u"Club"_s : QString());
    Text13->setVisible(conCodigo);
    Text14->setVisible(conCodigo);
    Command7->show();
    if (conCodigo) {
        Text13->setMaxLength(criterio == 0 ? 10 : 4);
        Text13->setFocus();
    } else {
        // With no code to verify there is no focus change to wait for, so the button can be
        // pressed at once.
        Command7->setEnabled(true);
        Command7->setFocus();
    }
}

// Sees a key before the code box does; consumida tells filtrar to keep it from the box.
void Palomas1::teclaCodigo(QKeyEvent* k, bool& consumida) {
    // Enter and Tab are let through before the table is looked at, so the box can be left even
    // when there are no members or clubs.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Tab ||
        k->key() == Qt::Key_Backtab) {
        return;
    }
    const bool socio = Option1->isChecked();
    const db::Recordset& tabla = socio ? s.rsSocios : s.rsClub;
    // Without members or clubs no code can be right, so each further key is answered with a
    // message and dropped.
    if (!tabla.isOpen() || tabla.recordCount() == 0) {
        avisar(socio ? u"No Hay socios "_s : u"No Hay Club "_s);
        consumida = true;
        return;
    }
    if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier) {
        s.services.windows->track(this);
        // The help window receives the box itself as the place for the chosen code.
        lookups::abrirAyuda(s, socio ? lookups::Ayuda::Socio : lookups::Ayuda::Club, Text13);
        consumida = true;
    }
}

bool Palomas1::comprobarCodigo() {
    const QString codigo = Text13->text().trimmed();
    // Nothing to check counts as accepted. Hiding the frame also takes the focus from the box, and
    // closing it must not raise a message about the code.
    if (codigo.isEmpty() || !Frame5->isVisible() || Option6->isChecked()) {
        return true;
    }
    Command7->setEnabled(true);
    try {
        if (Option1->isChecked()) {
            // The pigeon rows carry their owner's name, so the first match both proves that the
            // member has pigeons and supplies the text for Text14. Trimming the column lets codes
            // stored with blanks match the trimmed input.
            auto rs = s.dbPal.openRecordset(u"select psnombre from paloma where trim(psocio) = ?"_s,
                                            {codigo});
            if (rs.eof()) {
                avisar(u"No existen Palomas de ese Socio"_s);
                Text13->clear();
                Text13->setFocus();
                return false;
            }
            Text14->setText(rs.text(u"psnombre"_s));
            return true;
        }
        // Pigeon rows hold the club's code but not its name, so a club takes two reads: one for
        // its pigeons and one in club for the name.
        auto rs =
            s.dbPal.openRecordset(u"select pclub from paloma where trim(pclub) = ?"_s, {codigo});
        if (rs.eof()) {
            avisar(u"No existen Palomas de ese Club"_s);
            return false;
        }
        auto club =
            s.dbPal.openRecordset(u"select cnombre from club where trim(ccodigo) = ?"_s, {codigo});
        if (club.eof()) {
            avisar(u"No existe ese Club"_s);
            Text13->clear();
            Text13->setFocus();
            return false;
        }
        Text14->setText(club.text(u"cnombre"_s));
        return true;
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
    // Reached after a database error. It counts as a refusal, so Ctrl+9 in ejecutar does not go on
    // to the deletion.
    return false;
}

void Palomas1::BorrarTodas() {
    const Criterio criterio = Option1->isChecked()   ? Criterio::Socio
                              : Option2->isChecked() ? Criterio::Club
                                                     : Criterio::Todas;
    const QString codigo = Text13->text().trimmed();
    avisar(u"Espere Por Favor "_s);
    try {
        // Counted before asking: with nothing to delete there is no question, and the list is
        // simply read again below.
        const qint64 n = contarBorrado(s.dbPal, criterio, codigo);
        if (n > 0) {
            s.ClaveSeleccionada = claveFila(elegida());
            const QString pregunta =
                criterio == Criterio::Socio  ? u"¿Desea Borrar Todas las Palomas del Socio?"_s
                : criterio == Criterio::Club ? u"¿Desea Borrar Todas las Palomas del Club?"_s
                                             : u"¿Desea Borrar Todas las Palomas ?"_s;
            if (s.services.dialogs->destructive(pregunta, ui::Icon::Question, u"Atención"_s) !=
                ui::Answer::Yes) {
                listaMostrada()->setFocus();
                return;
            }
            Frame7->show();
            // The deletion reports no progress of its own, so the bar stands still and jumps to n
            // once it has finished.
            ProgressBar1->setMaximum(int(n + 1));
            QApplication::setOverrideCursor(Qt::BusyCursor);
            // Caught here and not by the outer handler, so the cursor and the progress frame are
            // put back before the message appears.
            try {
                borrarTodas(s.dbPal, criterio, codigo);
            } catch (const db::Error& e) {
                QApplication::restoreOverrideCursor();
                Frame7->hide();
                mostrarError(e.description());
                listaMostrada()->setFocus();
                return;
            }
            ProgressBar1->setValue(int(n));
            QApplication::restoreOverrideCursor();
            Frame7->hide();
            avisar(u"Palomas Borradas"_s);
            Frame5->hide();
        }
        // Counts the whole table and not the chosen criterion, since other members or clubs may
        // still have pigeons.
        const bool vacio = contarBorrado(s.dbPal, Criterio::Todas, {}) == 0;
        listp();
        if (vacio) {
            // With the table empty just leaving and adding make sense. This follows listp, so the
            // buttons end in this state.
            deshabilitarBotones();
            accion(11)->setEnabled(true);
            accion(2)->setEnabled(true);
        }
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
}

void Palomas1::cerrarBorrado() {
    Frame5->hide();
    if (s.services.status) {
        s.services.status->show(u"Mantenimiento de Palomas"_s);
    }
}

// ---- Ring change

void Palomas1::AbrirCambioAnilla() {
    const int fila = elegida();
    s.ClaveSeleccionada = claveFila(fila);
    s.AnillaElegida = textosFila(fila).value(1);
    // The old ring is kept apart from the selection, so the change applies to the pigeon the frame
    // was opened for even if another row is chosen meanwhile.
    codant_ = s.ClaveSeleccionada.toString();
    Frame2->show();
    Text1->setText(codant_);
    Text16->setText(s.AnillaElegida);
    Text2->setFocus();
    Text2->clear();
    codnue_.clear();
}

// Runs when the new ring's box is left: puts the ring into its normal form, shows it that way and
// refuses one already in use.
void Palomas1::nuevaAnilla() {
    // The box also loses the focus when the frame closes, and a cancelled change needs no check.
    if (Text2->text().isEmpty() || !Frame2->isVisible()) {
        return;
    }
    codnue_ = anillas::NormalizarAnilla(Text2->text());
    Text2->setText(codnue_);
    bool existe = false;
    try {
        // No ring is left out of the test, so typing the pigeon's present ring is refused as
        // existing too.
        existe = existeAnilla(s.dbPal, codnue_);
    } catch (const db::Error& e) {
        mostrarError(e.description());
        return;
    }
    if (existe) {
        avisar(u"Anilla Existente"_s);
        Text2->clear();
        // Queued because this runs inside the box's own FocusOut: a focus set right now would be
        // lost to the change still under way.
        QMetaObject::invokeMethod(Text2, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    }
}

void Palomas1::aceptarCambio() {
    // Noted before the refill, so listp can return to the same position.
    indiceLista() = posicion(elegida());
    if (Text2->text().isEmpty()) {
        s.services.dialogs->message(u"Anilla Incorrecta"_s, ui::Buttons::Ok, ui::Icon::Information,
                                    u"aviso"_s);
        Text2->setFocus();
        return;
    }
    // Read from the box again, so the stored ring is in normal form whether or not nuevaAnilla has
    // run for this text.
    codnue_ = anillas::NormalizarAnilla(Text2->text());
    if (s.services.dialogs->destructive(u"¿Deseas Cambiar la Anilla?"_s, ui::Icon::Question,
                                        u"Aviso"_s) != ui::Answer::Yes) {
        cerrarCambio();
        return;
    }
    try {
        // Tested again: another window may have stored the ring meanwhile.
        if (existeAnilla(s.dbPal, codnue_)) {
            avisar(u"Anilla Existente"_s);
            Text2->clear();
            Text2->setFocus();
            return;
        }
        // Text17 goes along as typed, while the ring is normalised.
        cambiarAnilla(s.dbPal, codant_, codnue_, Text17->text());
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
    // Reached after a failure as well: the frame closes and the list is read again, so it shows
    // what the table really holds.
    Frame2->hide();
    listp();
    habilitarPorTemporada();
}

// Ends the change without storing. The buttons must come back here, because ejecutar turned them
// off when the frame opened.
void Palomas1::cerrarCambio() {
    Frame2->hide();
    habilitarPorTemporada();
}

} // namespace pigeons
