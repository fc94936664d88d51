#pragma once

#include "clocks/registro/RegistroRelojes.h"
#include "common/listas/VentanaListaBase.h"
#include "common/lookups/Protocolo.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QList>
#include <QString>

namespace ui {
class ChangeWatch;
}

namespace registro {

// A box of the entry frame after the code and the club's name: its name and
// its caption; the table's fields go in these boxes in order.
struct CajaEntrada {
    QString nombre;
    QString etiqueta;
};

// What makes one registry window differ from the others; a window names
// only what differs from these values.
struct FormaVentana {
    Registro registro = {};
    QString nombre = {};                    // window name
    QString caption = {};                   // window caption
    QString estado = {};                    // status bar text while active
    QString prefijo = QStringLiteral("bb"); // toolbar keys: prefijo + 1..6 ("bb1")
    QList<ui::ListColumn> columnas = {};
    QList<CajaEntrada> cajas = {}; // the last one (Text6) holds the folder or path
    bool guardaAlSalir = false;    // leaving the folder box stores the entry (else "Aceptar")
    bool buscarRuta = false;       // "Buscar Ruta" fills the path box from a file dialog
    bool soloPalomas = false;      // the file chosen must be the Ferlan program's Palomas.mdb;
                                   // "Aceptar" shows after each choice and hides after each press
    QString preguntaBarra =
        QStringLiteral("Deseas Borrar el Registro "); // the toolbar's delete question
    QString preguntaTecla = QStringLiteral("\u00bfDeseas Borrar el Registro?"); // Ctrl+3's
    bool teclasEnPasada = false;                       // Ctrl+5 and Ctrl+6 act in a past season
    lookups::Ayuda ayuda = lookups::Ayuda::ClubSimple; // the club lookup of F1 in the code box
    double izquierda = 2000, arriba = 2000, ancho = 10000, alto = 4000; // twips
};

const FormaVentana& formaVentana(Registro r);

// A registry window: the table's rows with the club's name, the numbered
// toolbar Aceptar, Grabar, Anular, Modificar, Buscar, Salir (also on Ctrl and
// its digit, with the legend while Ctrl is held), and the entry frame that
// adds rows one after another ("Grabar") or changes the selected one
// ("Modificar"). Adding, changing and deleting need the calendar season.
class VentanaReloj : public listas::VentanaListaBase {
    Q_OBJECT
public:
    void clistc() override;
    void clistn() override;

    QGroupBox* marcoEntrada() const { return Frame2; }

protected:
    VentanaReloj(ProgramState& state, Registro r, QWidget* parent);

    void mostrarDetalle(const QString&) override {}
    QString nombreBuscado(const QString&) override { return {}; }
    bool existeCodigo(const QString&) override { return false; }
    void cambiarCodigo(const QString&, const QString&) override {}
    void borrar() override {}
    void abrirRegistro(Modo) override {}
    QVariant& indiceLista() override { return indice_; }
    void ejecutar(int numero) override;
    void restablecer() override;
    bool filtrar(QObject* o, QEvent* e) override;
    void reject() override;

private:
    void llenarLista();
    // The entry frame's actions.
    void terminarEntrada();
    void empezarEntrada();
    void borrarFila();
    void modificarRegistro();
    void buscarClub();
    void ayudaClub();
    void buscarRuta();
    // Stores the entry; false when it was refused (said, the typing kept).
    bool guardar();
    // The cursor in the folder box of a window that stores on leaving it:
    // the entry is stored before an action takes the cursor elsewhere.
    bool dejarCarpeta();
    void mostrarNombre();
    void vaciar();
    void irACodigo();
    QLineEdit* carpeta() const { return cajas_.last(); }

    const FormaVentana& f_;
    QVariant indice_ = 1;
    QGroupBox* Frame2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QList<QLineEdit*> cajas_;
    QPushButton* Command1 = nullptr; // "Buscar Ruta"
    QPushButton* Command2 = nullptr; // "Aceptar"
    ui::ChangeWatch* cambios_ = nullptr;
    QString codigoModificado_; // code of the row "Modificar" opened
    int filaModificada_ = -1;
    bool quieto_ = false; // the cursor moves by the window's own doing: nothing is stored
};

class RTipe : public VentanaReloj {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::RTipe;
    explicit RTipe(ProgramState& state, QWidget* parent = nullptr)
        : VentanaReloj(state, Registro::Tipes, parent) {}
};

class RBenci : public VentanaReloj {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::RBenci;
    explicit RBenci(ProgramState& state, QWidget* parent = nullptr)
        : VentanaReloj(state, Registro::Benzing, parent) {}
};

class RMega : public VentanaReloj {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::RMega;
    explicit RMega(ProgramState& state, QWidget* parent = nullptr)
        : VentanaReloj(state, Registro::Mega, parent) {}
};

class rderoru : public VentanaReloj {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::rderoru;
    explicit rderoru(ProgramState& state, QWidget* parent = nullptr)
        : VentanaReloj(state, Registro::Deroru, parent) {}
};

} // namespace registro
