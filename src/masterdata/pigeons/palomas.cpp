/*
 * Edits one pigeon record on top of VentanaRegistro, whose hooks (cargar, validar, guardar,
 * bloquear, accept, filtrar) it fills in. Two things run through the code: anterior_, the ring
 * under which the pigeon is stored, and the editing state set by estadoEdicion, which decides
 * which buttons work. Leaving the ring box with a ring in it turns editing on, and a save or a
 * cancel turns it off and locks the window. From there otrasOpciones reopens just the genealogy
 * boxes. Focus changes drive the ring normalising and the owner lookup through filtrar.
 */
#include "masterdata/pigeons/palomas.h"

#include "common/anillas/Anillas.h"
#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "masterdata/pigeons/FichaPaloma.h"
#include "masterdata/pigeons/ListaPalomas.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace pigeons {

namespace {

const QString kTitulo = u"Mantenimiento de Palomas"_s;

// A caption whose "&" letter takes the focus to its box.
QLabel* rotulo(QWidget* padre, const QString& texto, QWidget* caja) {
    QLabel* l = ui::label(padre, texto);
    l->setBuddy(caja);
    return l;
}

} // namespace

palomas::palomas(ProgramState& state, QWidget* parent)
    : VentanaRegistro(state, Nombre, kTitulo, parent) {
    setWindowTitle(u"MANTENIMIENTO DE PALOMAS"_s);
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    Text1 = ui::lineEdit(this, u"Text1"_s, 15);
    Text8 = ui::lineEdit(this, u"Text8"_s, 3);
    Text2 = ui::lineEdit(this, u"Text2"_s, 10);
    g->addWidget(rotulo(this, u" &Anilla :"_s, Text1), 0, 0);
    g->addWidget(Text1, 0, 1);
    g->addWidget(Text8, 0, 2);
    g->addWidget(ui::label(this, u"Licencia"_s), 1, 0);
    g->addWidget(Text2, 1, 1);

    Frame2 = ui::groupBox(this, u"Propiedad"_s, u"Frame2"_s);
    auto* g2 = new QGridLayout(Frame2);
    Text3 = ui::lineEdit(Frame2, u"Text3"_s, 50);
    Text9 = ui::lineEdit(Frame2, u"Text9"_s, 10);
    Text10 = ui::lineEdit(Frame2, u"Text10"_s, 50);
    g2->addWidget(Text3, 0, 0, 1, 2);
    g2->addWidget(Text9, 1, 0);
    g2->addWidget(Text10, 1, 1);
    g->addWidget(Frame2, 2, 0, 1, 4);

    Text6 = ui::lineEdit(this, u"Text6"_s, 4);
    Text7 = ui::lineEdit(this, u"Text7"_s, 50);
    g->addWidget(ui::label(this, u"Club"_s), 3, 0);
    g->addWidget(Text6, 3, 1);
    g->addWidget(Text7, 3, 2, 1, 2);

    Combo1 = ui::comboBox(this, u"Combo1"_s, true);
    Combo1->addItems({u"Macho"_s, u"Hembra"_s});
    Combo2 = ui::comboBox(this, u"Combo2"_s, true);
    Combo2->addItems({u"Azul"_s, u"Azul-Aliblanco"_s, u"Bayo"_s, u"Bayo-Aliblanco"_s, u"Blanco"_s,
                      u"Bronce"_s, u"Bronce-Aliblanco"_s, u"Negro"_s, u"Negro-Aliblanco"_s,
                      u"Rodado-Aliblanco"_s, u"Rodao"_s, u"Rojo"_s, u"Rojo-Aliblanco "_s});
    // lineEdit() is null on a combo box that is not editable, so both combos must stay editable
    // for these limits. Being editable, they also accept a sex or colour outside their lists.
    Combo1->lineEdit()->setMaxLength(10);
    Combo2->lineEdit()->setMaxLength(25);
    g->addWidget(rotulo(this, u"Se&xo"_s, Combo1), 4, 0);
    g->addWidget(Combo1, 4, 1);
    g->addWidget(rotulo(this, u"&Color"_s, Combo2), 4, 2);
    g->addWidget(Combo2, 4, 3);
    Text5 = ui::lineEdit(this, u"Text5"_s, 50);
    g->addWidget(rotulo(this, u"O&bservaciones"_s, Text5), 5, 0);
    g->addWidget(Text5, 5, 1, 1, 3);

    Frame3 = ui::groupBox(this, u"&Genealogia"_s, u"Frame3"_s);
    auto* g3 = new QGridLayout(Frame3);
    Text4_0 = ui::lineEdit(Frame3, u"Text4_0"_s, 15);
    Text4_1 = ui::lineEdit(Frame3, u"Text4_1"_s, 15);
    nacim = new ui::MaskedEdit(Frame3);
    nacim->setObjectName(u"nacim"_s);
    g3->addWidget(rotulo(Frame3, u"Pa&dre"_s, Text4_0), 0, 0);
    g3->addWidget(Text4_0, 0, 1);
    g3->addWidget(rotulo(Frame3, u"&Madre"_s, Text4_1), 1, 0);
    g3->addWidget(Text4_1, 1, 1);
    g3->addWidget(rotulo(Frame3, u"&Fech/Nacim."_s, nacim), 2, 0);
    g3->addWidget(nacim, 2, 1);
    g->addWidget(Frame3, 6, 0, 1, 4);
    v->addLayout(g);
    v->addStretch();
    Text8->setMaximumWidth(ui::twipsToPixels(900));
    Text6->setMaximumWidth(ui::twipsToPixels(1000));
    nacim->setMaximumWidth(ui::twipsToPixels(1400));
    Combo2->setMinimumWidth(ui::twipsToPixels(2600));

    auto* frameOpciones = ui::groupBox(this, u"Opciones"_s, u"Frame4"_s);
    auto* h = new QHBoxLayout(frameOpciones);
    aceptar_ = ui::button(frameOpciones, u"Ac&eptar"_s, u"aceptar"_s);
    cancelar = ui::button(frameOpciones, u"Ca&ncelar"_s, u"cancelar"_s);
    Command1 = ui::button(frameOpciones, u"&Salir"_s, u"Command1"_s);
    opciones = ui::button(frameOpciones, u"&Otras Opciones"_s, u"opciones"_s);
    for (QPushButton* b : {aceptar_, cancelar, Command1, opciones}) {
        b->setAutoDefault(false);
        h->addWidget(b);
    }
    v->addWidget(frameOpciones);
    // The season is tested at the click, not when the window opens; outside it the button does
    // nothing and gives no message.
    ui::onClicked(aceptar_, s.services.dialogs, [this] {
        if (temporadaActual()) {
            aceptar();
        }
    });
    ui::onClicked(cancelar, s.services.dialogs, [this] { cancelar_(); });
    ui::onClicked(Command1, s.services.dialogs, [this] { reject(); });
    ui::onClicked(opciones, s.services.dialogs, [this] { otrasOpciones(); });
    // filtrar can act only on boxes that are watched, so a box given special focus handling there
    // must be added here too.
    for (QLineEdit* e : {Text1, Text2, Text4_0, Text4_1, Text8}) {
        e->installEventFilter(this);
    }
    ui::FormBehaviour::install(this)->setLookup(Text2, [this] {
        if (temporadaActual()) {
            lookups::abrirAyuda(s, lookups::Ayuda::Socio, Text2);
        }
    });
    move(0, 0);
    resize(ui::twipsToPixels(11900), ui::twipsToPixels(7300));
}

