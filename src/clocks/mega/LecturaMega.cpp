/*
 * Fills the Mega tab's list from a chosen file, the expected basketing file or the clock itself,
 * and later stores that list into the race. LeerRelojMega picks the source from the option buttons
 * and the mode, and the source's function sets the labels and adds the rows. The reading is not
 * kept apart from the window: GrabarLlegadasMega rebuilds rows, count and basketing date from
 * ListView4 and the labels. Column order and label wording are therefore data, and changing them
 * changes what is stored.
 */
#include "clocks/mega/LecturaMega.h"

#include "clocks/common/ArchivoNoValido.h"
#include "clocks/common/DiaCarrera.h"
#include "clocks/mega/ArchivoMega.h"
#include "clocks/mega/GrabarMega.h"
#include "clocks/mega/RelojMega.h"
#include "clocks/window/LReloja1.h"
#include "clocks/window/LecturaReloj.h"
#include "clocks/window/PestanaReloj.h"
#include "core/ProgramState.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"
#include "races/entry/EnlaceReloj.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTreeWidgetItem>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

const QString kPreguntaElegido =
    u"La Fecha de Enceste del Archivo es distinta al Concurso que quiere Leer,¿Desea Leerlo?"_s;
const QString kPreguntaEnceste =
    u"La Fecha de Enceste del Archivo es distinta al Concurso que quiere leer,¿Desea Leerlo?"_s;

ui::Dialogs& dialogos(LReloja1& w) {
    return *w.estado().services.dialogs;
}

entrada::CajasReloj cajas(const LReloja1& w) {
    // Without a race data window the boxes come back as default values, so callers need no null
    // test of their own.
    return w.datos() ? w.datos()->cajasReloj() : entrada::CajasReloj{};
}

// An OK box without title, as the library reading shows its messages.
void aviso(LReloja1& w, const QString& texto) {
    dialogos(w).message(texto, ui::Buttons::Ok, ui::Icon::None, QString());
}

// The reading's progress bar for the time of one reading.
class Progreso {
public:
    // Shown on construction and hidden by the destructor, so the bar goes away however the reading
    // ends, an exception included. Copying is barred because the end of a copy would hide the bar
    // too early.
    explicit Progreso(LReloja1& w) : w_(w) {
        w_.ProgressBar8->setValue(0);
        w_.ProgressBar8->show();
    }
    ~Progreso() { w_.ProgressBar8->hide(); }
    Progreso(const Progreso&) = delete;
    Progreso& operator=(const Progreso&) = delete;
    std::function<void(int, int)> avance() {
        // The function holds `this`, so it must not be called after its Progreso is gone; the
        // callers keep both within one block.
        return [this](int valor, int lineas) {
            w_.ProgressBar8->setMaximum(lineas + 1);
            w_.ProgressBar8->setValue(valor);
            // Drawn at once, since the reading loop does not return to the event loop between
            // lines.
            w_.repaint();
        };
    }

private:
    LReloja1& w_;
};

void listar(LReloja1& w, const QList<FilaMega>& filas) {
    for (const FilaMega& f : filas) {
        // Adds to what is listed; a caller that wants a fresh list clears it first. The columns go
        // in the order of FilaMega's fields, which GrabarLlegadasMega relies on to read them back
        // by index.
        w.ListView4->addRow(f.numero, f.columnas());
    }
    // "No Censado" and a long chip show whole.
    w.ListView4->fitColumnsToContents();
}

// The race number box emptied and focused, which empties the list.
void volverAlConcurso(LReloja1& w) {
    w.Text6->clear();
    w.ListView4->clearRows();
    w.Command6->setEnabled(false);
    w.Command7->setEnabled(false);
    w.Text6->setFocus();
}

void anotarFallo(LReloja1& w, const FalloMega& f) {
    // insertPlainText writes at the cursor, so it is moved to the end first and failures stay in
    // the order they happened.
    w.Caja->moveCursor(QTextCursor::End);
    w.Caja->insertPlainText(f.linea());
    w.Caja->show();
}

void avisarOmitidas(LReloja1& w, const QString& archivo, const QList<int>& lineas) {
    if (const QString a = avisoOmitidas(archivo, lineas); !a.isEmpty()) {
        dialogos(w).aviso(a);
    }
}

// The window's chooser with the Mega title and filter; false when cancelled.
bool ArchivoAbrirM(LReloja1& w) {
    return w.ArchivoAbrir();
}

