// The race data window's events: the race and the member chosen, the list
// actions and the entry line. Each gathers its boxes, calls this folder's
// logic and shows what comes back.

#include "common/anillas/Anillas.h"
#include "common/lookups/Busqueda.h"
#include "common/lookups/Protocolo.h"
#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "core/VentanaPendiente.h"
#include "platform/db/Error.h"
#include "platform/ui/ChangeWatch.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/WindowOpener.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Numbers.h"
#include "races/entry/AccionesLista.h"
#include "races/entry/DatosConcur.h"
#include "races/entry/GrabarPaloma.h"
#include "races/entry/LineaEntrada.h"
#include "races/entry/SeleccionConcurso.h"
#include "races/entry/SeleccionSocio.h"
#include "races/entry/Traspaso.h"
#include "races/flight/ActualizarSocio.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace entrada {

namespace {

// Fills a frame whose choice is settled: dconcurso once a race is accepted, the member frames when
// cerrarSocio closes them.
const QColor kTrabajado(217, 217, 206);
// Fills the member frames from entraSocio until cerrarSocio settles the member.
const QColor kEligiendo(192, 192, 192);

} // namespace

// ---- Race

void DatosConcur::entraConcurso() {
    s.AyudaConcurso = false;
    // Both frames stay closed while a race is being chosen: seleccionarConcurso opens dsocios
    // again on success, cerrarSocio opens dPaloma.
    dsocios->setEnabled(false);
    dPaloma->setEnabled(false);
    if (s.services.status) {
        s.services.status->show(u"Poner Codigo del Concurso  F1 : Ayuda Concursos"_s);
    }
    botones_.value(u"col15"_s)->setEnabled(false);
}

void DatosConcur::vaciarConcurso() {
    // The boxes are reached by key, and value() gives a null pointer for an unknown one, so a name
    // listed here must be registered in cajas_. Text37 and Text39 are not in the list and keep
    // what they hold.
    for (const QString& n : {u"Text1"_s, u"Text2_0"_s, u"Text2_1"_s, u"Text2_2"_s, u"Text2_3"_s,
                             u"Text2_4"_s, u"Text2_5"_s, u"Text2_6"_s, u"Text2_7"_s, u"Text2_8"_s,
                             u"Text8"_s, u"Text29"_s, u"Text16"_s}) {
        cajas_.value(n)->clear();
    }
}

void DatosConcur::seleccionarConcurso() {
    EntradaConcurso e;
    e.texto = Text1->text();
    e.ano = ano_;
    e.utm = utm_;
    e.confsalto = confsalto_;
    // The clock service gives the date when there is one; the system date is the fallback.
    e.hoy = s.services.clock ? s.services.clock->today() : QDate::currentDate();
    e.modoActual = st_.modo;
    SeleccionConcurso r;
    try {
        // The entrada:: prefix is needed: inside the class the plain name would find this method
        // and not the free function.
        r = entrada::seleccionarConcurso(s.dbPal, e);
    } catch (const db::Error& err) {
        avisar(err.description());
        // The query comes before the first change to the window, so a database error leaves boxes,
        // mode and shared state as they were.
        return;
    }
    if (r.fin == SeleccionConcurso::Fin::Nada) {
        return;
    }
    // An unset optional means no opinion: the frame keeps the visibility it has. The mode below
    // follows the same rule.
    if (r.queHacerVisible) {
        Frame6->setVisible(*r.queHacerVisible);
    }
    if (r.modo) {
        elegirModo(*r.modo);
    }
    // Stored for any result that gets past Nada, a refused race included.
    s.CodigoActual = r.codigoActual;
    const CajasConcurso& c = r.cajas;
    const QList<std::pair<QString, QString>> valores{
        {u"Text1"_s, c.Text1},      {u"Text2_0"_s, c.nombre},   {u"Text2_1"_s, c.suelta},
        {u"Text2_2"_s, c.ordenada}, {u"Text2_3"_s, c.abcisa},   {u"Text2_4"_s, c.huso},
        {u"Text2_5"_s, c.dias},     {u"Text2_6"_s, c.amanecer}, {u"Text2_7"_s, c.atardecer},
        {u"Text2_8"_s, c.fsuelta},  {u"Text8"_s, c.clase},      {u"Text16"_s, c.censo},
        {u"Text29"_s, c.enceste}};
    // The boxes are filled whatever the result, and before the messages are shown. A refused race
    // is emptied again only in the last branch, after mostrar.
    for (const auto& [caja, valor] : valores) {
        cajas_.value(caja)->setText(valor);
    }
    // mcampto and cocenso change together. If the race brings mcampto but no cocenso, the empty
    // text replaces the previous race's value, and saleAnilla then skips the census check.
    if (r.mcampto) {
        cajas_.value(u"Text37"_s)->setText(c.edad);
        st_.mcampto = *r.mcampto;
        st_.cocenso = r.cocenso.value_or(QString());
    }
    if (c.sector) {
        Text39->setText(*c.sector);
    }
    cajas_.value(u"Text2_4"_s)->setVisible(r.husoVisible);
    LabelHuso->setVisible(r.husoVisible);
    // Another pair that changes together. Both values go into seleccionarSocio later, and a
    // successful member choice writes them back.
    if (r.wordcon) {
        st_.wordcon = *r.wordcon;
        st_.wabccon = r.wabccon.value_or(QString());
    }
    // The timetable goes into the shared state because cerrarSocio and calcularYGrabar read it
    // from there and not from the boxes.
    if (r.contexto) {
        s.HoraSuelta = r.contexto->HoraSuelta;
        s.DiasConcurso = r.contexto->DiasConcurso;
        s.HoraAmanecer = r.contexto->HoraAmanecer;
        s.HoraAtardecer = r.contexto->HoraAtardecer;
    }
    mostrar(r.mensajes);
    if (r.fin == SeleccionConcurso::Fin::Exito) {
        // The frame has to be enabled before Text3 asks for the focus, since a disabled widget
        // cannot take it. entraSocio is called by hand because focus moves made inside a handler
        // start nothing.
        dsocios->setEnabled(true);
        colorear(dconcurso, kTrabajado);
        aplicarEstado(Estado::EligiendoSocio);
        Text3->setFocus();
        entraSocio();
    } else {
        // The refused race leaves no values behind, and entraConcurso closes the member and pigeon
        // frames again.
        vaciarConcurso();
        Text1->setFocus();
        entraConcurso();
    }
}