bool palomas::temporadaActual() const {
    return core::temporadaAbierta(s);
}

// Puts the window in its starting state for either mode: not editing, with the genealogy box
// disabled until otrasOpciones enables it.
void palomas::cargar() {
    // The mask follows the configured date separator: with "-" it becomes "##-##-##", and with
    // none configured "##/##/##". It is set before the birth date is put in the box.
    const QString sep = s.SeparadorFecha.isEmpty() ? u"/"_s : s.SeparadorFecha;
    nacim->setEditMask(u"##"_s + sep + u"##"_s + sep + u"##"_s);
    estadoEdicion(false);
    Frame3->setEnabled(false);
    if (alta()) {
        // An empty anterior_ marks a pigeon that has no stored ring yet; validar and guardar both
        // pass it on.
        anterior_.clear();
        QString pais;
        // The country is only a convenience here: if the configuration cannot be read, the box
        // starts empty and the new pigeon can still be entered.
        try {
            if (s.rsConfig.isOpen() && !s.rsConfig.eof()) {
                pais = s.rsConfig.text(u"pais"_s);
            }
        } catch (const db::Error&) {
        }
        Text8->setText(pais);
        Combo1->setEditText(u"Macho"_s);
        Combo2->setEditText(u"Azul"_s);
        return;
    }
    anterior_ = clave();
    const auto f = leerFicha(s, clave(), anoConfig(s));
    // When no record comes back for the key, the boxes stay blank and no row is kept for saving.
    if (!f) {
        return;
    }
    // Its own handle on the row: others may move the shared one meanwhile.
    conservarFila(s.dbPal.openRecordset(u"select * from paloma where panilla = ?"_s, {clave()}));
    Text1->setText(f->anilla);
    Text8->setText(f->pais);
    Text2->setText(f->socio);
    Text9->setText(f->socio2);
    Text10->setText(f->nombreSocio2);
    Text3->setText(f->nombre);
    Text6->setText(f->club);
    Text7->setText(f->nombreClub);
    Text4_0->setText(f->padre);
    Text4_1->setText(f->madre);
    nacim->setText(f->fechaNac);
    Text5->setText(f->observ);
    Combo1->setEditText(f->sexo);
    Combo2->setEditText(f->color);
}

