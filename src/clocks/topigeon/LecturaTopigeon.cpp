#include "clocks/topigeon/LecturaTopigeon.h"

#include "clocks/common/ArchivoNoValido.h"
#include "clocks/topigeon/GrabarTopigeon.h"
#include "clocks/topigeon/LibroTopigeon.h"
#include "clocks/topigeon/ServicioTopigeon.h"
#include "clocks/window/LReloja1.h"
#include "clocks/window/PestanaReloj.h"
#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "platform/db/FieldReader.h"
#include "platform/fs/PathResolver.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"
#include "races/entry/EnlaceReloj.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

ui::Dialogs& dialogos(LReloja1& w) {
    return *w.estado().services.dialogs;
}

topigeon::DatosPeticion peticion(LReloja1& w, topigeon::Acto acto) {
    ProgramState& s = w.estado();
    topigeon::DatosPeticion d;
    d.direccion = s.settings().text(Setting::DireccionWeb);
    d.acto = acto;
    d.carrera = w.Text31->text();
    // The race requests go by the working season as the configuration holds
    // it now, whatever the year box shows.
    d.ano = acto == topigeon::Acto::Carreras ? w.Text29->text()
                                             : db::textOrEmpty(s.rsConfig, u"confano"_s);
    d.usuario = w.Text32->text();
    d.clave = w.Text33->text();
    d.club = w.Text34->text();
    return d;
}

// What the reply tells the user when it brings no list; false then.
bool hayDatos(LReloja1& w, const topigeon::RespuestaServicio& r) {
    switch (r.fin) {
    case topigeon::RespuestaServicio::Fin::Datos:
        return true;
    case topigeon::RespuestaServicio::Fin::SinDatos:
        dialogos(w).message(r.mensaje, ui::Buttons::Ok, ui::Icon::None, QString());
        return false;
    case topigeon::RespuestaServicio::Fin::Fallo:
        dialogos(w).aviso(r.mensaje);
        return false;
    }
    return false;
}

} // namespace

void ListaCarrerasTopigeon(LReloja1& w) {
    const topigeon::DatosPeticion d = peticion(w, topigeon::Acto::Carreras);
    const topigeon::RespuestaServicio r = topigeon::pedir(d);
    w.Text30->setText(topigeon::resumenPeticion(d));
    if (!hayDatos(w, r)) {
        return;
    }
    w.Combo1->clear();
    for (int i = 1; i <= r.datos.Count(); ++i) {
        w.Combo1->addItem(topigeon::entradaCarrera(r.datos[i]));
    }
    w.Combo1->setCurrentIndex(w.Combo1->count() - 1);
}

void PeticionTopigeon(LReloja1& w) {
    const bool enceste = w.Option25->isChecked();
    w.ListView7->show();
    const topigeon::DatosPeticion d =
        peticion(w, enceste ? topigeon::Acto::Enceste : topigeon::Acto::Llegadas);
    const topigeon::RespuestaServicio r = topigeon::pedir(d);
    w.Text30->setText(topigeon::resumenPeticion(d));
    if (!hayDatos(w, r)) {
        // A failed reply lists nothing: no count of an earlier reading stays
        // beside the empty list, and there is nothing to store.
        if (r.fin == topigeon::RespuestaServicio::Fin::Fallo) {
            w.Label87->clear();
            w.Command16->setEnabled(false);
        }
        return;
    }
    w.ListView7->clearRows();
    const QList<topigeon::FilaTopigeon> filas = topigeon::filasServicio(r.datos, enceste);
    for (const topigeon::FilaTopigeon& f : filas) {
        w.ListView7->addRow(f.orden, f.columnas());
    }
    w.ListView7->fitColumnsToContents();
    w.Label87->setText(QString::number(filas.size()) + u" Palomas Leidas"_s);
    w.Command16->setEnabled(w.ListView7->rowCount() > 0);
}