// ---- Member

void DatosConcur::entraSocio() {
    // The frame is emptied: no member stands in it until one is chosen.
    st_.socioElegido = false;
    dPaloma->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(dsocios), static_cast<QWidget*>(Frame1),
                       static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Frame3)}) {
        colorear(w, kEligiendo);
    }
    botones_.value(u"col15"_s)->setEnabled(false);
    // Text3 is not in the list: the licence typed there survives this, and otroSocio clears it
    // when a new member is wanted.
    for (const QString& n :
         {u"Text4"_s, u"Text9"_s, u"Text5"_s, u"Text10"_s, u"Text13"_s, u"Text17"_s, u"Text18"_s,
          u"Text19"_s, u"Text20"_s, u"Text14"_s, u"Text30"_s, u"Text31"_s, u"Text33"_s, u"Text34"_s,
          u"Text35"_s, u"Text36"_s, u"Text28"_s, u"Text32"_s}) {
        cajas_.value(n)->clear();
    }
    Text11->clear(); // the clock make, model and number were the previous member's
    // These three start at 0 and not empty, the same value saleDesviacion puts in Text12_2 when it
    // is left blank.
    for (QLineEdit* d : {Text12_0, Text12_1, Text12_2}) {
        d->setText(u"0"_s);
    }
    if (s.services.status) {
        s.services.status->show(u"Codigo del Socio  F1 : Ayuda Socios"_s);
    }
}

void DatosConcur::seleccionarSocio() {
    // Leaving the licence empty is no error: no search, no message, and socioElegido keeps its
    // value.
    if (Text3->text().isEmpty()) {
        return;
    }
    if (s.services.status) {
        s.services.status->show(u"Mantenimiento de Concursos"_s);
    }
    EntradaSocio e;
    e.texto = Text3->text();
    e.modo = st_.modo;
    e.utm = utm_;
    e.zczs = zczs_;
    e.ano = ano_;
    e.codRegion = s.CodRegion;
    // The member is looked up against the race as it stands in the boxes, plus the mcampto,
    // wordcon and wabccon kept by seleccionarConcurso. A race must therefore have been accepted
    // first.
    e.codigo = Text1->text();
    e.clase = cajas_.value(u"Text8"_s)->text();
    e.sector = Text39->text();
    e.mcampto = st_.mcampto;
    e.ordenadaConcurso = cajas_.value(u"Text2_2"_s)->text();
    e.abcisaConcurso = cajas_.value(u"Text2_3"_s)->text();
    e.wordcon = st_.wordcon;
    e.wabccon = st_.wabccon;
    SeleccionSocio r;
    try {
        r = entrada::seleccionarSocio(s.dbPal, e);
    } catch (const db::Error& err) {
        avisar(err.description());
        return;
    }
    if (r.fin == SeleccionSocio::Fin::Nada) {
        return;
    }
    const CajasSocio& c = r.cajas;
    // Finding the member's data and accepting the member are separate results. A member who is
    // found but refused still shows these boxes, while socioElegido below becomes false.
    if (r.cajasHalladas) {
        const QList<std::pair<QString, QString>> valores{
            {u"Text3"_s, c.Text3},   {u"Text4"_s, c.Text4},   {u"Text30"_s, c.Text30},
            {u"Text31"_s, c.Text31}, {u"Text20"_s, c.Text20}, {u"Text28"_s, c.Text28},
            {u"Text32"_s, c.Text32}, {u"Text5"_s, c.Text5},   {u"Text33"_s, c.Text33},
            {u"Text34"_s, c.Text34}, {u"Text35"_s, c.Text35}, {u"Text36"_s, c.Text36},
            {u"Text17"_s, c.Text17}, {u"Text13"_s, c.Text13}, {u"Text18"_s, c.Text18},
            {u"Text19"_s, c.Text19}};
        for (const auto& [caja, valor] : valores) {
            cajas_.value(caja)->setText(valor);
        }
        Label40->setText(c.Label40);
    }
    if (r.fin == SeleccionSocio::Fin::Exito) {
        // An optional without a value empties the box, so that the previous member's text cannot
        // stay in it.
        cajas_.value(u"Text9"_s)->setText(c.Text9.value_or(QString()));
        cajas_.value(u"Text10"_s)->setText(c.Text10.value_or(QString()));
        Text11->setText(c.Text11);
        Text12_0->setText(c.Text12_0);
        Text12_1->setText(c.Text12_1);
        Text12_2->setText(c.Text12_2);
        Text14->setText(c.Text14);
        st_.wordsoc = r.wordsoc;
        st_.wabcsoc = r.wabcsoc;
        st_.wordcon = r.wordcon;
        st_.wabccon = r.wabccon;
    }
    // cerrarSocio reads this flag before it opens the pigeon frame or recalculates anything.
    st_.socioElegido = r.fin == SeleccionSocio::Fin::Exito;
    // calcularYGrabar takes distance and both Valor figures from the shared state, so they must be
    // in place before the first pigeon is computed.
    if (r.contexto) {
        s.SocioActual = r.contexto->SocioActual;
        s.reloj.LicenciaRelojSocio = r.contexto->LicenciaRelojSocio;
        // The two figures travel as a pair: without ValorPctice both keep their earlier values,
        // and with it a missing ValorPcrema becomes empty.
        if (r.contexto->ValorPctice) {
            s.ValorPctice = *r.contexto->ValorPctice;
            s.ValorPcrema = r.contexto->ValorPcrema.value_or(QString());
        }
        s.DistanciaSocio = r.contexto->DistanciaSocio;
    } else if (r.fin == SeleccionSocio::Fin::Fallo) {
        // Nothing of the previous member may reach the next computation.
        s.SocioActual.clear();
        s.ValorPctice.clear();
        s.ValorPcrema.clear();
        s.DistanciaSocio = 0;
        cajas_.value(u"Text9"_s)->clear();
        cajas_.value(u"Text10"_s)->clear();
    }
    mostrar(r.mensajes);
    // Clearing the licence and returning to it are independent: with focoLicencia alone the text
    // stays there to be corrected.
    if (r.vaciarLicencia) {
        Text3->clear();
    }
    if (r.focoLicencia) {
        Text3->setFocus();
        dPaloma->setEnabled(false);
        botones_.value(u"col15"_s)->setEnabled(false);
    }
}