// A Mega program file into the list, after the rows already there.
void LeerArchivoMega(LReloja1& w, const QString& ruta, bool comprobacion, const QString& pregunta) {
    ProgramState& s = w.estado();
    const QString local = s.files().resolve(ruta);
    relojes::Lineas lineas;
    try {
        lineas = relojes::leerLineasDeTexto(local);
    } catch (const text::FileError& e) {
        // Returns before any label or row is touched, so what was on the tab stays.
        dialogos(w).aviso(e.problem() + u": "_s + QDir::toNativeSeparators(local));
        return;
    }
    ArchivoMega a;
    {
        // The inner block ends the progress bar before the date question can appear.
        Progreso p(w);
        a = leerArchivoMega(lineas, s.dbPal, comprobacion, w.Text6->text(),
                            s.reloj.FechaConcursoReloj, s.SeparadorFecha, p.avance());
    }
    // Set before the question, so the user can see the file's holder, date and count while
    // deciding.
    w.Label58->setText(a.Label58);
    w.Label59->setText(a.Label59);
    w.Label60->setText(a.Label60);
    const QString enceste = w.datos() ? w.datos()->marcoSocio().enceste : QString();
    bool leer = true;
    if (!mismaFecha(a.enceste, enceste)) {
        leer = dialogos(w).message(pregunta, ui::Buttons::YesNo, ui::Icon::None, u"Atención"_s) ==
               ui::Answer::Yes;
    }
    if (leer) {
        listar(w, a.filas);
        const int n = w.ListView4->rowCount();
        // Takes the number written in the last row, not the count of rows: if the last pigeon line
        // carries "25", the label says 25 even when some lines were left out.
        w.Label35->setText((n > 0 ? w.ListView4->row(n - 1)->text(0) : u"0"_s) +
                           u" Palomas Encestadas"_s);
    }
    // Counts rows from earlier readings too, so answering No leaves an older list ready to be
    // stored.
    const bool hay = w.ListView4->rowCount() > 0;
    w.Command7->setEnabled(hay);
    if (hay) {
        w.ListView4->setFocus();
    }
    // Lines left out matter only if the file's rows were accepted.
    if (leer) {
        avisarOmitidas(w, QFileInfo(local).fileName(), a.omitidas);
    }
}

// Option "Archivo": a file the user chooses.
void leerArchivoElegido(LReloja1& w) {
    if (!ArchivoAbrirM(w)) {
        // Cancelled: nothing is read, not even a file chosen before.
        if (w.dfichero.isEmpty()) {
            // Only with no file chosen before is the race number emptied; otherwise a cancel
            // leaves the tab as it was.
            dialogos(w).aviso(archivoNoEncontrado(QString()));
            volverAlConcurso(w);
        }
        return;
    }
    const std::optional<QString> carrera = carreraDeNombre(w.sfichero);
    // Compared as text: a name ending in "07.Txt" needs "07" in the box, and "7" does not match.
    if (!carrera || *carrera != w.Text6->text()) {
        dialogos(w).message(u"La Carrera no coincide"_s, ui::Buttons::YesNo, ui::Icon::None,
                            u"Atención"_s);
        return;
    }
    w.Label61->setText(w.sfichero.trimmed());
    w.Label50->setText(w.dfichero.trimmed());
    LeerArchivoMega(w, w.dfichero, esArchivoComprobacion(w.sfichero), kPreguntaElegido);
}

// Option "Reloj" while basketing: the member's basketing file in the club's
// Mega folder.
void leerArchivoEnceste(LReloja1& w) {
    ProgramState& s = w.estado();
    const QString nombre =
        nombreArchivoMega(false, s.reloj.ConcursoReloj, w.wlicreloj, w.Text6->text());
    const QString ruta =
        rutaArchivoMega(leerRutaMega(s.dbReloj, s.reloj.ClubReloj), s.reloj.ConcursoReloj, nombre);
    // Tested before reading, so a missing file gets its own notice and sends the user back to the
    // race number, while a file that exists but cannot be read is reported by LeerArchivoMega.
    if (!s.files().fileExists(ruta)) {
        dialogos(w).aviso(archivoNoEncontrado(s.files().resolve(ruta)));
        volverAlConcurso(w);
        return;
    }
    LeerArchivoMega(w, ruta, false, kPreguntaEnceste);
}

