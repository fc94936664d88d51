#pragma once

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"
#include "races/entry/EnlaceReloj.h"
#include "races/entry/EstadoDatosConcur.h"
#include "races/entry/Mensaje.h"
#include "races/entry/PalomasSocio.h"

#include <QDialog>
#include <QHash>

class ProgramState;
class QAction;

namespace listas {
class BarraNumerada;
}
namespace ui {
class ChangeWatch;
class ListView;
} // namespace ui

namespace entrada {

struct CajasConcurso;
struct LineaEntrada;
enum class CajaLinea;

// The race data window: a race, then one member after another, and the
// member's pigeons basketed or clocked, by hand or handed over to the clock
// reading window. The rules live in this folder's logic; the window gathers
// its boxes, shows the results and keeps the window state.
class DatosConcur : public QDialog, public EnlaceReloj {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::DatosConcur;

    explicit DatosConcur(ProgramState& state, QWidget* parent = nullptr);
    ~DatosConcur() override;

    // For the clock reading window: rebuilds the member's pigeon list, and
    // gives back the list actions when that window is left by its exit button.
    void palsoc() override;
    void habilitarTrasLectura() override;
    CajasReloj cajasReloj() const override;
    MarcoSocio marcoSocio() const override;
    void ponerPalenv(const QString& palenv) override;

    // A toolbar click by the button's key ("col1".."col15").
    void ejecutar(const QString& clave);
    QAction* boton(const QString& clave) const { return botones_.value(clave); }
    const EstadoDatosConcur& estado() const { return st_; }
    ui::ListView* lista() const { return ListView1; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // What eventFilter does, under the guard.
    bool filtrar(QObject* o, QEvent* e);
    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void construir();
    QGroupBox* construirConcurso();
    QGroupBox* construirSocio();
    QGroupBox* construirPalomas();
    QGroupBox* construirOpciones();
    void ordenTabulacion();
    QLineEdit* caja(QWidget* padre, const QString& nombre, int largo, bool lectura = false);
    void leerConfiguracion();

    // The window's own switches.
    void aplicarEstado(Estado e);
    void DeshabilitarBotones();
    void HabilitarBotones();
    void DeshabilitarLeyenda();
    void HabilitarLeyenda();
    void colorear(QWidget* w, const QColor& c);
    void elegirModo(Modo m);
    bool atajo(int key, Qt::KeyboardModifiers mods);
    bool mostrar(const Mensajes& m);
    void avisar(const QString& texto, const QString& titulo = QStringLiteral("Aviso"));

    // Race and member.
    void entraConcurso();
    void seleccionarConcurso();
    void vaciarConcurso();
    void entraSocio();
    void seleccionarSocio();
    void saleReloj();
    void saleDesviacion();
    void cerrarSocio();

    // List actions.
    void empezarAlta(bool porTecla);
    void modificar(bool porTecla);
    void CargarPalomaModificar();
    void borrar();
    void buscar();
    void otroSocio();
    void otroConcurso();
    void cancelar();
    void leerReloj();
    void ponerDesignacion(bool alta);
    ContextoLista contextoLista() const;
    void mostrarLineas(const QList<LineaPaloma>& lineas);
    int lineaSeleccionada() const;

    // Entry line.
    void entraPais();
    // A fresh entry line: the country by default, the boxes empty, day 1.
    void lineaNueva();
    // The order after the highest of the member's listed pigeons.
    QString siguienteOrden() const;
    void saleAnilla();
    void entraRosor();
    void saleCesta();
    void saleHora();
    void entraDia();
    void saleDia();
    void saleDesignacion(QLineEdit* caja);
    void calcularYGrabar(CajaLinea caja);
    void GrabarPaloma();
    void cancelarEntrada();
    LineaEntrada lineaEntrada() const;
    void cerrarVentana();

    ProgramState& s;
    EstadoDatosConcur st_;
    bool ocupado_ = false; // a handler runs: focus moves it makes start nothing
    bool cerrado_ = false; // the close has classified the race
    // What was typed in the entry line since it was last filled or stored.
    ui::ChangeWatch* lineaTecleada_ = nullptr;
    bool hayConcursos_ = false;
    int ano_ = 0;
    bool utm_ = true;
    QString comunidad_, confsalto_, zczs_, pais_, confdesE_, confdes1_, confdes2_;

    listas::BarraNumerada* barra_ = nullptr;
    QHash<QString, QAction*> botones_;
    QHash<QString, QLineEdit*> cajas_;
    QList<QLabel*> leyendaGris_;
    QGroupBox *Frame4 = nullptr, *dconcurso = nullptr, *dsocios = nullptr, *dPaloma = nullptr;
    QGroupBox *Dopciones = nullptr, *Frame6 = nullptr, *Frame5 = nullptr, *Anadir = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
    QPushButton* cancelar_ = nullptr;
    ui::ListView* ListView1 = nullptr;
    QLabel *Label5 = nullptr, *Label12 = nullptr, *Label40 = nullptr, *Label44 = nullptr;
    QLabel *Label39 = nullptr, *LabelDesg = nullptr, *LabelHuso = nullptr;
    QLineEdit *Text1 = nullptr, *Text3 = nullptr, *Text11 = nullptr, *Text14 = nullptr;
    QLineEdit *Text40 = nullptr, *Text15 = nullptr, *Text21 = nullptr, *Text25 = nullptr;
    QLineEdit *Text24 = nullptr, *Text22 = nullptr, *Text23 = nullptr, *Text38 = nullptr;
    QLineEdit *Text6 = nullptr, *Text7 = nullptr, *Text26 = nullptr, *Text27 = nullptr;
    QLineEdit *Text39 = nullptr, *Text18 = nullptr;
    QLineEdit *Text12_0 = nullptr, *Text12_1 = nullptr, *Text12_2 = nullptr;
};

} // namespace entrada