void LeerExcelTopigeon(LReloja1& w) {
    w.ListView7->clearRows();
    // A cancelled dialog reads nothing, not even a file chosen before.
    if (!w.ArchivoAbrirX()) {
        return;
    }
    const bool enceste = w.Option25->isChecked();
    if (const QString tipo = topigeon::comprobarTipoLibro(w.sfichero, enceste); !tipo.isEmpty()) {
        dialogos(w).aviso(tipo);
        w.Command16->setEnabled(false);
        return;
    }
    const QString licencia = w.datos() ? w.datos()->cajasReloj().Text20 : QString();
    topigeon::LecturaLibro l;
    {
        const PunteroOcupado ocupado(Qt::WaitCursor);
        l = topigeon::leerLibroTopigeon(w.dfichero, w.sfichero, enceste, licencia);
    }
    if (!l.error.isEmpty()) {
        dialogos(w).aviso(l.error);
    }
    for (const topigeon::FilaTopigeon& f : l.filas) {
        w.ListView7->addRow(f.orden, f.columnas());
    }
    w.ListView7->fitColumnsToContents();
    const int n = w.ListView7->rowCount();
    if (!enceste) {
        if (n > 0) {
            w.Label87->setText(QString::number(n) + u" Palomas Leidas"_s);
        }
        w.Command16->setEnabled(n > 0);
    } else if (n > 0) {
        w.Command16->setEnabled(true);
    }
    if (n > 0) {
        w.ListView7->setFocus();
    }
}

QString ReadTextFile(LReloja1& w, const QString& sFilePath) {
    if (sFilePath.isEmpty() || !QFileInfo::exists(sFilePath)) {
        return {};
    }
    QString texto;
    try {
        texto = textoDeArchivoReloj(sFilePath);
    } catch (const text::FileError& e) {
        dialogos(w).aviso(u"No se puede leer el archivo "_s + QDir::toNativeSeparators(sFilePath) +
                          u": "_s + e.problem());
        return {};
    }
    w.Text29->show();
    w.Text29->setText(texto);
    return texto;
}

bool ArchivoAbrirJ(LReloja1& w) {
    const QString ruta = dialogos(w).openFile(u"Abrir"_s, u"Todos los archivos (*.Json)|*.Json"_s);
    if (ruta.isEmpty()) {
        return false;
    }
    w.dfichero = ruta;
    w.TituloFichero = fs::fileTitle(ruta);
    return true;
}

void GrabarLlegadasTopigeon(LReloja1& w) {
    ProgramState& s = w.estado();
    if (dialogos(w).message(u"¿Deseas Grabar las Paloma?"_s, ui::Buttons::YesNo, ui::Icon::Question,
                            u"Aviso"_s) == ui::Answer::Yes) {
        QList<topigeon::FilaTopigeon> filas;
        for (const QStringList& t : w.ListView7->rowTexts()) {
            filas << topigeon::FilaTopigeon{t.value(0), t.value(1), t.value(2), t.value(3),
                                            t.value(4), t.value(5), t.value(6)};
        }
        ContextoGrabacion c = w.contextoGrabacion();
        // The race and member are the race data window's boxes, whatever the
        // clock context holds.
        if (w.datos()) {
            const entrada::CajasReloj cajas = w.datos()->cajasReloj();
            c.marco.codigo = cajas.Text1;
            c.marco.socio = cajas.Text3;
        }
        const ResultadoGrabacion r =
            topigeon::grabarListaTopigeon(s.dbPal, filas, c, w.Option22->isChecked());
        switch (r.fin) {
        case ResultadoGrabacion::Fin::FechaEnceste:
            dialogos(w).aviso(r.mensaje);
            break;
        case ResultadoGrabacion::Fin::Rechazada:
        case ResultadoGrabacion::Fin::Error:
            // Nothing is stored: the reading stays listed to be stored again.
            dialogos(w).aviso(r.mensaje);
            w.ListView7->setFocus();
            return;
        case ResultadoGrabacion::Fin::Grabada:
            // The pigeons read, whatever the mode, once the rows are stored.
            if (w.datos()) {
                w.datos()->ponerPalenv(QString::number(filas.size()));
            }
            w.Label88->show();
            w.Label88->setText(u"Palomas Grabadas: "_s + QString::number(r.grabadas));
            w.Command16->setEnabled(false);
            if (w.ListView7->rowCount() > 0) {
                w.ListView7->setCurrentItem(w.ListView7->topLevelItem(0));
            }
            w.repaint();
            if (const QString a = r.aviso(); !a.isEmpty()) {
                dialogos(w).aviso(a);
            }
            break;
        }
    }
    w.ListView7->setFocus();
    w.terminarGrabacion();
}

} // namespace relojes
