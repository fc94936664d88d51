#pragma once

// The federation's import window: one file a club sent, chosen with "Buscar
// Ficheros", previewed by a double-click or Enter on its entry as the kind
// its name tells, then imported by the option frame's "Aceptar" or stored
// from the list by "Grabar". The choice and the preview's findings outlast
// the window (ProgramState::importarFederacion); every opening starts its
// controls afresh.

#include "core/NombresVentanas.h"
#include "exchange/fedimport/ImportarConcurso.h"
#include "exchange/fedimport/ImportarSocios.h"
#include "exchange/fedimport/ListadoPalomas.h"
#include "exchange/fedimport/ListadosSocios.h"
#include "exchange/fedimport/VistaConcurso.h"
#include "exchange/importacion/ImportarDatos.h"
#include "platform/ui/ListView.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

#include <memory>

#include <functional>
#include <initializer_list>

class ProgramState;
class QButtonGroup;

namespace ui {
class ModelListView;
class TrabajoLargo;
} // namespace ui

namespace fedimport {

using importacion::CabeceraConcurso;
using importacion::Clase;

class IdatosTirF : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::IdatosTirF;
    explicit IdatosTirF(ProgramState& state, QWidget* parent = nullptr);

    // The number as text with the decimal mark "Sustituir Punto por Coma" asks for.
    QString coma(const QString& numero) const;
    // The open dialog: a choice sets the path and title; a cancel keeps the earlier one.
    void ArchivoAbrir();

    // The double-click on the file's entry, and Enter on it.
    void List1_DblClick();
    void List1_Enter();

    // The procedures the window starts, each under the busy pointer with the
    // progress bar. The member CSV listing is the window's own; the others
    // are the importers' and listings' of the files.
    void ComprobarFicheroSocio();
    virtual void VerCoordenadasSocios();
    virtual void ImportarSocios();
    virtual void ActualizarClubFNacSexo();
    virtual void ActualizarRelojNumero();
    virtual void VerTanden();
    virtual void ActualizarZonas();
    virtual void VerPalomasCambioClub();
    virtual void VerPalomasLicReg();
    virtual void ImportarClubes();
    virtual void VerFicheroRegistros();
    virtual void VerFicheroConcurso();
    virtual void ImportarConcursoAnilla12();
    virtual void ImportarConcursoAnilla10();
    virtual void ImportarEncesteAnilla12();
    virtual void ImportarEncesteAnilla10();
    virtual void ImportarDatosGeneralesConcurso();
    virtual void ImportarCoordenadasConcurso();
    virtual void ImportarLlegadasAnilla12();
    virtual void ImportarLlegadasAnilla10();
    virtual void LeerCoordenadasSociosConcurso();
    virtual void GrabarCoordenadasSocios();
    virtual void GrabarTanden();
    virtual void GrabarPalomas();
    virtual void GrabarRegistros();

