#include "core/ProgramState.h"
#include "exchange/fedimport/IdatosTirF.h"
#include "exchange/fedimport/ImportarEnceste.h"
#include "exchange/fedimport/VistaConcurso.h"
#include "exchange/formatos/Secciones.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TrabajoLargo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace importacion;

namespace fedimport {

// The race file's pigeon rows with their checks; the file kind chooses
// "Enceste" or "LLegadas", and the most pigeons of one member is said.
void IdatosTirF::VerFicheroConcurso() {
    OpcionesVista o;
    o.ruta = s.FicheroImportar;
    o.codigo = Text2->text();
    o.nasofe = Combo2->currentText();
    o.controlCenso = Check3->isChecked();
    o.segunZona = Check4->isChecked();
    o.instalacion = s.TipoInstalacion;
    vaciarFilas();
    ProgressBar1->show();
    const VistaConcurso v = verFicheroConcurso(s.dbPal, o, avanceBarra());
    if (v.error) {
        ProgressBar1->hide();
        // Its "Aceptar" would run on what the earlier file left.
        vaciarConcurso();
        mostrarError(*v.error);
        return;
    }
    s.importarFederacion.dcomp = v.marca;
    QList<ui::ListView::NewRow> filas;
    filas.reserve(v.filas.size());
    for (const FilaVista& f : v.filas)
        filas.append({f.clave, f.columnas});
    ListView1->setSortingEnabled(true);
    ListView1->sortByColumn(0, Qt::AscendingOrder);
    {
        // A race of many thousand rows: the bar moves again as they are listed.
        ui::TrabajoLargo trabajo;
        ListView1->addRows(filas, avancePintado(trabajo));
    }
    ProgressBar1->hide();
    if (v.llegadas) {
        Option13->setChecked(true);
        Frame7->show();
    } else {
        Option12->setChecked(true);
        Option6->setChecked(true);
        Frame7->hide();
    }
    repaint();
    s.services.dialogs->aviso(textoMaximo(v.maximo));
    if (!v.filas.isEmpty())
        ListView1->setFocus();
    Command4->setEnabled(false);
}

bool IdatosTirF::intentarCarrera(const std::function<QString(const AvanceImportacion&)>& importar) {
    ui::Dialogs* d = s.services.dialogs;
    // A season another copy holds busy, or one refusing a value, is said
    // once; the transaction has stored nothing and the boxes keep their text.
    const auto aviso = [d](const QString& texto) {
        d->message(texto, ui::Buttons::Ok, ui::Icon::Exclamation, u"Aviso"_s);
    };
    try {
        const QString rechazo = importar(avanceBarra());
        if (!rechazo.isEmpty()) {
            aviso(rechazo);
            return false;
        }
    } catch (const db::Error& e) {
        aviso(db::errorText(e));
        return false;
    } catch (const text::FileError& e) {
        // The pigeon rows are read from the file again as they are stored.
        aviso(formatos::rechazoFichero(e.path()) + e.problem());
        return false;
    } catch (const text::RecordError& e) {
        // A line changed on the disk since the check read it: refused as the
        // check would have refused it, the transaction undone.
        aviso(formatos::rechazoFichero(s.FicheroImportar) + formatos::faltaDeLectura(e));
        return false;
    }
    return true;
}

void IdatosTirF::terminarCarrera(bool ver, const QString& estado) {
    ProgressBar1->hide();
    Text1->show();
    Text1->setText(estado);
    if (ver)
        VerFicheroConcurso();
}

void IdatosTirF::importarCarrera(const std::function<QString(const AvanceImportacion&)>& importar,
                                 bool ver) {
    cierre_.clear();
    if (intentarCarrera(importar))
        terminarCarrera(ver, u"Proceso Terminado"_s + cierre_);
}

void IdatosTirF::importarLlegadas(bool filasNuevas) {
    Text16->clear();
    const OpcionesConcurso o = opcionesConcurso(filasNuevas);
    ResultadoLlegadas r;
    const bool grabado = intentarCarrera([&](const AvanceImportacion& a) {
        r = fedimport::importarLlegadas(s.dbPal, o, a);
        return r.rechazo;
    });
    if (!grabado)
        return;
    const auto pasadas = [this](int n) {
        Label10->show();
        Label10->setText(QString::number(n) + u" Palomas Pasadas"_s);
    };
    if (r.sinEnceste) {
        ProgressBar1->hide();
        s.services.dialogs->message(u"El enceste no esta grabado"_s, ui::Buttons::Ok,
                                    ui::Icon::Information, u"Avio"_s);
        pasadas(0);
        return;
    }
    pasadas(r.pasadas);
    terminarCarrera(true, r.sinConcurso ? u"Proceso Terminado: el concurso no est\u00e1 en la "
                                          u"temporada y no se ha cambiado su cabecera"_s
                                        : u"Proceso Terminado"_s);
    avisoFilas(r.filas);
}

void IdatosTirF::avisoFilas(const intercambio::FilasOmitidas& filas) {
    // Every row the club sent is stored or named.
    const QString aviso = filas.aviso();
    if (!aviso.isEmpty())
        s.services.dialogs->message(aviso, ui::Buttons::Ok, ui::Icon::Information, u"Aviso"_s);
}

void IdatosTirF::ImportarCoordenadasConcurso() {
    const CoordenadasConcurso c{s.FicheroImportar, Text2->text(), Text9->text(), Text10->text(),
                                Text11->text()};
    importarCarrera(
        [&](const AvanceImportacion&) { return importarCoordenadasConcurso(s.dbPal, c); }, false);
}

// The members of the race file once each beside their stored loft;
// "Grabar" stores the ticked ones.
void IdatosTirF::LeerCoordenadasSociosConcurso() {
    Text16->clear();
    Label10->clear();
    coordenadasConcurso_.clear();
    // The rows stand in the file's order, numbered.
    ListView1->setSortingEnabled(false);
    ListView1->setCheckBoxes(true);
    // "Sustituir Punto por Coma" ticked: the coordinates go through coma first.
    std::function<QString(const QString&)> conComa;
    if (Check1->isChecked())
        conComa = [this](const QString& t) { return coma(t); };
    CoordenadasSocios v;
    {
        ui::TrabajoLargo trabajo;
        trabajo.pintar();
        v = leerCoordenadasSocios(s.dbPal, s.FicheroImportar,
                                  s.importarFederacion.dcomp == u"Comprobacio"_s, s.TipoInstalacion,
                                  conComa, avancePintado(trabajo));
    }
    ProgressBar1->hide();
    if (v.error) {
        Command4->setEnabled(false);
        mostrarError(*v.error);
        return;
    }
    QList<ui::ListView::NewRow> filas;
    for (const FilaCoordenadas& f : v.filas)
        filas.append({f.clave, f.columnas, f.marcada});
    ListView1->addRows(filas);
    for (const FilaCoordenadas& f : v.filas)
        coordenadasConcurso_.append(f.coordenada);
    Label10->show();
    Label10->setText(QString::number(v.filas.size()) + u" Coordenadas Leidas"_s);
    Text1->show();
    Text1->setText(u"Proceso Terminado"_s);
    Command4->setEnabled(v.marcadas > 0);
    if (!v.filas.isEmpty())
        ListView1->setFocus();
}

void IdatosTirF::GrabarCoordenadasSocios() {
    if (listado_ == Listado::Coordenadas) {
        grabarListado(u"\u00bfDeseas Grabar las Coordenatas a los Socios?"_s, u" Socios"_s,
                      filasListadas(), [this](const AvanceImportacion& a) {
                          return grabarCoordenadasSocios(s.dbPal, *filas_, s.TipoInstalacion, a);
                      });
        return;
    }
    if (listado_ != Listado::CoordenadasConcurso)
        return;
    // The ticked rows' lofts as the listing read them, never the shown texts.
    QList<CoordenadaSocio> socios;
    for (const QTreeWidgetItem* f : ListView1->checkedRows()) {
        const qsizetype n = ui::ListView::key(f).toLongLong() - 1;
        if (n >= 0 && n < coordenadasConcurso_.size())
            socios.append(coordenadasConcurso_[n]);
    }
    grabarListado(u"\u00bfDeseas Grabar las Coordenatas a los Socios?"_s, u" Socios"_s,
                  coordenadasConcurso_.size(), [this, socios](const AvanceImportacion& a) {
                      return grabarCoordenadasSocios(s.dbPal, socios, a);
                  });
}

void IdatosTirF::ImportarLlegadasAnilla10() {
    importarLlegadas(false);
}

void IdatosTirF::ImportarLlegadasAnilla12() {
    importarLlegadas(true);
}

void IdatosTirF::ImportarEncesteAnilla10() {
    importarEncesteFilas(false);
}

void IdatosTirF::ImportarEncesteAnilla12() {
    importarEncesteFilas(true);
}

void IdatosTirF::importarEncesteFilas(bool filasNuevas) {
    const OpcionesConcurso o = opcionesConcurso(filasNuevas);
    intercambio::FilasOmitidas filas;
    importarCarrera(
        [&](const AvanceImportacion& a) { return importarEnceste(s.dbPal, o, a, &filas); }, true);
    avisoFilas(filas);
}

void IdatosTirF::ImportarDatosGeneralesConcurso() {
    Text16->clear();
    const OpcionesConcurso o = opcionesConcurso(s.importarFederacion.dcomp == u"Comprobacio"_s);
    importarCarrera([&](const AvanceImportacion& a) { return importarCabecera(s.dbPal, o, a); },
                    false);
}

} // namespace fedimport
