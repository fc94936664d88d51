/*
 * Brings a Benzing reading into the window's list, from the clock, a reading file or a Live
 * export, and stores that list into the race. Each reader starts with empezar, passes avanzar as
 * its progress callback, shows rows through listar and closes by setting the store button.
 * ExtraerSocioReloj fills the holder fields that LeerRelojBenzing shows and checks, so it has to
 * run before it. GrabarLlegadasBenzing takes its rows back from the list widget, so what is listed
 * is what gets stored.
 */
#include "clocks/benzing/LecturaBenzing.h"

#include "clocks/benzing/ArchivoBenzing.h"
#include "clocks/benzing/ArchivoLive.h"
#include "clocks/benzing/GrabarBenzing.h"
#include "clocks/benzing/MensajeErrorReloj.h"
#include "clocks/benzing/RelojBenzing.h"
#include "clocks/common/ArchivoNoValido.h"
#include "clocks/window/LReloja1.h"
#include "clocks/window/LecturaReloj.h"
#include "clocks/window/PestanaReloj.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"
#include "races/entry/EnlaceReloj.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidgetItem>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

ui::Dialogs& dialogos(LReloja1& w) {
    return *w.estado().services.dialogs;
}

entrada::CajasReloj cajas(const LReloja1& w) {
    // A window without race data gives empty boxes, so the callers need no null test of their own.
    return w.datos() ? w.datos()->cajasReloj() : entrada::CajasReloj{};
}

QStringList carreras(const LReloja1& w) {
    return {w.Text2->text(), w.Text1->text(), w.Text20->text()};
}

// Starts a reading: the list emptied, the progress bar shown.
void empezar(LReloja1& w) {
    w.ListView2->clearRows();
    w.ProgressBar5->setMaximum(kMaximoProgresoBenzing);
    w.ProgressBar5->setValue(0);
    w.ProgressBar5->show();
}

void avanzar(LReloja1& w, int valor) {
    // Painted only when the bar moves: a long file is not slowed by it.
    if (w.ProgressBar5->value() == valor) {
        return;
    }
    w.ProgressBar5->setValue(valor);
    // repaint draws at once, whereas an update would wait for the event loop while the reading
    // keeps this thread busy.
    w.repaint();
}

void listar(LReloja1& w, const QList<FilaBenzing>& filas) {
    for (const FilaBenzing& f : filas) {
        w.ListView2->addRow(f.orden, f.columnas());
    }
    // A long ring or code shows whole.
    w.ListView2->fitColumnsToContents();
}

// Ends a reading: the count, the store button and the focus by what was read.
void terminar(LReloja1& w, int leidas) {
    w.Label33->setText(textoLeidas(leidas));
    // The store button follows the count, so a refused or empty reading cannot be stored.
    w.Command4->setEnabled(leidas > 0);
    if (leidas > 0) {
        w.ListView2->setFocus();
    } else {
        w.Text2->setFocus();
    }
    w.ProgressBar5->hide();
}

// The holder of another member's clock or file is listed only when the user
// says so.
bool aceptarTitular(LReloja1& w, const QString& licencia) {
    const ProgramState& s = w.estado();
    // The question is asked only when the licence matches neither of the two kept in the program
    // state; any answer but Yes refuses the reading.
    if (titularEsSocio(licencia, s.reloj.LicenciaReloj, s.reloj.LicenciaRelojSocio)) {
        return true;
    }
    return dialogos(w).message(kNoEsDelSocio, ui::Buttons::YesNo, ui::Icon::Question,
                               kTituloNoEsDelSocio) == ui::Answer::Yes;
}

} // namespace

void ExtraerSocioReloj(LReloja1& w) {
    // Works on the system record already held in the window, so that record must be read from the
    // clock first.
    const TitularBenzing t = titularSistema(w.registroBenzing);
    w.bsocio = t.licencia;
    w.nbsocio = t.nombre;
}

void LeerRelojBenzing(LReloja1& w) {
    ProgramState& s = w.estado();
    w.Label37->setText(etiquetaTitular(w.bsocio, w.nbsocio));
    empezar(w);
    if (!aceptarTitular(w, w.bsocio)) {
        // The list was emptied by empezar, so a refusal ends with no rows, a count of 0 and the
        // bar hidden.
        terminar(w, 0);
        return;
    }
    const entrada::CajasReloj c = cajas(w);
    // Kept in the program state, not just for this reading: LeerArchivoBenzingLive passes on the
    // same field as its race date without setting it.
    s.reloj.FechaConcursoReloj = c.Text2_8.trimmed();
    // A list entry that gives no port is passed on as port 0.
    const PeticionBenzing p{puertoDeLista(w.Combo2->currentText()).value_or(0), carreras(w),
                            s.reloj.FechaConcursoReloj, c.Text8};
    const LecturaBenzing l =
        leerEvaluacion(w.benzing(), s.dbPal, p, [&w](int valor) { avanzar(w, valor); });
    // The rows are listed before the status is looked at, so what the clock gave before an error
    // stays on show behind the message.
    listar(w, l.filas);
    terminar(w, l.leidas);
    if (l.estado > 0) {
        MensajeErrorReloj(dialogos(w), l.estado);
    }
}