// Accept and Cancel work only while editing, and Salir only while not, so an edit has to be ended
// by one of the first two before that button can close the window. Otras Opciones further needs an
// open season and a window that is not in consult mode.
void palomas::estadoEdicion(bool editando) {
    aceptar_->setEnabled(editando);
    cancelar->setEnabled(editando);
    Command1->setEnabled(!editando);
    opciones->setEnabled(!editando && !consulta() && temporadaActual());
}

// The full lock also takes away Otras Opciones. accept and cancelar_ call the base version by its
// qualified name precisely to avoid this override and keep that button usable.
void palomas::bloquear() {
    VentanaRegistro::bloquear();
    opciones->setEnabled(false);
}

// Returns the reason for refusing the save, or an empty string when the record may be stored. A
// ring of spaces counts as empty.
QString palomas::validar() {
    const QString anilla = Text1->text().trimmed();
    if (anilla.isEmpty()) {
        return u"Anilla Incorrecta"_s;
    }
    try {
        // The stored ring goes along with the new one, so a pigeon saved under an unchanged ring
        // can be told apart from a duplicate.
        if (existeAnilla(s.dbPal, anilla, anterior_)) {
            return u"Anilla Existente"_s;
        }
    } catch (const db::Error& e) {
        return e.description(); // nothing can be stored: say why
    }
    return {};
}

// Copies the boxes into a record as they stand. The names of the partner and the club are not
// copied: those boxes only display what belongs to the licence and the club code.
void palomas::guardar() {
    Ficha f;
    f.anilla = Text1->text();
    f.socio = Text2->text();
    f.club = Text6->text();
    f.nombre = Text3->text();
    f.padre = Text4_0->text();
    f.madre = Text4_1->text();
    f.fechaNac = nacim->text();
    f.observ = Text5->text();
    f.sexo = Combo1->currentText();
    f.color = Combo2->currentText();
    f.pais = Text8->text();
    f.socio2 = Text9->text();
    // The row shown stays the one saved through, also after its ring changed.
    guardarFicha(s.dbPal, anterior_, f, filaCargada());
    // Moved on only after the store succeeded. If ring A is changed to B, guardarFicha receives A
    // as the old ring, and a further save starts from B; if it throws, anterior_ is still A and a
    // retry addresses the same pigeon.
    anterior_ = f.anilla;
}

// Does not call the base accept, which is why the window remains open after a save.
void palomas::accept() {
    // Stored: the list shows it (guardado), the window stays locked.
    estadoEdicion(false);
    VentanaRegistro::bloquear();
    s.AltaPaloma = false;
}

// QDialog closes through done, so clearing the consult flag here keeps it from carrying over to
// the next opening of the window.
void palomas::done(int r) {
    s.ConsultaPaloma = false;
    VentanaRegistro::done(r);
}

// Abandons the edit but not the window, which stays open and locked in the same state as after a
// save.
void palomas::cancelar_() {
    if (!temporadaActual()) {
        return;
    }
    olvidarCambios();
    estadoEdicion(false);
    VentanaRegistro::bloquear();
}

