/*
 * Connects two tabs of the LReloja1 window to their reading and storing functions. A reading
 * collects the boxes into a parameter struct, calls the reader, and on success fills the tab's
 * list through listar and ends in terminarLectura, which switches the store button. A store takes
 * its rows back from that list, so the list view is what links the two steps.
 * PrepararLecturaTipesCom has to run before LeerBaseTipesCom, which uses the licence it leaves in
 * the window.
 */
#include "clocks/tipes/LecturaTipes.h"

#include "clocks/common/DiaCarrera.h"
#include "clocks/tipes/ArchivoTipes.h"
#include "clocks/tipes/BaseTipesCom.h"
#include "clocks/tipes/GrabarTipes.h"
#include "clocks/window/LReloja1.h"
#include "core/ProgramState.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"
#include "races/entry/EnlaceReloj.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

// The race data window may not be there; the boxes then read as empty ones, so callers need no
// null test of their own.
entrada::CajasReloj cajas(const LReloja1& w) {
    return w.datos() ? w.datos()->cajasReloj() : entrada::CajasReloj{};
}

QString config(LReloja1& w, const QString& campo) {
    return db::textOrEmpty(w.estado().rsConfig, campo);
}

ui::Dialogs& dialogos(LReloja1& w) {
    return *w.estado().services.dialogs;
}

// Fila can be any row type whose columnas(orden) gives the column texts. The rows are numbered
// from 1 in list order, and that number is also passed to addRow as its first argument. The stores
// later read these columns by position, so their order must match llegadaDeLista.
template <typename Fila> void listar(ui::ListView* lista, const QList<Fila>& filas) {
    lista->clearRows();
    int orden = 1;
    for (const Fila& f : filas) {
        lista->addRow(QString::number(orden), f.columnas(orden));
        ++orden;
    }
    if (lista->rowCount() > 0) {
        lista->selectRow(lista->row(0));
    }
}

// The end of a reading: the count, the store button on when there is
// something to store, the focus on the list, and what was left out.
void terminarLectura(LReloja1& w, ui::ListView* lista, QLabel* cuenta, QPushButton* grabar,
                     const QString& aviso) {
    const int n = lista->rowCount();
    cuenta->setText(u"Palomas Leidas : "_s + QString::number(n));
    cuenta->show();
    w.StatusBar1->showMessage(u"Palomas leidas : "_s + QString::number(n));
    // A reading that yields no rows also switches off a button left on by an earlier one.
    grabar->setEnabled(n > 0);
    // The focus is set before the notice opens, so it is already on the list when the notice
    // closes.
    lista->setFocus();
    if (!aviso.isEmpty()) {
        dialogos(w).aviso(aviso);
    }
}

// The store of either tab; the window stays open for another reading.
void grabar(LReloja1& w, ui::ListView* lista, QProgressBar* barra, QLabel* cuenta,
            QPushButton* boton, bool tipesCom) {
    if (lista->rowCount() == 0) {
        return;
    }
    // No is the default answer, so Enter pressed by reflex stores nothing.
    const ui::Answer a = dialogos(w).message(kGrabarPalomas, ui::Buttons::YesNoDefaultNo,
                                             ui::Icon::Question, u"Aviso"_s);
    if (a != ui::Answer::Yes) {
        lista->setFocus();
        return;
    }
    lista->selectRow(lista->row(0));
    barra->setRange(0, lista->rowCount() + 1);
    barra->show();
    const ContextoGrabacion c = w.contextoGrabacion();
    const bool pais = w.Check1->isChecked();
    const QList<QStringList> filas = lista->rowTexts();
    // The argument types choose the overloads that take a database and rows, not the functions of
    // the same names below that take the window.
    const ResultadoGrabacion r = tipesCom ? GrabarLlegadasTipesCom(w.estado().dbPal, filas, c, pais)
                                          : GrabarLlegadasTipes(w.estado().dbPal, filas, c, pais);
    barra->hide();
    // A store that did not finish leaves the button on and the rows in place, so it can be tried
    // again.
    if (r.fin != ResultadoGrabacion::Fin::Grabada) {
        dialogos(w).aviso(r.mensaje);
        lista->setFocus();
        return;
    }
    cuenta->setText(kPalomasGrabadas + QString::number(r.grabadas));
    cuenta->show();
    // Keeps the same rows from being stored twice; terminarLectura switches the button on again
    // after a reading that gives rows.
    boton->setEnabled(false);
    lista->selectRow(lista->row(0));
    lista->setFocus();
    if (!r.aviso().isEmpty()) {
        dialogos(w).aviso(r.aviso());
    }
}

} // namespace

