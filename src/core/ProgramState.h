#pragma once

#include "core/Instalacion.h"
#include "core/MenuSwitches.h"
#include "core/ProbeFields.h"
#include "platform/Fwd.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/report/Request.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace vb {
class Clock;
}
namespace ui {
class Dialogs;
class WindowOpener;
class StatusText;
} // namespace ui
namespace sys {
class ProcessLauncher;
}
namespace report {
class Presenter;
}

class InstallSettings;

// The machine's services as the program reaches them. The application fills
// them with production implementations; tests with scripted ones.
struct Services {
    vb::Clock* clock = nullptr;
    ui::Dialogs* dialogs = nullptr;
    ui::WindowOpener* windows = nullptr;
    sys::ProcessLauncher* processes = nullptr;
    ui::StatusText* status = nullptr; // the main window's message panel
    // Where reports go: none means the preview window of the printing window.
    report::Presenter* reports = nullptr;
};

// The program-wide state: one object, owned by the application (or by a test),
// that every window reads and writes. Slot names are the program's own. It
// holds what windows hand each other and nothing more: a slot comes in with
// its first user.
class ProgramState {
public:
    ProgramState(QString programFolder, Services services);
    ~ProgramState();
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    Services services;

    // Paths
    QString RutaPrograma; // program folder, no trailing separator
    QString RutaDatos;    // program folder + "/Datos/"

    // Schema probe fields (existe, ruta, Bdatos, btabla, cnombrec, clonc, dbCampos, tdCampos).
    core::ProbeFields probe;

    // ---- Databases. SQLite has no workspaces: each database slot is its own handle.
    db::Database dbPal;          // the working season's Pal<YY>.mdb
    db::Database dbConfig;       // Config.mdb, table config
    db::Database dbFederaciones; // Federaciones.mdb (federations up to 2017)
    db::Database dbReloj;        // Reloj.mdb, clock settings per club
    db::Database dbPuertos;      // Puertos.mdb, serial ports
    db::Database dbComuzona;     // comuzona.mdb, zones
    db::Database dbInforme;      // Informe.mdb, report staging (opened on demand)
    db::Database dbColombodromo; // the one-loft venue's reading database

    // ---- Recordsets the start-up opens; a window may reopen one with its own
    // query, and the next activation gives it back its start-up query.
    db::Recordset rsConfig;
    db::Recordset rsPuertos;
    db::Recordset rsZona;
    db::Recordset rsFederaciones;
    db::Recordset rsRelbenci;
    db::Recordset rsReltipe;
    db::Recordset rsRelmega;
    db::Recordset rsRderoru;
    db::Recordset rsRtipec;
    db::Recordset rsClub;
    db::Recordset rsSocios;
    db::Recordset rsConcurso;
    db::Recordset rsPalclub;
    db::Recordset rsPaloma;
    db::Recordset rsColdeta;
    db::Recordset rsEtiquetas;
    db::Recordset rsCamptos;
    db::Recordset rsLicencia;

    // ---- Recordsets that windows open for their own work.
    db::Recordset rsCesta;
    db::Recordset rsAniclub;
    db::Recordset rsAnisoci;
    db::Recordset rsAnifed;
    db::Recordset rsCrclub;
    db::Recordset rsSocios2, rsSocios5;
    db::Recordset rsSocioDetalle, rsSocioTanden;
    db::Recordset rsPaloma3;
    db::Recordset rsPalomaElegida; // the census row whose details the pigeon list shows
    db::Recordset rsConcurso2, rsConcurso5;
    db::Recordset rsConcursoEnceste;
    db::Recordset rsPalclub2;
    db::Recordset rsColdeta3;
    db::Recordset rsColdetaConcurso;

    // ---- Paths and seasons.
    QString RutaProgramaBarra; // program folder with its separator
    QString AnoTrabajo;        // working season, two digits: names Pal<YY>.mdb
    QString AnoActual;         // calendar year, two digits
    QString AnoCompleto;       // four digits: calendar year, then confano

    // ---- Installation settings, identity and formats.
    core::Instalacion TipoInstalacion = core::Instalacion::Club; // read at start-up
    QString RelojDeroruActivo;                                   // "Si" or "No"
    QString RelojMegaActivo;                                     // "Si" or "No"
    QString CodComunidad;                                        // first three letters of comunidad
    QString CodRegion;        // "Kor", "Dal", "Ust", "Ves" or "Zir"
    QString ModoCoordenadas;  // "UTM" or "GEOGRAFICAS"
    QString NombreSistema;    // owner's name (confnosist)
    QString ClaveAcceso;      // the stored start-up password, as stored (a salted hash)
    QString ClaveTecleada;    // kept empty once the typed password has been checked
    QString UsuarioWeb;       // web clock service's default account
    QString ClaveWeb;         // its key: never shown in clear, never logged
    QString VersionPrograma;  // "major.minor.revision"
    QString SeparadorFecha;   // date separator of the short date form
    QString SeparadorDecimal; // decimal mark of the files we write: "," or "."
    QString OpcionElegida;    // the export chosen in the utilities hub, blanks trimmed

