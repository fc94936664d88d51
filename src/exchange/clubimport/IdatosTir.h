#pragma once

// The club installation's import window: the exchange files of a source,
// each chosen by a double-click or Enter, recognised by its name, previewed
// with its kind's checks, then handed by "Grabar" (or at once) to the import
// of its kind. The loft registry file's register numbers are saved here.

#include "core/NombresVentanas.h"
#include "exchange/clubimport/ImportarCenso.h"
#include "exchange/clubimport/ImportarClub.h"
#include "platform/ui/ListView.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

#include <memory>
#include <optional>

class ProgramState;

namespace importacion {
struct ResultadoTablaUnica;
}

namespace clubimport {

// What an import is handed: the file and the window's switches as they stand.
struct Peticion {
    QString ruta;           // as the program writes it ("A:/SOCIOS23T.TIR"), or the dialog's
    QString entrada;        // the list entry
    QString origen;         // Combo1's text
    bool coma = false;      // "Sustituir Punto por Coma"
    bool prescinto = false; // "Importar Prescinto"
    bool letra = false;     // "Cambiar LicConc por Licreg con Letra", shown and ticked
    QString dcomp;          // the layout word of the race file's pigeon rows
};

class IdatosTir : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::IdatosTir;
    explicit IdatosTir(ProgramState& state, QWidget* parent = nullptr);

    // The number as text with the decimal mark "Sustituir Punto por Coma" asks for.
    QString coma(const QString& numero) const;
    // The open dialog: a choice sets RutaFichero, TituloFichero and
    // FicheroImportar; a cancel changes none.
    void ArchivoAbrir();

    void List1_DblClick();
    void List1_Enter();

    // The imports of the members, pigeons and races, each given the file.
    virtual void ImportarSocios(const Peticion& p);
    virtual void ImportarSociosAntiguo(const Peticion& p);
    virtual void ImportarTanden(const Peticion& p);
    virtual void ImportarCoordenadas(const Peticion& p);
    virtual void ImportarPalomas(const Peticion& p);
    virtual void ImportarClubes(const Peticion& p);
    // Both read the race file by the column set it tells (IdatosTirConcurso.cpp).
    virtual void ImportarConcursoAnilla10(const Peticion& p);
    virtual void ImportarConcursoAnilla12(const Peticion& p);
    virtual void ImportarPlanVuelo(const Peticion& p);
    virtual void ImportarPalClub(const Peticion& p);
    virtual void ImportarDatConc(const Peticion& p);
    // Lists the pigeon rows of a race file of the older layout with their
    // members' and rings' checks, for the race of `Text2`; writes nothing.
    void ComprobarDatosSocios(const QString& ruta);

private:
    void listarOrigen();
    void Combo1_Click();
    void Command4_Click();
    void Command5_Click();
    void GrabarRegistros();
    void elegirEntrada(bool dobleClic);
    void mostrarClub(const QString& codigo);
    void columnas(const QList<ui::ListColumn>& cols);
    void mostrar(const Vista& v, bool ordenar);
    // The race file's rows in their own list, or none (the other kinds' list on view).
    void mostrarFilasConcurso(std::shared_ptr<formatos::FilasConcurso> filas);
    void VerFicheroConcurso();
    // Nothing of the file previewed before stays: the race header and its
    // frame, the import's counters, the rows, the status and "Grabar".
    void vaciarPrevia();
    void avisar(const QStringList& avisos);
    Peticion peticion() const;
    Progreso progreso();
    QString entrada() const;
    // The list's entries: the name shown and the path of the file it stands for.
    void anadirEntrada(const QString& nombre, const QString& ruta);
    QString rutaEntrada() const;
    // The census imports (IdatosTirCenso.cpp).
    QGroupBox* marcoPalomas();
    OpcionesCenso opcionesCenso(const Peticion& p) const;
    using ImportacionCenso = ResultadoCenso (*)(db::Database&, const QString&, const OpcionesCenso&,
                                                const Progreso&);
    // Runs the import over the file last previewed; nothing when it refused the file.
    std::optional<ResultadoCenso> importarCenso(const Peticion& p, bool diskett,
                                                ImportacionCenso importar, const Progreso& avance);
    void importarSocio(const Peticion& p, ImportacionCenso importar);

    // The race import's counters, never on view (IdatosTirConcurso.cpp).
    void construirFrame3();
    // The end of "Palclub.Tir" and "DatConc.Tir": why refused, or done and
    // what was passed over.
    void TerminarTablaUnica(const importacion::ResultadoTablaUnica& r);
    void importarConcurso(const Peticion& p);

    ProgramState& s;
    QString dcomp;
    QString iversion; // the stamp of the race file last imported
    // The file last previewed: "Grabar" acts on it.
    struct Previa {
        Clase clase = Clase::Ninguna;
        QString entrada, ruta, dcomp;
        bool antigua = false;
        // The previewed records shorter than their record, which the loft
        // registry's store tells too.
        qsizetype cortas = 0;
    } previa_;

    QListWidget* List1 = nullptr;
    QLabel *Label1 = nullptr, *Label11 = nullptr;
    QComboBox* Combo1 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr,
              *Frame6 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;
    ui::ListView* ListView1 = nullptr;
    ui::ModelListView* ListaConcurso = nullptr;
    std::shared_ptr<formatos::FilasConcurso> filasConcurso_;
    QList<ui::ListColumn> columnas_;
    QLineEdit* Text1 = nullptr;
    QLineEdit *Text2 = nullptr, *Text3 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit *Text11 = nullptr, *Text12 = nullptr, *Text13 = nullptr, *Text14 = nullptr,
              *Text15 = nullptr, *Text16 = nullptr, *Text17 = nullptr, *Text18 = nullptr,
              *Text19 = nullptr, *Text20 = nullptr, *Text21 = nullptr, *Text22 = nullptr,
              *Text23 = nullptr, *Text24 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr,
              *Text8 = nullptr, *Text9 = nullptr;
    QProgressBar* caja1 = nullptr;
    QPushButton *Command4 = nullptr, *Command2 = nullptr, *Command5 = nullptr, *Command6 = nullptr;
};

} // namespace clubimport