// The club's codes come first, since without them there is nothing to search for and the window is
// left untouched. The two failed endings return before listar, so the list still shows the
// previous reading.
void LeerArchivoTipes(LReloja1& w) {
    ProgramState& s = w.estado();
    const std::optional<CodigosTipes> t = leerReltipe(s.dbReloj, s.reloj.ClubReloj);
    if (!t) {
        dialogos(w).aviso(u"No hay condiciones Grabadas"_s);
        return;
    }
    w.Text16->setText(t->region);
    w.Text17->setText(t->ta);
    w.Text18->setText(t->club);
    const entrada::CajasReloj c = cajas(w);

    ParametrosArchivoTipes p;
    p.region = t->region;
    p.ta = t->ta;
    p.club = t->club;
    p.rutat = t->rutat;
    p.unidadC = w.Option6->isChecked();
    p.licencia = c.Text20;
    p.filtro.clase = s.reloj.ClaseConcursoReloj;
    p.filtro.text9 = w.Text9->text();
    p.filtro.text12 = w.Text12->text();
    p.filtro.text13 = w.Text13->text();
    p.filtro.text21 = w.Text21->text();
    p.filtro.marca = w.Text7->text();
    p.filtro.desigSociales = w.Check3->isChecked();
    p.filtro.confdes1 = config(w, u"confdes1"_s);
    p.filtro.fecha = fechaConcurso(c.Text2_8);

    w.StatusBar1->showMessage(u"Leyendo Reloj Tipes"_s);
    // Records in the shared state the licence being read, and does so before the result is known,
    // so it is set even when the reading fails.
    s.reloj.LicenciaRelojSocio = c.Text20;
    const ArchivoTipes r = leerArchivoTipes(s.files(), p);
    // The folder is shown before the result is examined, so the user can see where the search was
    // made when it fails.
    w.Text19->setText(r.carpeta);
    switch (r.fin) {
    case ArchivoTipes::Fin::NoPasado:
        dialogos(w).aviso(r.mensaje);
        w.Command1->setEnabled(false);
        w.Command3->setFocus();
        return;
    case ArchivoTipes::Fin::NoSeLee:
        dialogos(w).aviso(r.mensaje);
        return;
    case ArchivoTipes::Fin::Leido:
        break;
    }
    listar(w.ListView1, r.lectura.filas);
    w.ProgressBar1->hide();
    terminarLectura(w, w.ListView1, w.Label25, w.Command5, r.lectura.aviso());
}

void GrabarLlegadasTipes(LReloja1& w) {
    grabar(w, w.ListView1, w.ProgressBar2, w.Label26, w.Command5, false);
}

// Text28 goes in with the other boxes and is then overwritten by the prepared value, which
// LeerBaseTipesCom later reads as the model. The club is put into the shared program state, the
// licence into the window.
void PrepararLecturaTipesCom(LReloja1& w) {
    ProgramState& s = w.estado();
    const entrada::CajasReloj c = cajas(w);
    const PreparacionTipesCom p = prepararTipesCom(
        s.dbPal, {c.Text3, c.Text4, c.Text1, c.Text2_0, c.Text8, c.Text37, c.Text28, c.Text32});
    w.Label68->setText(p.label68);
    w.Label69->setText(p.label69);
    w.Label70->setText(p.label70);
    w.Label71->setText(p.label71);
    w.Text28->setText(p.text28);
    s.ClubActual = p.clubActual;
    w.LicenciaRelojPal = p.licenciaRelojPal;
    w.Text23->setFocus();
    w.Command12->setEnabled(true);
}

void LeerBaseTipesCom(LReloja1& w) {
    ProgramState& s = w.estado();
    ParametrosTipesCom p;
    p.licenciaRelojPal = w.LicenciaRelojPal;
    p.concurso1 = w.Text23->text();
    p.concurso2 = w.Text26->text();
    p.concurso3 = w.Text27->text();
    p.modelo = w.Text28->text();
    p.desigSociales = w.Check3->isChecked();
    p.clase = s.reloj.ClaseConcursoReloj;
    p.fecha = fechaConcurso(cajas(w).Text2_8);
    p.confdes1 = config(w, u"confdes1"_s);

    w.StatusBar1->showMessage(u"Leyendo Reloj Tipes"_s);
    // The folder comes from the configuration here, while the Tipes tab takes it from the club's
    // conditions row.
    const LecturaTipesCom r = leerBaseTipesCom(s.files(), config(w, u"rutat"_s), p);
    switch (r.fin) {
    // These endings leave the list and the store button as they were, so an earlier reading can
    // still be stored.
    case LecturaTipesCom::Fin::SinConcurso:
    case LecturaTipesCom::Fin::SinLicencia:
    case LecturaTipesCom::Fin::SinRuta:
        dialogos(w).aviso(r.mensaje);
        return;
    case LecturaTipesCom::Fin::NoSeLee:
    case LecturaTipesCom::Fin::SinColombofilo:
        // Here the old rows are removed, and terminarLectura then shows a count of 0 and switches
        // the store button off. It gets an empty notice because the message has just been shown.
        w.ListView6->clearRows();
        dialogos(w).aviso(r.mensaje);
        terminarLectura(w, w.ListView6, w.Label75, w.Command13, {});
        return;
    case LecturaTipesCom::Fin::Leida:
        break;
    }
    listar(w.ListView6, r.filas);
    w.ProgressBar11->hide();
    terminarLectura(w, w.ListView6, w.Label75, w.Command13, r.aviso());
    // Switched off even when the reading gave no rows; PrepararLecturaTipesCom switches it on
    // again. By now the focus has moved to the list, so disabling the button does not push it
    // elsewhere.
    w.Command12->setEnabled(false);
}

void GrabarLlegadasTipesCom(LReloja1& w) {
    grabar(w, w.ListView6, w.ProgressBar12, w.Label76, w.Command13, true);
}

} // namespace relojes