void LeerArchivoBenzing(LReloja1& w) {
    ProgramState& s = w.estado();
    empezar(w);
    const entrada::CajasReloj c = cajas(w);
    QString ruta;
    // With "C:" the path is built from the race's boxes; any other choice opens the file dialog,
    // and cancelling that leaves ruta empty.
    if (w.Combo3->currentText() == u"C:"_s) {
        ruta = rutaArchivoBenzing(s.RutaPrograma, c.Text2_8, c.Text5, c.Text20);
    } else if (w.ArchivoAbrir()) {
        ruta = w.dfichero;
    }
    w.sfichero = ruta;
    if (ruta.isEmpty() || !s.files().fileExists(ruta)) {
        w.ProgressBar5->hide();
        dialogos(w).aviso(archivoNoEncontrado(ruta.isEmpty() ? ruta : s.files().resolve(ruta)));
        return;
    }
    LecturaArchivoBenzing l;
    const QString local = s.files().resolve(ruta);
    // The whole file is read before a row is listed, so a failure halfway leaves the list empty.
    // The bar is hidden before the message opens.
    try {
        l = leerArchivoBenzing(local, s.dbPal, carreras(w), c.Text2_8,
                               [&w](int valor) { avanzar(w, valor); });
    } catch (const text::FileError& e) {
        terminar(w, 0);
        dialogos(w).aviso(e.problem() + u": "_s + QDir::toNativeSeparators(local));
        return;
    } catch (const LineaNoValida& e) {
        terminar(w, 0);
        dialogos(w).aviso(textoArchivoNoValido(QDir::toNativeSeparators(local), e.linea, e.motivo));
        return;
    }
    w.nbsocio = l.nombre;
    w.Label37->setText(etiquetaTitular(l.licencia, l.nombre));
    // Asked only now because the licence stands in the file itself; until listar runs, nothing
    // read is in the list.
    if (!aceptarTitular(w, l.licencia)) {
        terminar(w, 0);
        return;
    }
    listar(w, l.filas);
    terminar(w, static_cast<int>(l.filas.size()));
}

void LeerArchivoBenzingLive(LReloja1& w) {
    ProgramState& s = w.estado();
    empezar(w);
    // The end of a Live reading: the count only when something is listed.
    auto terminarLive = [&w] {
        // Counts the rows in the widget, so after a successful reading it must run after listar.
        const int leidas = w.ListView2->rowCount();
        w.Command4->setEnabled(leidas > 0);
        if (leidas > 0) {
            w.Label33->setText(textoLeidasLive(leidas));
            w.ListView2->setFocus();
        }
    };
    if (!w.ArchivoAbrirL()) {
        terminarLive();
        return;
    }
    if (!s.files().fileExists(w.dfichero)) {
        dialogos(w).aviso(archivoNoEncontrado(s.files().resolve(w.dfichero)));
        terminarLive();
        return;
    }
    const PeticionLive p{s.files().resolve(w.dfichero), w.sfichero, cajas(w).Text3.trimmed(),
                         s.reloj.FechaConcursoReloj, w.Text2->text()};
    const ResultadoLive r =
        leerArchivoLive(s.dbPal, dialogos(w), p, [&w](int valor) { avanzar(w, valor); });
    // The reader ended with nothing to list or to report, so the labels and the race box stay as
    // they were.
    if (r.fin == ResultadoLive::Fin::Nada) {
        terminarLive();
        return;
    }
    w.ProgressBar5->hide();
    const LecturaLive& l = r.lectura;
    if (r.fin == ResultadoLive::Fin::Mensaje) {
        terminarLive();
        dialogos(w).aviso(l.error);
        return;
    }
    // Each of these is optional: a part the export does not give leaves its label or box
    // untouched. A CSV reading, for one, sets the holder but neither race nor basketing date.
    if (l.titular) {
        w.Label37->setText(*l.titular);
    }
    if (l.carrera) {
        w.Label80->setText(*l.carrera);
    }
    if (l.enceste) {
        w.Label82->setText(*l.enceste);
    }
    if (l.caja) {
        // The file's race number replaces the one typed. From a D00 file, "7" comes as "07" and
        // stays editable, while "12" locks the box.
        w.Text2->setText(l.caja->texto);
        w.Text2->setReadOnly(l.caja->bloqueada);
    }
    listar(w, l.filas);
    w.repaint();
    terminarLive();
    if (const QString a = l.aviso(); !a.isEmpty()) {
        dialogos(w).aviso(a);
    }
}

void GrabarLlegadasBenzing(LReloja1& w) {
    ProgramState& s = w.estado();
    if (dialogos(w).message(kPreguntaGrabar, ui::Buttons::YesNo, ui::Icon::Question, u"Aviso"_s) ==
        ui::Answer::Yes) {
        QList<FilaBenzing> filas;
        for (int i = 0; i < w.ListView2->rowCount(); ++i) {
            const QTreeWidgetItem* r = w.ListView2->row(i);
            // The cells are taken by position, so the list's column order and the fields of
            // FilaBenzing must change together.
            filas << FilaBenzing{r->text(0), r->text(1), r->text(2), r->text(3), r->text(4),
                                 r->text(5), r->text(6), r->text(7), r->text(8)};
        }
        const int n = static_cast<int>(filas.size());
        // The store runs inside grabarConBarra, which is given the row count for the bar and hands
        // back the store's result.
        const ResultadoGrabacion r = grabarConBarra(w.ProgressBar6, n, [&] {
            return grabarListaBenzing(s.dbPal, filas, w.contextoGrabacion(), w.Check2->isChecked());
        });
        if (r.fin != ResultadoGrabacion::Fin::Grabada) {
            // Nothing is stored: the reading stays listed to be stored again.
            dialogos(w).aviso(r.mensaje);
            return;
        }
        w.ProgressBar6->setValue(n);
        w.Label34->setText(textoGrabadas(r.grabadas));
        // Disabled so that the same list is not stored twice; the next reading that lists rows
        // enables it again.
        w.Command4->setEnabled(false);
        if (const QString a = r.aviso(); !a.isEmpty()) {
            dialogos(w).aviso(a);
        }
    }
    // Reached after a store and also when the user answers No, but not after a failed store, which
    // has returned above.
    w.terminarGrabacion();
}

} // namespace relojes
