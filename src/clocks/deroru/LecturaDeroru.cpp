/*
 * Lists a Deroru clock's records in the LReloja1 window and stores them as arrivals. Records come
 * from the serial port, where AbrirPuertoDeroru starts the exchange and a signal later hands the
 * answer to ProcesarTramasDeroru, or from a text file through LeerArchivoDeroru. Both ways end in
 * mostrarListado, and GrabarLlegadasDeroru then takes its rows from ListView3 itself. The serial
 * object and the port number live in the window, so they last from one reading to the next.
 */
#include "clocks/deroru/LecturaDeroru.h"

#include "clocks/benzing/MensajeErrorReloj.h"
#include "clocks/common/ArchivoNoValido.h"
#include "clocks/common/GrabarLlegadasReloj.h"
#include "clocks/deroru/ListadoDeroru.h"
#include "clocks/deroru/ProtocoloDeroru.h"
#include "clocks/deroru/SerieDeroru.h"
#include "clocks/window/LReloja1.h"
#include "clocks/window/LecturaReloj.h"
#include "clocks/window/PestanaReloj.h"
#include "core/ProgramState.h"
#include "platform/db/FieldReader.h"
#include "platform/fs/Files.h"
#include "platform/fs/PathResolver.h"
#include "platform/text/Cp1252.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/vb/Numbers.h"
#include "races/entry/EnlaceReloj.h"
#include "races/entry/LineaEntrada.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

// Shown to the user and also compared: AbrirPuertoDeroru reads the label back to learn whether the
// port opened, so both uses must share this constant.
const QString kAbierto = u"Abierto"_s;
const QString kCerrado = u"CERRADO"_s;

ui::Dialogs& dialogos(LReloja1& w) {
    return *w.estado().services.dialogs;
}

// Without a data window the boxes come back empty, so callers needn't test for it.
entrada::CajasReloj cajas(const LReloja1& w) {
    return w.datos() ? w.datos()->cajasReloj() : entrada::CajasReloj{};
}

// Writes through its own cursor moved to the end, so the text is appended wherever the user has
// clicked or selected.
void mostrarRecibido(LReloja1& w, const QByteArray& trozo) {
    QTextCursor c = w.Texto_Recibido->textCursor();
    c.movePosition(QTextCursor::End);
    c.insertText(text::decodeCp1252(trozo));
}

void sinRespuesta(LReloja1& w) {
    w.Frame5->hide();
    MensajeErrorReloj(dialogos(w), kSinRespuestaReloj);
}

// The window's clock line, made on the first reading.
deroru::SerieDeroru& serie(LReloja1& w) {
    if (!w.serieDeroru) {
        ProgramState& s = w.estado();
        // The window is the parent, so it owns the object and outlives the lambdas' use of w.
        // Later readings reuse the object with its connections.
        auto* d = new deroru::SerieDeroru(s.settings(), *s.services.clock, *w.Timer1,
                                          deroru::kCarreras, &w);
        ui::Dialogs* dl = s.services.dialogs;
        QObject::connect(d, &deroru::SerieDeroru::recibido, &w,
                         [&w](const QByteArray& t) { mostrarRecibido(w, t); });
        QObject::connect(d, &deroru::SerieDeroru::terminado, &w, [&w, dl](const QByteArray& r) {
            // This runs from a signal, and exceptions must not travel through Qt's signal
            // delivery. dl is captured by value because the local pointer is gone by then.
            ui::guard(dl, [&] {
                w.Frame5->hide();
                ProcesarTramasDeroru(w, r);
            });
        });
        QObject::connect(d, &deroru::SerieDeroru::sinRespuesta, &w,
                         [&w, dl] { ui::guard(dl, [&] { sinRespuesta(w); }); });
        w.serieDeroru = d;
    }
    return *w.serieDeroru;
}

// A listing into ListView3, the count and the notice of dateless rings.
void mostrarListado(LReloja1& w, const deroru::ListadoDeroru& l);