    // The listing whose rows the list holds: "Grabar" stores by it.
    enum class Listado { Ninguno, Coordenadas, CoordenadasConcurso, Tanden, Registros, Palomas };
    Listado listado() const { return listado_; }

protected:
    void reject() override;

private:
    void construirCabecera(QGroupBox* marco);
    void construirMarcos();
    void Command7_Click();
    void Command1_Click();
    void Command3_Click();
    void Command5_Click();
    void Command6_Click();
    void Command4_Click();
    void Combo2_Click();
    void correr(void (IdatosTirF::*procedimiento)());
    void importarConcurso(bool filasNuevas);
    // The race boxes and switches as they stand, for the race imports.
    OpcionesConcurso opcionesConcurso(bool filasNuevas) const;
    // The progress bar following a store.
    AvanceImportacion avanceBarra();
    // The same keeping the windows painted through a long pass.
    AvanceImportacion avancePintado(ui::TrabajoLargo& trabajo);
    // A race import that reads, checks and stores in one call: a refusal or
    // a database error is said once and the boxes keep their typing; else
    // "Proceso Terminado", and the file is listed again when `ver`.
    void importarCarrera(const std::function<QString(const AvanceImportacion&)>& importar,
                         bool ver);
    // A member update: a refusal or a database error is said once and the
    // options stay; else "Proceso Terminado" and the notice of what was
    // passed over.
    void actualizarSocios(
        const std::function<ResultadoSocios(const OpcionesSocios&, const AvanceImportacion&)>&
            actualizar,
        bool foco = true);
    // The same store and its refusal alone: true when stored.
    bool intentarCarrera(const std::function<QString(const AvanceImportacion&)>& importar);
    void terminarCarrera(bool ver, const QString& estado);
    void importarLlegadas(bool filasNuevas);
    void importarEncesteFilas(bool filasNuevas);
    // The closing notice of the pigeon rows a race import left out, if any.
    void avisoFilas(const intercambio::FilasOmitidas& filas);
    void listar(Listado listado, void (IdatosTirF::*procedimiento)());
    void columnas(const QList<ui::ListColumn>& cols);
    // A member listing's columns, the list no wider than the listing's own width.
    void columnasListado(const QList<ui::ListColumn>& cols, double anchoTwips);
    // The end of a member listing: "Proceso Terminado", the options gone,
    // "Grabar" for a list with rows; a file that cannot be read is said once.
    bool terminarListado(const std::optional<ErrorLectura>& error, qsizetype filas,
                         qsizetype cortas = 0);
    void vaciarListado();
    void ponerPalomas(const PreviaPalomas& l);
    // The rows of a pigeon or registry listing in their list instead of
    // ListView1's; none shows ListView1.
    void mostrarFilas(std::shared_ptr<formatos::FilasConcurso> filas);
    // A preview's rows shown, or its error; its end as terminarListado says,
    // then the lines it left out in one notice.
    void mostrarPrevia(const std::optional<ErrorLectura>& error,
                       std::shared_ptr<formatos::FilasConcurso> filas, qsizetype cortas,
                       const text::AvisosLineas& apartadas);
    // The rows of the list read from the file; 0 when ListView1 is on view.
    int filasListadas() const;
    // Every row of the lists dropped.
    void vaciarFilas();
    // The list on view, ListView1 or ListaFilas.
    QWidget* listaVisible() const;
    // The pigeon columns; Enter lists them with narrower licences.
    static QList<ui::ListColumn> columnasPalomas(bool estrecha);
    // A store of the listed rows: asked first, the count and `unidad` after,
    // what was passed over in one notice, an error said once with nothing stored.
    void grabarListado(const QString& pregunta, const QString& unidad, qsizetype filas,
                       const std::function<ResultadoGrabar(const AvanceImportacion&)>& grabar);
    void vistaSocios();
    void vistaPalomas(bool estrecha);
    void vistaConcurso();
    // The race frame closed and every box, choice and row of the race file
    // previewed before emptied: a refused file leaves nothing to run on.
    void vaciarConcurso();
    void ponerCabecera(const CabeceraConcurso& c, bool entera);
    void seleccionarConcursoT(std::initializer_list<QRadioButton*> opciones);
    void empezarEnSeguida(Clase clase);
    void esperarOpciones();
    // A double-click previews the chosen file as the kind its name tells;
    // Enter waits for the member options or shows the race file's header.
    void elegirEntrada(bool dobleClic);
    void esperarSocios();
    void cabeceraConcurso(const importacion::NombreFichero& n);
    void mostrarError(const ErrorLectura& e);
    QString zcZs() const;
    QString entrada() const;

    ProgramState& s;
    Listado listado_ = Listado::Ninguno;
    // The rows of the listing that filled the list, as its store takes them.
    QList<CoordenadaSocio> coordenadasConcurso_; // "Coord del Socio", by the rows' numbers
    // The pigeon or registry rows, read from the file as they are shown.
    std::shared_ptr<formatos::FilasConcurso> filas_;
    PreviaPalomas palomas_;          // the pigeon preview listed, for its store
    QList<ui::ListColumn> columnas_; // ListView1's, for ListaFilas
    // Set by a member update that stored nothing: the options stay.
    bool rehusado_ = false;
    // What the closing words of the import just run add: the lines shorter
    // than their record.
    QString cierre_;
    // The path chosen last in this opening: the dialog starts there.
    QString ultimaEleccion_;

    QListWidget* List1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                *Command9 = nullptr, *Command10 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr,
              *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr, *Text12 = nullptr,
              *Text13 = nullptr, *Text14 = nullptr, *Text15 = nullptr, *Text16 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLabel *Label3 = nullptr, *Label7 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr,
              *Frame5 = nullptr, *Frame6 = nullptr, *Frame7 = nullptr, *Frame8 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr,
                 *Option5 = nullptr, *Option6 = nullptr, *Option7 = nullptr, *Option8 = nullptr,
                 *Option9 = nullptr, *Option10 = nullptr, *Option11 = nullptr, *Option12 = nullptr,
                 *Option13 = nullptr, *Option14 = nullptr, *Option15 = nullptr, *Option16 = nullptr,
                 *Option17 = nullptr, *Option18 = nullptr, *Option19 = nullptr, *Option20 = nullptr,
                 *Option21 = nullptr, *Option22 = nullptr, *Option23 = nullptr, *Option24 = nullptr;
    QButtonGroup* GrupoConcurso = nullptr;
    QButtonGroup* GrupoArchivo = nullptr;
    ui::ListView* ListView1 = nullptr;
    ui::ModelListView* ListaFilas = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
};

} // namespace fedimport
