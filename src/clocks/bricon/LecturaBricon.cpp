#include "clocks/bricon/LecturaBricon.h"

#include "clocks/bricon/ArchivoRelojBricon.h"
#include "clocks/bricon/GrabarBricon.h"
#include "clocks/bricon/LanzadorBricon.h"
#include "clocks/bricon/LibroBricon.h"
#include "clocks/common/ArchivoNoValido.h"
#include "clocks/common/DiaCarrera.h"
#include "clocks/window/LReloja1.h"
#include "clocks/window/PestanaReloj.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/fs/Files.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"
#include "platform/vb/Clock.h"
#include "races/entry/EnlaceReloj.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidgetItem>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

ui::Dialogs& dialogos(LReloja1& w) {
    return *w.estado().services.dialogs;
}

QString fechaConcursoCaja(const LReloja1& w) {
    return w.datos() ? w.datos()->cajasReloj().Text2_8 : QString();
}

QList<double> carrerasTecleadas(const LReloja1& w) {
    return carrerasBricon({w.Text22->text(), w.Text24->text(), w.Text25->text()});
}

// The whole clock file, or nothing when it cannot be read (said, naming it).
std::optional<QByteArray> leerBytes(LReloja1& w, const QString& ruta) {
    QString error;
    std::optional<QByteArray> b = bytesRelojBricon(ruta, &error);
    if (!b) {
        dialogos(w).aviso(u"No se puede leer el archivo "_s + QDir::toNativeSeparators(ruta) +
                          u": "_s + error);
    }
    return b;
}

// A reading stopped by a date: the file and the record named.
void avisarProblema(LReloja1& w, const QString& ruta, const ProblemaBricon& p) {
    const QString archivo = QDir::toNativeSeparators(ruta);
    if (p.tipo == ProblemaBricon::Tipo::Linea) {
        dialogos(w).aviso(textoArchivoNoValido(archivo, p.registro, p.motivo));
    } else if (p.tipo == ProblemaBricon::Tipo::FechaConcurso) {
        dialogos(w).aviso(u"No se ha leído el archivo "_s + archivo +
                          u": la fecha del concurso \""_s + fechaConcursoCaja(w) +
                          u"\" no es una fecha."_s);
    } else {
        dialogos(w).aviso(u"No se ha leído el archivo "_s + archivo + u": el registro "_s +
                          QString::number(p.registro) +
                          u" no tiene una fecha u hora de llegada válida."_s);
    }
}

// The reading's rows in place of the list's; the list focused when it has any.
void listar(LReloja1& w, const QList<FilaBricon>& filas) {
    w.ListView5->clearRows();
    AnadirFilasBricon(w, filas);
    if (w.ListView5->rowCount() > 0) {
        w.ListView5->setFocus();
    }
}

} // namespace

void LeerArchivoBinarioBricon(LReloja1& w) {
    if (w.dfichero.isEmpty()) {
        return;
    }
    ProgramState& s = w.estado();
    const QString ruta = s.files().resolve(w.dfichero);
    const std::optional<QByteArray> bytes = leerBytes(w, ruta);
    if (!bytes) {
        return;
    }
    const ArchivoRelojBricon a = leerArchivoRelojBricon(*bytes);
    QSet<QString> anillas;
    if (!a.bri) {
        try {
            anillas = anillasSocio(s.dbPal, s.reloj.LicenciaReloj);
        } catch (const std::exception& e) {
            dialogos(w).aviso(u"No se pueden leer las palomas del socio: "_s + db::errorText(e));
            return;
        }
    }
    const ListaArchivoBricon l =
        filasArchivoBricon(a, fechaConcurso(fechaConcursoCaja(w)), carrerasTecleadas(w), anillas);
    if (l.problema) {
        avisarProblema(w, ruta, l.problema);
        return;
    }
    MostrarDatosRelojBricon(w, a.nombre, a.version, a.licencia);
    w.repaint();
    listar(w, l.filas);
}