void estadoPuerto(LReloja1& w, bool abierto) {
    w.Etiq_estado->setText(abierto ? kAbierto : kCerrado);
    w.Etiq_estado->setStyleSheet(abierto ? u"color: green;"_s : QString());
}

} // namespace

// Returns nothing: the outcome is left in the Etiq_estado label, which the caller checks.
void ConfigurarPuerto(LReloja1& w) {
    deroru::SerieDeroru& d = serie(w);
    // A port picked since the last reading: the open one closes first.
    if (d.abierto() && d.numero() != w.CommPort) {
        estadoPuerto(w, false);
    }
    estadoPuerto(w, d.abrir(w.CommPort));
}

void AbrirPuertoDeroru(LReloja1& w) {
    w.CommPort = static_cast<int>(vb::Val(w.Combo_Porto->currentText()));
    w.Frame5->show();
    ConfigurarPuerto(w);
    if (w.Etiq_estado->text().trimmed() != kAbierto) {
        dialogos(w).aviso(u" El Puerto no Existe o no está Aierto "_s);
        w.Frame5->hide();
        return;
    }
    w.Texto_Recibido->clear();
    // The answer arrives through the signals connected in serie. Frame5 stays visible until the
    // handler of terminado or sinRespuesta hides it.
    serie(w).empezar();
}

// The answer is cut into records, then listed against the race data typed in the window. The ring
// lookup and the progress bar are passed as callbacks, which keeps the database and the widgets
// out of the listing code.
void ProcesarTramasDeroru(LReloja1& w, const QByteArray& respuesta) {
    ProgramState& s = w.estado();
    w.ListView3->clearRows();
    w.ProgressBar3->setMaximum(deroru::kMaximoProgreso);
    w.ProgressBar3->setValue(0);
    w.ProgressBar3->show();
    const entrada::CajasReloj c = cajas(w);
    s.reloj.FechaConcursoReloj = c.Text2_8.trimmed();

    deroru::PeticionListado p;
    p.suelta = w.suelta->text();
    p.carreras = {w.Text3->text(), w.Text4->text(), w.Text8->text()};
    p.fechaConcurso = s.reloj.FechaConcursoReloj;
    p.clase = c.Text8;
    p.pais = db::textOrEmpty(s.rsConfig, u"pais"_s);
    const deroru::ListadoDeroru l = deroru::listarRegistros(
        deroru::cortarRegistros(respuesta), p,
        [&s](const QString& anilla) { return entrada::anillaEnCenso(s.dbPal, anilla); },
        [&w](int valor) { w.ProgressBar3->setValue(valor); });
    // Text4 was already copied into p.carreras, so clearing it now doesn't change this listing.
    if (l.vaciarText4) {
        w.Text4->clear();
    }
    mostrarListado(w, l);
}

void LeerArchivoDeroru(LReloja1& w) {
    ProgramState& s = w.estado();
    const entrada::CajasReloj c = cajas(w);
    const QString unidad = w.Combo3->currentText();
    // "C:" stands for the program's own folder; another choice is used as it is, so "A:" becomes
    // "A:\Deroru" before it is resolved.
    const QString carpeta =
        s.files().resolve((unidad == u"C:"_s ? s.RutaPrograma : unidad) + u"\\Deroru"_s);
    const QString nombre = deroru::nombreArchivoBuscado(
        w.Text5->text(), deroru::licenciaArchivo(c.Text28, c.Text20, c.Text3));
    // Cleared before the search, so a missing or unreadable file leaves an empty list and not the
    // rows of an earlier reading.
    w.ListView3->clearRows();
    const QString hallado = fs::findEntry(carpeta, nombre);
    if (hallado.isEmpty()) {
        dialogos(w).aviso(archivoNoEncontrado(QDir(carpeta).filePath(nombre)));
        return;
    }
    // The path uses the entry that was found, while the notice above names the one that was
    // sought.
    const QString ruta = QDir(carpeta).filePath(hallado);
    relojes::Lineas lineas;
    try {
        lineas = relojes::leerLineasDeTexto(ruta);
    } catch (const text::FileError& e) {
        dialogos(w).aviso(e.problem() + u": "_s + QDir::toNativeSeparators(ruta));
        return;
    }
    // The bar appears only once the lines are read, so the early returns have nothing to hide;
    // mostrarListado hides it at the end.
    w.ProgressBar3->setMaximum(deroru::kMaximoProgresoArchivo);
    w.ProgressBar3->setValue(0);
    w.ProgressBar3->show();
    s.reloj.FechaConcursoReloj = c.Text2_8.trimmed();
    const deroru::PeticionArchivo p{w.Text5->text(), w.suelta->text(), w.Text3->text(),
                                    w.Text4->text(), s.reloj.FechaConcursoReloj};
    mostrarListado(
        w, deroru::listarArchivo(
               lineas, p,
               [&s](const QString& anilla) { return entrada::anillaEnCenso(s.dbPal, anilla); },
               [&w](int valor) { w.ProgressBar3->setValue(valor); }));
}