    // ---- Values windows hand each other.
    QString FormOrigen;
    QString TextoBuscado;
    bool BusquedaAceptada = false;
    QVariant ClaveSeleccionada;
    QVariant NombreElegido;
    QString CodigoActual;
    QString SocioActual;
    QString ClubActual;
    QString AnillaElegida;
    QString BotonPulsado;
    QString TituloColombodromo; // the venue's heading, the ace-pigeon window's caption
    QVariant Modificar, Alta, Consulta;
    QVariant ModificarSocio, AltaSocio, ConsultaSocio;
    QVariant IndiceLista, IndiceListaSocio;
    // The pigeon list's hand-over to the pigeon record window, and the row its
    // next fill selects (1-based).
    bool ModificarPaloma = false, AltaPaloma = false, ConsultaPaloma = false;
    QVariant IndiceListaPaloma = 1;
    bool ModoEdicion = false;
    bool AyudaClubCargada = false;
    bool AyudaClub = false;
    bool AyudaSocio = false;
    bool AyudaConcurso = false;
    bool AyudaSocioDatos = false;
    bool AyudaClubIpaltipe = false;
    bool AyudaClubRTipe = false;
    bool AyudaClubRBenci = false;

    // ---- Clock-reading context, filled by the race data window.
    struct LecturaReloj {
        QString LicenciaReloj;
        QString NombreSocioReloj;
        QString ConcursoReloj;
        QString NombreConcursoReloj;
        QString ClubReloj;
        QString ClaseConcursoReloj;
        QString FechaConcursoReloj;
        QString DistanciaReloj;
        QString MarcaReloj;
        QString ModeloReloj;
        QString CampeonatoReloj;
        QString LicenciaRelojSocio;
    } reloj;

    // ---- Race timing context.
    QString HoraSuelta;
    QString DiasConcurso;
    QString HoraAmanecer, HoraAtardecer;
    QString ValorPctice, ValorPcrema;
    double DistanciaSocio = 0;

    // ---- Race listing context, filled by the race list.
    QString ListaDesdeConcurso;
    QString ConcFecha, ConcEnceste, ConcNombre, ConcProvincia, ConcEdad, ConcClubes, ConcSuelta,
        ConcOrdenada, ConcAbcisa, ConcHuso, ConcDias, ConcAmanecer, ConcAtardecer;
    QString ConcPalomas, ConcSocios, ConcClase;
    QString ConcClaseLista;
    bool SalirCn1 = false; // the CN1 window closed by its "Salir": the race list hides its frame

    // ---- Championship context: what a championship menu sets when it opens,
    // read by every championship window it opens.
    struct Campeonato {
        QString TipoCampeonato;        // "P" peninsular, any other insular
        QString TipoPuntuacion;        // regional scoring: "P" points, "V" speed of the first
        QString ClaseConcursoRegional; // race kind of the regional championships: "A" or "S"
        QString AmbitoCampeonato;      // "SOCIAL" or "REGIONAL", a word of the regional titles
        // Where the national and regional templates are looked for.
        report::Folder RutaInformesNacionales = report::Folder::Nacionales14;
        report::Folder RutaInformesRegionales = report::Folder::Regionales;
        // The work databases: Campna.mdb (national), Campre.mdb (regional).
        db::Database dbCampna;
        db::Database dbCampre;
        double CocienteConcurso = 0;
        qint32 NSectorConcurso = 0;
        qint32 NSectorCampeonato = 0; // the sector of the race a computation read last
    } campeonato;

    // ---- A text listing to turn into a PDF: the championship windows name
    // the listing and its PDF before they open formConvertToPDF; the start-up
    // keeps the program's arguments as one text, which may name a listing
    // that the window converts at once.
    struct TextoPdf {
        QString FicheroTextoPdf;
        QString FicheroPdf;
        QString LineaComandos;
    } textoPdf;

    // ---- The pedigree report's request, filled by the pigeon list.
    struct Genealogia {
        QString PedAnilla, PedPais, PedFechaNac, PedSexo, PedColor;
        QString PedPadre, PedMadre, PedAbueloPaterno, PedAbuelaPaterna, PedAbueloMaterno,
            PedAbuelaMaterna;
        QString PedSocio;
        bool PedSociales = false;
        bool PedPichones = false;
        bool PedNacionales = false;
        bool PedFederativos = false;
        bool PedRegionales = false;
        bool PedDerby = false;
    } genealogia;

    // ---- The one-loft venue's vendor database (a Tipes or Benzing venue
    // program's), opened read-only by the venue import windows. It stays open
    // after they close: the venue listings and the venue arrivals window read
    // it here, until an import window opens another.
    struct Colombodromo {
        db::Database dbExterna;
    } colombodromo;

    // ---- Files chosen by the user.
    QString RutaFichero;
    QString NombreFichero;

    // ---- The exchange file an import window chose last, kept for the run:
    // its full path, which every importer opens.
    QString FicheroImportar;
    // The name without folder of the file the club import window's dialog chose last.
    QString TituloFichero;
    // The federation import window's choice and preview, kept for the run
    // across its openings: the file's title, the entry previewed, the
    // caption of its pigeon rows, and the chosen path and title.
    struct ImportarFederacion {
        QString TituloImportar;
        QString wfich;
        QString dcomp;
        QString dfichero;
        QString sfichero;
    } importarFederacion;

    // Scratch count of the window that last stored one.
    QVariant Contador;

    // The main window's menu items and toolbar buttons, enabled and disabled by key.
    core::MenuSwitches menus;

    InstallSettings& settings() { return *settings_; }
    // Files by the paths the program writes: "\" separators, any letter case,
    // drive letters mapped by the installation settings.
    fs::Files& files() { return *files_; }

private:
    std::unique_ptr<InstallSettings> settings_;
    std::unique_ptr<fs::Files> files_;
};

// A federation's installation; every other is a club's.
inline bool esInstalacionFederacion(const ProgramState& s) {
    return s.TipoInstalacion == core::Instalacion::Federacion;
}