// Opens a second round of editing on the locked window. Only the two parents and the birth date
// become writable; the ring, owner and other boxes stay as the lock left them.
void palomas::otrasOpciones() {
    if (!temporadaActual() || consulta()) {
        return;
    }
    s.AltaPaloma = false;
    Frame3->setEnabled(true);
    // nacim is a MaskedEdit, so the casts bring the list to one pointer type.
    for (QLineEdit* e :
         {static_cast<QLineEdit*>(Text4_0), Text4_1, static_cast<QLineEdit*>(nacim)}) {
        e->setReadOnly(false);
    }
    Text4_0->setFocus();
    estadoEdicion(true);
}

void palomas::normalizar(QLineEdit* caja) {
    // Focus also leaves boxes that are locked or empty, and those must neither be rewritten nor
    // start an edit.
    if (!temporadaActual() || caja->text().isEmpty() || caja->isReadOnly()) {
        return;
    }
    caja->setText(anillas::NormalizarAnilla(caja->text()));
    // Only the ring box starts an edit. The parent boxes can be reached only after otrasOpciones,
    // which has already turned editing on.
    if (caja == Text1) {
        estadoEdicion(true);
    }
}

// Looks up the owner of the typed licence and fills the owner, partner and club boxes. A failed or
// fruitless lookup returns before touching them, so they keep their earlier contents.
void palomas::comprobarLicencia() {
    if (s.services.status) {
        s.services.status->show(u"Mantenimiento de Socios"_s);
    }
    // filtrar clears s.AyudaSocio when the licence box gains focus; if it is set by the time focus
    // leaves, the check is skipped. A locked box is not checked either.
    if (s.AyudaSocio || Text2->isReadOnly()) {
        return;
    }
    // Cut or padded to 12 characters: "123" becomes "123" and nine spaces. The message shows this
    // padded form, while the lookup gets the trimmed one.
    const QString licencia = Text2->text().trimmed().left(12).leftJustified(12, u' ');
    if (licencia.trimmed().isEmpty()) {
        return;
    }
    std::optional<Propiedad> p;
    try {
        p = propiedadDeLicencia(s.dbPal, licencia.trimmed());
    } catch (const db::Error& e) {
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
        return;
    }
    if (!p) {
        QApplication::beep();
        s.services.dialogs->message(u"ATENCIÓN:El socio de codigo Nª "_s + licencia +
                                    u" no existe"_s);
        // This runs while the box is losing focus, so a direct setFocus would compete with the
        // change in progress. The queued call brings the user back once that change is finished.
        QMetaObject::invokeMethod(Text2, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
        return;
    }
    Text9->setText(p->socio2);
    Text10->setText(p->nombreSocio2);
    Frame2->setTitle(p->tanden ? u"Propietarios"_s : u"Propietario"_s);
    Text3->setText(p->nombre);
    // nombreClub is optional. Without it the club name is cleared, but the club code in Text6 is
    // left as it was.
    if (p->nombreClub) {
        Text6->setText(p->club);
        Text7->setText(*p->nombreClub);
    } else {
        Text7->clear();
    }
}

// Adds this window's focus handling and then hands every event on to the base class, whose result
// is returned, so nothing is swallowed here.
bool palomas::filtrar(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if ((t != QEvent::FocusIn && t != QEvent::FocusOut) || !ui::isOwnFocusChange(e)) {
        return VentanaRegistro::filtrar(o, e);
    }
    if (t == QEvent::FocusOut && (o == Text1 || o == Text4_0 || o == Text4_1)) {
        normalizar(static_cast<QLineEdit*>(o));
    } else if (o == Text8 && !Text8->isReadOnly()) {
        // On entry the country is replaced by ESP, selected so that typing overwrites it. The else
        // branch can only be FocusOut, because other event types have already returned; it turns
        // "fra" into "FRA".
        if (t == QEvent::FocusIn) {
            Text8->setText(u"ESP"_s);
            Text8->selectAll();
        } else {
            Text8->setText(Text8->text().toUpper());
        }
    } else if (o == Text2 && t == QEvent::FocusIn) {
        if (s.services.status) {
            s.services.status->show(u"Codigo del Socio    F1 : Ayuda de Socios "_s);
        }
        s.AyudaSocio = false;
    } else if (o == Text2 && t == QEvent::FocusOut) {
        comprobarLicencia();
    }
    return VentanaRegistro::filtrar(o, e);
}

} // namespace pigeons
