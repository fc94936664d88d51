// The club import window's census imports: members, tandem pairs, clubs and
// pigeons, each run over the file last previewed.

#include "core/ProgramState.h"
#include "exchange/clubimport/IdatosTir.h"
#include "exchange/formatos/Secciones.h"
#include "platform/db/FieldReader.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace clubimport {

// Called once while the window is built. It fills Text2 and Text3 through their addresses and
// returns the frame so that the caller can place it.
QGroupBox* IdatosTir::marcoPalomas() {
    Frame2 = ui::groupBox(this, u"Importando Palomas"_s, u"Frame2"_s);
    auto* g = new QGridLayout(Frame2);
    ui::addCaptionedBoxes(g, Frame2, 0,
                          {{u"Palomas a importar"_s, u"Text2"_s, &Text2},
                           {u"N\u00ba Palomas Importadas"_s, u"Text3"_s, &Text3}});
    ui::keepRoom(Frame2);
    Frame2->hide();
    return Frame2;
}

OpcionesCenso IdatosTir::opcionesCenso(const Peticion& p) const {
    OpcionesCenso o;
    o.nombre = p.entrada;
    o.coma = p.coma;
    o.letra = p.letra;
    o.confano = db::fieldOrEmpty(s.rsConfig, u"confano"_s).toInt();
    o.version = s.VersionPrograma;
    // Only the exact text "Si" counts as on.
    o.mega = s.RelojMegaActivo == u"Si"_s;
    o.separador = s.SeparadorFecha;
    return o;
}

// Common path of the census imports. It gives back a result only when the file was accepted; a
// refusal has already been told to the user, so callers need only stop.
std::optional<ResultadoCenso> IdatosTir::importarCenso(const Peticion& p, bool diskett,
                                                       ImportacionCenso importar,
                                                       const Progreso& avance) {
    ui::Dialogs* d = s.services.dialogs;
    // The disk notice comes before the file is read, and only when the source is exactly "A:".
    if (diskett && p.origen == u"A:"_s)
        d->aviso(QString::fromUtf16(kDiskett));
    Text1->clear();
    Text1->hide();
    // Declared outside the block so that the busy cursor is gone before a dialog opens.
    ResultadoCenso r;
    {
        ui::Ocupado ocupado(Qt::BusyCursor, ProgressBar1);
        r = importar(s.dbPal, s.files().resolve(p.ruta), opcionesCenso(p), avance);
    }
    // The stamp is shown even for a file that is then refused.
    if (!r.sello.isEmpty())
        Text10->setText(r.sello);
    if (!r.ok()) {
        d->aviso(r.rechazo);
        return std::nullopt;
    }
    if (const QString t = importacion::textoAvisos(r.avisos); !t.isEmpty())
        d->aviso(t);
    Text1->setText(QString::fromUtf16(kProcesoTerminado) + formatos::lineasCortas(r.cortas));
    Text1->show();
    return r;
}

// The member imports end with "&Salir" enabled and the list ready for the next file.
void IdatosTir::importarSocio(const Peticion& p, ImportacionCenso importar) {
    // On a refusal the options frame and the focus stay as they are, so the user can choose again.
    if (!importarCenso(p, true, importar, progreso()))
        return;
    Command2->setEnabled(true);
    Frame1->hide();
    List1->setFocus();
}

void IdatosTir::ImportarSocios(const Peticion& p) {
    importarSocio(p, &importarSocios);
}

void IdatosTir::ImportarSociosAntiguo(const Peticion& p) {
    importarSocio(p, &importarSociosAntiguo);
}

void IdatosTir::ImportarCoordenadas(const Peticion& p) {
    importarSocio(p, &importarCoordenadasSocios);
}

void IdatosTir::ImportarTanden(const Peticion& p) {
    importarSocio(p, &importarTanden);
}

void IdatosTir::ImportarClubes(const Peticion& p) {
    // The result is not needed, since importarCenso has already shown the outcome.
    importarCenso(p, true, &importarClubes, progreso());
}

void IdatosTir::ImportarPalomas(const Peticion& p) {
    // The bar and the counts follow the records read.
    const Progreso barra = progreso();
    // The boxes are rewritten only when the bar moves or the last record is reached, which spares
    // two text updates per record. The lambda refers to local variables, so it must not be kept
    // after this method.
    const Progreso avance = [&](qsizetype hecho, qsizetype total) {
        const int antes = ProgressBar1->value();
        barra(hecho, total);
        if (ProgressBar1->value() != antes || hecho == total) {
            Text2->setText(QString::number(total));
            Text3->setText(QString::number(hecho));
        }
    };
    Text3->setText(u"0"_s);
    Frame2->show();
    const std::optional<ResultadoCenso> r = importarCenso(p, false, &importarPalomas, avance);
    // Runs for a refused file too, so the counting frame never stays open.
    Text2->clear();
    Text3->clear();
    Frame2->hide();
    if (!r)
        return;
    // Replaces the general closing text that importarCenso wrote with the number of pigeons
    // stored.
    Text1->setText(palomasImportadas(r->grabados) + formatos::lineasCortas(r->cortas));
    Text1->show();
}

} // namespace clubimport