void DatosConcur::saleReloj() {
    // Only the exact text 1 hides the second deviation; an empty box or any other number shows it.
    // Hiding does not empty Text12_1, whose text is still passed on.
    const bool segundo = Text11->text() != u"1"_s;
    Text12_1->setVisible(segundo);
    Label12->setVisible(segundo);
}

void DatosConcur::saleDesviacion() {
    if (Text12_2->text().isEmpty()) {
        Text12_2->setText(u"0"_s);
    }
}

void DatosConcur::cerrarSocio() {
    // This comes before the member check, so Text14 is never left blank, even when the method
    // stops just below.
    if (Text14->text().isEmpty()) {
        Text14->setText(u"0"_s);
    }
    if (!st_.socioElegido) {
        // No member chosen: nothing is recomputed or stored, and the pigeon
        // frame stays closed until one is.
        Text3->setFocus();
        return;
    }
    for (QWidget* w : {static_cast<QWidget*>(dsocios), static_cast<QWidget*>(Frame1),
                       static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Frame3)}) {
        colorear(w, kTrabajado);
    }
    dPaloma->setEnabled(true);
    // Only this mode recalculates the member's pigeons. It happens before palsoc, so the list is
    // read from the database after the recalculation.
    if (st_.modo == Modo::Comprobar) {
        // The record is built from the boxes as they stand now, so a clock number or deviation
        // edited after the member was chosen counts. The member comes from SocioActual, not from
        // the licence text.
        flight::FichaSocio f;
        f.codigo = Text1->text().trimmed();
        f.socio = s.SocioActual;
        f.fecha = cajas_.value(u"Text2_8"_s)->text();
        f.club = cajas_.value(u"Text5"_s)->text().trimmed();
        f.nreloj = Text11->text();
        f.desviacion1 = Text12_0->text();
        f.desviacion2 = Text12_1->text();
        f.palenv = Text12_2->text();
        f.palreg = Text14->text();
        f.ordenadas = cajas_.value(u"Text17"_s)->text();
        f.abcisas = cajas_.value(u"Text13"_s)->text();
        f.huso = Text18->text();
        f.grupon = cajas_.value(u"Text34"_s)->text().trimmed();
        f.grupor = cajas_.value(u"Text35"_s)->text().trimmed();
        f.grupos = cajas_.value(u"Text36"_s)->text().trimmed();
        const flight::HorarioConcurso h{s.HoraSuelta,    s.HoraAmanecer,
                                        s.HoraAtardecer, diasConcurso(s.DiasConcurso),
                                        s.ValorPctice,   s.ValorPcrema};
        const flight::ResultadoRecalculo r =
            flight::ActualizarSocio(s.dbPal, true, f, h, s.DistanciaSocio, st_.mcampto);
        // A failed recalculation only warns; the list is still loaded and the window still moves
        // on to Viendo.
        if (!r.ok) {
            avisar(r.error);
        } else if (const QString aviso = flight::avisoTiemposNoPositivos(r); !aviso.isEmpty()) {
            avisar(aviso);
        }
    }
    palsoc();
    aplicarEstado(Estado::Viendo);
    ListView1->setFocus();
}

// ---- The member's pigeon list

ContextoLista DatosConcur::contextoLista() const {
    // Built anew at each call, so a change of race, member or order option takes effect at the
    // next palsoc without being stored anywhere.
    ContextoLista c;
    c.codigo = Text1->text();
    c.socio = s.SocioActual;
    c.clase = cajas_.value(u"Text8"_s)->text();
    c.comunidad = comunidad_;
    // Option1 decides alone: when it is not checked, the order is by arrival.
    c.orden = Option1->isChecked() ? Orden::Introduccion : Orden::Llegada;
    return c;
}

