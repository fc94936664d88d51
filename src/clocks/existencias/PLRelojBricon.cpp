/*
 * Reads a Bricon clock by running the maker's reader through a batch file and then loading the
 * .clk file the user picks. LeerRelojRS485() makes the batch if needed, starts it and asks for the
 * file; LeerArchivoBinarioBricon() decodes that file and passes its rows to listar(), which
 * readies them for the store. The member shown comes from PrepararLecturaBricon(), run on entering
 * the tab.
 */
#include "clocks/existencias/PLReloj.h"

#include "clocks/bricon/ArchivoRelojBricon.h"
#include "clocks/bricon/LanzadorBricon.h"
#include "core/ProgramState.h"
#include "platform/fs/Files.h"
#include "platform/sys/ProcessLauncher.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Clock.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace existencias {

using relojes::fila;
using relojes::PestanaReloj;

// The Bricon tab: the clock through the maker's reader, or its file.

QWidget* PLReloj::construirBricon() {
    PestanaReloj p(forma({.titulo = {u"Label16"_s, nullptr, u"LECTURA DEL RELOJ BRICON"_s},
                          .lista = {u"ListView5"_s, &ListView5},
                          .grabacion = {u"ProgressBar10"_s, &ProgressBar10},
                          .leer = {u"Command10"_s, &Command10, u"Leer Reloj"_s},
                          .grabar = {u"Command11"_s, &Command11, u"Grabar"_s},
                          .leidas = {u"Label39"_s, &Label39},
                          .grabadas = {u"Label41"_s, &Label41}}));
    QWidget* f = p.marco;
    QVBoxLayout* v = p.capa;
    Label32 = ui::label(f, QString(), u"Label32"_s);
    Label37 = ui::label(f, QString(), u"Label37"_s);
    Label38 = ui::label(f, QString(), u"Label38"_s);
    auto* socioFila = fila({ui::label(f, u"Socio :"_s), Label32, Label37});
    v->addLayout(socioFila);
    v->addWidget(Label38);
    QGroupBox* datos = ui::groupBox(f, u"Datos del Reloj"_s, u"Frame7"_s);
    auto* vd = new QVBoxLayout(datos);
    Label44 = ui::label(datos, QString(), u"Label44"_s);
    Label45 = ui::label(datos, QString(), u"Label45"_s);
    Label46 = ui::label(datos, QString(), u"Label46"_s);
    // These three labels stay empty until a file is read; they then show the signature, number and
    // detail found in it.
    for (QLabel* l : {Label44, Label45, Label46}) {
        vd->addWidget(l);
    }
    v->addWidget(datos);
    // Called after the tab's own boxes are in the layout, so that the list and the foot come below
    // them.
    terminar(p, Bricon, u"Orden"_s);
    return f;
}

void PLReloj::PrepararLecturaBricon() {
    // Data from a file read earlier would otherwise stand beside the member just looked up.
    for (QLabel* l : {Label44, Label45, Label46}) {
        l->clear();
    }
    buscarSocioPestana();
    Label32->setText(socio.licencia);
    Label37->setText(nombreSocio_);
    Label38->setText(lineaClub(socio.club, socio.nombreClub));
}

// Each step depends on the one before and returns early when it fails, leaving the current list
// untouched until a file has been chosen.
void PLReloj::LeerRelojRS485() {
    const QString bat = s.files().resolve(relojes::kLoteBricon);
    // The race clock window writes the batch; a machine that never ran it
    // gets one for this window's port.
    if (!QFile::exists(bat)) {
        // The port is needed only to write a new batch. An existing batch is run as it stands, so
        // the port in Combo2 then has no effect.
        const std::optional<int> puerto = relojes::puertoBricon(Combo2->currentText());
        if (!puerto) {
            aviso(u"El puerto \""_s + Combo2->currentText().trimmed() +
                  u"\" no es un puerto del 1 al 16."_s);
            Combo2->setFocus();
            return;
        }
        // The optional holds the error text, so a value means the batch could not be written.
        if (const auto error = relojes::crearBriconBat(s.files(), *puerto)) {
            s.services.dialogs->message(
                u"No se puede escribir el archivo '%1': %2"_s.arg(bat, *error), ui::Buttons::Ok,
                ui::Icon::Critical, u"Aviso"_s);
            return;
        }
    }
    const relojes::Orden orden = relojes::ordenLoteBricon(bat);
    // The process service may be null, so it is tested before use; that case and a failed start
    // give the same message.
    if (!s.services.processes ||
        !s.services.processes->run(orden.programa, orden.argumentos, s.RutaPrograma)) {
        aviso(u"No se puede iniciar el lector de los relojes Bricon: "_s + bat);
        return;
    }
    if (!s.files().folderExists(relojes::kCarpetaClockup)) {
        return; // the reader wrote nothing
    }
    // The dialog opens in the subfolder for today's date, taken from the program's clock service.
    // It is only the starting place, and the user may pick a file from another day.
    const QString hoy = relojes::kCarpetaClockup + u'\\' +
                        relojes::subcarpetaBricon(s.services.clock->now().date());
    const QString ruta = s.services.dialogs->openFile(
        u"Abrir"_s, u"Todos los archivos (*.clk)|*.clk"_s, s.files().resolve(hoy));
    // An empty path means the dialog was cancelled, and the earlier reading stays listed.
    if (!ruta.isEmpty()) {
        LeerArchivoBinarioBricon(ruta);
    }
}

void PLReloj::LeerArchivoBinarioBricon(const QString& ruta) {
    // The view and filas_ are emptied together before the file is opened, so a file that cannot be
    // read does not leave the previous clock's pigeons listed.
    ListView5->clearRows();
    filas_[Bricon].clear();
    QString error;
    const std::optional<QByteArray> bytes = relojes::bytesRelojBricon(ruta, &error);
    if (!bytes) {
        s.services.dialogs->message(u"No se puede leer el archivo '%1': %2"_s.arg(ruta, error),
                                    ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
        return;
    }
    const ArchivoBricon a = leerArchivoBricon(*bytes);
    Label44->setText(a.firma);
    Label45->setText(a.numero);
    Label46->setText(a.detalle);
    // Replaces the rows instead of appending, so the tab holds the pigeons of one file at a time.
    listar(Bricon, a.filas, false);
    Label39->setText(kLeidas + QString::number(a.filas.size()));
}

} // namespace existencias