// Option "Reloj" while clocking: the clock through the maker's library.
void leerBiblioteca(LReloja1& w) {
    ProgramState& s = w.estado();
    // The box has to be answered before the reading starts, which gives time to connect the clock.
    aviso(w, kPonerRelojEnPC);
    const entrada::CajasReloj c = cajas(w);
    // Filled by position: the order must follow PeticionMega's fields, and a swap between two
    // texts would still compile.
    const PeticionMega p{s.RutaPrograma, w.Combo2->currentText(), c.Text1,
                         c.Text20,       w.Text6->text(),         s.reloj.FechaConcursoReloj};
    LecturaRelojMega r;
    {
        Progreso pr(w);
        r = leerRelojMega(w.mega(), s.files(), s.dbPal, p, pr.avance());
    }
    for (const QString& m : r.mensajes) {
        aviso(w, m);
    }
    // No header means an empty or unreadable race file, or none at all; the labels then stay as
    // LeerRelojMega cleared them. With a header they are shown even for a clock that is refused,
    // but rows are listed only for Leida.
    if (r.carrera && r.carrera->cabecera) {
        const CarreraMega& k = *r.carrera;
        w.Label58->setText(k.Label58);
        w.Label59->setText(k.Label59);
        w.Label60->setText(k.Label60);
        w.Label65->setText(k.Label65);
        w.Label66->setText(k.Label66);
        // Leida is also the starting value, so a reading stopped by an invalid race date comes
        // through here with no rows and shows 0, and its failure is logged below.
        if (k.fin == CarreraMega::Fin::Leida) {
            listar(w, k.filas);
            w.Label35->setText(QString::number(k.filas.size()) + u" Palomas Leidas"_s);
            // The count of another member's clock never reaches his box.
            if (w.datos()) {
                w.datos()->ponerPalenv(QString::number(k.cesto));
            }
            w.repaint();
        }
    }
    if (r.fallo) {
        anotarFallo(w, *r.fallo);
    }
    if (w.ListView4->rowCount() > 0) {
        w.ListView4->setFocus();
    }
    if (r.carrera) {
        avisarOmitidas(w, nombreCarreraMega(c.Text1, c.Text20, w.Text6->text()), r.carrera->sinDia);
    }
}

} // namespace

void LeerRelojMega(LReloja1& w) {
    // A chosen file is added after the rows already listed, whereas the "Reloj" option starts from
    // an empty list. With that option and no race number nothing is read.
    if (w.Option1->isChecked()) {
        leerArchivoElegido(w);
    } else if (w.Option2->isChecked() && !w.Text6->text().isEmpty()) {
        w.ListView4->clearRows();
        for (QLabel* l : {w.Label58, w.Label59, w.Label60, w.Label65}) {
            l->clear();
        }
        w.Label35->setText(u"Palomas Leidas"_s);
        if (cajas(w).modo == entrada::Modo::Comprobar) {
            leerBiblioteca(w);
        } else {
            leerArchivoEnceste(w);
        }
    }
    // Set here for every route, since leerBiblioteca does not touch the button itself.
    w.Command7->setEnabled(w.ListView4->rowCount() > 0);
}

void GrabarLlegadasMega(LReloja1& w) {
    ProgramState& s = w.estado();
    if (dialogos(w).message(u"¿Deseas Grabar las Paloma?"_s, ui::Buttons::YesNo, ui::Icon::Question,
                            u"Aviso"_s) == ui::Answer::Yes) {
        QList<FilaMega> filas;
        for (int i = 0; i < w.ListView4->rowCount(); ++i) {
            const QTreeWidgetItem* r = w.ListView4->row(i);
            // Columns 0 to 7 in the order written by columnas(); a column added or moved there has
            // to be followed here.
            filas << FilaMega{r->text(0), r->text(1), r->text(2), r->text(3),
                              r->text(4), r->text(5), r->text(6), r->text(7)};
        }
        ContextoGrabacion c = w.contextoGrabacion();
        // The member is the race data window's, whatever the clock context holds.
        c.marco.socio = cajas(w).Text3;
        // Worked out once, so the store and the basketed count box get the same number.
        const int cesto = cestoMega(etiquetaCesto(w.Label60->text(), w.Label66->text()));
        const ResultadoGrabacion r = grabarConBarra(w.ProgressBar9, filas.size(), [&] {
            return grabarListaMega(s.dbPal, filas, c, cesto, encesteMega(w.Label59->text()));
        });
        switch (r.fin) {
        // A basketing date that differs from the race's leaves the switch by break, so
        // terminarGrabacion still runs; the refused and error cases return before it.
        case ResultadoGrabacion::Fin::FechaEnceste:
            dialogos(w).message(r.mensaje, ui::Buttons::Ok, ui::Icon::Information, u"Aviso"_s);
            break;
        case ResultadoGrabacion::Fin::Rechazada:
        case ResultadoGrabacion::Fin::Error:
            // Nothing is stored: the reading stays listed to be stored again.
            dialogos(w).aviso(r.mensaje);
            return;
        case ResultadoGrabacion::Fin::Grabada:
            if (w.datos()) {
                w.datos()->ponerPalenv(QString::number(cesto));
            }
            w.Label36->setText(u"Palomas Grabadas: "_s + QString::number(r.grabadas));
            // Disabled so that the list just stored is not stored a second time.
            w.Command7->setEnabled(false);
            w.repaint();
            if (const QString a = r.aviso(); !a.isEmpty()) {
                dialogos(w).aviso(a);
            }
            break;
        }
    }
    // Reached as well when the user answers No to the first question.
    w.terminarGrabacion();
}

} // namespace relojes