void DatosConcur::mostrarLineas(const QList<LineaPaloma>& lineas) {
    // Repainting is held back while the rows are replaced, so the list is drawn once and not row
    // by row. It must be switched on again at the end or the list would stay frozen.
    ListView1->setUpdatesEnabled(false);
    ListView1->clearRows();
    for (const LineaPaloma& l : lineas) {
        ListView1->addRow(l.tag, QStringList(l.celdas.begin(), l.celdas.end()));
    }
    ListView1->setUpdatesEnabled(true);
}

void DatosConcur::palsoc() {
    Frame5->show();
    QList<LineaPaloma> lineas;
    try {
        // The prefix picks the free function; without it the method would be looking at itself.
        lineas = entrada::palsoc(s, contextoLista());
    } catch (const db::Error& e) {
        avisar(e.description());
        return;
    }
    if (lineas.isEmpty()) {
        return; // the list and the buttons stay as they were
    }
    HabilitarBotones();
    mostrarLineas(lineas);
    // st_.p counts rows from 1 and the list from 0: with p = 3, row(2) is selected again after a
    // change. If the list has become shorter than p, or no change is under way, the first row
    // becomes current.
    if (st_.wmodif && st_.p >= 1 && st_.p <= ListView1->rowCount()) {
        ListView1->selectRow(ListView1->row(st_.p - 1));
    } else if (ListView1->rowCount() > 0) {
        ListView1->setCurrentItem(ListView1->row(0));
    }
}

void DatosConcur::habilitarTrasLectura() {
    // palsoc returns early on an empty list or a database error without touching the buttons, so
    // they are enabled again here in either case.
    palsoc();
    HabilitarBotones();
    botones_.value(u"col15"_s)->setEnabled(true);
}

int DatosConcur::lineaSeleccionada() const {
    // Gives the position from 0, or -1 with nothing selected. The list actions test for a negative
    // value before they use it as a row.
    QTreeWidgetItem* f = ListView1->selectedRow();
    return f ? ListView1->indexOfTopLevelItem(f) : -1;
}

// ---- List actions

void DatosConcur::ponerDesignacion(bool alta) {
    // The box marked D depends on more than the region. Adding in Brezalia shows it for every
    // class except Nacional; modifying turns it on only for Regional.
    const QString clase = cajas_.value(u"Text8"_s)->text();
    const bool brezalia = comunidad_ == u"Brezalia"_s;
    if (alta) {
        const bool si = brezalia && clase != u"Nacional"_s;
        Label44->setText(si ? u"D"_s : QString());
        Text38->setVisible(si);
    } else if (brezalia && clase == u"Regional"_s) {
        Label44->setText(u"D"_s);
        Text38->setVisible(true);
    } else {
        Label44->clear();
        if (!brezalia) {
            Text38->hide();
        }
    }
}

void DatosConcur::empezarAlta(bool porTecla) {
    // With this flag off, saleAnilla treats any ring already in the race as a duplicate, and
    // entraPais starts a fresh line.
    st_.wmodif = false;
    // The first pigeon too gets the country and an order, whichever way the
    // entry starts (Ctrl+1 goes straight to the ring).
    lineaNueva();
    // Set after lineaNueva, which leaves Text40 alone. The reset that follows is needed because
    // this fill would otherwise count as typed text.
    Text40->setText(siguienteOrden());
    lineaTecleada_->reset();
    aplicarEstado(Estado::Anadiendo);
    cancelar_->show();
    Anadir->show();
    Frame5->hide();
    // The key goes straight to the ring and leaves designation and lectura as they are; the button
    // starts at the order box and sets both.
    if (porTecla) {
        Text21->setFocus();
    } else {
        ponerDesignacion(true);
        Text40->setFocus();
        st_.lectura = u"M"_s;
    }
}

void DatosConcur::modificar(bool porTecla) {
    const int i = lineaSeleccionada();
    if (i < 0) {
        return;
    }
    // Column 2 holds the ring, here as in borrar and buscar.
    const QString anilla = ListView1->row(i)->text(2);
    try {
        // By key the check is not tied to a ring; by button the selected ring is passed along. If
        // no rows are found, the method ends without a message.
        if (!hayFilas(s.dbPal, Text1->text(), s.SocioActual,
                      porTecla ? std::nullopt : std::optional<QString>(anilla))) {
            return;
        }
    } catch (const db::Error& e) {
        avisar(e.description());
        return;
    }
    st_.wmodif = true;
    if (!porTecla) {
        st_.lectura = u"M"_s;
    }
    // The race, member and ring as loaded are kept apart from the boxes, which may be edited from
    // here on. st_ carries them into entrada::GrabarPaloma.
    st_.codigoCargado = Text1->text().trimmed();
    st_.socioCargado = s.SocioActual;
    st_.anillaCargada = anilla;
    aplicarEstado(Estado::Modificando);
    cancelar_->show();
    CargarPalomaModificar();
}