namespace {

// The common end of both readings. It adds to ListView3 without clearing it, so the caller must
// have emptied the list first. The notice of dateless rings comes last, when the rows and the
// count are already in place.
void mostrarListado(LReloja1& w, const deroru::ListadoDeroru& l) {
    QList<ui::ListView::NewRow> filas;
    filas.reserve(l.filas.size());
    for (const deroru::FilaDeroru& f : l.filas) {
        filas.append({f.orden, f.columnas()});
    }
    w.ListView3->addRows(filas);
    // "No Censado" and a long chip show whole.
    w.ListView3->fitColumnsToContents();
    w.ProgressBar3->hide();
    w.Label7->setText(deroru::textoLeidas(static_cast<int>(l.filas.size())));
    w.Label7->show();
    // Focus and Command9 need at least one row; the count is shown even for zero.
    if (!l.filas.isEmpty()) {
        w.ListView3->setFocus();
        w.Command9->setEnabled(true);
    }
    if (const QString a = deroru::avisoSinFecha(l.sinFecha); !a.isEmpty()) {
        dialogos(w).aviso(a);
    }
}

} // namespace

// Answering No stores nothing but still reaches terminarGrabacion. A failed store returns before
// it, so the rows remain for another try.
void GrabarLlegadasDeroru(LReloja1& w) {
    ProgramState& s = w.estado();
    if (dialogos(w).message(u"¿Deseas Grabar las Paloma?"_s, ui::Buttons::YesNo, ui::Icon::Question,
                            u"Aviso"_s) == ui::Answer::Yes) {
        QList<LlegadaReloj> filas;
        for (const QStringList& t : w.ListView3->rowTexts()) {
            // Orden, Pais, Anilla, Hora, Dia, Carr, Observ, Rosor.
            filas << LlegadaReloj{t.value(1), t.value(2), t.value(3),
                                  t.value(4), t.value(5), t.value(7)};
        }
        const int n = static_cast<int>(filas.size());
        const ResultadoGrabacion r = grabarConBarra(w.ProgressBar4, n, [&] {
            return GrabarLlegadasReloj(s.dbPal, filas, w.contextoGrabacion(), perfilDeroru());
        });
        if (r.fin != ResultadoGrabacion::Fin::Grabada) {
            // Nothing is stored: the reading stays listed to be stored again.
            dialogos(w).aviso(r.mensaje);
            return;
        }
        w.ProgressBar4->setValue(n);
        w.Label11->setText(u"Palomas Grabadas: "_s + QString::number(r.grabadas));
        // Turned off after a store so the same rows aren't sent again from it; the next listing
        // with rows turns it back on.
        w.Command9->setEnabled(false);
        if (const QString a = r.aviso(); !a.isEmpty()) {
            dialogos(w).aviso(a);
        }
    }
    w.terminarGrabacion();
}

} // namespace relojes