void LeerArchivoBri(LReloja1& w) {
    ProgramState& s = w.estado();
    const entrada::CajasReloj c = w.datos() ? w.datos()->cajasReloj() : entrada::CajasReloj{};
    const QString ruta = s.files().resolve(rutaArchivoBri(c.Text1, c.Text3));
    if (!QFileInfo::exists(ruta)) {
        dialogos(w).aviso(u"No existe el archivo "_s + QDir::toNativeSeparators(ruta));
        return;
    }
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        dialogos(w).aviso(u"No se puede leer el archivo "_s + QDir::toNativeSeparators(ruta) +
                          u": "_s + f.errorString());
        return;
    }
    const ArchivoBri a =
        leerArchivoBri(f, s.VersionPrograma, fechaConcurso(c.Text2_8), carrerasTecleadas(w));
    if (a.problema) {
        avisarProblema(w, ruta, a.problema);
        return;
    }
    MostrarDatosRelojBricon(w, a.nombre, a.version, a.licencia);
    w.repaint();
    listar(w, a.filas);
}

void LeerExcelBricon(LReloja1& w, bool ustrava) {
    if (w.dfichero.isEmpty()) {
        return;
    }
    ProgramState& s = w.estado();
    const entrada::CajasReloj c = w.datos() ? w.datos()->cajasReloj() : entrada::CajasReloj{};
    const QString ruta = s.files().resolve(w.dfichero);
    LibroBricon l;
    QString error;
    {
        const PunteroOcupado ocupado(Qt::WaitCursor);
        try {
            l = leerLibroBricon(sheet::Workbook::open(ruta), ustrava, c.Text2_8);
        } catch (const sheet::SheetError& e) {
            error = e.message();
        }
    }
    if (!error.isEmpty()) {
        dialogos(w).aviso(error);
        return;
    }
    s.reloj.FechaConcursoReloj = l.fechaConcurso;
    if (l.problema) {
        const QString archivo = QDir::toNativeSeparators(ruta);
        dialogos(w).aviso(
            l.problema.tipo == ProblemaBricon::Tipo::FechaConcurso
                ? QString(u"No se ha leído el archivo "_s + archivo +
                          u": la fecha del concurso \""_s + c.Text2_8 + u"\" no es una fecha."_s)
                : QString(u"No se ha leído el archivo "_s + archivo + u": la fila "_s +
                          QString::number(l.problema.registro) +
                          u" no tiene una fecha válida (\""_s + l.fechaIlegible + u"\")."_s));
        return;
    }
    if (!libroDelSocio(l.licenciaLibro, c.Text3, c.Text20) &&
        dialogos(w).message(u"El Archivo leido no es del Socio,desea leerlo aun"_s,
                            ui::Buttons::YesNo, ui::Icon::Question,
                            u"Atencion"_s) != ui::Answer::Yes) {
        return;
    }
    w.Label62->setText(l.nombre);
    if (l.sinVersion) {
        w.Label63->clear();
    }
    w.Label64->setText(l.licencia);
    w.List1->hide();
    w.ProgressBar7->hide();
    w.ListView5->clearRows();
    AnadirFilasBricon(w, l.filas);
    if (ustrava) {
        w.Label48->show();
    }
    w.Label48->setText(u" Palomas Leidas "_s + QString::number(w.ListView5->rowCount()));
    w.repaint();
    const bool hay = w.ListView5->rowCount() > 0;
    w.Command11->setEnabled(hay);
    if (hay) {
        w.ListView5->setFocus();
    }
}