void DatosConcur::CargarPalomaModificar() {
    // Relies on modificar having found a selected row, since the row is used below without another
    // test. Its position is kept from 1, so index 0 gives p = 1, for palsoc to select it again.
    const int i = lineaSeleccionada();
    st_.p = i + 1;
    Anadir->setTitle(u"Modificar"_s);
    Anadir->show();
    ponerDesignacion(false);
    LineaPaloma l;
    QTreeWidgetItem* f = ListView1->row(i);
    // The frame shown takes its room from the list at once: the row being
    // changed stays whole in what is left of it.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(dPaloma)}) {
        w->layout()->activate();
    }
    // Scrolling has to wait for the layouts above: EnsureVisible measures against the list's
    // present height, which shrinks when Anadir appears.
    ListView1->scrollToItem(f, QAbstractItemView::EnsureVisible);
    l.tag = ui::ListView::key(f);
    // Reads back columns 0 to 11 of the row, so what is edited is what the list shows and not a
    // new read of the database.
    for (int c = 0; c < 12; ++c) {
        l.celdas[static_cast<size_t>(c)] = f->text(c);
    }
    const LineaEntrada e = entradaDeLinea(l);
    Text40->setText(e.orden);
    Text15->setText(e.pais);
    Text21->setText(e.anilla);
    Text25->setText(e.rosor);
    Text24->setText(e.cesta);
    Text22->setText(e.hora);
    Text23->setText(e.dia);
    // The same condition under which ponerDesignacion(false) shows Text38.
    if (comunidad_ == u"Brezalia"_s && cajas_.value(u"Text8"_s)->text() == u"Regional"_s) {
        Text38->setText(e.desigc);
    }
    Text6->setText(e.macom);
    Text7->setText(e.norva);
    Text26->setText(e.tireal);
    Text27->setText(e.velocidad);
    // Filling the boxes must not count as typing, so the watch starts again from the loaded
    // values.
    lineaTecleada_->reset();
    Text40->setFocus();
}

