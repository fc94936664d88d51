/*
 * Lists the member, registry and pigeon files in the window and stores the listed rows on
 * "Grabar". A listing first empties the lists, then records its kind in listado_, opens the file
 * and shows its rows through mostrarFilas, which swaps ListView1 for ListaFilas. The store methods
 * return at once unless listado_ names their own listing, and share grabarListado for the
 * question, the progress and the outcome. The rows stay in filas_, and the pigeon preview in
 * palomas_, from the listing until the lists are emptied, because the stores work from them.
 */
#include "core/ProgramState.h"
#include "exchange/fedimport/IdatosTirF.h"
#include "exchange/formatos/FilasConcurso.h"
#include "exchange/formatos/Secciones.h"
#include "exchange/importacion/VentanaFichero.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace importacion;

namespace fedimport {

namespace {

// The listings' columns and the list's width, in twips.
const QList<ui::ListColumn>& columnasCoordenadas() {
    static const QList<ui::ListColumn> c{
        {u"N\u00ba"_s, 500.1576, Izq},   {u"Licen"_s, 700.1576, Der},
        {u"Nombre"_s, 4000.1893, Izq},   {u"Club"_s, 2500.0317, Izq},
        {u"Ordenada"_s, 1500.0316, Der}, {u"Abscisa"_s, 1500.0316, Der},
        {u"Huso"_s, 500.1733, Cen},      {u"2\u00baSocio"_s, 2620.1733, Izq}};
    return c;
}
// The eight columns add up to about 13821 twips, so some 114 are left over.
constexpr double AnchoCoordenadas = 13935;

const QList<ui::ListColumn>& columnasTanden() {
    static const QList<ui::ListColumn> c{
        {u"N\u00ba"_s, 500.1576, Izq},       {u"Licen"_s, 1100.1576, Der},
        {u"Nombre"_s, 4000.1893, Izq},       {u"Club"_s, 700.0317, Cen},
        {u"NClub"_s, 2500.0317, Izq},        {u"Ta"_s, 500.0316, Cen},
        {u"2\u00baSocio"_s, 1100.0316, Der}, {u"LGraba"_s, 1100.1733, Der},
        {u"NTanden"_s, 4000.1733, Izq}};
    return c;
}

const QList<ui::ListColumn>& columnasRegistros() {
    static const QList<ui::ListColumn> c{
        {u"N\u00ba"_s, 500.1576, Izq},       {u"Licen"_s, 1100.1576, Der},
        {u"Nombre"_s, 3400.1893, Izq},       {u"Club"_s, 700.0317, Cen},
        {u"RegistroClub"_s, 1700.0317, Izq}, {u"Categ"_s, 800.0316, Cen},
        {u"Sexo"_s, 800.0316, Cen},          {u"Poblacion"_s, 2200.0316, Izq},
        {u"Ordenada"_s, 1200.1733, Der},     {u"Abscisa"_s, 1100.1733, Izq},
        {u"Huso"_s, 400.1733, Cen},          {u"RegistroSocio"_s, 1700.1733, Izq}};
    return c;
}
// Shared by two listings: the Tanden columns add up to about 15501 twips and the registry ones to
// about 15601.
constexpr double AnchoTandenRegistros = 15935;

// The rows as the list shows them, keyed by their number.
template <class Fila, class Columnas>
QList<ui::ListView::NewRow> filasLista(const QList<Fila>& filas, Columnas columnas) {
    QList<ui::ListView::NewRow> r;
    r.reserve(filas.size());
    for (const Fila& f : filas)
        r.append({QString::number(f.numero), columnas(f)});
    return r;
}

} // namespace

// Must run before the rows are shown: mostrarFilas hands columnas_ to ListaFilas, which would
// otherwise get the columns of the previous listing.
void IdatosTirF::columnasListado(const QList<ui::ListColumn>& cols, double anchoTwips) {
    vaciarListado();
    ListView1->setColumns(cols);
    ListView1->setMaximumWidth(ui::twipsToPixels(anchoTwips));
    columnas_ = cols;
}

void IdatosTirF::vaciarFilas() {
    ListView1->clearRows();
    // An empty pointer detaches the model from ListaFilas and brings ListView1 back.
    mostrarFilas({});
    palomas_ = {}; // the preview goes with its rows
}

void IdatosTirF::mostrarFilas(std::shared_ptr<formatos::FilasConcurso> filas) {
    // The view changes model before filas_ is replaced, since that assignment may free the old
    // rows while the view still points at them.
    ListaFilas->setModel(filas.get());
    filas_ = std::move(filas);
    // The list that goes is hidden first: the two shown at once, even for a
    // moment, would make the window as high as both and keep it so.
    QWidget* sale = filas_ ? static_cast<QWidget*>(ListView1) : ListaFilas;
    sale->hide();
    listaVisible()->show();
    if (!filas_)
        return;
    ponerFilas(*ListaFilas, *filas_, columnas_);
}

QWidget* IdatosTirF::listaVisible() const {
    return filas_ ? static_cast<QWidget*>(ListaFilas) : ListView1;
}

void IdatosTirF::vaciarListado() {
    // The race preview turns sorting on and the listing of the race's members turns the check
    // boxes on; both are undone here for the next listing.
    ListView1->setSortingEnabled(false);
    ListView1->setCheckBoxes(false);
    vaciarFilas();
    Label7->hide();
    coordenadasConcurso_.clear();
}

// Returns true when the file was read, even with no rows; mostrarPrevia relies on this to keep the
// notice of lines left out from following an error.
bool IdatosTirF::terminarListado(const std::optional<ErrorLectura>& error, qsizetype filas,
                                 qsizetype cortas) {
    ProgressBar1->hide();
    if (error) {
        rehusado_ = true;
        // With no listing named, the store methods return at their first test.
        listado_ = Listado::Ninguno;
        Command4->setEnabled(false);
        mostrarError(*error);
        return false;
    }
    Text1->show();
    cierre_ = formatos::lineasCortas(cortas);
    Text1->setText(u"Proceso Terminado"_s + cierre_);
    Command2->setEnabled(true);
    Frame1->hide();
    List1->setFocus();
    // A listing without rows leaves the focus on List1 and "Grabar" disabled; with rows the focus
    // moves on to the list on view.
    Command4->setEnabled(filas > 0);
    if (filas > 0)
        listaVisible()->setFocus();
    return true;
}

// The kind is set before the file is opened, and terminarListado takes it back to Ninguno if the
// reading failed. The Tanden and registry listings follow the same order.
void IdatosTirF::VerCoordenadasSocios() {
    columnasListado(columnasCoordenadas(), AnchoCoordenadas);
    listado_ = Listado::Coordenadas;
    const PreviaCoordenadas l =
        abrirCoordenadasSocios(s.dbPal, s.FicheroImportar, s.TipoInstalacion, Check1->isChecked());
    mostrarPrevia(l.error, l.filas, l.cortas, l.apartadas);
}

void IdatosTirF::VerTanden() {
    columnasListado(columnasTanden(), AnchoTandenRegistros);
    listado_ = Listado::Tanden;
    const PreviaTanden l = abrirTanden(s.dbPal, s.FicheroImportar);
    mostrarPrevia(l.error, l.filas, l.cortas, l.apartadas);
}

void IdatosTirF::VerFicheroRegistros() {
    columnasListado(columnasRegistros(), AnchoTandenRegistros);
    listado_ = Listado::Registros;
    const PreviaRegistros l = abrirFicheroRegistros(s.FicheroImportar);
    mostrarPrevia(l.error, l.filas, l.cortas, l.apartadas);
}

void IdatosTirF::mostrarPrevia(const std::optional<ErrorLectura>& error,
                               std::shared_ptr<formatos::FilasConcurso> filas, qsizetype cortas,
                               const text::AvisosLineas& apartadas) {
    // Without rows ListView1 stays on view, as columnasListado left it, and the count below is 0.
    if (filas)
        mostrarFilas(std::move(filas));
    // The count comes from filas_ because the parameter has been moved from by now.
    if (terminarListado(error, filasListadas(), cortas) && !apartadas.isEmpty())
        s.services.dialogs->aviso(textoAvisos(apartadas));
}

int IdatosTirF::filasListadas() const {
    return filas_ ? filas_->rowCount() : 0;
}

void IdatosTirF::ponerPalomas(const PreviaPalomas& l) {
    // The callers empty the lists before this, as vaciarFilas would wipe the preview kept here for
    // GrabarPalomas.
    palomas_ = l;
    if (l.filas)
        mostrarFilas(l.filas);
    const int filas = filasListadas();
    // Unlike terminarListado, an error does not end the method: the count label is still brought
    // up to date below.
    listado_ = l.error ? Listado::Ninguno : Listado::Palomas;
    ProgressBar1->hide();
    if (l.error)
        mostrarError(*l.error);
    else if (l.cortas > 0) {
        // Elsewhere this text is appended to "Proceso Terminado"; standing alone, it drops its
        // first two characters.
        Text1->setText(formatos::lineasCortas(l.cortas).mid(2));
        Text1->show();
    }
    if (!l.apartadas.isEmpty())
        s.services.dialogs->aviso(textoAvisos(l.apartadas));
    Label3->show();
    if (filas == 0) {
        Command4->setEnabled(false);
        Label3->setText(u"Palomas : 0"_s);
        Label7->hide();
        return;
    }
    ListaFilas->setFocus();
    Command4->setEnabled(true);
    Label3->setText(u"Palomas : "_s + QString::number(filas));
    Label7->show();
    Label7->setText(u"Palomas Rep  : "_s + QString::number(l.repetidas));
}

void IdatosTirF::VerPalomasCambioClub() {
    vaciarListado();
    ponerPalomas(abrirPalomasCambioClub(s.dbPal, {s.FicheroImportar, Text7->text()},
                                        Option18->isChecked(),
                                        db::textOrEmpty(s.rsConfig, u"confano"_s), avanceBarra()));
}

void IdatosTirF::VerPalomasLicReg() {
    vaciarListado();
    // After a member file's preview the rows stand under the pigeon columns too.
    if (ListView1->columnCount() != 14) {
        // The member and registry listings have 8, 9 or 12 columns, so a count other than 14 tells
        // that one of them set the list up. columnas_ changes along with ListView1 so that
        // ListaFilas gets the same columns.
        ListView1->setColumns(columnasPalomas(false));
        columnas_ = columnasPalomas(false);
        // Lifts the width limit columnasListado set; QWIDGETSIZE_MAX is Qt's value for none.
        ListView1->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    ponerPalomas(abrirPalomasLicReg(s.dbPal, {s.FicheroImportar, Text7->text()}, avanceBarra()));
}

// Callers pass the row count apart from the store function, so an empty list ends before the
// question and the function is not run.
void IdatosTirF::grabarListado(
    const QString& pregunta, const QString& unidad, qsizetype filas,
    const std::function<ResultadoGrabar(const AvanceImportacion&)>& grabar) {
    ui::Dialogs* d = s.services.dialogs;
    Text1->clear();
    if (filas == 0)
        return;
    if (d->message(pregunta, ui::Buttons::YesNo, ui::Icon::Question, u"Aviso"_s) != ui::Answer::Yes)
        return;
    ProgressBar1->show();
    ResultadoGrabar r;
    try {
        r = grabar(avanceBarra());
    } catch (const db::Error& e) {
        // A database error takes the same way out as a refusal the store reports itself, so a
        // single message covers both and "Grabar" stays enabled for another try.
        r.error = db::errorText(e);
    }
    ProgressBar1->hide();
    if (!r.ok()) {
        d->message(r.error, ui::Buttons::Ok, ui::Icon::Exclamation, u"Aviso"_s);
        return;
    }
    Text1->show();
    Text1->setText(QString::number(r.grabados) + unidad);
    // The same rows cannot be stored again until a listing enables the button anew.
    Command4->setEnabled(false);
    listaVisible()->setFocus();
    if (!r.avisos.isEmpty())
        d->aviso(textoAvisos(r.avisos));
}

void IdatosTirF::GrabarTanden() {
    if (listado_ != Listado::Tanden)
        return;
    grabarListado(u"\u00bfDeseas Grabar los Tanden?"_s, u" Socios"_s, filasListadas(),
                  [this](const AvanceImportacion& a) {
                      // filas_ is not null here: filasListadas gives 0 without it, and
                      // grabarListado then returns before calling this.
                      return grabarTanden(s.dbPal, *filas_, s.TipoInstalacion, a);
                  });
}

void IdatosTirF::GrabarRegistros() {
    if (listado_ != Listado::Registros)
        return;
    grabarListado(u"\u00bfDeseas Grabar los Registros a los Socios?"_s, u" Socios"_s,
                  filasListadas(), [this](const AvanceImportacion& a) {
                      return fedimport::grabarRegistros(s.dbPal, *filas_, a);
                  });
}

void IdatosTirF::GrabarPalomas() {
    if (listado_ != Listado::Palomas)
        return;
    OpcionesGrabarPalomas o;
    o.forma = Option24->isChecked() ? FormaAnilla::AnillaAno : FormaAnilla::AnoAnilla;
    o.instalacion = s.TipoInstalacion;
    if (!s.SeparadorFecha.isEmpty())
        o.separadorFecha = s.SeparadorFecha;
    // The count is that of the rows on view, while the store takes the whole preview in palomas_;
    // ponerPalomas sets both from the same listing.
    grabarListado(
        u"\u00bfDeseas Grabar las Palomas?"_s, u" Palomas"_s, filasListadas(),
        [this, o](const AvanceImportacion& a) { return grabarPalomas(s.dbPal, palomas_, o, a); });
}

} // namespace fedimport