void LeerRelojRS485(LReloja1& w) {
    ProgramState& s = w.estado();
    w.dfichero.clear();
    w.sfichero.clear();
    if (!s.services.processes) {
        return;
    }
    // The window stays painted while the maker's program runs; its read
    // buttons wait for the run to end.
    const bool grabar = w.Command11->isEnabled();
    w.Command10->setEnabled(false);
    w.Command11->setEnabled(false);
    const QDate hoy = s.services.clock ? s.services.clock->today() : QDate::currentDate();
    const LecturaRS485 r =
        leerRelojRS485(*s.services.processes, s.files(), w.Combo2->currentText(), hoy);
    w.Command10->setEnabled(!w.Text22->text().isEmpty());
    w.Command11->setEnabled(grabar);
    switch (r.fin) {
    case LecturaRS485::Fin::PuertoMalo:
        dialogos(w).aviso(u"El puerto \""_s + w.Combo2->currentText().trimmed() +
                          u"\" no es un puerto del 1 al 16."_s);
        break;
    case LecturaRS485::Fin::SinLote:
        dialogos(w).aviso(u"No se puede escribir el archivo "_s +
                          QDir::toNativeSeparators(s.files().resolve(kLoteBricon)) + u": "_s +
                          r.error);
        break;
    case LecturaRS485::Fin::SinCarpeta:
        dialogos(w).aviso(u"La carpeta "_s + kCarpetaClockup +
                          u" no está disponible en este equipo."_s);
        break;
    case LecturaRS485::Fin::NoArranca:
        dialogos(w).aviso(u"No se ha podido iniciar el lector del reloj ("_s + kLoteBricon +
                          u")."_s);
        break;
    case LecturaRS485::Fin::SinArchivo:
        dialogos(w).aviso(u"El lector del reloj no ha dejado ningún archivo .clk en "_s +
                          r.carpeta + u"."_s);
        break;
    case LecturaRS485::Fin::Leida:
        w.dfichero = r.archivo;
        w.sfichero = QFileInfo(r.archivo).fileName();
        LeerArchivoBinarioBricon(w);
        break;
    }
}

void GrabarLlegadasBricon(LReloja1& w) {
    ui::Dialogs& dialogos = *w.estado().services.dialogs;
    if (dialogos.message(u"¿Deseas Grabar las Paloma?"_s, ui::Buttons::YesNo, ui::Icon::Question,
                         u"Aviso"_s) == ui::Answer::Yes) {
        QList<LlegadaReloj> filas;
        for (int i = 0; i < w.ListView5->rowCount(); ++i) {
            const QTreeWidgetItem* r = w.ListView5->row(i);
            QStringList columnas;
            for (int c = 0; c < 8; ++c) {
                columnas << r->text(c);
            }
            filas << llegadaBricon(columnas);
        }
        ContextoGrabacion c = w.contextoGrabacion();
        // The member is the race data window's, the licence the rows are written with.
        if (w.datos()) {
            c.marco.socio = w.datos()->cajasReloj().Text3;
        }
        const ResultadoGrabacion r = grabarConBarra(w.ProgressBar10, filas.size(), [&] {
            return grabarListaBricon(w.estado().dbPal, filas, c,
                                     {w.Text22->text(), w.Text24->text(), w.Text25->text()});
        });
        switch (r.fin) {
        case ResultadoGrabacion::Fin::FechaEnceste:
            dialogos.aviso(r.mensaje);
            break;
        case ResultadoGrabacion::Fin::Rechazada:
        case ResultadoGrabacion::Fin::Error:
            // Nothing is stored: the reading stays listed to be stored again.
            dialogos.aviso(r.mensaje);
            w.ListView5->setFocus();
            return;
        case ResultadoGrabacion::Fin::Grabada:
            w.Label49->setText(u"Palomas Grabadas: "_s + QString::number(r.grabadas));
            w.Label49->show();
            w.Command11->setEnabled(false);
            if (w.ListView5->rowCount() > 0) {
                w.ListView5->setCurrentItem(w.ListView5->row(0));
            }
            w.repaint();
            if (const QString a = r.aviso(); !a.isEmpty()) {
                dialogos.aviso(a);
            }
            break;
        }
    }
    w.ListView5->setFocus();
    w.terminarGrabacion();
}

void MostrarDatosRelojBricon(LReloja1& w, const QString& nombre, const QString& version,
                             const QString& licencia) {
    w.Label62->setText(nombre);
    w.Label63->setText(version);
    w.Label64->setText(licencia);
}

void AnadirFilasBricon(LReloja1& w, const QList<FilaBricon>& filas) {
    QList<ui::ListView::NewRow> nuevas;
    nuevas.reserve(filas.size());
    for (const FilaBricon& f : filas) {
        nuevas.append({f.orden, f.columnas()});
    }
    w.ListView5->addRows(nuevas);
    w.ListView5->fitColumnsToContents();
    if (w.ListView5->rowCount() > 0) {
        w.Command11->setEnabled(true);
    }
}

} // namespace relojes