void DatosConcur::borrar() {
    st_.wmodif = false;
    const int i = lineaSeleccionada();
    if (i < 0) {
        return;
    }
    // Without a dialog service nobody can confirm, so nothing is deleted. Past this point the
    // service is known to exist and is used without another check.
    if (!s.services.dialogs ||
        s.services.dialogs->destructive(u"¿Deseas Borrar la Paloma?"_s, ui::Icon::Question,
                                        u"Aviso"_s) != ui::Answer::Yes) {
        return;
    }
    const Borrado b =
        borrarPaloma(s.dbPal, Text1->text(), s.SocioActual, ListView1->row(i)->text(2));
    // The row leaves the list only when the deletion is reported as done; on an error, or when
    // nothing was deleted, it stays.
    if (!b.error.isEmpty()) {
        s.services.dialogs->message(b.error, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
    } else if (b.borrada) {
        ListView1->removeRow(ListView1->row(i));
    }
    if (ListView1->rowCount() > 0) {
        // The selection stays at the same position or moves to the new last row. Deleting index 4
        // of 5 rows leaves 4, and min(4, 3) selects index 3; deleting index 1 selects the pigeon
        // that followed.
        ListView1->selectRow(ListView1->row(std::min(i, ListView1->rowCount() - 1)));
    }
    ListView1->setFocus();
}

void DatosConcur::buscar() {
    try {
        // With no pigeons stored for this member there is nothing to look for, and the search box
        // is not opened.
        if (!hayFilas(s.dbPal, Text1->text(), s.SocioActual)) {
            return;
        }
    } catch (const db::Error& e) {
        avisar(e.description());
        return;
    }
    st_.wmodif = false;
    if (!lookups::pedirBusqueda(s, lookups::TipoBusqueda::Anilla, this)) {
        return;
    }
    const int antes = lineaSeleccionada();
    QList<LineaPaloma> lineas;
    // Only the ring cell is filled, and one entry is added per row in list order, so the index
    // buscarAnilla returns is also the row number.
    for (int i = 0; i < ListView1->rowCount(); ++i) {
        LineaPaloma l;
        l.celdas[2] = ListView1->row(i)->text(2);
        lineas << l;
    }
    const int hallada = buscarAnilla(lineas, s.TextoBuscado);
    if (hallada < 0) {
        avisar(u"No se ha hallado la anilla"_s, u"Busca Anilla"_s);
        // A failed search puts back the selection held before it.
        if (antes >= 0) {
            ListView1->selectRow(ListView1->row(antes));
        }
    } else {
        ListView1->clearSelection();
        ListView1->selectRow(ListView1->row(hallada));
    }
    ListView1->setFocus();
}

void DatosConcur::otroSocio() {
    Frame5->hide();
    // A line being entered is dropped with the member it belonged to.
    Anadir->hide();
    cancelar_->hide();
    Text3->clear();
    aplicarEstado(Estado::EligiendoSocio);
    st_.wmodif = false;
    ListView1->clearRows();
    dPaloma->setVisible(true);
    Text3->setFocus();
}

void DatosConcur::otroConcurso() {
    Frame5->hide();
    Anadir->hide();
    cancelar_->hide();
    // Frame6 comes back with the next race, when its result carries queHacerVisible.
    Frame6->hide();
    aplicarEstado(Estado::EligiendoConcurso);
    st_.wmodif = false;
    ListView1->clearRows();
    dPaloma->setVisible(true);
    Text1->setFocus();
}

void DatosConcur::cancelar() {
    // The typed text is forgotten first, before the frames change and the focus moves. Nothing is
    // written, so the list still shows the pigeon as it was.
    lineaTecleada_->reset();
    Anadir->hide();
    cancelar_->hide();
    Frame5->show();
    aplicarEstado(Estado::Viendo);
    ListView1->setFocus();
}

void DatosConcur::leerReloj() {
    // cerrarSocio enables this frame once a member has been accepted, so its state tells whether
    // there is someone to read the clock for.
    if (!dPaloma->isEnabled()) {
        return; // no member completed
    }
    DeshabilitarBotones();
    st_.estado = Estado::LeyendoReloj;
    CajasTraspaso c;
    c.Text3 = Text3->text();
    c.Text4 = cajas_.value(u"Text4"_s)->text();
    c.Text1 = Text1->text();
    c.Text2_0 = cajas_.value(u"Text2_0"_s)->text();
    c.Text5 = cajas_.value(u"Text5"_s)->text();
    c.Text8 = cajas_.value(u"Text8"_s)->text();
    c.Text2_8 = cajas_.value(u"Text2_8"_s)->text();
    c.Text19 = cajas_.value(u"Text19"_s)->text();
    c.Text28 = cajas_.value(u"Text28"_s)->text();
    c.Text32 = cajas_.value(u"Text32"_s)->text();
    c.mcampto = st_.mcampto;
    // The boxes are handed over through the shared state before the window is created, so that it
    // can find them from its construction on.
    prepararTraspaso(s, c);
    if (!s.services.windows) {
        return;
    }
    QWidget* w = s.services.windows->create(QString(core::ventanas::LReloja1), this);
    // The clock reading window gives the buttons back itself; its stand-in
    // cannot, nor a window that could not open.
    const bool pendiente = !w || qobject_cast<core::VentanaPendiente*>(w) != nullptr;
    s.services.windows->showModal(w);
    if (pendiente) {
        habilitarTrasLectura();
    }
}

// ---- Entry line

void DatosConcur::lineaNueva() {
    Text15->setText(paisInicial(pais_));
    // Text40 and Text38 are left out: the callers handle the order themselves, and the designation
    // keeps its text.
    for (QLineEdit* e : {Text21, Text22, Text24, Text25, Text26, Text27, Text6, Text7}) {
        e->clear();
    }
    Text23->setText(u"1"_s);
    lineaTecleada_->reset();
}

QString DatosConcur::siguienteOrden() const {
    double mayor = 0;
    for (int i = 0; i < ListView1->rowCount(); ++i) {
        // Takes the highest number, not the last row, so the sort order does not matter and gaps
        // are not filled: 7, 1, 2 gives 8. An empty list gives 1.
        mayor = qMax(mayor, vb::Val(ListView1->row(i)->text(0)));
    }
    return QString::number(static_cast<qint64>(mayor) + 1);
}

void DatosConcur::entraPais() {
    // For a new pigeon, entering the country box restarts the line and drops what the later boxes
    // held. For a change, the ring is remembered so that saleAnilla can recognise it or put it
    // back.
    if (!st_.wmodif) {
        lineaNueva(); // for the next pigeon
    } else {
        st_.ani1 = Text21->text().trimmed();
    }
    const bool social = designacionSocialVisible(cajas_.value(u"Text8"_s)->text());
    Text6->setVisible(social);
    Text7->setVisible(social);
    LabelDesg->setVisible(social);
}

void DatosConcur::saleAnilla() {
    if (!Text21->text().isEmpty()) {
        // Normalised before the lookups, so that the duplicate check, the census check and the
        // stored line all use the same form of the ring.
        Text21->setText(anillas::NormalizarAnillaEntrada(Text21->text()));
        st_.wencont = false;
        try {
            const QString anilla = Text21->text();
            const bool enConcurso = anillaEnConcurso(s.dbPal, Text1->text(), anilla);
            bool rechazada = false;
            // A new pigeon may not repeat a ring of the race. A pigeon being changed is already in
            // it, so its own ring passes: only one that differs from ani1 and is taken is refused,
            // and ani1 is then restored.
            if (enConcurso && !st_.wmodif) {
                s.services.dialogs->message(u"Anilla Existente "_s, ui::Buttons::Ok, ui::Icon::None,
                                            u"Aviso"_s);
                Text21->clear();
                st_.wencont = true;
                rechazada = true;
            } else if (enConcurso && st_.wmodif && anilla != st_.ani1) {
                s.services.dialogs->message(u"Anilla Existente "_s, ui::Buttons::Ok, ui::Icon::None,
                                            u"Atencion"_s);
                Text21->setText(st_.ani1);
                rechazada = true;
            }
            // The census is consulted only for a ring that passed the duplicate check, and only if
            // the race asks for it with Si.
            if (!rechazada && st_.cocenso == u"Si"_s) {
                db::Recordset socio = s.dbPal.openRecordset(
                    u"select standen, slitanden from socios where Trim(slicencia) = ?"_s,
                    {s.SocioActual});
                // A member without a row in socios gives two empty texts, and duenoCenso still
                // receives the licence.
                const QString dueno =
                    duenoCenso(socio.eof() ? QString() : socio.text(u"standen"_s),
                               socio.eof() ? QString() : socio.text(u"slitanden"_s), s.SocioActual);
                if (!anillaCensada(s.dbPal, anilla, dueno)) {
                    avisar(u"Paloma no Censada"_s);
                    // The same outcome as for a duplicate: a change gets its old ring back, a new
                    // line gets an empty box.
                    st_.wmodif ? Text21->setText(st_.ani1) : Text21->clear();
                    rechazada = true;
                }
            }
            if (rechazada) {
                Text21->setFocus();
            }
        } catch (const db::Error& e) {
            avisar(e.description());
            Text21->setFocus();
        }
    }
    // This and entraRosor split the line between the modes: Text25 and Text24 open only when
    // basketing, the hour, day, Text6, Text7, Text26 and Text27 only otherwise.
    const bool cesto = st_.modo == Modo::Encestar;
    Text25->setEnabled(cesto);
    Text24->setEnabled(cesto);
}

void DatosConcur::entraRosor() {
    const bool comprobar = st_.modo != Modo::Encestar;
    for (QLineEdit* e : {Text22, Text23, Text6, Text7, Text26, Text27}) {
        e->setEnabled(comprobar);
    }
}

void DatosConcur::saleCesta() {
    if (Text24->text().isEmpty()) {
        Text24->setText(u"0"_s);
    }
    // When basketing, the line ends at this box and is stored here. In the other mode that
    // calculates, storing goes through calcularYGrabar.
    if (st_.modo == Modo::Encestar) {
        GrabarPaloma();
    }
}

void DatosConcur::saleHora() {
    if (st_.modo != Modo::Comprobar) {
        return;
    }
    const HoraLlegada h = formaHora(Text22->text());
    // No hour means no arrival: the day is emptied too, and nothing is calculated or stored.
    if (h.vacia) {
        Text23->clear();
        return;
    }
    if (!h.valida) {
        avisar(u"Hora erronea"_s);
        Text22->clear();
        Text22->setFocus();
        return;
    }
    // The tidied hour must be in the box before calcularYGrabar, which reads Text22 again.
    Text22->setText(h.texto);
    // In a one-day race the day can only be 1, so it is filled in and its box closed. With more
    // days the box is opened for saleDia.
    const bool unDia = diasConcurso(s.DiasConcurso) == 1;
    if (unDia) {
        Text23->setText(u"1"_s);
    }
    Text23->setEnabled(!unDia);
    calcularYGrabar(CajaLinea::Hora);
}

void DatosConcur::entraDia() {
    // A pigeon being changed keeps its stored day; a proposal would overwrite it.
    if (st_.wmodif) {
        return;
    }
    if (Text22->text().isEmpty()) {
        Text23->clear();
        // Without an hour there is no day to ask for, so the focus moves on past this box.
        focusNextChild();
        return;
    }
    // The proposal rests on the arrival hour, the release in Text2_1 and the length of the race.
    // An empty answer leaves the day as it is.
    const QString dia = diaPropuesto(Text22->text(), cajas_.value(u"Text2_1"_s)->text(),
                                     diasConcurso(s.DiasConcurso));
    if (!dia.isEmpty()) {
        Text23->setText(dia);
    }
}

void DatosConcur::saleDia() {
    calcularYGrabar(CajaLinea::Dia);
}

void DatosConcur::saleDesignacion(QLineEdit* caja) {
    const bool regional =
        cajas_.value(u"Text8"_s)->text() == u"Regional"_s && comunidad_ == u"Brezalia"_s;
    if (caja == Text38 && !regional) {
        return;
    }
    // Each designation box has its own configured mark: confdesE_ for Text38, confdes1_ for Text6,
    // confdes2_ for Text7.
    const QString& marca = caja == Text38 ? confdesE_ : caja == Text6 ? confdes1_ : confdes2_;
    caja->setText(marcaDesignacion(caja->text().toUpper(), marca));
    // Leaving Text6 only sets its mark; the line goes on to calculation from Text38 or Text7.
    if (caja == Text38) {
        calcularYGrabar(CajaLinea::Regional);
    } else if (caja == Text7) {
        calcularYGrabar(CajaLinea::Social2);
    }
}

void DatosConcur::calcularYGrabar(CajaLinea caja) {
    ContextoCalculo ctx;
    ctx.modo = st_.modo;
    ctx.dias = diasConcurso(s.DiasConcurso);
    ctx.clase = cajas_.value(u"Text8"_s)->text();
    ctx.nreloj = Text11->text();
    ctx.comunidad = comunidad_;
    // Several boxes call this when left, and calculaAlSalir decides for which of them the line is
    // complete, given mode, days, class, clock and region.
    if (!calculaAlSalir(caja, ctx)) {
        return;
    }
    EntradaCalculo e;
    e.hora = Text22->text();
    e.dia = Text23->text();
    e.nreloj = Text11->text();
    e.desviacion1 = Text12_0->text();
    e.desviacion2 = Text12_1->text();
    e.suelta = s.HoraSuelta;
    e.amanecer = s.HoraAmanecer;
    e.atardecer = s.HoraAtardecer;
    e.dias = s.DiasConcurso;
    // From here on the figures come from the shared state filled by seleccionarSocio, not from
    // boxes.
    e.cesta = s.ValorPctice;
    e.remar = s.ValorPcrema;
    e.distancia = s.DistanciaSocio;
    const CalculoLinea c = calcularLinea(e);
    // An impossible result stores nothing. The focus goes to the box the calculation names, and
    // only the hour is erased; a wrong day or deviation stays to be corrected.
    if (!c.valido) {
        avisar(c.mensaje);
        QLineEdit* destino = cajas_.value(c.caja);
        if (destino == Text22) {
            Text22->clear();
        }
        if (destino) {
            destino->setFocus();
        }
        return;
    }
    // The results must reach the boxes before GrabarPaloma, because lineaEntrada builds the stored
    // line from them.
    Text24->setText(c.cesta);
    Text26->setText(c.tireal);
    Text27->setText(c.velocidad);
    GrabarPaloma();
}

LineaEntrada DatosConcur::lineaEntrada() const {
    // The values are matched to the fields of LineaEntrada by position. They are all texts, so
    // swapping two would still compile and would store them in the wrong place.
    return {Text40->text(), Text15->text(), Text21->text(), Text25->text(),
            Text24->text(), Text22->text(), Text23->text(), Text38->text(),
            Text6->text(),  Text7->text(),  Text26->text(), Text27->text()};
}

MarcoSocio DatosConcur::marcoSocio() const {
    // Serves both GrabarPaloma and the clock reading window, so both store a pigeon with the same
    // race and member data.
    MarcoSocio m;
    m.codigo = Text1->text();
    m.fsuelta = cajas_.value(u"Text2_8"_s)->text();
    m.enceste = cajas_.value(u"Text29"_s)->text();
    m.clase = cajas_.value(u"Text8"_s)->text();
    m.licreg = cajas_.value(u"Text30"_s)->text();
    m.club = cajas_.value(u"Text5"_s)->text();
    m.nreloj = Text11->text();
    m.desviacion1 = Text12_0->text();
    m.desviacion2 = Text12_1->text();
    m.palenv = Text12_2->text();
    m.palreg = Text14->text();
    m.ordenada = cajas_.value(u"Text17"_s)->text();
    m.abcisa = cajas_.value(u"Text13"_s)->text();
    m.huso = Text18->text();
    m.zona = cajas_.value(u"Text33"_s)->text();
    m.gn = cajas_.value(u"Text34"_s)->text();
    m.gr = cajas_.value(u"Text35"_s)->text();
    m.gs = cajas_.value(u"Text36"_s)->text();
    // The member, distance and region come from state and configuration; the licence box Text3 is
    // not used here.
    m.socio = s.SocioActual;
    m.distancia = s.DistanciaSocio;
    m.comunidad = comunidad_;
    return m;
}

CajasReloj DatosConcur::cajasReloj() const {
    // Copies of the texts at the moment of the call; later changes in the window do not reach
    // them.
    CajasReloj c;
    c.Text1 = cajas_.value(u"Text1"_s)->text();
    c.Text2_0 = cajas_.value(u"Text2_0"_s)->text();
    c.Text3 = cajas_.value(u"Text3"_s)->text();
    c.Text4 = cajas_.value(u"Text4"_s)->text();
    c.Text2_1 = cajas_.value(u"Text2_1"_s)->text();
    c.Text2_5 = cajas_.value(u"Text2_5"_s)->text();
    c.Text2_6 = cajas_.value(u"Text2_6"_s)->text();
    c.Text2_7 = cajas_.value(u"Text2_7"_s)->text();
    c.Text2_8 = cajas_.value(u"Text2_8"_s)->text();
    c.Text19 = cajas_.value(u"Text19"_s)->text();
    c.Text8 = cajas_.value(u"Text8"_s)->text();
    c.Text5 = cajas_.value(u"Text5"_s)->text();
    c.Text20 = cajas_.value(u"Text20"_s)->text();
    c.Text28 = cajas_.value(u"Text28"_s)->text();
    c.Text32 = cajas_.value(u"Text32"_s)->text();
    c.Text37 = cajas_.value(u"Text37"_s)->text();
    c.modo = st_.modo;
    return c;
}

void DatosConcur::ponerPalenv(const QString& palenv) {
    // Changes the box only. The new value reaches the pigeons stored afterwards through
    // marcoSocio.
    Text12_2->setText(palenv);
}

void DatosConcur::GrabarPaloma() {
    const Grabacion g = entrada::GrabarPaloma(s.dbPal, lineaEntrada(), marcoSocio(), st_.modo, st_);
    switch (g.fin) {
    case Grabacion::Fin::Nada:
        return;
    case Grabacion::Fin::Anadida:
        // A line without a ring gets no row in the list.
        if (!g.linea.celdas[2].isEmpty()) {
            ListView1->addRow(g.linea.tag,
                              QStringList(g.linea.celdas.begin(), g.linea.celdas.end()));
        }
        // Counted after the new row is in: if that pigeon had order 8 as the highest, the box now
        // shows 9.
        Text40->setText(siguienteOrden()); // the next pigeon's
        lineaTecleada_->reset();
        // Basketing skips the order and goes on at the country. entraPais is called by hand, since
        // this focus move starts nothing by itself, and it empties the line for the next pigeon.
        if (st_.modo == Modo::Encestar) {
            Text15->setFocus();
            entraPais();
        } else {
            Text40->setFocus();
        }
        return;
    // The user is told first, and then the list is reloaded just as after a successful change.
    case Grabacion::Fin::Perdida:
        avisar(g.mensaje);
        [[fallthrough]];
    case Grabacion::Fin::Modificada:
        lineaTecleada_->reset();
        // wmodif is still set here, so palsoc selects the changed row again by st_.p. It may
        // return early, which is why the buttons are enabled separately afterwards.
        palsoc();
        HabilitarBotones();
        Anadir->hide();
        cancelar_->hide();
        aplicarEstado(Estado::Viendo);
        ListView1->setFocus();
        return;
    // The line stays open with everything typed. The focus goes to the box at fault only if it
    // exists and is enabled and visible; otherwise it stays where it is.
    case Grabacion::Fin::Rechazada:
        avisar(g.mensaje);
        if (QLineEdit* c = cajas_.value(g.caja); c && c->isEnabled() && c->isVisible()) {
            c->setFocus();
        }
        return;
    // The boxes and the watch are left alone, so the typed line is still there after the message.
    case Grabacion::Fin::Error:
        if (s.services.dialogs) {
            s.services.dialogs->message(g.mensaje, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
        }
        return;
    }
}

} // namespace entrada
