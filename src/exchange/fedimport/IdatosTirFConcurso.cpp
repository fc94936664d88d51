/*
 * Imports a race file with what the window's boxes, switches and the program state hold. Both
 * import slots meet in importarConcurso, which differs by whether new rows are asked for. It
 * copies the controls into one options value, then hands importarCarrera a function that reads,
 * asks and stores; a text returned from it is a refusal, an empty one means stored. The two
 * progress functions are shared with the window's other imports and listings.
 */
#include "core/ProgramState.h"
#include "exchange/fedimport/IdatosTirF.h"
#include "exchange/fedimport/ImportarConcurso.h"
#include "exchange/formatos/Secciones.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/TrabajoLargo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace importacion;

namespace fedimport {

void IdatosTirF::ImportarConcursoAnilla12() {
    importarConcurso(true);
}

void IdatosTirF::ImportarConcursoAnilla10() {
    importarConcurso(false);
}

OpcionesConcurso IdatosTirF::opcionesConcurso(bool filasNuevas) const {
    OpcionesConcurso o;
    o.ruta = s.FicheroImportar;
    o.filasNuevas = filasNuevas;
    o.codigo = Text2->text();
    o.enceste = Text8->text();
    o.suelta = Text4->text();
    o.nasofe = Combo2->currentText();
    o.adujov = Text5->text();
    o.hsuelta = Text6->text();
    o.dias = Text15->text();
    o.club = Text12->text();
    o.controlCenso = Check3->isChecked();
    o.segunZona = Check4->isChecked();
    o.cambiarCoord = Option14->isChecked();
    o.comunidad = db::textOrEmpty(s.rsConfig, u"comunidad"_s);
    o.instalacion = s.TipoInstalacion;
    // An empty separator leaves the one OpcionesConcurso starts with.
    if (!s.SeparadorFecha.isEmpty())
        o.separadorFecha = s.SeparadorFecha;
    o.temporada = s.AnoTrabajo;
    return o;
}

AvanceImportacion IdatosTirF::avanceBarra() {
    return [this](qint64 valor, qint64 maximo) {
        // The bar counts in int: a maximum of 3000000000 becomes 2147483647, and the value is held
        // to the same cap. The maximum goes first because QProgressBar ignores a value outside its
        // range.
        const int m = static_cast<int>(std::min<qint64>(maximo, INT_MAX));
        ProgressBar1->setMaximum(m);
        ProgressBar1->setValue(static_cast<int>(std::min<qint64>(valor, m)));
    };
}

AvanceImportacion IdatosTirF::avancePintado(ui::TrabajoLargo& trabajo) {
    // The work object is held by reference, so the returned function must not outlive it.
    return [barra = avanceBarra(), &trabajo](qint64 valor, qint64 maximo) {
        barra(valor, maximo);
        trabajo.pintar();
    };
}

// The race file in one pass: read and checked whole, the one question, then
// stored at once; the file is listed again against what was stored.
void IdatosTirF::importarConcurso(bool filasNuevas) {
    Text16->clear();
    const OpcionesConcurso o = opcionesConcurso(filasNuevas);
    ui::Dialogs* d = s.services.dialogs;
    intercambio::FilasOmitidas omitidas;
    importarCarrera(
        [&](const AvanceImportacion& avance) {
            RaceFileImport importacion(s.dbPal, o);
            const QString rechazo = importacion.leer();
            // Leaving here means grabar is never reached.
            if (!rechazo.isEmpty())
                return rechazo;
            if (importacion.nacional()) {
                Label10->setText(RaceFileImport::textoEncestadas(importacion.encestadas()));
                repaint();
            }
            bool filas = true;
            if (importacion.preguntar())
                filas =
                    d->message(RaceFileImport::pregunta(), ui::Buttons::YesNo, ui::Icon::Question,
                               RaceFileImport::tituloPregunta()) == ui::Answer::Yes;
            importacion.grabar(filas, avance);
            omitidas = importacion.filas();
            // Set inside the function because importarCarrera clears cierre_ before calling it and
            // appends it to the closing words afterwards.
            cierre_ = formatos::lineasCortas(importacion.cortas());
            return QString();
        },
        true);
    avisoFilas(omitidas);
}

} // namespace fedimport
